#pragma once
// Where a channel compressor's words live on its processor: 28 entries, all coefficient
// addresses except the feedback flag bit, which is a bit number inside the channel's flag
// word. Inputs and mixes use the same layout at different offsets.
//
// Thread rules: plain values; any thread.
#include "VQTypes.h"

namespace nCompressorAddress
{
enum eEntry : UBYTE
{
    HOLD = 0,
    PEAK_HOLD_DECAY,
    DETECTOR_1,
    DETECTOR_2,
    THRESHOLD,
    DUCK_HOLD,
    DUCK_DEPTH,
    KNEE_B,
    KNEE_C,
    KNEE_A,
    RATIO,
    LIMIT,
    EXPONENTIAL_RELEASE,
    RELEASE_BURN,
    TRANSIENT_RELEASE,
    ATTACK,
    LINEAR_RELEASE,
    MAKEUP_1,
    MAKEUP_2,
    DRY_PATH,
    WET_PATH,
    INPUT_GAIN,
    FEEDBACK_1,
    FEEDBACK_2,
    FEEDBACK_FLAG_BIT,
    FEEDBACK_THRESHOLD,
    ATTACK_2,
    RELEASE_2,
    NUMBER_OF_ENTRIES
};
} // namespace nCompressorAddress

struct sCompressorParamAddressList
{
    UWORD mEntries[nCompressorAddress::NUMBER_OF_ENTRIES];

    UWORD operator[](nCompressorAddress::eEntry entry) const { return mEntries[entry]; }
};

// Channel 0-95 of the input processor (128 addresses per channel).
sCompressorParamAddressList GetInputCompressorAddressList(UBYTE channel);
UWORD GetInputCompressorSideChainAddress(UBYTE channel);
// Mix 0-55 of the mix processor (256 addresses per mix).
sCompressorParamAddressList GetMixCompressorAddressList(UBYTE mix);
UWORD GetMixCompressorSideChainAddress(UBYTE mix);
