#pragma once
// One entry of the follow-pan list: a stereo aux, stereo FX send or stereo matrix, whether
// the inputs' sends to it follow their main pans, and whether mirrored.
#include "ChannelStripTypes.h"

struct sFollowPanSetting
{
    sChannelStripKey mKey;
    bool mFollow = false;
    bool mInvert = false;
};
