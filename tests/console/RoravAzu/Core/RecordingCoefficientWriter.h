#pragma once
// A coefficient writer that keeps every write, for tests of what the engine puts into the
// DSP.
#include "cCoefficientWriter.h"

#include <vector>

class cRecordingCoefficientWriter : public cCoefficientWriter
{
public:
    enum eOperation
    {
        RCW_COEFFICIENT_MEMORY,
        RCW_INPUT_MIX,
        RCW_MIX_MIX,
        RCW_LONG_FX_MIX,
        RCW_MIX_DIRECT_OUT,
    };
    struct sWrite
    {
        eOperation mOperation;
        UWORD mAddress;     // memory address, or the source (input, FX return, mix)
        UBYTE mDestination; // mix number where there is one
        ULONG mWord;
        ULONG mSendSourceIndex;
    };

    void WriteCoefficientMemory(UWORD address, ULONG value) override
    {
        mWrites.push_back({RCW_COEFFICIENT_MEMORY, address, 0, value, 0});
    }
    void SetInputMixCoefficient(UBYTE input, UBYTE mix, ULONG coefficient, ULONG sendSourceIndex) override
    {
        mWrites.push_back({RCW_INPUT_MIX, input, mix, coefficient, sendSourceIndex});
    }
    void SetMixMixCoefficient(UBYTE source, UBYTE destination, ULONG coefficient, ULONG sendSourceIndex) override
    {
        mWrites.push_back({RCW_MIX_MIX, source, destination, coefficient, sendSourceIndex});
    }
    void SetLongFXMixCoefficient(UBYTE channel, UBYTE mix, ULONG coefficient) override
    {
        mWrites.push_back({RCW_LONG_FX_MIX, channel, mix, coefficient, 0});
    }
    void SetMixDirectOutCoefficient(UBYTE mix, ULONG coefficient) override
    {
        mWrites.push_back({RCW_MIX_DIRECT_OUT, mix, 0, coefficient, 0});
    }

    std::vector<sWrite> mWrites;
};
