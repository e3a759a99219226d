#pragma once

#include "host/Variant.h"

class IMemoryManager;

/// One text in UTF-8 and as a host string. The form given is borrowed, must not be null and must
/// outlive the value; the other form is made and owned.
class WChar {
public:
    explicit WChar(const char* text);
    explicit WChar(const WCHAR_T* text);
    WChar(const WChar&) = delete;
    WChar& operator=(const WChar&) = delete;
    ~WChar();

    explicit operator const char*() const { return utf8; }
    bool operator==(const char* text) const;

    /// A copy of the host form that belongs to the host, or null without a block.
    WCHAR_T* alloc(IMemoryManager* memoryManager) const;

    /// A new zero-terminated array that the caller owns, with its length in `count`; null, and `count`
    /// untouched, when the text is ill-formed. Overlong forms are accepted.
    static WCHAR_T* utf8_to_utf16(const char* text, int& count);

    /// Writes the whole characters that fit into `budget` bytes, and no terminator. Answers the size of
    /// the whole text in UTF-8, or -1 at a high surrogate without its partner. `output` may be null.
    static int64_t utf16_to_utf8(unsigned char* output, const WCHAR_T* text, unsigned long budget);

    /// The number of units read, or -1 at a high surrogate without its partner.
    static int64_t decode_utf16(unsigned int* codePoint, const WCHAR_T* text);

    /// The number of bytes, or -1 above U+10FFFF. `output` may be null.
    static int64_t encode_utf8(unsigned char* output, unsigned int codePoint);

    /// Null when the UTF-8 given was ill-formed.
    const WCHAR_T* utf16 = nullptr;
    const char* utf8 = nullptr;
    /// In UTF-16 units.
    int length = 0;

private:
    enum class Owned : int32_t { Utf8 = 0, Utf16 = 1 };
    Owned owner;
};
