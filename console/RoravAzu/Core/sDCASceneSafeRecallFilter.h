#pragma once
// The scene filter bytes of one DCA group: level, mute and a third byte the DCA object does
// not read. A set byte keeps the live value of its item; a clear one lets a scene set it.
#include "VQTypes.h"

struct sDCASceneSafeRecallFilter
{
    void Reset() { mLevel = mMute = mOther = 0; }
    bool AreAnyFiltersSet() const { return mLevel || mMute || mOther; }

    UBYTE mLevel;
    UBYTE mMute;
    UBYTE mOther;
};
