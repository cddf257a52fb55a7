#pragma once
// The rack's system-wide scene filter flags (34 bytes), in their stored order.
//
// Thread rules: a value type; each copy belongs to one thread.
#include <type_traits>

struct sRoravAzuOtherSceneSafeRecallFilter
{
    static constexpr int NUMBER_OF_SOURCE_SELECTORS = 20;

    bool mInputPatchbay = false;
    bool mInsertPatchbay = false;
    bool mOutputPatchbay = false;
    bool mVirtualSoundCheck = false;
    bool mIOPort1 = false;
    bool mIOPort2 = false;
    bool mOutputPolarity = false;
    bool mTalkbackHPF = false;
    bool mGanging = false;
    bool mZUStereo = false;
    bool mGlobalDirectOutputSource = false;
    bool mFXGlobalTapTempo = false;
    bool mQZOutputSampleRate = false;
    bool mAutomaticMicMixer = false;
    bool mSourceSelectors[NUMBER_OF_SOURCE_SELECTORS] = {};
};

static_assert(sizeof(sRoravAzuOtherSceneSafeRecallFilter) == 34, "the flags travel byte for byte");
