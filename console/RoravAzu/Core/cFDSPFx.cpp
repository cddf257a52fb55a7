#include "cFDSPFx.h"

#include "DebugTrace.h"
#include "FXProgramImages.h"

#include <QMutexLocker>

using FPGAControlBus::sAddressDataPair;
using FPGAControlBus::sDataWord;

namespace
{
const UBYTE MICROCODE_BYTES = 2;
const UBYTE WORD_BYTES = 4;
const UBYTE PROGRAM_BYTES = 6;
} // namespace

const UWORD cFDSPFx::MICROCODE[MICROCODE_WORDS] = {
    0x0000, 0x020F, 0x0807, 0x740B, 0x2010, 0x3021, 0x0001, 0x0000, 0x000F, 0x0000, 0x0000,
    0x0000, 0x0000, 0x0047, 0x0080, 0x0100, 0x000F, 0x0007, 0x000B, 0x0000, 0x0001, 0x0000,
    0x0001, 0x0047, 0x000F, 0x000E, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000};

const ULONG cFDSPFx::DEFAULT_CONSTANTS[NUMBER_OF_CONSTANTS] = {
    0x10000000, 0xF0000000, 0x00000000, 0x08000000, 0x1E68DE80, 0xF0000000, 0x00004000, 0x000000E0,
    0x08000000, 0x00000010, 0x02000000, 0x00000010, 0x00000030, 0x00000020, 0x08802392, 0x0000084A,
    0xFFE4BDA8, 0x0439AB40, 0xFD156540, 0x00E0A540, 0x00000040, 0x00000050, 0x00000070, 0x0FFFEF40,
    0x0FFBB960, 0x07D3ED00, 0x02162860, 0x04000000, 0x40000000, 0x02000000, 0x00000060, 0x00000140};

// Coefficient words and meters per channel, flag bits, maths-table entries and program
// words per channel are what this class reads; the rest describes the FPGA.
const FDSP::sFDSPConfiguration cFDSPFx::CONFIGURATION = {
    512, COEFFICIENTS_PER_CHANNEL, 8, 8, 32, METERS_PER_CHANNEL, 0x2000, 32, 0, PROGRAM_WORDS_PER_CHANNEL};

cFDSPFx::cFDSPFx(UBYTE cores, UBYTE channelsPerFx, FDSP::eTransactionMode mode, UWORD queueSize,
                 ULONG queueCapacity, bool flag)
    : cFDSP(cores, CHANNELS_PER_CORE, CONFIGURATION, mode, queueSize, queueCapacity, flag),
      mNumberOfFx(static_cast<UBYTE>(channelsPerFx ? cores * CHANNELS_PER_CORE / channelsPerFx : 0)),
      mChannelsPerFx(channelsPerFx), mChannelRunning(size_t(mNumberOfFx) * channelsPerFx, false)
{
}

bool cFDSPFx::IsOnThisDSP(UBYTE fx, UBYTE channel, const char* operation) const
{
    if (fx < mNumberOfFx && channel < mChannelsPerFx)
        return true;
    DebugErrTrace("RoravAzu/Core/FDSP", __LINE__, operation,
                  "%s refused: FX %d channel %d is not on this FX DSP (%d FX of %d channels)", operation, fx, channel,
                  mNumberOfFx, mChannelsPerFx);
    return false;
}

UWORD cFDSPFx::GetChannelNumber(UBYTE fx, UBYTE channel) const
{
    return static_cast<UWORD>(fx * mChannelsPerFx + channel);
}

bool cFDSPFx::IsChannelRunning(UBYTE fx, UBYTE channel) const
{
    return fx < mNumberOfFx && channel < mChannelsPerFx && mChannelRunning[Channel(fx, channel)];
}

ULONG cFDSPFx::GetRunRegisterWord() const
{
    ULONG word = 0;
    for (size_t i = 0; i < mChannelRunning.size() && i < 32; ++i)
        if (mChannelRunning[i])
            word |= 1UL << i;
    return word;
}

void cFDSPFx::WriteRunRegister()
{
    sAddressDataPair pair;
    pair.mAddress = RUN_REGISTER;
    pair.mData.mValue = GetRunRegisterWord();
    GenericWrite(pair);
}

void cFDSPFx::WriteFxCoef(UBYTE fx, UBYTE channel, ULONG address, ULONG value, bool flag1, bool flag2)
{
    if (IsOnThisDSP(fx, channel, "WriteFxCoef"))
        WriteCoef(Channel(fx, channel), address, value, flag1, flag2);
}

void cFDSPFx::WriteOneFxBiquad(UBYTE fx, UBYTE channel, UWORD address, ULONG w0, ULONG w1, ULONG w2, ULONG w3,
                               ULONG w4)
{
    const ULONG words[5] = {w0, w1, w2, w3, w4};
    WriteMultipleFxBiquadCoefs(fx, channel, address, 1, words);
}

void cFDSPFx::WriteMultipleFxBiquadCoefs(UBYTE fx, UBYTE channel, ULONG address, UBYTE count, const ULONG* words)
{
    if (count && IsOnThisDSP(fx, channel, "WriteMultipleFxBiquadCoefs"))
        WriteMultipleBiquadCoefs(Channel(fx, channel), static_cast<UWORD>(address), count, words);
}

void cFDSPFx::WriteFxFlag(UBYTE fx, UBYTE channel, ULONG flagNumber, bool set)
{
    if (IsOnThisDSP(fx, channel, "WriteFxFlag"))
        WriteFlag(Channel(fx, channel), flagNumber, set);
}

void cFDSPFx::ClearFxFlags(UBYTE fx, UBYTE channel)
{
    if (IsOnThisDSP(fx, channel, "ClearFxFlags"))
        ClearFlags(Channel(fx, channel));
}

void cFDSPFx::LoadFxProgramCode(UBYTE fx, UBYTE channel, const sDataWord* image)
{
    if (!image || !IsOnThisDSP(fx, channel, "LoadFxProgramCode"))
        return;
    const UBYTE ch = Channel(fx, channel);
    mChannelRunning[ch] = false;
    WriteRunRegister();
    // Zeros standing in for a missing image would run as a program of their own.
    if (cFXProgramImages::IsStandIn(image) && LinkHasDevice())
        return;
    {
        QMutexLocker lock(&GetMutex());
        FPGAControlBus::sAddressDataBlockPair block;
        block.mAddress = static_cast<UWORD>(PROGRAM_BASE + ch * PROGRAM_WORDS_PER_CHANNEL);
        block.mData = image;
        block.mCount = PROGRAM_WORDS_PER_CHANNEL;
        LoadProgramCode(block);
    }
    mChannelRunning[ch] = true;
    WriteRunRegister();
}

void cFDSPFx::SetProgramRun(UBYTE fx, UBYTE channel, bool run)
{
    if (!IsOnThisDSP(fx, channel, "SetProgramRun"))
        return;
    mChannelRunning[Channel(fx, channel)] = run;
    WriteRunRegister();
}

bool cFDSPFx::ReadMultipleFxMeters(UBYTE fx, UBYTE channel, UWORD firstMeter, UWORD count, sDataWord* out)
{
    if (!out || !IsOnThisDSP(fx, channel, "ReadMultipleFxMeters"))
        return false;
    return BurstRead(static_cast<UWORD>(METER_BASE + Channel(fx, channel) * METERS_PER_CHANNEL + firstMeter), count,
                     WORD_BYTES, out);
}

ULONG cFDSPFx::ReadSingleFxMeter(UBYTE fx, UBYTE channel, UWORD meter)
{
    sDataWord word;
    ReadMultipleFxMeters(fx, channel, meter, 1, &word);
    return static_cast<ULONG>(word.mValue);
}

void cFDSPFx::WriteOneFxProgramLocation(UBYTE fx, UBYTE channel, UWORD location, uint64_t first, uint64_t second)
{
    if (!IsOnThisDSP(fx, channel, "WriteOneFxProgramLocation"))
        return;
    sDataWord words[2];
    words[0].mValue = second;
    words[1].mValue = first;
    BurstWrite(static_cast<UWORD>(PROGRAM_BASE + Channel(fx, channel) * PROGRAM_WORDS_PER_CHANNEL + location), 2,
               PROGRAM_BYTES, words);
}

void cFDSPFx::LoadMicroCode()
{
    sDataWord words[MICROCODE_WORDS];
    for (UWORD i = 0; i < MICROCODE_WORDS; ++i)
        words[i].mValue = MICROCODE[i];
    BurstWrite(MICROCODE_ADDRESS, MICROCODE_WORDS, MICROCODE_BYTES, words);
}

void cFDSPFx::LoadDefaultConstants()
{
    sDataWord words[NUMBER_OF_CONSTANTS];
    for (UWORD i = 0; i < NUMBER_OF_CONSTANTS; ++i)
        words[i].mValue = DEFAULT_CONSTANTS[i];
    BurstWrite(CONSTANTS_BASE, NUMBER_OF_CONSTANTS, WORD_BYTES, words);
}
