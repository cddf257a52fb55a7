#pragma once
// One input's scene filter flags (422 bytes): a set flag protects that setting from a
// recall or marks it as changed while a mixer tracks changes. Arrays by bus are indexed by
// the mix number 0 to 55.
//
// Thread rules: a value type; each copy belongs to one thread.
#include "VQTypes.h"

#include <type_traits>

struct sInputSceneSafeRecallFilterBase
{
    static constexpr int NUMBER_OF_MIXES = 56;
    static constexpr int NUMBER_OF_DCA_FLAGS = 16;
    static constexpr int NUMBER_OF_MUTE_GROUP_FLAGS = 8;

    sInputSceneSafeRecallFilterBase() { Reset(); }
    void Reset();
    bool AreAnyFiltersSet() const;

    bool mLevel;
    bool mMute;
    bool mImageControls;
    bool mGroupOn[NUMBER_OF_MIXES];
    bool mSendLevel[NUMBER_OF_MIXES];
    bool mSendOn[NUMBER_OF_MIXES];
    bool mSendPan[NUMBER_OF_MIXES];
    bool mMatrixLevel[NUMBER_OF_MIXES];
    bool mMatrixOn[NUMBER_OF_MIXES];
    bool mMatrixPan[NUMBER_OF_MIXES];
    bool mMain;
    bool mEngineerOns;
    bool mDCA[NUMBER_OF_DCA_FLAGS];
    bool mMuteGroup[NUMBER_OF_MUTE_GROUP_FLAGS];
    bool mNameColour;
};

static_assert(sizeof(sInputSceneSafeRecallFilterBase) == 422, "the flags travel byte for byte");
static_assert(std::is_trivially_copyable<sInputSceneSafeRecallFilterBase>::value, "copied as bytes");
