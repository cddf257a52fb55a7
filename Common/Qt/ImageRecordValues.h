#pragma once
// Records kept in a memory image are used in place. An image damaged on disk, or written by
// another build, may hold any byte where a record keeps a bool or an enum: loading a bool
// that is neither 0 nor 1 is undefined, and an enum value outside its list can index past
// a table. Every owner of such a record passes it through these once, after its sentinels
// proved good and before its first use. They read the raw bytes, turn any non-zero flag
// byte into true and give an enum outside its range the owner's default; the stored format
// is unchanged. Each returns how many values it changed, so the owner can log the damage.
//
// Thread rules: plain functions on the caller's record.
#include <cstddef>
#include <cstring>
#include <type_traits>

namespace nImageRecordValues
{
static_assert(sizeof(bool) == 1, "kept flags take one byte each");

inline int NormaliseFlags(bool* flags, size_t count)
{
    int changed = 0;
    for (size_t i = 0; i < count; ++i)
    {
        unsigned char raw = 0;
        std::memcpy(&raw, &flags[i], 1);
        if (raw > 1)
        {
            const unsigned char on = 1;
            std::memcpy(&flags[i], &on, 1);
            ++changed;
        }
    }
    return changed;
}

template <size_t N>
int NormaliseFlags(bool (&flags)[N])
{
    return NormaliseFlags(flags, N);
}

inline int NormaliseFlag(bool& flag)
{
    return NormaliseFlags(&flag, 1);
}

// Valid values are first..last, inclusive.
template <typename tEnum>
int NormaliseEnum(tEnum& value, tEnum first, tEnum last, tEnum fallback)
{
    static_assert(std::is_enum<tEnum>::value, "for enums");
    using tRaw = typename std::underlying_type<tEnum>::type;
    tRaw raw = 0;
    std::memcpy(&raw, &value, sizeof(raw));
    if (raw >= static_cast<tRaw>(first) && raw <= static_cast<tRaw>(last))
        return 0;
    value = fallback;
    return 1;
}
} // namespace nImageRecordValues

// Reads of a kept flag or enum without changing the record, for code that may meet a record
// before its owner normalised it (a scene block being applied, a copy taken for an update).
// 1 for any non-zero byte, else 0.
inline unsigned char StoredFlag(const bool& field)
{
    unsigned char byte = 0;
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
