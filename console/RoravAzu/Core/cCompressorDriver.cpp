#include "cCompressorDriver.h"

#include "cCoeffLookup.h"
#include "cFPGAAudioProc.h"
#include "cCompressor.h"
#include "SaturatedWord.h"

#include <cmath>
#include <cstdint>
#include <limits>

using namespace nCompressorAddress;

namespace
{
const double Q28 = 268435456.0;
const ULONG SOFT_KNEE_A = 14123936;
const ULONG SOFT_KNEE_B = 155372256;
const ULONG SOFT_KNEE_C = 141328896;
const ULONG UNITY = 0x10000000;
const UBYTE DUCK_HOLD_STEPS_PER_SAMPLE = 16;

ULONG Signed32(double value)
{
    return SaturatedSigned32(value);
}

// The time words: truncated toward zero. A time so short that its word leaves the signed
// 32-bit range (a zero release time among them) gets the largest word rather than the
// wrapped low bits of a wider one.
ULONG TimeWord(double value)
{
    return Signed32(value);
}

double OnePole(double seconds)
{
    return 1.0 - std::exp(-cCompressorDriver::SampleInterval() / seconds);
}
} // namespace

cCompressorDriver::cCompressorDriver(const char* name, cNonVolatileStorageManager& store, const sSetup& setup)
    : mFrontEnd(setup.mFrontEnd), mAddresses(setup.mAddresses),
      mSideChainBase(setup.mSideChainBase), mFlagWordIndex(setup.mFlagWordIndex)
{
    mAudioObject = new cCompressor(name, this, store, setup.mForceDefaults);
}

cCompressorDriver::~cCompressorDriver()
{
    DestroyAudioObject();
}

cCompressor* cCompressorDriver::GetCompressor() const
{
    return static_cast<cCompressor*>(mAudioObject);
}

void cCompressorDriver::Reset()
{
    if (GetCompressor())
        GetCompressor()->Reset(false);
}

void cCompressorDriver::SetRecallFilter(bool filtered)
{
    if (GetCompressor())
        GetCompressor()->SetRecallFilter(filtered);
}

ULONG cCompressorDriver::LogLevelWord(int level)
{
    return Signed32(std::log(std::pow(10.0, level / 5120.0)) * 0.0625 * Q28);
}

ULONG cCompressorDriver::Q28Word(double value)
{
    return Signed32(value * Q28);
}

ULONG cCompressorDriver::GainWord(SWORD level)
{
    return COEFF_LOOKUP.GetCoeffS3d24(level, 0, 0);
}

ULONG cCompressorDriver::OnePoleWord(double seconds, double factor)
{
    return TimeWord(OnePole(seconds) * factor * Q28);
}

void cCompressorDriver::WriteWord(eEntry entry, ULONG word)
{
    if (mFrontEnd)
        mFrontEnd->WriteCoefficientMemory(mAddresses[entry], word);
}

void cCompressorDriver::ChangeThreshold(SWORD level)
{
    WriteWord(THRESHOLD, LogLevelWord(level - 7690));
}

void cCompressorDriver::ChangeKnee(bool soft)
{
    WriteWord(KNEE_A, soft ? SOFT_KNEE_A : 0);
    WriteWord(KNEE_B, soft ? SOFT_KNEE_B : UNITY);
    WriteWord(KNEE_C, soft ? SOFT_KNEE_C : 0);
}

void cCompressorDriver::ChangeHold(ULONG word)
{
    WriteWord(HOLD, word);
}

void cCompressorDriver::ChangePKHoldDecay(ULONG word)
{
    WriteWord(PEAK_HOLD_DECAY, word);
}

void cCompressorDriver::ChangeDuckHold(double seconds)
{
    const double samples = std::trunc(seconds / SampleInterval());
    WriteWord(DUCK_HOLD, Signed32(samples * DUCK_HOLD_STEPS_PER_SAMPLE));
}

void cCompressorDriver::ChangeDuckDepth(SWORD depth)
{
    WriteWord(DUCK_DEPTH, LogLevelWord(-depth));
}

void cCompressorDriver::ChangeRMSPk(ULONG first, ULONG second)
{
    WriteWord(DETECTOR_1, first);
    WriteWord(DETECTOR_2, second);
}

void cCompressorDriver::ChangeRatioAndGRLimit(double ratioTerm, ULONG limit)
{
    WriteWord(RATIO, Q28Word(ratioTerm));
    WriteWord(LIMIT, limit);
}

void cCompressorDriver::ChangeExponentialAttack(double seconds, double k1, double k2)
{
    if (!mFrontEnd)
        return;
    const double coefficient = OnePole(seconds);
    WriteWord(ATTACK, TimeWord(coefficient * k1 * Q28));
    WriteWord(ATTACK_2, TimeWord(k2 * coefficient * Q28));
}

void cCompressorDriver::UseExponentialRelease(double seconds, double k1, double k2)
{
    if (!mFrontEnd)
        return;
    const double coefficient = OnePole(seconds);
    WriteWord(LINEAR_RELEASE, 0);
    WriteWord(EXPONENTIAL_RELEASE, TimeWord(coefficient * k1 * Q28));
    WriteWord(RELEASE_2, TimeWord(k2 * coefficient * Q28));
}

void cCompressorDriver::SetReleaseCoeffs(ULONG linear, ULONG exponential, ULONG second)
{
    WriteWord(LINEAR_RELEASE, linear);
    WriteWord(EXPONENTIAL_RELEASE, exponential);
    WriteWord(RELEASE_2, second);
}

void cCompressorDriver::UseLinearRelease(double seconds)
{
    if (!mFrontEnd)
        return;
    WriteWord(LINEAR_RELEASE, TimeWord(static_cast<double>(TEN_dB_STEP_IN_FS) / seconds * Q28));
    WriteWord(EXPONENTIAL_RELEASE, 0);
    WriteWord(RELEASE_2, 0);
}

void cCompressorDriver::ChangeReleaseBurn(ULONG word)
{
    WriteWord(RELEASE_BURN, word);
}

void cCompressorDriver::ChangeTransientRelease(ULONG word)
{
    WriteWord(TRANSIENT_RELEASE, word);
}

void cCompressorDriver::ChangeMakeupGain(SWORD first, SWORD second)
{
    if (!mFrontEnd)
        return;
    const ULONG a = GainWord(first);
    const ULONG b = GainWord(second);
    WriteWord(MAKEUP_1, a);
    WriteWord(MAKEUP_2, b);
}

void cCompressorDriver::ChangeInGain(SWORD gain)
{
    WriteWord(INPUT_GAIN, GainWord(gain));
}

void cCompressorDriver::ChangeWetDry(SWORD dry, SWORD wet)
{
    if (!mFrontEnd)
        return;
    const ULONG dryWord = GainWord(dry);
    const ULONG wetWord = GainWord(wet);
    WriteWord(DRY_PATH, dryWord);
    WriteWord(WET_PATH, wetWord);
}

void cCompressorDriver::ChangeCompUsesFeedback(bool on)
{
    if (!mFrontEnd)
        return;
    mFrontEnd->SetFlagMemory(mFlagWordIndex, mAddresses[FEEDBACK_FLAG_BIT], on);
    if (!on)
        SetFeedbackCoeffs(0, 0, LIMIT_MINUS_90_DB);
}

void cCompressorDriver::SetFeedbackCoeffs(ULONG first, ULONG second, ULONG threshold)
{
    WriteWord(FEEDBACK_1, first);
    WriteWord(FEEDBACK_2, second);
    WriteWord(FEEDBACK_THRESHOLD, threshold);
}

void cCompressorDriver::ChangeFeedbackFactor(double first, double second, SWORD level)
{
    SetFeedbackCoeffs(Q28Word(first), Q28Word(second), LogLevelWord(level));
}

void cCompressorDriver::UpdateCoefficients(UBYTE band, ULONG c0, ULONG c1, ULONG c2, ULONG c3, ULONG c4)
{
    if (!mFrontEnd)
        return;
    mFrontEnd->WriteOneBiquad(static_cast<UWORD>(mSideChainBase + 5 * band), c2, c1, c0, c4, c3);
}
