#include "Log.h"

#include <android/log.h>

#include <cstdarg>

void logDebug(const char* tag, const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    __android_log_vprint(ANDROID_LOG_DEBUG, tag, format, arguments);
    va_end(arguments);
}

void logInfo(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    __android_log_vprint(ANDROID_LOG_INFO, "TOVRIN_INFO", format, arguments);
    va_end(arguments);
}
