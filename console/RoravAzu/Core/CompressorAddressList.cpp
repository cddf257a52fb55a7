#include "CompressorAddressList.h"

namespace
{
const UWORD INPUT_STRIDE = 128;
const UWORD MIX_STRIDE = 256;
const UWORD INPUT_SIDE_CHAIN_OFFSET = 55;
const UWORD MIX_SIDE_CHAIN_OFFSET = 165;
// A mix compressor's block sits this much further into its channel than an input's.
const UWORD MIX_EXTRA_OFFSET = 110;
const UWORD INPUT_FEEDBACK_BIT = 7;
const UWORD MIX_FEEDBACK_BIT = 2;

const UWORD INPUT_OFFSETS[nCompressorAddress::NUMBER_OF_ENTRIES] = {
    65, 66, 67, 68, 71, 70, 79, 73, 74, 72, 75, 78, 80, 81, 82, 84, 86, 88, 89, 90, 91, 87, 76, 69,
    0, // the feedback bit, not an address
    77, 85, 83};

sCompressorParamAddressList Build(UWORD base, UWORD extra, UWORD feedbackBit)
{
    sCompressorParamAddressList list{};
    for (UBYTE i = 0; i < nCompressorAddress::NUMBER_OF_ENTRIES; ++i)
        list.mEntries[i] = static_cast<UWORD>(base + extra + INPUT_OFFSETS[i]);
    list.mEntries[nCompressorAddress::FEEDBACK_FLAG_BIT] = feedbackBit;
    return list;
}
} // namespace

sCompressorParamAddressList GetInputCompressorAddressList(UBYTE channel)
{
    return Build(static_cast<UWORD>(channel * INPUT_STRIDE), 0, INPUT_FEEDBACK_BIT);
}

UWORD GetInputCompressorSideChainAddress(UBYTE channel)
{
    return static_cast<UWORD>(channel * INPUT_STRIDE + INPUT_SIDE_CHAIN_OFFSET);
}

sCompressorParamAddressList GetMixCompressorAddressList(UBYTE mix)
{
    return Build(static_cast<UWORD>(mix * MIX_STRIDE), MIX_EXTRA_OFFSET, MIX_FEEDBACK_BIT);
}

UWORD GetMixCompressorSideChainAddress(UBYTE mix)
{
    return static_cast<UWORD>(mix * MIX_STRIDE + MIX_SIDE_CHAIN_OFFSET);
}
