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

/// A main thread that delivers the scans 1, 2, 3 and so on for as long as this lives.
class Scanning {
public:
    ~Scanning() {
        going = false;
        mainThread.join();
    }

private:
    std::atomic<bool> going{true};
    std::thread mainThread{[this] {
        for (long scan = 1; going; ++scan) {
            deliverEvent("Barcode", std::to_string(scan).c_str());
            if (scan % 16 == 0) std::this_thread::sleep_for(std::chrono::microseconds(20));
        }
    }};
};

long numberOf(const SimulatedHost::Event& event) {
    return std::stol(std::string(event.data.begin(), event.data.end()));
}

/// Starts a component, and destroys it once a scan has reached it.
void passThrough(const std::function<void(long)>& onScan) {
    // The host goes with its component, so a late callback would use freed memory.
    const auto host = std::make_unique<SimulatedHost>();
    std::atomic<bool> arrived{false};
    host->onEvent = [&](const SimulatedHost::Event& event) {
        onScan(numberOf(event));
        arrived.store(true, std::memory_order_relaxed);
    };
    IComponentBase* component = startComponent(*host);
    while (!arrived.load(std::memory_order_relaxed)) std::this_thread::yield();
    DestroyObject(&component);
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
    long latest = 0;
    const Scanning scanning;
    for (int round = 0; round < 500; ++round) {
        passThrough([&](long scan) { EXPECT_GT(scan, std::exchange(latest, scan)); });
    }
}

TEST(Race, WhileOtherComponentsComeAndGoAroundALastingOneNoScanIsLost) {
    long latest = 0;
    const auto expectTheNext = [&](long scan) { EXPECT_EQ(scan, std::exchange(latest, scan) + 1); };
    SimulatedHost host;
    host.onEvent = [&](const SimulatedHost::Event& event) { expectTheNext(numberOf(event)); };
    IComponentBase* lasting = startComponent(host);
    {
        const Scanning scanning;
        for (int round = 0; round < 500 && !HasFailure(); ++round) passThrough(expectTheNext);
    }
    const long last = latest + 1;
    deliverEvent("Barcode", std::to_string(last).c_str());
    EXPECT_EQ(latest, last);
    DestroyObject(&lasting);
}
