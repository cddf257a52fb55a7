#pragma once
// Whether an input channel's pair is stereo in the rack identification's input stereo
// configuration (false without an identification: every input mono).
//
// Thread rules: message thread (the identification changes the record there).
#include "VQTypes.h"

bool IsInputChannelPairStereo(UBYTE channel);
