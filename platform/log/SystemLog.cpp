#include "SystemLog.h"

#include <android/log.h>

#include <atomic>
#include <cstdio>
#include <mutex>
#include <utility>

namespace {

std::atomic<bool> recording{false};
std::mutex linesLock;
std::vector<std::string> lines;

}  // namespace

void system_log::record(bool on) { recording = on; }

std::vector<std::string> system_log::take() {
    const std::lock_guard lock(linesLock);
    return std::exchange(lines, {});
}

int __android_log_vprint(int priority, const char* tag, const char* format, va_list arguments) {
    // Android cuts a line at the same size.
    char text[1024];
    if (std::vsnprintf(text, sizeof text, format, arguments) < 0) return -1;
    // Relaxed, so that the log does not order two threads and hide their race from ThreadSanitizer.
    if (recording.load(std::memory_order_relaxed)) {
        const std::lock_guard lock(linesLock);
        lines.push_back(std::string(1, "??VDIWEF"[priority]) + "/" + tag + ": " + text);
    }
    return 1;
}

int __android_log_print(int priority, const char* tag, const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    const int result = __android_log_vprint(priority, tag, format, arguments);
    va_end(arguments);
    return result;
}
