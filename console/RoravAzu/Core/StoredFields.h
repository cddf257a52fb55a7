#pragma once
// Reads of bool and enum fields of records kept in the memory image. A kept image may hold
// any byte where a bool or an enum belongs, and reading such a byte as bool or enum is
// undefined; these read the bytes and normalise them.
#include "VQTypes.h"

#include <cstring>
#include <type_traits>

// 1 for any non-zero byte, else 0.
inline UBYTE StoredFlag(const bool& field)
{
    UBYTE byte = 0;
    std::memcpy(&byte, &field, 1);
    return byte != 0 ? 1 : 0;
}

// The enum's value as its underlying integer, whatever bytes it holds.
template <typename tEnum>
typename std::underlying_type<tEnum>::type StoredEnum(const tEnum& field)
{
    typename std::underlying_type<tEnum>::type value{};
    std::memcpy(&value, &field, sizeof value);
    return value;
}
