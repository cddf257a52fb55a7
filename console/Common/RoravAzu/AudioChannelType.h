#pragma once
// The kinds of processing channel a key, a listen, a monitor source or a selection can be.
#include "VQTypes.h"

enum eAudioChannelType : SLONG
{
    AUDIO_CHANNEL_INPUT = 0,
    AUDIO_CHANNEL_FX_RETURN = 1,
    AUDIO_CHANNEL_MIX = 2,
    AUDIO_CHANNEL_MONITOR = 3,
    AUDIO_CHANNEL_NONE = 4,
};
