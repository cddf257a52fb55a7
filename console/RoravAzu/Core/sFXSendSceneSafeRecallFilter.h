#pragma once
// One FX send's scene filter flags (29 bytes); the send levels into it are kept by the
// channels that feed it.
//
// Thread rules: a value type; each copy belongs to one thread.
#include <type_traits>

struct sFXSendSceneSafeRecallFilter
{
    static constexpr int NUMBER_OF_DCA_FLAGS = 16;
    static constexpr int NUMBER_OF_MUTE_GROUP_FLAGS = 8;

    bool mLevel = false;
    bool mMute = false;
    bool mEngineerOns = false; // wedge and IEM membership
    bool mDCA[NUMBER_OF_DCA_FLAGS] = {};
    bool mMuteGroup[NUMBER_OF_MUTE_GROUP_FLAGS] = {};
    bool mNameColour = false;
    bool mSourcePoint = false;
};

static_assert(sizeof(sFXSendSceneSafeRecallFilter) == 29, "the flags travel byte for byte");
