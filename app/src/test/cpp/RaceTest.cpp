// Callbacks against the destructor. There is no JVM here, so ThreadSanitizer sees every thread.

#include <gtest/gtest.h>

#include <future>
#include <thread>

#include "SimulatedHost.h"
#include "bridge/Callbacks.h"

namespace {

IComponentBase* startComponent(SimulatedHost& host) {
    IComponentBase* component = nullptr;
    GetClassObject(u"TOVRIN", &component);
    host.attach(*component);
    return component;
}

}  // namespace

TEST(Race, TheDestructorWaitsForACallbackThatIsInsideEvenAfterATakeOver) {
    for (const bool takenOver : {false, true}) {
        SimulatedHost host;
        std::promise<void> entered;
        std::atomic<bool> left{false};
        host.onEvent = [&](const SimulatedHost::Event&) {
            entered.set_value();
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            left = true;
        };
        IComponentBase* component = startComponent(host);
        std::thread mainThread([] { deliverEvent("Barcode", "1"); });
        entered.get_future().wait();

        IComponentBase* newer = takenOver ? startComponent(host) : nullptr;
        DestroyObject(&component);
        EXPECT_TRUE(left);
        mainThread.join();
        DestroyObject(&newer);
    }
}

TEST(Race, ScansDuringCreationAndDestructionArriveAtMostOnceAndInOrder) {
    std::atomic<bool> scanning{true};
    std::thread mainThread([&] {
        for (long scan = 1; scanning; ++scan) {
            deliverEvent("Barcode", std::to_string(scan).c_str());
            if (scan % 16 == 0) std::this_thread::sleep_for(std::chrono::microseconds(20));
        }
    });

    long latest = 0;
    for (int round = 0; round < 500; ++round) {
        // The host goes with its component, so a late callback would use freed memory.
        const auto host = std::make_unique<SimulatedHost>();
        std::atomic<bool> arrived{false};
        host->onEvent = [&](const SimulatedHost::Event& event) {
            const long scan = std::stol(std::string(event.data.begin(), event.data.end()));
            EXPECT_GT(scan, std::exchange(latest, scan));
            arrived.store(true, std::memory_order_relaxed);
        };
        IComponentBase* component = startComponent(*host);
        while (!arrived.load(std::memory_order_relaxed)) std::this_thread::yield();
        DestroyObject(&component);
    }
    scanning = false;
    mainThread.join();
}
