#pragma once
// Bit numbers of an input channel's flag word on the input processor, by role.
#include "VQTypes.h"

struct sInputFlagAddressList
{
    UWORD mHPFBypass;
    UWORD mLPFBypass;
    UWORD mPEQCompressorOrder;
    UWORD mCompressorSideChainStereo;
    UWORD mCompressorSideChainInternal;
    UWORD mGateSideChainStereo;
    UWORD mGateSideChainInternal;
};

// The input processor's list.
const sInputFlagAddressList INPUT_FLAG_ADDRESS_LIST = {0, 1, 5, 4, 6, 2, 3};
