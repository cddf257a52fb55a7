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
        RCW_DSP_COMMAND,
        RCW_INPUT_MIX,
        RCW_MIX_MIX,
        RCW_LONG_FX_MIX,
        RCW_MIX_DIRECT_OUT,
    };
    struct sWrite
    {
        eOperation mOperation;
        UWORD mAddress;     // processor address, or the source (input, FX return, mix)
        UBYTE mDestination; // mix number where there is one
        ULONG mWord;        // the first word of a DSP command
        ULONG mSendSourceIndex;
        eFPGAProcessors mProcessor;
        std::vector<ULONG> mWords; // every word of a DSP command
    };

    void SetDSPCommand(eFPGAProcessors processor, UWORD address, const ULONG* words, UBYTE count) override
    {
        mWrites.push_back({RCW_DSP_COMMAND, address, 0, count ? words[0] : 0, 0, processor,
                           std::vector<ULONG>(words, words + count)});
    }
    void SetInputMixCoefficient(UBYTE input, UBYTE mix, ULONG coefficient, ULONG sendSourceIndex) override
    {
        mWrites.push_back({RCW_INPUT_MIX, input, mix, coefficient, sendSourceIndex, FPGA_MIXING_MATRIX, {}});
    }
    void SetMixMixCoefficient(UBYTE source, UBYTE destination, ULONG coefficient, ULONG sendSourceIndex) override
    {
        mWrites.push_back({RCW_MIX_MIX, source, destination, coefficient, sendSourceIndex, FPGA_MIXING_MATRIX, {}});
    }
    void SetLongFXMixCoefficient(UBYTE channel, UBYTE mix, ULONG coefficient) override
    {
        mWrites.push_back({RCW_LONG_FX_MIX, channel, mix, coefficient, 0, FPGA_MIXING_MATRIX, {}});
    }
    void SetMixDirectOutCoefficient(UBYTE mix, ULONG coefficient) override
    {
        mWrites.push_back({RCW_MIX_DIRECT_OUT, mix, 0, coefficient, 0, FPGA_MIXING_MATRIX, {}});
    }

    // The DSP commands alone, in order.
    std::vector<sWrite> Commands() const
    {
        std::vector<sWrite> result;
        for (const sWrite& write : mWrites)
            if (write.mOperation == RCW_DSP_COMMAND)
                result.push_back(write);
        return result;
    }

    std::vector<sWrite> mWrites;
};
