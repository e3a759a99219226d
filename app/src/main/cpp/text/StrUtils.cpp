#include "text/StrUtils.h"

#include <algorithm>

#include "text/HostStrings.h"
#include "text/Unicode.h"

StrUtils::StrUtils(const char* text) {
    set_char(text);
    char_to_wchar_t(text_char);
    wchar_t_to_WCHAR_T(text_wchar_t);
}

StrUtils::StrUtils(const wchar_t* text) {
    set_wchar_t(text);
    wchar_t_to_WCHAR_T(text_wchar_t);
    wchar_t_to_char(text_wchar_t);
}

StrUtils::StrUtils(const WCHAR_T* text) {
    set_WCHAR_T(text);
    WCHAR_T_to_wchar_t(text_WCHAR_T);
    wchar_t_to_char(text_wchar_t);
}

bool StrUtils::pack_WCHAR_T(_tVariant* variant, IMemoryManager* memoryManager) const {
    const WCHAR_T* block = alloc_WCHAR_T(memoryManager);
    if (block == nullptr) return false;
    variant->type = VariantType::HostString;
    variant->length = static_cast<uint32_t>(text_WCHAR_T.size());
    variant->hostString = block;
    return true;
}

WCHAR_T* StrUtils::alloc_WCHAR_T(IMemoryManager* memoryManager) const {
    return copyToHost(text_WCHAR_T, memoryManager);
}

void StrUtils::set_char(const char* text) {
    if (text != nullptr) text_char = text;
}

void StrUtils::set_wchar_t(const wchar_t* text) {
    if (text != nullptr) text_wchar_t = text;
}

void StrUtils::set_WCHAR_T(const WCHAR_T* text) {
    if (text != nullptr) text_WCHAR_T = text;
}

void StrUtils::char_to_wchar_t(const std::string& text) {
    text_wchar_t = std::wstring(text.size(), 0);
    wchar_t* out = text_wchar_t.data();
    for (const char* rest = text.c_str(); *rest != 0;) {
        const char32_t code = unicode::takeUtf8(rest, unicode::Overlong::Rejected);
        if (code == unicode::ILL_FORMED) break;
        *out++ = static_cast<wchar_t>(code);
    }
    text_wchar_t.resize(static_cast<size_t>(out - text_wchar_t.data()));
}

void StrUtils::wchar_t_to_WCHAR_T(const std::wstring& text) {
    const auto fitsOneUnit = [](wchar_t cell) { return static_cast<char32_t>(cell) <= 0xFFFF; };
    const auto firstPair = std::find_if_not(text.begin(), text.end(), fitsOneUnit);
    text_WCHAR_T = std::u16string(text.begin(), firstPair);
    for (auto cell = firstPair; cell != text.end(); ++cell) {
        const auto code = static_cast<char32_t>(*cell);
        WCHAR_T units[2];
        const WCHAR_T* end =
            unicode::putUtf16(units, code <= unicode::LAST_CODE_POINT ? code : unicode::REPLACEMENT);
        text_WCHAR_T.append(units, static_cast<size_t>(end - units));
    }
}

void StrUtils::wchar_t_to_char(const std::wstring& text) {
    text_char.resize(4 * text.size());
    char* out = text_char.data();
    for (const wchar_t* rest = text.c_str(); *rest != 0;) {
        const char32_t code = unicode::takeUtf16(rest);
        if (!unicode::isCharacter(code)) break;
        out = unicode::putUtf8(out, code);
    }
    text_char.resize(static_cast<size_t>(out - text_char.data()));
}

void StrUtils::WCHAR_T_to_wchar_t(const std::u16string& text) { text_wchar_t.assign(text.begin(), text.end()); }
