#include "cAutoMicMixerPass.h"

#include "DebugTrace.h"
#include "cMeterLevelTodBConvertLookup.h"

#include <algorithm>
#include <cmath>
#include <iterator>

using namespace nAutoMicMixer;

namespace
{
// Sums of levels stay gains: beyond the word they saturate rather than change sign.
SWORD AddLevels(int a, int b)
{
    return static_cast<SWORD>(std::max(-32767, std::min(32767, a + b)));
}

UBYTE Input(SWORD entry)
{
    return static_cast<UBYTE>(entry & 0xFF);
}
} // namespace

cAutoMicMixerPass::cAutoMicMixerPass()
{
    std::fill(std::begin(mMeterValues1), std::end(mMeterValues1), 0);
    std::fill(std::begin(mMeterValues2), std::end(mMeterValues2), 0);
    std::fill(std::begin(mGainSharingGain), std::end(mGainSharingGain), GAIN_OFF);
    // The first pass resets the rest (the record's reset one-shot is set at construction);
    // clearing them here keeps a pass without it well defined too.
    ResetWorkArea();
}

void cAutoMicMixerPass::ResetWorkArea()
{
    std::fill(std::begin(mHoldCount), std::end(mHoldCount), 0);
    std::fill(std::begin(mSignalLevel), std::end(mSignalLevel), 0);
    std::fill(std::begin(mIsOpen), std::end(mIsOpen), 0);
    std::fill(std::begin(mOpenLevel), std::end(mOpenLevel), 0);
    std::fill(std::begin(mNumberOfOpenChairs), std::end(mNumberOfOpenChairs), 0);
    std::fill(std::begin(mBestMic), std::end(mBestMic), 0);
    std::fill(std::begin(mLastOpenChannel), std::end(mLastOpenChannel), -1);
}

void cAutoMicMixerPass::ExtractFDSPMeterData(const UBYTE* block, ULONG* values, UBYTE count)
{
    const size_t stride = PAD_BYTES_PER_METER + BYTES_PER_METER;
    for (size_t i = 0; i < count && i < static_cast<size_t>(INPUTS); ++i)
    {
        const UBYTE* value = block + READ_ALIGNMENT + PAD_BYTES_PER_METER + stride * i;
        values[i] = (static_cast<ULONG>(value[0]) << 16) | (static_cast<ULONG>(value[1]) << 8) | value[2];
    }
}

SWORD cAutoMicMixerPass::NOMAttenuation(UBYTE nom, UBYTE step)
{
    static const double STEPS[] = {-768.0, -1152.0, -1536.0};
    if (nom < 2)
        return 0;
    double t = STEPS[0];
    if (step < 3)
        t = STEPS[step];
    else
        DEBUG_ERR("Unhandled mAttenPerOpenMic: %d", step);
    return static_cast<SWORD>(std::trunc(std::log10(static_cast<double>(nom)) * 10.0 / 3.0 * t));
}

int cAutoMicMixerPass::CollectInputs(const sAMMCrossThreadMembers& record, int amm)
{
    const int perAMM = record.mChannelsPerAMM;
    if (amm < 0 || amm >= AMMS || perAMM <= 0 || amm * perAMM >= sAMMCrossThreadMembers::SLOTS)
        return 0;
    int count = std::min<int>(record.mNumberOfInputsToProcess[amm], perAMM);
    count = std::min(count, sAMMCrossThreadMembers::SLOTS - amm * perAMM);
    const SWORD* entries = record.mInputsToProcess + amm * perAMM;
    int found = 0;
    for (int k = 0; k < count; ++k)
        if (Input(entries[k]) < INPUTS)
            mInputs[found++] = Input(entries[k]);
    return found;
}

void cAutoMicMixerPass::Run(sAMMCrossThreadMembers& record, const UBYTE* block1, const UBYTE* block2,
                            const cMeterLevelTodBConvertLookup& lookup)
{
    ExtractFDSPMeterData(block1, mMeterValues1, INPUTS);
    ExtractFDSPMeterData(block2, mMeterValues2, INPUTS);
    SWORD open[INPUTS];
    SWORD signal[INPUTS];
    for (int i = 0; i < INPUTS; ++i)
    {
        open[i] = lookup.GetdBFromMeter(mMeterValues1[i] >> 6);
        signal[i] = lookup.GetdBFromMeter(mMeterValues2[i] >> 6);
    }
    RunOnLevels(record, open, signal);
}

void cAutoMicMixerPass::RunOnLevels(sAMMCrossThreadMembers& record, const SWORD* openLevels,
                                    const SWORD* signalLevels)
{
    if (record.mResetIntermediates)
    {
        record.mResetIntermediates = false;
        ResetWorkArea();
    }
    for (int i = 0; i < INPUTS; ++i)
    {
        mOpenLevel[i] = openLevels[i] == GAIN_OFF ? NO_SIGNAL_LEVEL : openLevels[i];
        mSignalLevel[i] = signalLevels[i] == GAIN_OFF ? NO_SIGNAL_LEVEL : signalLevels[i];
    }
    const int amms = std::min<int>(*record.mNumberOfAMMs, AMMS);
    for (int amm = 0; amm < amms; ++amm)
    {
        if (record.IsNOMMode())
        {
            UpdateLastOpenChannel(record, amm);
            NOMCalc(record, amm);
        }
        else
        {
            DGCalc(record, amm);
        }
    }
}

void cAutoMicMixerPass::UpdateLastOpenChannel(const sAMMCrossThreadMembers& record, int amm)
{
    SWORD& last = mLastOpenChannel[amm];
    if (last >= 0 && last < INPUTS && record.IsActive(static_cast<UBYTE>(last)))
        return;
    if (record.mNumberOfActiveInputs[amm] == 0)
    {
        last = -1;
        return;
    }
    for (int i = 0; i < INPUTS; ++i)
        if (record.IsActive(static_cast<UBYTE>(i)) && record.mInputAMMNumber[i] == amm)
        {
            last = static_cast<SWORD>(i);
            return;
        }
}

void cAutoMicMixerPass::NOMCalc(sAMMCrossThreadMembers& record, int amm)
{
    const int count = CollectInputs(record, amm);
    const bool bestMicOn = record.IsBestMicOn(amm);
    for (int k = 0; k < count; ++k)
    {
        const UBYTE i = mInputs[k];
        if (!record.IsActive(i))
            continue;
        if (mSignalLevel[i] < CANNOT_OPEN_BELOW)
            mOpenLevel[i] = NO_SIGNAL_LEVEL;
        else if (bestMicOn && mBestMic[amm] != i)
            mSignalLevel[i] = AddLevels(mSignalLevel[i], -BEST_MIC_ADVANTAGE);
    }
    if (bestMicOn && count > 0)
    {
        SWORD best = NO_SIGNAL_LEVEL;
        for (int k = 0; k < count; ++k)
        {
            const UBYTE i = mInputs[k];
            if (record.IsActive(i) && !record.IsChair(i) && mSignalLevel[i] > best)
            {
                best = mSignalLevel[i];
                mBestMic[amm] = i;
            }
        }
    }
    const UBYTE nom = CountOpenInputs(record, amm, bestMicOn, count);
    if (record.IsBypassed(amm))
        return;

    const SWORD solo = record.mSoloChannel[amm];
    if (solo != -1)
    {
        for (int k = 0; k < count; ++k)
        {
            const UBYTE i = mInputs[k];
            if (i == solo)
                record.mSendGain[i] = 0;
            else if (record.IsActive(i) && !record.IsMuted(i))
                record.mSendGain[i] = NO_SIGNAL_LEVEL;
        }
        return;
    }

    const SWORD duck = mNumberOfOpenChairs[amm] > 0 ? *record.mChairOverrideGain : 0;
    const SWORD attenuation = NOMAttenuation(nom, *record.mAttenPerOpenMic);
    const SWORD last = mLastOpenChannel[amm];
    for (int k = 0; k < count; ++k)
    {
        const UBYTE i = mInputs[k];
        if (nom == 0 && last >= 0 && last < INPUTS)
        {
            // The last microphone to close stays open while nothing else is open.
            record.mSendGain[last] = record.IsMuted(static_cast<UBYTE>(last)) ? NO_SIGNAL_LEVEL : attenuation;
        }
        else if (!record.IsActive(i))
        {
            if (record.IsMuted(i))
                record.mSendGain[i] = NO_SIGNAL_LEVEL;
        }
        else if (record.IsMuted(i))
        {
            record.mSendGain[i] = NO_SIGNAL_LEVEL;
        }
        else if (!mIsOpen[i])
        {
            record.mSendGain[i] = *record.mGateDepth;
        }
        else
        {
            record.mSendGain[i] = record.IsChair(i) ? attenuation : AddLevels(attenuation, duck);
        }
    }
}

UBYTE cAutoMicMixerPass::CountOpenInputs(sAMMCrossThreadMembers& record, int amm, bool bestMic, int count)
{
    UBYTE& chairs = mNumberOfOpenChairs[amm];
    chairs = 0;
    if (count == 0)
        return 0;
    int nom = 0;
    for (int k = 0; k < count; ++k)
    {
        const UBYTE i = mInputs[k];
        const bool chair = record.IsChair(i);
        if (!record.IsActive(i) || record.IsMuted(i))
        {
            mIsOpen[i] = 0;
            continue;
        }
        const bool opens = bestMic ? (mOpenLevel[i] >= BEST_MIC_OPEN_LEVEL && i == mBestMic[amm])
                                   : mOpenLevel[i] >= ADAPTIVE_OPEN_LEVEL;
        if (chair && mSignalLevel[i] > record.mChairThresholdLevel)
        {
            mIsOpen[i] = 1;
            ++nom;
            mHoldCount[i] = CHAIR_HOLD_TIME;
            ++chairs;
        }
        else if (!chair && opens)
        {
            mIsOpen[i] = 1;
            ++nom;
            mHoldCount[i] = static_cast<UBYTE>(*record.mHoldTime & 0xFF);
        }
        else if (mIsOpen[i])
        {
            // A hold count loaded with 0 wraps and holds for 256 passes.
            --mHoldCount[i];
            if (mHoldCount[i] == 0)
            {
                mLastOpenChannel[amm] = i;
                mIsOpen[i] = 0;
                nom = std::max(0, nom - 1);
                if (chair && chairs > 0)
                    --chairs;
            }
            else
            {
                ++nom;
                if (chair)
                    ++chairs;
            }
        }
    }
    return static_cast<UBYTE>(std::min(nom, 255));
}

void cAutoMicMixerPass::DGCalc(sAMMCrossThreadMembers& record, int amm)
{
    const int count = CollectInputs(record, amm);
    if (count == 0)
        return;
    double sum = 0.0;
    double total = 0.0;
    for (int k = 0; k < count; ++k)
    {
        const UBYTE i = mInputs[k];
        if (!record.IsActive(i))
            continue;
        const SWORD priority = record.mPriorityLevel[i];
        const SWORD level = (mSignalLevel[i] < NO_SIGNAL_LEVEL + 1 || priority <= NO_SIGNAL_LEVEL)
                                ? NO_SIGNAL_LEVEL
                                : AddLevels(mSignalLevel[i], priority);
        mSignalLevel[i] = level;
        const double amplitude = std::pow(10.0, level / 256.0 * 0.05);
        sum += amplitude * amplitude;
    }
    if (sum > 0.0)
        total = 20.0 * 256.0 * std::log10(std::sqrt(sum));
    const int g = static_cast<int>(std::trunc(-total));
    const bool bypassed = record.IsBypassed(amm);
    for (int k = 0; k < count; ++k)
    {
        const UBYTE w = mInputs[k];
        const SWORD shared = AddLevels(mSignalLevel[w], g);
        mGainSharingGain[w] = shared;
        if (record.IsActive(w) && !record.IsMuted(w) && !bypassed)
            record.mSendGain[w] = shared;
        const SWORD gain = record.mSendGain[w];
        const SWORD previous = record.mPrevSendGain[w];
        // Quiet inputs do not move, and gains fall only in steps of at least 6 dB.
        if ((gain <= QUIET_GAIN && previous <= QUIET_GAIN) || (gain < previous && gain > previous - SMALLEST_FALL))
            record.mSendGain[w] = previous;
        else if (record.IsMuted(w))
            record.mSendGain[w] = NO_SIGNAL_LEVEL;
    }
}
