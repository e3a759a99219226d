#pragma once

#include <string>

#include "host/Variant.h"

class IMemoryManager;

/// One text as a host string, a wide text and UTF-8 at once. A null input is the empty text.
///
/// The form given is kept whole. Forms made from UTF-8 end before its first ill-formed sequence;
/// UTF-8 made from the other two ends before their first unpaired surrogate.
class StrUtils {
public:
    explicit StrUtils(const char* text);
    explicit StrUtils(const std::string& text) : StrUtils(text.c_str()) {}
    explicit StrUtils(const wchar_t* text);
    explicit StrUtils(const WCHAR_T* text);
    StrUtils(const StrUtils&) = delete;
    StrUtils& operator=(const StrUtils&) = delete;

    /// Makes the variant a string that belongs to the host. Without a block: false, variant untouched.
    bool pack_WCHAR_T(_tVariant* variant, IMemoryManager* memoryManager) const;

    /// A copy that belongs to the host, or null without a block.
    WCHAR_T* alloc_WCHAR_T(IMemoryManager* memoryManager) const;

    std::u16string text_WCHAR_T;
    /// A cell for each code point; a cell for each UTF-16 unit when built from a host string.
    std::wstring text_wchar_t;
    std::string text_char;

private:
    void set_char(const char* text);
    void set_wchar_t(const wchar_t* text);
    void set_WCHAR_T(const WCHAR_T* text);
    void char_to_wchar_t(const std::string& text);
    void wchar_t_to_WCHAR_T(const std::wstring& text);
    void wchar_t_to_char(const std::wstring& text);
    void WCHAR_T_to_wchar_t(const std::u16string& text);
};
