// What a scan costs between Core's native method and the host, in the built library.

#include <android/log.h>
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "JavaText.h"
#include "SimulatedHost.h"
#include "bridge/Callbacks.h"
#include "support/Jvm.h"

namespace {

long arrived = 0;

/// Does not read the event: a host's own work would be added to both figures and flatter their ratio.
class CountingHost final : public SimulatedHost {
public:
    bool ExternalEvent(const WCHAR_T*, const WCHAR_T* message, const WCHAR_T* data) override {
        std::free(const_cast<WCHAR_T*>(message));
        std::free(const_cast<WCHAR_T*>(data));
        ++arrived;
        return true;
    }
} host;

WCHAR_T* toBlock(const std::u16string& text) {
    void* block = nullptr;
    const size_t size = (text.size() + 1) * sizeof(WCHAR_T);
    host.AllocMemory(&block, size);
    std::memcpy(block, text.c_str(), size);
    return static_cast<WCHAR_T*>(block);
}

class Scan {
public:
    explicit Scan(size_t length) {
        for (size_t i = 0; i < length; ++i) narrow += static_cast<char>('0' + i % 10);
        wide.assign(narrow.begin(), narrow.end());
        javaData = toJava(env, wide);
    }

    void throughTheDriver() const { Java_vx_tovrin_Core_send_external_event(env, nullptr, javaName, javaData); }

    /// The same log lines, two host blocks and the call, with every text ready made.
    void floor() const {
        const char* content = "raiseEvent: eventName: %s; eventContent: %s";
        __android_log_print(ANDROID_LOG_DEBUG, "TOVRIN", content, "Barcode", narrow.c_str());
        __android_log_print(ANDROID_LOG_DEBUG, "TOVRIN", "CALL %s", "raiseEvent");
        __android_log_print(ANDROID_LOG_DEBUG, "TOVRIN", "GetEventBufferDepth: %ld", host.GetEventBufferDepth());
        __android_log_print(ANDROID_LOG_DEBUG, "TOVRIN", content, "Barcode", narrow.c_str());
        const bool taken = host.ExternalEvent(u"TOVRIN", toBlock(name), toBlock(wide));
        __android_log_print(ANDROID_LOG_DEBUG, "TOVRIN", "resultExternalEvent: %d", taken);
    }

private:
    const std::u16string name = u"Barcode";
    std::string narrow;
    std::u16string wide;
    JNIEnv* env = jvm::env();
    jstring javaName = toJava(env, name);
    jstring javaData = nullptr;
};

/// Nanoseconds for one scan.
double run(const Scan& scan, void (Scan::*road)() const, long count) {
    arrived = 0;
    const auto start = std::chrono::steady_clock::now();
    for (long i = 0; i < count; ++i) (scan.*road)();
    const std::chrono::duration<double, std::nano> time = std::chrono::steady_clock::now() - start;
    if (arrived != count) {
        std::fprintf(stderr, "%ld of %ld scans arrived\n", arrived, count);
        std::exit(1);
    }
    return time.count() / static_cast<double>(count);
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void printTimes(size_t length, long count) {
    const Scan scan(length);
    std::vector<double> driver;
    std::vector<double> floor;
    // In turns, so that the machine's moods fall on both.
    for (int round = 0; round < 21; ++round) {
        driver.push_back(run(scan, &Scan::throughTheDriver, count));
        floor.push_back(run(scan, &Scan::floor, count));
    }
    std::printf("%5zu characters: %7.0f ns a scan (%5.1f a character), floor %6.0f ns, %.2f times the floor\n",
                length, median(driver), median(driver) / static_cast<double>(length), median(floor),
                median(driver) / median(floor));
}

size_t heapInUse() {
    const auto heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
}

}  // namespace

int main() {
    jvm::checked = false;
    JNI_OnLoad(jvm::vm(), nullptr);
    host.activity = jvm::activity();
    IComponentBase* component = nullptr;
    GetClassObject(u"TOVRIN", &component);
    host.attach(*component);

    printTimes(13, 50'000);
    printTimes(4000, 2'000);

    const Scan scan(13);
    run(scan, &Scan::throughTheDriver, 1'000);
    const size_t early = heapInUse();
    run(scan, &Scan::throughTheDriver, 999'000);
    std::printf("native heap: %zu bytes after 1,000 scans, %zu after 1,000,000\n", early, heapInUse());
    DestroyObject(&component);
}
