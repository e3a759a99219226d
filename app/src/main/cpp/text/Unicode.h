#pragma once

// One character at a time: the steps that every conversion is made of.

#include <cstddef>

namespace unicode {

constexpr char32_t LAST_CODE_POINT = 0x10FFFF;
constexpr char32_t REPLACEMENT = 0xFFFD;
constexpr char32_t ILL_FORMED = 0xFFFFFFFF;

constexpr bool isHighSurrogate(char32_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
constexpr bool isLowSurrogate(char32_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

constexpr bool isCharacter(char32_t code) {
    return code <= LAST_CODE_POINT && !isHighSurrogate(code) && !isLowSurrogate(code);
}

constexpr size_t utf8Size(char32_t code) { return code < 0x80 ? 1 : code < 0x800 ? 2 : code < 0x10000 ? 3 : 4; }

enum class Overlong { Rejected, Accepted };

/// Takes the next character off a zero-terminated text, or answers ILL_FORMED.
inline char32_t takeUtf8(const char*& text, Overlong overlong) {
    const auto lead = static_cast<unsigned char>(*text++);
    if (lead < 0x80) return lead;
    if (lead < 0xC0 || lead > 0xF7) return ILL_FORMED;

    const size_t size = lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    char32_t code = lead & (0x7FU >> size);
    for (size_t i = 1; i < size; ++i, ++text) {
        const auto byte = static_cast<unsigned char>(*text);
        if ((byte & 0xC0) != 0x80) return ILL_FORMED;
        code = (code << 6) | (byte & 0x3FU);
    }
    const bool formAllowed = overlong == Overlong::Accepted || utf8Size(code) == size;
    return formAllowed && isCharacter(code) ? code : ILL_FORMED;
}

/// Takes the next unit off a zero-terminated text, or the next two if they are a surrogate pair.
/// A surrogate without its partner is answered as it is.
template <class Unit>
char32_t takeUtf16(const Unit*& text) {
    const auto first = static_cast<char32_t>(*text++);
    if (!isHighSurrogate(first) || !isLowSurrogate(static_cast<char32_t>(*text))) return first;
    return 0x10000 + ((first - 0xD800) << 10) + (static_cast<char32_t>(*text++) - 0xDC00);
}

/// Writes one to four bytes and answers their end.
template <class Byte>
Byte* putUtf8(Byte* out, char32_t code) {
    if (code < 0x80) {
        *out++ = static_cast<Byte>(code);
        return out;
    }
    const size_t size = utf8Size(code);
    for (size_t i = size - 1; i > 0; --i, code >>= 6) out[i] = static_cast<Byte>(0x80 | (code & 0x3F));
    out[0] = static_cast<Byte>((0xFF00U >> size) | code);
    return out + size;
}

/// Writes one unit or a surrogate pair and answers its end.
inline char16_t* putUtf16(char16_t* out, char32_t code) {
    if (code > 0xFFFF) {
        code -= 0x10000;
        *out++ = static_cast<char16_t>(0xD800 + (code >> 10));
        code = 0xDC00 | (code & 0x3FF);
    }
    *out++ = static_cast<char16_t>(code);
    return out;
}

}  // namespace unicode
