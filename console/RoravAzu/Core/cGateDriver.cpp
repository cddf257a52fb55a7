#include "cGateDriver.h"

#include "DebugTrace.h"
#include "VQConvert.h"
#include "cCoeffLookup.h"
#include "cFPGAAudioProc.h"
#include "cGate.h"

#include <algorithm>
#include <cmath>

namespace
{
const UWORD CHANNEL_STRIDE = 128;
const UWORD GATE_BLOCK_OFFSET = 45;
const SLONG LOWEST_LEVEL = -32767;
const SLONG HIGHEST_LEVEL = 32767;
const double Q28 = 268435456.0;
const ULONG HOLD_STEPS_PER_SAMPLE = 16;
} // namespace

cGateDriver::tAddressList cGateDriver::InputAddressList(UBYTE channel)
{
    tAddressList list{};
    const UWORD base = static_cast<UWORD>(channel * CHANNEL_STRIDE + GATE_BLOCK_OFFSET);
    for (UBYTE i = 0; i < NUMBER_OF_ENTRIES; ++i)
        list[i] = static_cast<UWORD>(base + i);
    return list;
}

cGateDriver::cGateDriver(const char* name, cNonVolatileStorageManager& store, cFPGAAudioProc* frontEnd,
                         const tAddressList& addresses)
    : mFrontEnd(frontEnd), mAddresses(addresses)
{
    mAudioObject = new cGate(name, this, store);
}

cGateDriver::~cGateDriver()
{
    DestroyAudioObject();
}

cGate* cGateDriver::GetGate() const
{
    return static_cast<cGate*>(mAudioObject);
}

void cGateDriver::Reset()
{
    if (GetGate())
        GetGate()->Reset();
}

void cGateDriver::SetRecallFilter(bool filtered)
{
    if (GetGate())
        GetGate()->SetRecallFilter(filtered);
}

void cGateDriver::Write(eEntry entry, ULONG word)
{
    if (mFrontEnd)
        mFrontEnd->WriteCoefficientMemory(mAddresses[entry], word);
}

ULONG cGateDriver::LevelWord(SLONG level)
{
    // A threshold near the bottom of the range would put its detector levels below it:
    // they stay at the lookup's bottom instead of wrapping to a loud level.
    return COEFF_LOOKUP.GetCoeffS3d24(static_cast<SWORD>(std::clamp(level, LOWEST_LEVEL, HIGHEST_LEVEL)), 0, 0);
}

ULONG cGateDriver::TimeCoefficient(UWORD timeWord)
{
    const double t = UWORDToTime(timeWord);
    const double x = 1.0 - std::exp(-static_cast<double>(SAMPLE_PERIOD) / t);
    if (!(x < 1.0))
        return UNITY;
    return static_cast<ULONG>(std::trunc(x * Q28));
}

ULONG cGateDriver::HoldSamples(UWORD timeWord)
{
    const double samples = std::trunc(UWORDToTime(timeWord) / static_cast<double>(SAMPLE_PERIOD));
    return samples >= MAXIMUM_HOLD_SAMPLES ? MAXIMUM_HOLD_SAMPLES : static_cast<ULONG>(samples);
}

void cGateDriver::ChangeThreshold(SWORD threshold)
{
    Write(GE_THRESHOLD_1, LevelWord(static_cast<SLONG>(threshold) - THRESHOLD_OFFSET_1));
    Write(GE_THRESHOLD_2, LevelWord(static_cast<SLONG>(threshold) - THRESHOLD_OFFSET_2));
}

void cGateDriver::ChangeDepth(ULONG type, SWORD depth)
{
    // The depth is the attenuation of the closed gate: off closes it fully, and no depth
    // turns the closed gate into a boost.
    ULONG word = 0;
    if (depth != cGate::GAIN_OFF)
        word = LevelWord(-static_cast<SLONG>(std::max<SWORD>(depth, 0)));
    switch (type)
    {
    case cGate::GATE_TYPE:
        Write(GE_DEPTH_1, UNITY);
        Write(GE_DEPTH_2, word);
        break;
    case cGate::DUCKER_TYPE:
        Write(GE_DEPTH_1, word);
        Write(GE_DEPTH_2, UNITY);
        break;
    default:
        DEBUG_ERR("Unhandled Tpye: %d", static_cast<int>(type));
        break;
    }
}

void cGateDriver::ChangeAttack(ULONG coefficient)
{
    Write(GE_ATTACK, coefficient);
}

void cGateDriver::ChangeRelease(ULONG coefficient)
{
    Write(GE_RELEASE, coefficient);
}

void cGateDriver::ChangeHold(ULONG samples)
{
    Write(GE_HOLD, std::min(samples, MAXIMUM_HOLD_SAMPLES) * HOLD_STEPS_PER_SAMPLE);
}

void cGateDriver::ChangeBypass(bool in)
{
    Write(GE_IN, in ? UNITY : 0);
}
