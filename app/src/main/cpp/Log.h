#pragma once

// Log UTF-8 with "%s", never a wide text with "%ls": the C library converts that by the process's locale.

inline constexpr const char* TAG = "TOVRIN";

[[gnu::format(printf, 2, 3)]] void logDebug(const char* tag, const char* format, ...);
[[gnu::format(printf, 1, 2)]] void logInfo(const char* format, ...);

/// The entry line of an operation that the host calls.
inline void logCall(const char* operation) { logDebug(TAG, "CALL %s", operation); }
