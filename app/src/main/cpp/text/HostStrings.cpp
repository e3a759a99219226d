#include "text/HostStrings.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "host/AddIn.h"

namespace {

template <class To, class From>
uint32_t copyUnits(To** target, const From* source, uint32_t count) {
    if (count == 0) count = static_cast<uint32_t>(std::char_traits<From>::length(source)) + 1;
    if (*target == nullptr) *target = new To[count];
    std::transform(source, source + count, *target, [](From unit) { return static_cast<To>(unit); });
    return count;
}

template <class To, class From>
std::unique_ptr<To[]> ownedCopy(const From* text) {
    To* copy = nullptr;
    if (text != nullptr) copyUnits(&copy, text, 0);
    return std::unique_ptr<To[]>(copy);
}

}  // namespace

uint32_t convToShortWchar(WCHAR_T** target, const wchar_t* source, uint32_t count) {
    return copyUnits(target, source, count);
}

uint32_t convFromShortWchar(wchar_t** target, const WCHAR_T* source, uint32_t count) {
    return copyUnits(target, source, count);
}

uint32_t getLenShortWcharStr(const WCHAR_T* source) {
    return static_cast<uint32_t>(std::char_traits<WCHAR_T>::length(source));
}

WCHAR_T* copyToHost(std::u16string_view text, IMemoryManager* memoryManager) {
    void* block = nullptr;
    if (memoryManager != nullptr) memoryManager->AllocMemory(&block, (text.size() + 1) * sizeof(WCHAR_T));
    auto* units = static_cast<WCHAR_T*>(block);
    if (units != nullptr) *std::copy(text.begin(), text.end(), units) = 0;
    return units;
}

int32_t getInt(const _tVariant* variant) {
    using Limits = std::numeric_limits<int32_t>;
    const double number = getDouble(variant);
    if (std::isnan(number)) return 0;
    return static_cast<int32_t>(std::clamp<double>(number, Limits::min(), Limits::max()));
}

double getDouble(const _tVariant* variant) {
    switch (variant->type) {
        case VariantType::Int16: return variant->int16;
        case VariantType::Int32: return variant->int32;
        case VariantType::Float: return variant->float32;
        case VariantType::Double: return variant->float64;
        default: return 0.0;
    }
}

WcharWrapper::WcharWrapper(const wchar_t* text)
    : text_WCHAR_T(ownedCopy<WCHAR_T>(text)), text_wchar_t(ownedCopy<wchar_t>(text)) {}

WcharWrapper::WcharWrapper(const WCHAR_T* text)
    : text_WCHAR_T(ownedCopy<WCHAR_T>(text)), text_wchar_t(ownedCopy<wchar_t>(text)) {}
