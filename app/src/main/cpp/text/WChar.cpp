#include "text/WChar.h"

#include <cstring>
#include <memory>

#include "text/HostStrings.h"
#include "text/Unicode.h"
#include "text/vector.h"

WChar::WChar(const char* text) : utf8(text), owner(Owned::Utf16) { utf16 = utf8_to_utf16(text, length); }

WChar::WChar(const WCHAR_T* text)
    : utf16(text), length(static_cast<int>(getLenShortWcharStr(text))), owner(Owned::Utf8) {
    // No unit needs more than three bytes, and the zero fill is the terminator.
    const size_t budget = 3 * static_cast<size_t>(length);
    auto bytes = std::make_unique<char[]>(budget + 1);
    utf16_to_utf8(reinterpret_cast<unsigned char*>(bytes.get()), text, budget);
    utf8 = bytes.release();
}

WChar::~WChar() {
    if (owner == Owned::Utf8) {
        delete[] utf8;
    } else {
        delete[] utf16;
    }
}

bool WChar::operator==(const char* text) const { return std::strcmp(utf8, text) == 0; }

WCHAR_T* WChar::alloc(IMemoryManager* memoryManager) const {
    return copyToHost({utf16, static_cast<size_t>(length)}, memoryManager);
}

WCHAR_T* WChar::utf8_to_utf16(const char* text, int& count) {
    vector<unsigned long> codePoints;
    while (*text != 0) {
        const char32_t code = unicode::takeUtf8(text, unicode::Overlong::Accepted);
        if (code == unicode::ILL_FORMED) return nullptr;
        codePoints.push_back(code);
    }

    vector<wchar_t> units;
    while (codePoints.size() > 0) {
        WCHAR_T pair[2];
        const WCHAR_T* end = unicode::putUtf16(pair, static_cast<char32_t>(codePoints.pop()));
        for (const WCHAR_T* unit = pair; unit != end; ++unit) units.push_back(*unit);
    }

    auto output = std::make_unique<WCHAR_T[]>(units.size() + 1);
    count = static_cast<int>(units.size());
    for (size_t i = 0; units.size() > 0; ++i) output[i] = static_cast<WCHAR_T>(units.pop());
    return output.release();
}

int64_t WChar::utf16_to_utf8(unsigned char* output, const WCHAR_T* text, unsigned long budget) {
    int64_t total = 0;
    while (*text != 0) {
        unsigned int codePoint = 0;
        const int64_t consumed = decode_utf16(&codePoint, text);
        if (consumed < 0) return -1;
        text += consumed;

        const int64_t size = encode_utf8(nullptr, codePoint);
        if (output != nullptr && static_cast<unsigned long>(total + size) <= budget) {
            encode_utf8(output + total, codePoint);
        }
        total += size;
    }
    return total;
}

int64_t WChar::decode_utf16(unsigned int* codePoint, const WCHAR_T* text) {
    const WCHAR_T* rest = text;
    const char32_t code = unicode::takeUtf16(rest);
    if (unicode::isHighSurrogate(code)) return -1;
    *codePoint = code;
    return rest - text;
}

int64_t WChar::encode_utf8(unsigned char* output, unsigned int codePoint) {
    if (codePoint > unicode::LAST_CODE_POINT) return -1;
    if (output != nullptr) unicode::putUtf8(output, codePoint);
    return static_cast<int64_t>(unicode::utf8Size(codePoint));
}
