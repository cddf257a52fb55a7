#pragma once
// Meter word to level: 16384 entries, entry i the level (1/256 dB) of amplitude i / 16384
// of full scale. The low entries are fixed; the rest come from three polynomial fits,
// evaluated in single precision by Horner's rule. The file is built without fused
// multiply-add (see the folder's CMakeLists), so every compiler gives the same entries.
//
// Thread rules: filled in the constructor, then read-only; any thread.
#include "VQTypes.h"

#include <array>

class cMeterLevelTodBConvertLookup
{
public:
    static const int NUMBER_OF_ENTRIES = 16384;
    static const ULONG LEVEL_FULL_SCALE = 0x1FFFFF;
    static const ULONG GAIN_FULL_SCALE = 0x7FFFFF;

    cMeterLevelTodBConvertLookup();

    SWORD GetEntry(int index) const { return index >= 0 && index < NUMBER_OF_ENTRIES ? mTable[index] : 0; }
    // For the automatic mic mixer's words (already shifted right by 6): entry w / 2 up to
    // 0x7FFF, 0 dB above.
    SWORD GetdBFromMeter(ULONG word) const { return word <= 0x7FFF ? mTable[word / 2] : 0; }
    // Level scale: a word above full scale reads 0 dB (clipped).
    SWORD LevelWordTodB(ULONG word) const { return word <= LEVEL_FULL_SCALE ? mTable[word / 128] : 0; }
    // Gain scale (gain reduction and a few others).
    SWORD GainWordTodB(ULONG word) const { return word <= GAIN_FULL_SCALE ? mTable[word / 512] : 0; }

private:
    std::array<SWORD, NUMBER_OF_ENTRIES> mTable;
};

// The rack engine's one lookup: created and deleted by the audio core, null otherwise.
extern cMeterLevelTodBConvertLookup* gMeterTodBLookup;
