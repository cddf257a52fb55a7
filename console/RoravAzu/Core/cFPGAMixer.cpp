#include "cFPGAMixer.h"

#include "DebugTrace.h"
#include "MixerConfigurationSettings.h"
#include "cKZIdentification.h"
#include "cUSBDriverFDSP.h"

#include <cstring>


namespace
{
const UWORD INPUT_LINES_PER_ROW = 96;
const UWORD LONG_FX_LINES_PER_ROW = 32;
const UWORD LINES_BEFORE_MIX_TO_MIX_PER_ROW = 128;
const UBYTE INPUT_SUM_CYCLES = 94; // the 95 inputs after the first, as consecutive operations - 1

bool IsGroup(eMixType type) { return type <= MT_STEREO_GROUP_RIGHT; }
bool IsAuxOrFXSend(eMixType type) { return type >= MT_MONO_AUX && type <= MT_STEREO_FX_SEND_RIGHT; }
bool IsMatrix(eMixType type) { return type >= MT_MONO_MATRIX && type <= MT_STEREO_MATRIX_RIGHT; }
bool IsMain(eMixType type) { return type >= MT_MAIN_LEFT && type <= MT_MAIN_RIGHT_SURROUND; }
bool IsByte8(eMixType type) { return type == MT_PAFL_LEFT || type == MT_PAFL_RIGHT; }
} // namespace

cFPGAMixer::cFPGAMixer(cUSBDriverFDSP& driver)
    : mDriver(driver), mRows(0), mMixCount(0), mProgramCycles(0), mProgramWords(0), mSlots(), mCurrentSlot(0),
      mMixRow(), mMixSlot(), mLongFXMatrixBase(0), mMixToMixMatrixBase(0), mListenMatrixBase(0), mByte8Mixes(0),
      mFirstByte8Mix(0), mLayoutFull(false), mProgramFull(false), mProgram()
{
    ResetLayout();
    mDriver.WriteMixerMicroCode();
    BuildFPGAMixConfig();
}

void cFPGAMixer::BuildFPGAMixConfig()
{
    BuildFPGAMixConfig(gKZIdentification ? gKZIdentification->GetMixerConfiguration() : sMixerConfigurationSettings());
}

void cFPGAMixer::BuildFPGAMixConfig(const sMixerConfigurationSettings& configuration)
{
    ResetLayout();
    LayOut(configuration);
    mLongFXMatrixBase = static_cast<UWORD>(mRows * INPUT_LINES_PER_ROW);
    mMixToMixMatrixBase = static_cast<UWORD>(mRows * LINES_BEFORE_MIX_TO_MIX_PER_ROW);
    mListenMatrixBase = static_cast<UWORD>(mMixToMixMatrixBase + mMixCount * mRows);
    ZeroMixMatrix();
    BuildFPGAProgramCode(configuration);
}

void cFPGAMixer::ResetLayout()
{
    mCurrentSlot = 0;
    mRows = 0;
    mMixCount = 0;
    mProgramCycles = 0;
    mProgramWords = 0;
    mByte8Mixes = 0;
    mFirstByte8Mix = 0;
    mLayoutFull = false;
    mProgramFull = false;
    for (auto& row : mSlots)
        for (eMixType& slot : row)
            slot = MT_UNUSED;
    std::memset(mMixRow, 0, sizeof(mMixRow));
    std::memset(mMixSlot, 0, sizeof(mMixSlot));
}

eMixType cFPGAMixer::GetSlotType(UBYTE row, UBYTE slot) const
{
    return row < MAX_ROWS && slot < SLOTS_PER_ROW ? mSlots[row][slot] : MT_UNUSED;
}

void cFPGAMixer::AssignMixChannel(eMixType type)
{
    if (mMixCount >= MAX_MIXES || mRows >= MAX_ROWS)
    {
        if (!mLayoutFull)
            DEBUG_ERR("FDSP Mixer - more mixes than the matrix holds: mix dropped");
        mLayoutFull = true;
        return;
    }
    mSlots[mRows][mCurrentSlot] = type;
    mMixRow[mMixCount] = mRows;
    mMixSlot[mMixCount] = mCurrentSlot;
    ++mMixCount;
    if (++mCurrentSlot == SLOTS_PER_ROW)
    {
        mCurrentSlot = 0;
        ++mRows;
    }
}

void cFPGAMixer::FinishMixType()
{
    if (mCurrentSlot != 0)
    {
        mCurrentSlot = 0;
        ++mRows;
    }
}

void cFPGAMixer::CheckMonoMixTypeStereoAligned(UBYTE count)
{
    if (count % 2)
        DEBUG_ERR("FDSP Mixer - Odd number of mono mix channels detected. This should not happen.");
}

void cFPGAMixer::LayOut(const sMixerConfigurationSettings& c)
{
    const auto mono = [this](UBYTE count, eMixType type) {
        for (UBYTE i = 0; i < count; ++i)
            AssignMixChannel(type);
        CheckMonoMixTypeStereoAligned(count);
    };
    const auto stereo = [this](UBYTE count, eMixType left, eMixType right) {
        for (UBYTE i = 0; i < count; ++i)
        {
            AssignMixChannel(left);
            AssignMixChannel(right);
        }
    };
    mono(c.mMonoGroups, MT_MONO_GROUP);
    stereo(c.mStereoGroups, MT_STEREO_GROUP_LEFT, MT_STEREO_GROUP_RIGHT);
    FinishMixType();
    mono(c.mMonoFXSends, MT_MONO_FX_SEND);
    mono(c.mMonoAuxes, MT_MONO_AUX);
    stereo(c.mStereoFXSends, MT_STEREO_FX_SEND_LEFT, MT_STEREO_FX_SEND_RIGHT);
    stereo(c.mStereoAuxes, MT_STEREO_AUX_LEFT, MT_STEREO_AUX_RIGHT);
    FinishMixType();

    static const eMixType MAINS[7][6] = {
        {MT_UNUSED},
        {MT_MAIN_LEFT, MT_MAIN_RIGHT, MT_UNUSED},
        {MT_MAIN_LEFT, MT_MAIN_RIGHT, MT_MAIN_MONO_SUM, MT_MAIN_MONO_SUM, MT_UNUSED},
        {MT_MAIN_LEFT, MT_MAIN_RIGHT, MT_MAIN_MONO, MT_MAIN_MONO, MT_UNUSED},
        {MT_MAIN_LEFT, MT_MAIN_RIGHT, MT_MAIN_CENTRE, MT_MAIN_CENTRE, MT_UNUSED},
        {MT_MAIN_LEFT, MT_MAIN_RIGHT, MT_MAIN_CENTRE, MT_MAIN_LFE, MT_MAIN_LEFT_SURROUND, MT_MAIN_RIGHT_SURROUND},
        {MT_MAIN_LEFT, MT_MAIN_RIGHT, MT_MAIN_CENTRE, MT_MAIN_CENTRE, MT_UNUSED},
    };
    if (c.mMainMixMode > 6)
        DEBUG_ERR("Unhandled main mix mode in FPGAMixer");
    else
        for (eMixType type : MAINS[c.mMainMixMode])
        {
            if (type == MT_UNUSED)
                break;
            AssignMixChannel(type);
        }
    FinishMixType();

    mFirstByte8Mix = mMixCount;
    stereo(c.mStereoPAFLs, MT_PAFL_LEFT, MT_PAFL_RIGHT);
    mByte8Mixes = static_cast<UBYTE>(mMixCount - mFirstByte8Mix);
    FinishMixType();

    mono(c.mMonoMatrices, MT_MONO_MATRIX);
    stereo(c.mStereoMatrices, MT_STEREO_MATRIX_LEFT, MT_STEREO_MATRIX_RIGHT);
    FinishMixType();
}

void cFPGAMixer::WriteMatrixWord(ULONG line, UBYTE slot, ULONG word)
{
    const ULONG address = (line << ADDRESS_SHIFT) + slot;
    if (address > 0xFFFF)
    {
        DEBUG_ERR("FDSP Mixer - matrix address %u beyond the coefficient memory", static_cast<unsigned>(address));
        return;
    }
    mDriver.SetDSPCommand(FPGA_MIXING_MATRIX, static_cast<UWORD>(address), &word, 1);
}

void cFPGAMixer::ZeroMixMatrix()
{
    const ULONG zeros[SLOTS_PER_ROW] = {};
    const auto clear = [&](ULONG line) {
        const ULONG address = line << ADDRESS_SHIFT;
        if (address <= 0xFFFF)
            mDriver.SetDSPCommand(FPGA_MIXING_MATRIX, static_cast<UWORD>(address), zeros, SLOTS_PER_ROW);
    };
    for (ULONG line = 0; line < ULONG(mRows) * INPUT_LINES_PER_ROW; ++line)
        clear(line);
    for (ULONG line = 0; line < ULONG(mMixCount) * mRows; ++line)
        clear(mMixToMixMatrixBase + line);
    for (ULONG line = 0; line < ULONG(mRows) * LONG_FX_LINES_PER_ROW; ++line)
        clear(mLongFXMatrixBase + line);
    for (UBYTE channel = 0; channel < NUMBER_OF_LISTEN_CHANNELS; ++channel)
        for (UBYTE kind = 0; kind < NUMBER_OF_LISTEN_KINDS; ++kind)
            clear(ULONG(mListenMatrixBase) + channel + NUMBER_OF_LISTEN_CHANNELS * kind);
}

uint64_t cFPGAMixer::BuildZemboWord(eZemboWordOpCode opCode, ULONG a, ULONG b, ULONG c, ULONG d, ULONG e)
{
    return uint64_t(opCode) + uint64_t(a) * 8 + uint64_t(b) * 1024 + (uint64_t(c) << 18) + (uint64_t(d) << 22) +
           (uint64_t(e) << 34);
}

void cFPGAMixer::AddWord(eZemboWordOpCode opCode, ULONG a, ULONG b, ULONG c, ULONG d, ULONG e)
{
    if (mProgramWords >= PROGRAM_WORDS)
    {
        if (!mProgramFull)
            DEBUG_ERR("FDSP Mixer - program longer than %d words: the rest is dropped", PROGRAM_WORDS);
        mProgramFull = true;
        return;
    }
    mProgram[mProgramWords++] = BuildZemboWord(opCode, a, b, c, d, e);
    mProgramCycles = static_cast<UWORD>(mProgramCycles + a + 1);
}

UBYTE cFPGAMixer::GetInputDelayCompensation(eMixType type)
{
    if ((type >= MT_MONO_AUX && type <= MT_STEREO_FX_SEND_RIGHT) || IsMain(type))
        return 8;
    if (IsMatrix(type))
        return 12;
    return 0;
}

UBYTE cFPGAMixer::GetMixDelayCompensation(eMixType source, eMixType destination)
{
    if (source < 0 || source > MT_UNUSED)
    {
        DEBUG_ERR("Unhandled SourceMixType: %d", static_cast<int>(source));
        return 0;
    }
    return IsGroup(source) && IsMatrix(destination) ? 4 : 0;
}

UBYTE cFPGAMixer::CountOfKind(const sMixerConfigurationSettings& c, eMixType type) const
{
    if (IsGroup(type))
        return static_cast<UBYTE>(c.mMonoGroups + 2 * c.mStereoGroups);
    if (IsAuxOrFXSend(type))
        return static_cast<UBYTE>(c.mMonoFXSends + c.mMonoAuxes + 2 * (c.mStereoFXSends + c.mStereoAuxes));
    if (IsMatrix(type))
        return static_cast<UBYTE>(c.mMonoMatrices + 2 * c.mStereoMatrices);
    if (IsMain(type))
        return c.mMainMixMode <= 6 ? c.GetNumberOfMainMixChannels() : 0;
    return 0;
}

UBYTE cFPGAMixer::BuildMixToMixProgramCode(UBYTE destinationRow, UBYTE count, eMixType sourceType,
                                           eMixType destinationType, UWORD& runningSourceMix)
{
    const ULONG c = GetMixDelayCompensation(sourceType, destinationType);
    ULONG b = MIX_SOURCE_BASE + runningSourceMix;
    ULONG d = ULONG(mMixToMixMatrixBase) + runningSourceMix + ULONG(destinationRow) * mMixCount;
    if (count > 4)
        AddWord(ZWO_MULTIPLY_ACCUMULATE, count - 1u, b, c, d, 0);
    else
        for (UBYTE i = 0; i < count; ++i)
            AddWord(ZWO_MULTIPLY_ACCUMULATE, 0, b++, c, d++, 0);
    runningSourceMix = static_cast<UWORD>(runningSourceMix + count);
    return static_cast<UBYTE>((count + SLOTS_PER_ROW - 1) / SLOTS_PER_ROW);
}

void cFPGAMixer::BuildFPGAProgramCode(const sMixerConfigurationSettings& configuration)
{
    std::memset(mProgram, 0, sizeof(mProgram));
    mProgramWords = 0;
    mProgramCycles = 0;
    ULONG output = 0;
    bool listenSummed = false;
    for (UBYTE r = 0; r < mRows; ++r)
    {
        const eMixType rowType = mSlots[r][0];
        const ULONG inputCompensation = GetInputDelayCompensation(rowType);
        AddWord(ZWO_LOAD, 0, INPUT_SOURCE_BASE, inputCompensation, ULONG(r) * INPUT_LINES_PER_ROW, 0);
        AddWord(ZWO_MULTIPLY_ACCUMULATE, INPUT_SUM_CYCLES, INPUT_SOURCE_BASE + 1, inputCompensation,
                ULONG(r) * INPUT_LINES_PER_ROW + 1, 0);

        UWORD runningSourceMix = 0;
        for (UBYTE q = 0; q < mRows;)
        {
            const eMixType kind = mSlots[q][0];
            if (kind == MT_UNUSED)
            {
                ++q;
                continue;
            }
            if (IsByte8(kind))
            {
                for (eMixType slot : mSlots[q])
                    if (IsByte8(slot))
                        ++runningSourceMix;
                ++q;
                continue;
            }
            const UBYTE skip =
                BuildMixToMixProgramCode(r, CountOfKind(configuration, kind), kind, rowType, runningSourceMix);
            // A kind always occupies its row, even when the count says none.
            q = static_cast<UBYTE>(q + (skip ? skip : 1));
        }

        AddWord(ZWO_MULTIPLY_ACCUMULATE, NUMBER_OF_LONG_FX_SOURCES - 1, LONG_FX_SOURCE_BASE, 0,
                ULONG(mLongFXMatrixBase) + ULONG(r) * LONG_FX_LINES_PER_ROW, 0);

        if (rowType == MT_PAFL_LEFT && !listenSummed)
        {
            listenSummed = true;
            for (ULONG l = 0; l < NUMBER_OF_LISTEN_CHANNELS; ++l)
            {
                AddWord(ZWO_MULTIPLY_ACCUMULATE, 0, LISTEN_SOURCE_BASES[0] + l, 0, mListenMatrixBase + l, 0);
                AddWord(ZWO_MULTIPLY_ACCUMULATE, 0, LISTEN_SOURCE_BASES[1] + l, 0, mListenMatrixBase + l + 4, 0);
                AddWord(ZWO_MULTIPLY_ACCUMULATE, 0, LISTEN_SOURCE_BASES[2] + l, 0, mListenMatrixBase + l + 8, 0);
                AddWord(ZWO_MULTIPLY_ACCUMULATE, 0, LISTEN_SOURCE_BASE + l, 0, mListenMatrixBase + l + 12, 0);
            }
        }
        AddWord(ZWO_END_OF_ROW, 0, 0, 0, 0, 0);
        for (UBYTE s = 0; s < SLOTS_PER_ROW; ++s)
            if (mSlots[r][s] != MT_UNUSED)
                AddWord(ZWO_WRITE_OUTPUT, 0, output++, 0, 0, s);
    }
    mDriver.LoadDSPProgramCode(FPGA_MIXING_MATRIX, mProgram);
}

void cFPGAMixer::SetInputMixCoefficient(UBYTE input, UBYTE mix, ULONG coefficient, ULONG sendSourceIndex)
{
    if (input >= NUMBER_OF_INPUTS || sendSourceIndex > MAX_SEND_SOURCE_INDEX)
    {
        DEBUG_ERR("FDSP Mixer - input %d send source %u refused", input, static_cast<unsigned>(sendSourceIndex));
        return;
    }
    if (mix >= mMixCount)
        return;
    WriteMatrixWord(ULONG(input) + ULONG(mMixRow[mix]) * INPUT_LINES_PER_ROW, mMixSlot[mix],
                    (coefficient << 4) + sendSourceIndex);
}

void cFPGAMixer::SetLongFXMixCoefficient(UBYTE source, UBYTE mix, ULONG coefficient)
{
    if (source >= NUMBER_OF_LONG_FX_SOURCES)
    {
        DEBUG_ERR("FDSP Mixer - long FX source %d refused", source);
        return;
    }
    if (mix >= mMixCount)
        return;
    WriteMatrixWord(ULONG(mLongFXMatrixBase) + source + ULONG(mMixRow[mix]) * LONG_FX_LINES_PER_ROW, mMixSlot[mix],
                    coefficient << 4);
}

void cFPGAMixer::SetMixMixCoefficient(UBYTE source, UBYTE destination, ULONG coefficient, ULONG sendSourceIndex)
{
    if (sendSourceIndex > MAX_SEND_SOURCE_INDEX)
    {
        DEBUG_ERR("FDSP Mixer - send source %u refused", static_cast<unsigned>(sendSourceIndex));
        return;
    }
    if (source >= mMixCount || destination >= mMixCount)
        return;
    WriteMatrixWord(ULONG(mMixToMixMatrixBase) + source + ULONG(mMixRow[destination]) * mMixCount,
                    mMixSlot[destination], (coefficient << 4) + sendSourceIndex);
}

void cFPGAMixer::SetListenOn(UBYTE channel, UBYTE kind)
{
    if (channel >= NUMBER_OF_LISTEN_CHANNELS || kind >= NUMBER_OF_LISTEN_KINDS)
    {
        DEBUG_ERR("FDSP Mixer - listen channel %d kind %d refused", channel, kind);
        return;
    }
    WriteMatrixWord(ULONG(mListenMatrixBase) + channel + NUMBER_OF_LISTEN_CHANNELS * kind, channel, LISTEN_ON_WORD);
}

void cFPGAMixer::SetListenOff(UBYTE channel)
{
    if (channel >= NUMBER_OF_LISTEN_CHANNELS)
    {
        DEBUG_ERR("FDSP Mixer - listen channel %d refused", channel);
        return;
    }
    for (UBYTE kind = 0; kind < FX_PAFL_LISTEN_KIND; ++kind)
        WriteMatrixWord(ULONG(mListenMatrixBase) + channel + NUMBER_OF_LISTEN_CHANNELS * kind, channel, 0);
}

void cFPGAMixer::AttachFXPAFLChannel(UBYTE channel)
{
    if (channel >= NUMBER_OF_LISTEN_CHANNELS)
    {
        DEBUG_ERR("FDSP Mixer - listen channel %d refused", channel);
        return;
    }
    WriteMatrixWord(ULONG(mListenMatrixBase) + channel + NUMBER_OF_LISTEN_CHANNELS * FX_PAFL_LISTEN_KIND, channel,
                    LISTEN_ON_WORD);
}
