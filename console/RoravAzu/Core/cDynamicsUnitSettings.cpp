// cDynamicsUnit: ranges, crossover spacing, stereo pairing and the side-chain key.
#include "cDynamicsUnit.h"

#include "DebugTrace.h"
#include "VQConvert.h"
#include "cKZIdentification.h"

#include <algorithm>

using namespace nDynamicsCoefficients;

namespace
{
// Neighbouring crossovers stay this far apart (and 1 / SPREAD = PULL).
const double SPREAD = 2.414;
const double PULL = 0.414;

double TypeMinimum(eZerazuParamPoint point)
{
    return UWORDToFreq(cDynamicsProgramDefines::GetParameterTypeForParamPoint(point).mMinimum);
}

double TypeMaximum(eZerazuParamPoint point)
{
    return UWORDToFreq(cDynamicsProgramDefines::GetParameterTypeForParamPoint(point).mMaximum);
}
} // namespace

bool cDynamicsUnit::ForceParameterIntoRange(UBYTE point)
{
    if (point >= NUMBER_OF_POINTS)
    {
        DEBUG_ERR("Unhandled Param: %d, for: %s", point, GetName());
        return false;
    }
    const sZerazuParameterType type =
        cDynamicsProgramDefines::GetParameterTypeForParamPoint(static_cast<eZerazuParamPoint>(point));
    bool changed = false;
    const UWORD limited = cDynamicsProgramDefines::RangeLimitValue(mValues[point], type.mMinimum, type.mMaximum);
    if (limited != mValues[point])
    {
        StoreValue(point, limited);
        changed = true;
    }
    if (point == ZPP_MBC_BAND_IN + 2 && !IsFourBand() && IsPointOn(point))
    {
        StoreValue(point, 0x8000);
        changed = true;
    }
    if (point >= ZPP_FREQ_1 && point <= ZPP_FREQ_3 && ForceCrossoverSpacing(point))
        changed = true;
    return changed;
}

// A neighbouring crossover moved by the spacing rule: stored and told to everybody.
void cDynamicsUnit::MoveNeighbour(int point, double frequency)
{
    const UWORD value = FreqToUWORD(frequency);
    if (value == mValues[point])
        return;
    StoreValue(point, value);
    InformOtherObjectsOfNewParameterSetting(point);
}

bool cDynamicsUnit::ForceCrossoverSpacing(UBYTE point)
{
    const bool four = IsFourBand();
    if (!four && point == ZPP_FREQ_2)
        return false;
    const double f1 = UWORDToFreq(mValues[ZPP_FREQ_1]);
    const double f2 = UWORDToFreq(mValues[ZPP_FREQ_2]);
    const double f3 = UWORDToFreq(mValues[ZPP_FREQ_3]);
    const double f = UWORDToFreq(mValues[point]);
    double self = f;
    if (point == ZPP_FREQ_1)
    {
        if (four && SPREAD * f > f2)
        {
            double n2 = std::min(TypeMaximum(ZPP_FREQ_2), SPREAD * f);
            if (SPREAD * n2 > f3)
            {
                const double n3 = std::min(TypeMaximum(ZPP_FREQ_3), SPREAD * n2);
                n2 = std::min(PULL * n3, n2);
                MoveNeighbour(ZPP_FREQ_3, n3);
            }
            MoveNeighbour(ZPP_FREQ_2, n2);
            self = std::min(PULL * n2, f);
        }
        else if (!four && SPREAD * f > f3)
        {
            const double n3 = std::min(TypeMaximum(ZPP_FREQ_3), SPREAD * f);
            MoveNeighbour(ZPP_FREQ_3, n3);
            self = std::min(PULL * n3, f);
        }
    }
    else if (point == ZPP_FREQ_3)
    {
        if (four && PULL * f < f2)
        {
            double n2 = std::max(TypeMinimum(ZPP_FREQ_2), PULL * f);
            if (PULL * n2 < f1)
            {
                const double n1 = std::max(TypeMinimum(ZPP_FREQ_1), PULL * n2);
                n2 = std::max(SPREAD * n1, n2);
                MoveNeighbour(ZPP_FREQ_1, n1);
            }
            MoveNeighbour(ZPP_FREQ_2, n2);
            self = std::max(SPREAD * n2, f);
        }
        else if (!four && PULL * f < f1)
        {
            const double n1 = std::max(TypeMinimum(ZPP_FREQ_1), PULL * f);
            MoveNeighbour(ZPP_FREQ_1, n1);
            self = std::max(SPREAD * n1, f);
        }
    }
    else
    {
        if (PULL * f < f1)
        {
            const double n1 = std::max(TypeMinimum(ZPP_FREQ_1), PULL * f);
            MoveNeighbour(ZPP_FREQ_1, n1);
            self = std::max(SPREAD * n1, f);
        }
        else if (SPREAD * f > f3)
        {
            const double n3 = std::min(TypeMaximum(ZPP_FREQ_3), SPREAD * f);
            MoveNeighbour(ZPP_FREQ_3, n3);
            self = std::min(PULL * n3, f);
        }
    }
    if (self == f)
        return false;
    const UWORD value = FreqToUWORD(self);
    if (value == mValues[point])
        return false;
    StoreValue(point, value);
    return true;
}

void cDynamicsUnit::SetPairedUnit(cDynamicsUnit* partner)
{
    if (mPartner)
    {
        DEBUG_ERR("Paired Unit already set! %s", mPartner->GetName());
        return;
    }
    mPartner = partner;
}

void cDynamicsUnit::SetStereoMode(bool stereo)
{
    if (stereo == mStereo)
        return;
    mStereo = stereo;
    mMaster = stereo && mLeft;
    mSlave = stereo && !mLeft;
    WriteWord(SLOT_STEREO_LINK, stereo ? UNITY : 0);
    if (mMaster)
    {
        mTypeChanged = true;
        SetAllDirty();
    }
}

void cDynamicsUnit::RefreshSideChainSource()
{
    if (mMaster && mPartner)
        mPartner->SetRHSSideChainSourceFromLHS(GetKeySettings());

    bool allSelf = true;
    for (int i = 0; i < 2 * NUMBER_OF_BANDS; ++i)
        if (!mKeyFlags[i])
            allSelf = false;

    bool external = false;
    eAudioChannelType kind = AUDIO_CHANNEL_NONE;
    UBYTE number = 0;
    bool stereo = false;
    const SLONG strip = *mKeyStripType;
    if (!allSelf && strip != UNUSED_CHANNEL)
    {
        const sMixerConfigurationSettings mixes =
            gKZIdentification ? gKZIdentification->GetMixerConfiguration() : sMixerConfigurationSettings();
        const sIPStereoConfigurationData pairs =
            gKZIdentification ? gKZIdentification->GetInputStereoConfiguration() : sIPStereoConfigurationData();
        const auto type = static_cast<eChannelStripType>(strip);
        const bool mixStrip = strip >= MONO_GROUP_CHANNEL && strip <= STEREO_MATRIX_CHANNEL;
        if (mixStrip && !mixes.DoesMixChannelExist(type, *mKeyStripNumber))
        {
            // The key mix is not in this configuration: the unit keys itself meanwhile.
        }
        else if (mixStrip && strip != MONO_FX_SEND_CHANNEL && strip != STEREO_FX_SEND_CHANNEL)
        {
            external = true;
            kind = AUDIO_CHANNEL_MIX;
            number = mixes.GetNumberOfMixChannel(type, *mKeyStripNumber);
            stereo = mixes.IsMixChannelStereo(number);
        }
        else if (strip == INPUT_CHANNEL)
        {
            const UBYTE input = *mKeyStripNumber;
            const int pair = input / 2;
            stereo = pair < sIPStereoConfigurationData::NUMBER_OF_INPUT_PAIRS && pairs.mInputPairIsStereo[pair] != 0;
            external = true;
            kind = AUDIO_CHANNEL_INPUT;
            number = stereo ? static_cast<UBYTE>(input & ~1) : input;
        }
        else
        {
            DEBUG_ERR("Unhandled eChannelStripType: %d", static_cast<int>(strip));
        }
    }

    for (int b = 0; b < NUMBER_OF_BANDS; ++b)
        WriteWord(SLOT_MBC_SELF_KEY + b, (!external || mKeyFlags[b]) ? UNITY : 0);
    for (int b = 0; b < NUMBER_OF_BANDS; ++b)
        WriteWord(SLOT_DYNEQ_SELF_KEY + b, (!external || mKeyFlags[4 + b]) ? UNITY : 0);

    RefreshMBCSideChainFilters();
    for (int b = 0; b < NUMBER_OF_BANDS; ++b)
        RefreshDynEQSideChainFilter(b);

    if (external && mRouter)
        mRouter->SetDynamicsSideChainSelect(mIndex, stereo, kind, number);
}
