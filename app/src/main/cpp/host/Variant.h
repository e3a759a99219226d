#pragma once

#include <cstddef>
#include <cstdint>

/// One UTF-16 unit of a zero-terminated host string.
using WCHAR_T = char16_t;

enum class VariantType : uint16_t {
    Int16 = 2,
    Int32 = 3,
    Float = 4,
    Double = 5,
    NarrowString = 8,
    Boolean = 11,
    HostString = 22,
};

/// The host's tagged value. The `hostOwned` bytes are never read or written.
struct _tVariant {
    union {
        int16_t int16;
        int32_t int32;
        float float32;
        double float64;
        uint8_t boolean;
        const char* narrowString;
        const WCHAR_T* hostString;
    };
    uint32_t length;
    uint8_t hostOwned[48];
    VariantType type;
    uint8_t hostOwnedTail[2];
};

static_assert(sizeof(WCHAR_T) == 2 && sizeof(wchar_t) == 4);
static_assert(sizeof(long) == 8 && sizeof(void*) == 8, "the host's interface is 64-bit");
static_assert(sizeof(_tVariant) == 64);
static_assert(offsetof(_tVariant, hostString) == 0);
static_assert(offsetof(_tVariant, length) == 8);
static_assert(offsetof(_tVariant, type) == 60);
