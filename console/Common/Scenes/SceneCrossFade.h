#pragma once
// The crossfade time of the scene recall in progress, in frames of 20 ms. The scene manager
// sets it at the start of each recall; the rack's mixers read it when they start a fade.
//
// Thread rules: message thread only.
#include "VQTypes.h"

extern UWORD gCrossFadeTimeInFrames;
