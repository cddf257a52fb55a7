#pragma once
// The flag records the surface's scene safes, recall filters and role filters are made
// of. A true flag means the setting is protected (not recalled); the same records serve
// some surface objects as change-tracking masks. Each record is a plain row of flags, so
// every record shares the same operations.
//
// Thread rules: value types, used by one thread at a time.
#include <algorithm>
#include <cstddef>

template <size_t tCount> struct sSceneFilterFlags
{
    static constexpr size_t COUNT = tCount;

    sSceneFilterFlags() { Reset(); }
    void Reset() { std::fill(mFlags, mFlags + tCount, false); }
    bool AreAnyFiltersSet() const { return std::any_of(mFlags, mFlags + tCount, [](bool flag) { return flag; }); }
    bool AreAllFiltersSet() const { return std::all_of(mFlags, mFlags + tCount, [](bool flag) { return flag; }); }
    void Or(const sSceneFilterFlags& other)
    {
        for (size_t i = 0; i < tCount; ++i)
            mFlags[i] = mFlags[i] || other.mFlags[i];
    }
    bool operator==(const sSceneFilterFlags& other) const { return std::equal(mFlags, mFlags + tCount, other.mFlags); }
    bool operator!=(const sSceneFilterFlags& other) const { return !(*this == other); }

    bool mFlags[tCount];
};

// Strip assignments of the left bank (or of the whole surface when it has one bank), of the
// right bank, and the surface illumination.
struct sSurfaceOtherSceneSafeRecallFilters : sSceneFilterFlags<3>
{
    enum eFlag
    {
        LEFT_STRIP_ASSIGNMENTS = 0,
        RIGHT_STRIP_ASSIGNMENTS = 1,
        SURFACE_ILLUMINATION = 2,
    };
};

// The function of one soft key.
struct sSoftkeySceneSafeRecallFilters : sSceneFilterFlags<1>
{
};

// The MIDI settings of one MIDI strip, and its name and colour.
struct sMIDIStripSceneSafeRecallFilters : sSceneFilterFlags<2>
{
    enum eFlag
    {
        MIDI_SETTINGS = 0,
        NAME_AND_COLOUR = 1,
    };
};

// One flag per network remote controller: KP6 1 to 16, KP8 1 to 16, KP1 1 to 16 (the order
// of the surface's remote controller managers).
struct sIPControllersSceneSafeRecallFilter : sSceneFilterFlags<48>
{
    static constexpr size_t PER_TYPE = 16;
    enum eType
    {
        KP6 = 0,
        KP8 = 1,
        KP1 = 2,
    };
    bool& Controller(eType type, size_t index) { return mFlags[type * PER_TYPE + index]; }
};

// Left soft rotaries 1 to 3, then right soft rotaries 1 to 3.
struct sSoftRotarySceneSafeRecallFilters : sSceneFilterFlags<6>
{
    static constexpr size_t PER_SIDE = 3;
    bool& Left(size_t index) { return mFlags[index]; }
    bool& Right(size_t index) { return mFlags[PER_SIDE + index]; }
    bool Left(size_t index) const { return mFlags[index]; }
    bool Right(size_t index) const { return mFlags[PER_SIDE + index]; }
};

// One GPIO unit: inputs 1 to 8, then outputs 1 to 8.
struct sGPIOControllerSceneSafeRecallFilter : sSceneFilterFlags<16>
{
    static constexpr size_t PER_DIRECTION = 8;
    bool& Input(size_t index) { return mFlags[index]; }
    bool& Output(size_t index) { return mFlags[PER_DIRECTION + index]; }
};
