// Construction, bus layout, records and the reaction to a new mixer configuration.
#include "cMixer.h"

#include "DebugTrace.h"
#include "ImageRecordValues.h"
#include "MainMixChannels.h"
#include "MixerConfigurationSettings.h"
#include "cMixerDriver.h"
#include "cNonVolatileStorageManager.h"

#include <algorithm>
#include <new>

namespace
{
// The start sentinel sits in a 4-byte head so that the records (which hold 32-bit fields)
// stay aligned inside the image.
const size_t HEAD_SIZE = 4;
} // namespace

void cMixer::sInputAttributes::Reset()
{
    mStereo = false;
    mLeft = false;
    for (int bus = 0; bus < NUMBER_OF_MIXES; ++bus)
    {
        mGroupOn[bus] = false;
        mAuxOn[bus] = true;
        mAuxPre[bus] = false;
        mAuxGain[bus] = {OFF, OFF, 0};
        mAuxPanGainL[bus] = DEFAULT_PAN_GAIN;
        mAuxPanGainR[bus] = DEFAULT_PAN_GAIN;
        mAuxPan[bus] = {sPanXFade::CENTRE, sPanXFade::CENTRE, 0};
        mMatrixOn[bus] = true;
        mMatrixPre[bus] = false;
        mMatrixGain[bus] = {OFF, OFF, 0};
        mMatrixPanGainL[bus] = DEFAULT_PAN_GAIN;
        mMatrixPanGainR[bus] = DEFAULT_PAN_GAIN;
        mMatrixPan[bus] = {sPanXFade::CENTRE, sPanXFade::CENTRE, 0};
    }
    mMainOn = true;
    mMainMonoOn = true;
    mMute = false;
    mMainGain = {OFF, OFF, 0};
    mMainPanGain[MAIN_GAIN_LEFT] = DEFAULT_PAN_GAIN;
    mMainPanGain[MAIN_GAIN_RIGHT] = DEFAULT_PAN_GAIN;
    mMainPanGain[MAIN_GAIN_CENTRE] = OFF;
    mMainPanGain[MAIN_GAIN_LEFT_SURROUND] = OFF;
    mMainPanGain[MAIN_GAIN_RIGHT_SURROUND] = OFF;
    mImageControl1 = {sPanXFade::CENTRE, sPanXFade::CENTRE, 0};
    mImageControl2 = {0, 0, 0};
    mLCRMode = LCR_MODE_L_C_R;
    mDivergence = 0x4AFF;
    mMainLFESend = OFF;
    mNonLFELevel = 0;
    mPAFLOn[0] = false;
    mPAFLOn[1] = false;
    mWedgeOn = false;
    mIEMOn = false;
    mPAFLPanGainL = DEFAULT_PAN_GAIN;
    mPAFLPanGainR = DEFAULT_PAN_GAIN;
    mGroupPanGainL = DEFAULT_PAN_GAIN;
    mGroupPanGainR = DEFAULT_PAN_GAIN;
    std::fill(std::begin(mDCAAssign), std::end(mDCAAssign), false);
    mSIPSafe = false;
    mTotalMainGain = OFF;
}

void cMixer::sInputAttributes::Reset(UBYTE mainMixMode)
{
    Reset();
    if (mainMixMode == nMixerConfig::LCR)
    {
        mMainPanGain[MAIN_GAIN_LEFT] = OFF;
        mMainPanGain[MAIN_GAIN_RIGHT] = OFF;
        mMainPanGain[MAIN_GAIN_CENTRE] = 0;
    }
    else if (mainMixMode == nMixerConfig::NONE || mainMixMode >= nMixerConfig::NUMBER_OF_MAIN_MIX_MODES)
        mMainOn = false;
}

int cMixer::sInputAttributes::NormaliseKeptValues()
{
    using namespace nImageRecordValues;
    int changed = NormaliseFlag(mStereo) + NormaliseFlag(mLeft) + NormaliseFlags(mGroupOn) +
                  NormaliseFlags(mAuxOn) + NormaliseFlags(mAuxPre) + NormaliseFlags(mMatrixOn) +
                  NormaliseFlags(mMatrixPre) + NormaliseFlag(mMainOn) + NormaliseFlag(mMainMonoOn) +
                  NormaliseFlag(mMute) + NormaliseFlags(mPAFLOn) + NormaliseFlag(mWedgeOn) + NormaliseFlag(mIEMOn) +
                  NormaliseFlags(mDCAAssign) + NormaliseFlag(mSIPSafe);
    changed += NormaliseEnum(mLCRMode, LCR_MODE_L_R, LCR_MODE_L_C_R_PLUS, LCR_MODE_L_C_R);
    return changed;
}

cMixer::cMixer(const char* name, UWORD numberOfParameters, cNonVolatileStorageManager& store, UBYTE numberOfInputs,
               cMixerDriver* driver, const sMixerConfigurationSettings& mixerConfiguration,
               cDCALevelsAndMutesInterface* dca, const cRoravAzuSceneSafesOrRecallFilter& recallFilter,
               const cRoravAzuSceneSafesOrRecallFilter& updateFilter, cFollowPanSettingsSource* followPan)
    : cNetObject(name, numberOfParameters, true, false),
      mMixerConfiguration(mixerConfiguration),
      mDCA(dca),
      mDriver(driver),
      mRecallFilter(recallFilter),
      mUpdateFilter(updateFilter),
      mFollowPanSettings(followPan),
      mNumberOfInputs(numberOfInputs),
      mFirstMain(0),
      mFirstPAFL(0),
      mStartSentinel(nullptr),
      mRecords(nullptr),
      mEndSentinel(nullptr),
      mRawGain(static_cast<size_t>(NUMBER_OF_MIXES) * numberOfInputs, OFF),
      mCrossFadeActive(false),
      mRampTickDivider(RAMP_TICK_DIVIDER),
      mTrackingChanges(false),
      mChangedSettings(numberOfInputs),
      mUpdatingScene(false)
{
    const size_t size = HEAD_SIZE + sizeof(sInputAttributes) * numberOfInputs + sizeof(UWORD);
    UBYTE* block = store.AllocateBBSRAM(size);
    if (block)
    {
        mStartSentinel = reinterpret_cast<UWORD*>(block);
        mRecords = reinterpret_cast<sInputAttributes*>(block + HEAD_SIZE);
        mEndSentinel = reinterpret_cast<UWORD*>(block + HEAD_SIZE + sizeof(sInputAttributes) * numberOfInputs);
        if (!store.AreSentinelsCorrect(mStartSentinel, START_SENTINEL, mEndSentinel, END_SENTINEL, GetName()))
        {
            for (UBYTE input = 0; input < numberOfInputs; ++input)
                new (&mRecords[input]) sInputAttributes();
            ResetAllRecords();
            *mStartSentinel = START_SENTINEL;
            *mEndSentinel = END_SENTINEL;
        }
        else
        {
            for (UBYTE input = 0; input < numberOfInputs; ++input)
                if (const int changed = mRecords[input].NormaliseKeptValues())
                    DEBUG_ERR("%s - input %u's kept record held %d invalid flag or mode values; they were made valid",
                              GetName(), input, changed);
        }
    }
    else
    {
        DEBUG_ERR("%s - no memory-image block; settings are not kept", GetName());
        mFallbackRecords.resize(numberOfInputs);
        mRecords = mFallbackRecords.data();
        ResetAllRecords();
    }
    std::fill(std::begin(mDCAGain), std::end(mDCAGain), OFF);
    std::fill(std::begin(mDCAMute), std::end(mDCAMute), false);
    for (auto& pafl : mDCAPAFL)
        pafl[0] = pafl[1] = false;
    for (int bus = 0; bus < NUMBER_OF_PAFL_BUSES; ++bus)
    {
        mPAFLBusMute[bus] = false;
        mAFLMode[bus] = false;
        mAFLTrim[bus] = 0;
    }
    SetUpMixAttributes();
}

cMixer::~cMixer()
{
    Unregister();
}

void cMixer::ResetAllRecords()
{
    for (UBYTE input = 0; input < mNumberOfInputs; ++input)
        mRecords[input].Reset(mMixerConfiguration.mMainMixMode);
}

const cMixer::sInputAttributes* cMixer::GetRecord(UBYTE input) const
{
    return IsValidInput(input) ? &mRecords[input] : nullptr;
}

cMixer::sInputAttributes* cMixer::GetRecordForChange(UBYTE input)
{
    return IsValidInput(input) ? &mRecords[input] : nullptr;
}

SWORD cMixer::GetRawGain(UBYTE input, UBYTE bus) const
{
    if (!IsValidInput(input) || !IsValidBus(bus))
        return OFF;
    return mRawGain[static_cast<size_t>(bus) * mNumberOfInputs + input];
}

bool cMixer::HasPartner(const sInputAttributes* records, UBYTE input) const
{
    return IsValidInput(input) && records[input].mStereo && records[input].mLeft && IsValidInput(input + 1);
}

UBYTE cMixer::GetNumberOfPAFLPairs() const
{
    return std::min<UBYTE>(mMixerConfiguration.mStereoPAFLs, NUMBER_OF_PAFL_BUSES);
}

UBYTE cMixer::GetMixType(UWORD bus) const
{
    return IsValidBus(bus) ? static_cast<UBYTE>(mMixType[bus]) : static_cast<UBYTE>(MT_UNUSED);
}

UBYTE cMixer::PlaceBuses(UBYTE bus, int count, eMixType left, eMixType right, bool stereo)
{
    const int width = stereo ? 2 : 1;
    for (int i = 0; i < count; ++i)
    {
        // A configuration that asks for more buses than exist is cut at the last bus.
        if (bus + width > NUMBER_OF_MIXES)
            return NUMBER_OF_MIXES;
        mMixType[bus++] = left;
        if (stereo)
            mMixType[bus++] = right;
    }
    return bus;
}

UBYTE cMixer::SetupMonoGroupAttribs(UBYTE bus)
{
    return PlaceBuses(bus, mMixerConfiguration.mMonoGroups, MT_MONO_GROUP, MT_MONO_GROUP, false);
}

UBYTE cMixer::SetupStereoGroupAttribs(UBYTE bus)
{
    return PlaceBuses(bus, mMixerConfiguration.mStereoGroups, MT_STEREO_GROUP_LEFT, MT_STEREO_GROUP_RIGHT, true);
}

UBYTE cMixer::SetupMonoAuxAttribs(UBYTE bus)
{
    const int count = mMixerConfiguration.mMonoFXSends + mMixerConfiguration.mMonoAuxes;
    return PlaceBuses(bus, count, MT_MONO_AUX, MT_MONO_AUX, false);
}

UBYTE cMixer::SetupStereoAuxAttribs(UBYTE bus)
{
    const int count = mMixerConfiguration.mStereoFXSends + mMixerConfiguration.mStereoAuxes;
    return PlaceBuses(bus, count, MT_STEREO_AUX_LEFT, MT_STEREO_AUX_RIGHT, true);
}

UBYTE cMixer::SetupMainsAttribs(UBYTE bus)
{
    mFirstMain = bus;
    const eMixType* kinds = nullptr;
    const int count = nMainMixChannels::GetKinds(mMixerConfiguration.mMainMixMode, kinds);
    for (int i = 0; i < count && bus < NUMBER_OF_MIXES; ++i)
        mMixType[bus++] = kinds[i];
    return bus;
}

UBYTE cMixer::SetupPAFLAttribs(UBYTE bus)
{
    mFirstPAFL = bus;
    return PlaceBuses(bus, GetNumberOfPAFLPairs(), MT_PAFL_LEFT, MT_PAFL_RIGHT, true);
}

UBYTE cMixer::SetupMonoMatrixAttribs(UBYTE bus)
{
    return PlaceBuses(bus, mMixerConfiguration.mMonoMatrices, MT_MONO_MATRIX, MT_MONO_MATRIX, false);
}

UBYTE cMixer::SetupStereoMatrixAttribs(UBYTE bus)
{
    return PlaceBuses(bus, mMixerConfiguration.mStereoMatrices, MT_STEREO_MATRIX_LEFT, MT_STEREO_MATRIX_RIGHT, true);
}

void cMixer::SetUpMixAttributes()
{
    std::fill(std::begin(mMixType), std::end(mMixType), MT_UNUSED);
    UBYTE bus = 0;
    bus = SetupMonoGroupAttribs(bus);
    bus = SetupStereoGroupAttribs(bus);
    bus = SetupMonoAuxAttribs(bus);
    bus = SetupStereoAuxAttribs(bus);
    bus = SetupMainsAttribs(bus);
    bus = SetupPAFLAttribs(bus);
    bus = SetupMonoMatrixAttribs(bus);
    SetupStereoMatrixAttribs(bus);
}

void cMixer::NewMixerConfiguration()
{
    for (UBYTE input = 0; input < mNumberOfInputs; ++input)
    {
        const bool safe = mRecords[input].mSIPSafe;
        mRecords[input].Reset(mMixerConfiguration.mMainMixMode);
        mRecords[input].mSIPSafe = safe;
        // Every bus is written, off or not: the processor's matrix must match the new layout.
        for (UBYTE bus = 0; bus < NUMBER_OF_MIXES; ++bus)
        {
            RawGain(input, bus) = OFF;
            if (mDriver)
                mDriver->SetMatrixGain(input, bus, OFF, 0);
            InformObjectsOfNewRawGain(input, bus);
        }
    }
    SetUpMixAttributes();
    ConfigureInputStereoStatus();
    InformObjectsOfNewSettings();
}

void cMixer::ApplyInputStereoConfiguration(const UBYTE* pairs, int numberOfPairs)
{
    for (UBYTE input = 0; input < mNumberOfInputs; ++input)
    {
        sInputAttributes& record = mRecords[input];
        const int pair = input / 2;
        const bool stereo = pair < numberOfPairs && pairs[pair] != 0 && IsValidInput(input | 1);
        if (!stereo)
        {
            if (record.mStereo)
            {
                const bool safe = record.mSIPSafe;
                record.Reset(mMixerConfiguration.mMainMixMode);
                record.mSIPSafe = safe;
                record.mLCRMode = LCR_MODE_L_C_R;
            }
            record.mStereo = false;
            continue;
        }
        if (!record.mStereo)
        {
            record.Reset(mMixerConfiguration.mMainMixMode);
            record.mSIPSafe = mRecords[input & ~1].mSIPSafe;
            record.mMainPanGain[MAIN_GAIN_LEFT] = 0;
            record.mMainPanGain[MAIN_GAIN_RIGHT] = 0;
            record.mMainPanGain[MAIN_GAIN_CENTRE] = OFF;
            record.mGroupPanGainL = 0;
            record.mGroupPanGainR = 0;
            record.mLCRMode = LCR_MODE_L_R;
            std::fill(std::begin(record.mAuxPanGainL), std::end(record.mAuxPanGainL), 0);
            std::fill(std::begin(record.mAuxPanGainR), std::end(record.mAuxPanGainR), 0);
            std::fill(std::begin(record.mMatrixPanGainL), std::end(record.mMatrixPanGainL), 0);
            std::fill(std::begin(record.mMatrixPanGainR), std::end(record.mMatrixPanGainR), 0);
        }
        record.mStereo = true;
        record.mLeft = (input % 2) == 0;
    }
}

sInputSceneSafeRecallFilterBase* cMixer::GetTrackingFilterForChange(UBYTE input)
{
    if (mUpdatingScene || !IsValidInput(input))
        return nullptr;
    return &mChangedSettings[input];
}

void cMixer::EntrypointMessage(cVQNetMessage& message)
{
    switch (message.mMethod)
    {
    case M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE:
        UpdateAbsoluteStatus(message);
        break;
    case M_ALL_RELATIVE_UPDATE_CURRENT_STORE:
        UpdateRelativeStatus(message);
        break;
    case M_CURRENT_STORE_TRACKING_CHANGES:
        SetTrackingChanges(message);
        break;
    default:
        cNetObject::EntrypointMessage(message);
        break;
    }
}
