#include "SceneCrossFade.h"

UWORD gCrossFadeTimeInFrames = 0;
