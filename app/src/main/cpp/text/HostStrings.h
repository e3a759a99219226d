#pragma once

#include <memory>
#include <string_view>

#include "host/Variant.h"

class IMemoryManager;

/// Copies the low 16 bits of `count` cells; a count of 0 stands for the whole text with its terminator.
/// A null `*target` receives a new array, which the caller owns. Answers the number of units written.
uint32_t convToShortWchar(WCHAR_T** target, const wchar_t* source, uint32_t count);

/// The mirror of convToShortWchar: a surrogate pair stays two cells.
uint32_t convFromShortWchar(wchar_t** target, const WCHAR_T* source, uint32_t count);

uint32_t getLenShortWcharStr(const WCHAR_T* source);

/// A zero-terminated copy that belongs to the host; null without a manager or without a block from it.
WCHAR_T* copyToHost(std::u16string_view text, IMemoryManager* memoryManager);

/// The variant's number, rounded toward zero and held within range; 0 if it holds none.
int32_t getInt(const _tVariant* variant);

/// The variant's number; 0 if it holds none.
double getDouble(const _tVariant* variant);

/// One text in host and wide form, unit for cell. Both are null when built from a null text.
class WcharWrapper {
public:
    explicit WcharWrapper(const wchar_t* text);
    explicit WcharWrapper(const WCHAR_T* text);

    std::unique_ptr<WCHAR_T[]> text_WCHAR_T;
    std::unique_ptr<wchar_t[]> text_wchar_t;
};
