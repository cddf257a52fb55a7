#pragma once
// The built-in 256-point fader law as a lookup: position 0 (bottom, off) to 255 (top,
// +10 dB), values as gain words (0x8000 = 0 dB, 256 per dB, 0 = off). Fader lookups use
// last index 255 for the whole law and 196 for a fader that stops at 0 dB.
#include "cNonLinearLookup.h"

class cFaderLookup : public cNonLinearLookup
{
public:
    static const int NUMBER_OF_FADER_LAW_POINTS = 256;
    static const UBYTE FADER_LAW_LAST_INDEX = 255;
    static const UBYTE FADER_LAW_UNITY_INDEX = 196;

    explicit cFaderLookup(UBYTE lastIndex = FADER_LAW_LAST_INDEX);

    // The law itself, NUMBER_OF_FADER_LAW_POINTS entries: position to gain word.
    static const UWORD* GetFaderLaw();
};
