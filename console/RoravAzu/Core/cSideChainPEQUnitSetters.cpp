// cSideChainPEQUnit: the setters its owners call and the band-pass transition.
#include "cSideChainPEQUnit.h"

#include "DebugTrace.h"
#include "VQConvert.h"

bool cSideChainPEQUnit::StoreBypassed(bool bypassed, bool& started)
{
    if (bypassed == (*mBypassed != 0))
        return false;
    *mBypassed = BoolToUBYTE(bypassed);
    if (!bypassed && *mBandPass != 0)
    {
        StartTransition();
        RefreshAndSendAll();
        started = true;
    }
    return true;
}

bool cSideChainPEQUnit::StoreBandPass(bool bandPass, bool& started)
{
    if (bandPass == (*mBandPass != 0))
        return false;
    *mBandPass = BoolToUBYTE(bandPass);
    if (bandPass && *mBypassed == 0)
    {
        StartTransition();
        RefreshAndSendAll();
        started = true;
    }
    return true;
}

bool cSideChainPEQUnit::SetBypassed(bool bypassed)
{
    if (bypassed == (*mBypassed != 0))
        return false;
    mChanged = true;
    *mBypassed = BoolToUBYTE(bypassed);
    if (!bypassed && *mBandPass != 0)
        StartTransition();
    RefreshAndSendAll();
    return true;
}

bool cSideChainPEQUnit::SetBandPass(bool bandPass)
{
    if (bandPass == (*mBandPass != 0))
        return false;
    mChanged = true;
    *mBandPass = BoolToUBYTE(bandPass);
    if (bandPass && *mBypassed == 0)
        StartTransition();
    RefreshAndSendAll();
    return true;
}

bool cSideChainPEQUnit::SetBandPassFreq(UWORD code)
{
    if (code == *mBandPassFrequency)
        return false;
    *mBandPassFrequency = code;
    mChanged = true;
    if (*mBandPass == 0)
        return false;
    RefreshAndSendAll();
    return true;
}

bool cSideChainPEQUnit::SetBandGain(UBYTE band, SWORD gain)
{
    return SetBandField(band, mGains, gain);
}

bool cSideChainPEQUnit::SetBandFrequency(UBYTE band, UWORD code)
{
    return SetBandField(band, mFrequencies, code);
}

bool cSideChainPEQUnit::SetBandType(UBYTE band, nPEQ::eParametricEQType type)
{
    return IsKnownType(type) && SetBandField(band, mTypes, static_cast<ULONG>(type));
}

bool cSideChainPEQUnit::SetBandQType(UBYTE band, UBYTE qType)
{
    return SetBandField(band, mQTypes, qType);
}

bool cSideChainPEQUnit::SetBandBypass(UBYTE band, bool bypass)
{
    return SetBandField(band, mBandBypasses, BoolToUBYTE(bypass));
}

bool cSideChainPEQUnit::SetBandWidthIndex(UBYTE band, UWORD index)
{
    if (!IsBand(band) || index == mWidthIndices[band])
        return false;
    // The table's width replaces a Q given directly.
    ClearDirectQ(band);
    return SetBandField(band, mWidthIndices, index);
}

void cSideChainPEQUnit::SetBandFullData(UBYTE band, SWORD gain, UWORD frequency, UWORD width,
                                        nPEQ::eParametricEQType type, UBYTE qType, bool bypass, ULONG c0, ULONG c1,
                                        ULONG c2, ULONG c3, ULONG c4, bool send)
{
    if (!IsBand(band) || !IsKnownType(type))
        return;
    mGains[band] = gain;
    mFrequencies[band] = frequency;
    mWidthIndices[band] = width;
    mTypes[band] = type;
    mQTypes[band] = qType;
    mBandBypasses[band] = BoolToUBYTE(bypass);
    const ULONG words[WORDS_PER_BAND] = {c0, c1, c2, c3, c4};
    for (UBYTE w = 0; w < WORDS_PER_BAND; ++w)
        mWords[WORDS_PER_BAND * band + w] = words[w];
    ClearDirectQ(band);
    mChanged = true;
    if (send && !mTransition)
        SendBandCoeffsToDriver(band);
}

bool cSideChainPEQUnit::UpdateBandSettings(UBYTE band, SWORD gain, UWORD frequency, nPEQ::eParametricEQType type,
                                           UBYTE qType, bool bypass)
{
    bool changed = false;
    auto update = [&changed](auto& stored, auto value) {
        if (stored != value)
        {
            stored = value;
            changed = true;
        }
    };
    update(mGains[band], gain);
    update(mFrequencies[band], frequency);
    update(mTypes[band], static_cast<ULONG>(type));
    update(mQTypes[band], qType);
    update(mBandBypasses[band], BoolToUBYTE(bypass));
    return changed;
}

bool cSideChainPEQUnit::UpdateBandFullData(UBYTE band, SWORD gain, UWORD frequency, UWORD width,
                                           nPEQ::eParametricEQType type, UBYTE qType, bool bypass, ULONG c0,
                                           ULONG c1, ULONG c2, ULONG c3, ULONG c4)
{
    if (!IsBand(band) || !IsKnownType(type))
        return false;
    bool changed = UpdateBandSettings(band, gain, frequency, type, qType, bypass);
    if (width != mWidthIndices[band])
    {
        mWidthIndices[band] = width;
        changed = true;
    }
    const ULONG words[WORDS_PER_BAND] = {c0, c1, c2, c3, c4};
    for (UBYTE w = 0; w < WORDS_PER_BAND; ++w)
    {
        ULONG& stored = mWords[WORDS_PER_BAND * band + w];
        changed = changed || stored != words[w];
        stored = words[w];
    }
    ClearDirectQ(band);
    if (changed)
        mChanged = true;
    return changed;
}

void cSideChainPEQUnit::SetBandDataWithQ(UBYTE band, SWORD gain, UWORD frequency, double q,
                                         nPEQ::eParametricEQType type, UBYTE qType, bool bypass)
{
    if (!IsBand(band) || !IsKnownType(type))
        return;
    bool changed = UpdateBandSettings(band, gain, frequency, type, qType, bypass);
    if (q != mDirectQ[band])
    {
        mDirectQ[band] = q;
        changed = true;
    }
    mDirectQFlags[band] = 1;
    mWidthIndices[band] = 0;
    if (changed)
        mChanged = true;
}

bool cSideChainPEQUnit::PartialSetParametricData(bool bypassed, bool bandPass, UWORD code)
{
    bool started = false;
    return SetParametricData(bypassed, bandPass, code, started);
}

bool cSideChainPEQUnit::SetParametricData(bool bypassed, bool bandPass, UWORD code, bool& started)
{
    bool changed = StoreBypassed(bypassed, started);
    changed = StoreBandPass(bandPass, started) || changed;
    if (code != *mBandPassFrequency)
    {
        *mBandPassFrequency = code;
        changed = true;
    }
    if (changed)
        mChanged = true;
    return changed;
}

void cSideChainPEQUnit::CompleteParametricData(bool bypassed, bool bandPass, UWORD code)
{
    // A transition started here has already refreshed and sent every band.
    bool started = false;
    SetParametricData(bypassed, bandPass, code, started);
    if (!started)
        RefreshAndSendAll();
}

void cSideChainPEQUnit::SetTransitionChange(bool start)
{
    if (start)
    {
        mTransition = true;
    }
    else
    {
        mTransition = false;
        mTransitionFrames = 0;
    }
    RefreshAndSendAll();
}

void cSideChainPEQUnit::TypeChangeTransition()
{
    if (!mTransition)
        return;
    if (mTransitionFrames == NUMBER_OF_FRAMES_FOR_TEMP_TRANSITION)
    {
        mTransition = false;
        mTransitionFrames = 0;
        RefreshAndSendAll();
        return;
    }
    ++mTransitionFrames;
}
