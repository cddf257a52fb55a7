#pragma once
// The FX DSP transaction engine's configuration, mode and queued command.
#include "FPGAControlBus.h"
#include "VQTypes.h"

namespace FDSP
{
struct sFDSPConfiguration
{
    UWORD mField0;
    UWORD mCoefficientBankStride;
    UBYTE mField2;
    UBYTE mField3;
    UBYTE mFlagBitsPerWord;
    UBYTE mMeterBankStride;
    UWORD mField6;
    UBYTE mMathsTableEntries;
    UBYTE mField8;
    UWORD mField9;
};

enum eTransactionMode : UBYTE
{
    TM_POLLED = 1,
    TM_QUEUED = 2,
};

struct sCommand
{
    FPGAControlBus::sAddressDataPair mPair;
    bool mFlag1 = false;
    bool mNeedsRoom = false; // may only begin a batch run with room for five single writes
    UWORD mBurstLength = 0;  // 0: a single write
    UBYTE mBytesPerWord = 4;
};
} // namespace FDSP
