#pragma once

// As much of Android's system log as the driver uses, for builds off Android.

#include <cstdarg>

enum { ANDROID_LOG_DEBUG = 3, ANDROID_LOG_INFO = 4, ANDROID_LOG_WARN = 5, ANDROID_LOG_ERROR = 6 };

#pragma GCC visibility push(default)
extern "C" {
[[gnu::format(printf, 3, 4)]] int __android_log_print(int priority, const char* tag, const char* format, ...);
int __android_log_vprint(int priority, const char* tag, const char* format, va_list arguments);
}
#pragma GCC visibility pop
