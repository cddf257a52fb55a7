#pragma once
// The kinds of the main channels that a main mix mode lays out, in mix-number order; the
// mixers place them after the auxes. The LRM and LCR modes keep a fourth, unused slot.
#include "eMixType.h"

namespace nMainMixChannels
{
// The number of main channels of the mode (0 for none); `kinds` points at their kinds.
// An unknown mode is logged ("Unknown Main Mix Mode") and lays out nothing.
int GetKinds(UBYTE mainMixMode, const eMixType*& kinds);
} // namespace nMainMixChannels
