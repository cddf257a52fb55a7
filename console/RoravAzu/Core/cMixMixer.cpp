// Construction, the mix layout, configuration changes and the raw send gains.
#include "cMixMixer.h"

#include "DebugTrace.h"
#include "MainMixChannels.h"
#include "MainMixMode.h"
#include "MixerConfigurationSettings.h"
#include "VQConvert.h"
#include "cAudioDriver.h"
#include "cChannelGangingBase.h"
#include "cFollowPanSettingsSource.h"
#include "cMixChannelSet.h"
#include "cMixMixerDriver.h"
#include "cNonVolatileStorageManager.h"
#include "cProcessingObjectCatalog.h"

#include <algorithm>
#include <new>

namespace
{
// The start sentinel sits in a 4-byte head so that the records (which hold 32-bit fields)
// stay aligned inside the image.
const size_t HEAD_SIZE = 4;
} // namespace

// Scanned: the crossfade ramps move on the tick.
cMixMixer::cMixMixer(cMixMixerDriver* driver, cNonVolatileStorageManager& store,
                     const sMixerConfigurationSettings& configuration, cDCALevelsAndMutesInterface* dca,
                     cChannelGangingBase* ganging, cFollowPanSettingsSource* followPan)
    : cNetObject(OBJECT_NAME, NUMBER_OF_PARAMETERS, true),
      mDriver(driver),
      mMixerConfiguration(configuration),
      mDCA(dca),
      mGanging(ganging),
      mFollowPanSettings(followPan),
      mMIDIManager(nullptr),
      mStartSentinel(nullptr),
      mRecords(nullptr),
      mEndSentinel(nullptr),
      mFirstMonoFXSend(0),
      mFirstMonoAux(0),
      mFirstStereoFXSend(0),
      mFirstStereoAux(0),
      mFirstMain(0),
      mFirstPAFL(0),
      mFirstMonoMatrix(0),
      mTrackingChanges(false),
      mUpdatingScene(false),
      mCrossFadeActive(false),
      mCrossFadeTickCount(RAMP_TICK_DIVIDER),
      mRecallFilter(nullptr),
      mUpdateFilter(nullptr),
      mTrackedAtUpdate(nullptr)
{
    mAnnounceMessage.Reserve(1 + NUMBER_OF_MIXES);
    mUpdateMessage.Reserve(2);
    if (mGanging)
        mGanging->SetMixMixer(this);
    if (mFollowPanSettings)
        mFollowPanSettings->RegisterListener(this);
    for (auto& record : mChangedSettings)
        record.Reset();

    bool fresh = false;
    const size_t size = HEAD_SIZE + sizeof(sMixAttributes) * NUMBER_OF_MIXES + sizeof(UWORD);
    UBYTE* block = store.AllocateBBSRAM(size);
    if (block)
    {
        mStartSentinel = reinterpret_cast<UWORD*>(block);
        mRecords = reinterpret_cast<sMixAttributes*>(block + HEAD_SIZE);
        mEndSentinel = reinterpret_cast<UWORD*>(block + HEAD_SIZE + sizeof(sMixAttributes) * NUMBER_OF_MIXES);
        if (!store.AreSentinelsCorrect(mStartSentinel, START_SENTINEL, mEndSentinel, END_SENTINEL, GetName()))
        {
            ResetRecords(0);
            *mStartSentinel = START_SENTINEL;
            *mEndSentinel = END_SENTINEL;
            fresh = true;
        }
        else
        {
            for (UBYTE mix = 0; mix < NUMBER_OF_MIXES; ++mix)
                if (const int changed = mRecords[mix].NormaliseKeptValues())
                    DEBUG_ERR("%s - mix %u's kept record held %d invalid flag or mode values; they were made valid",
                              GetName(), mix, changed);
        }
    }
    else
    {
        DEBUG_ERR("%s - no memory-image block; settings are not kept", GetName());
        mFallbackRecords.resize(NUMBER_OF_MIXES);
        mRecords = mFallbackRecords.data();
        ResetRecords(0);
        fresh = true;
    }
    std::fill(std::begin(mDCAGain), std::end(mDCAGain), OFF);
    std::fill(std::begin(mDCAMute), std::end(mDCAMute), false);
    ResetPAFLSettings();

    SetUpMixAttributes();
    // Kept records carry the pans they were given; only fresh ones take the defaults.
    if (fresh)
        ApplyLayoutPanDefaults();
    if (mDriver)
        mDriver->SetMixSourcePoint(mMixerConfiguration);
    for (auto& row : mRawGain)
        std::fill(std::begin(row), std::end(row), OFF);

    CreateAssignments();
    for (UBYTE mix = 0; mix < NUMBER_OF_MIXES; ++mix)
    {
        SetThisMixsGains(mix);
        SetMixGain(mix);
    }
}

cMixMixer::~cMixMixer()
{
    if (mGanging)
        mGanging->SetMixMixer(nullptr);
    Unregister();
}

void cMixMixer::ResetRecords(UBYTE keepSIPSafe)
{
    for (UBYTE mix = 0; mix < NUMBER_OF_MIXES; ++mix)
    {
        const bool safe = mix < keepSIPSafe && mRecords[mix].mSIPSafe;
        mRecords[mix].Reset(mMixerConfiguration.mMainMixMode);
        mRecords[mix].mMixType = MT_UNUSED;
        mRecords[mix].mNumber = 0;
        mRecords[mix].mSIPSafe = safe;
    }
}

void cMixMixer::ApplyLayoutPanDefaults()
{
    for (UBYTE mix = 0; mix < NUMBER_OF_MIXES; ++mix)
        mRecords[mix].ApplyLayoutPanDefaults();
}

UBYTE cMixMixer::PlaceRun(UBYTE mix, int count, eMixType left, eMixType right, bool stereo, bool numbered)
{
    for (int i = 0; i < count; ++i)
    {
        for (int half = 0; half < (stereo ? 2 : 1); ++half)
        {
            if (mix >= NUMBER_OF_MIXES)
            {
                DEBUG_ERR("%s - the configuration lays out more than %d mixes", GetName(), NUMBER_OF_MIXES);
                return mix;
            }
            sMixAttributes& record = mRecords[mix];
            record.mMixType = half == 0 ? left : right;
            if (numbered)
                record.mNumber = static_cast<UBYTE>(i);
            record.mStereo = stereo;
            record.mLeft = stereo && half == 0;
            ++mix;
        }
    }
    return mix;
}

UBYTE cMixMixer::SetupMonoGroupAttribs(UBYTE mix)
{
    return PlaceRun(mix, mMixerConfiguration.mMonoGroups, MT_MONO_GROUP, MT_MONO_GROUP, false, true);
}

UBYTE cMixMixer::SetupStereoGroupAttribs(UBYTE mix)
{
    const UBYTE end =
        PlaceRun(mix, mMixerConfiguration.mStereoGroups, MT_STEREO_GROUP_LEFT, MT_STEREO_GROUP_RIGHT, true, true);
    // Both halves of a group start from the left half's image position.
    for (UBYTE left = mix; left + 1 < end; left = static_cast<UBYTE>(left + 2))
    {
        sMixAttributes& l = mRecords[left];
        sMixAttributes& r = mRecords[left + 1];
        l.mImageControl1.mTarget = l.mImageControl1.mCurrent;
        r.mImageControl1.mCurrent = l.mImageControl1.mCurrent;
        r.mImageControl1.mTarget = l.mImageControl1.mCurrent;
        MarkAlways(left, sMixSceneSafeRecallFilter::PAN);
        MarkAlways(static_cast<UBYTE>(left + 1), sMixSceneSafeRecallFilter::PAN);
    }
    return end;
}

UBYTE cMixMixer::SetupMonoFXSendAttribs(UBYTE mix)
{
    return PlaceRun(mix, mMixerConfiguration.mMonoFXSends, MT_MONO_FX_SEND, MT_MONO_FX_SEND, false, false);
}

UBYTE cMixMixer::SetupMonoAuxAttribs(UBYTE mix)
{
    return PlaceRun(mix, mMixerConfiguration.mMonoAuxes, MT_MONO_AUX, MT_MONO_AUX, false, true);
}

UBYTE cMixMixer::SetupStereoFXSendAttribs(UBYTE mix)
{
    return PlaceRun(mix, mMixerConfiguration.mStereoFXSends, MT_STEREO_FX_SEND_LEFT, MT_STEREO_FX_SEND_RIGHT, true,
                    false);
}

UBYTE cMixMixer::SetupStereoAuxAttribs(UBYTE mix)
{
    return PlaceRun(mix, mMixerConfiguration.mStereoAuxes, MT_STEREO_AUX_LEFT, MT_STEREO_AUX_RIGHT, true, true);
}

UBYTE cMixMixer::SetupMainsAttribs(UBYTE mix)
{
    mFirstMain = mix;
    const eMixType* channels = nullptr;
    const int count = nMainMixChannels::GetKinds(mMixerConfiguration.mMainMixMode, channels);
    for (int c = 0; c < count && mix < NUMBER_OF_MIXES; ++c, ++mix)
    {
        sMixAttributes& record = mRecords[mix];
        record.mMixType = channels[c];
        record.mNumber = static_cast<UBYTE>(c);
        const bool leftSide = channels[c] == MT_MAIN_LEFT || channels[c] == MT_MAIN_LEFT_SURROUND;
        const bool rightSide = channels[c] == MT_MAIN_RIGHT || channels[c] == MT_MAIN_RIGHT_SURROUND;
        record.mStereo = (leftSide || rightSide) && mMixerConfiguration.mMainStereo;
        record.mLeft = leftSide || channels[c] == MT_MAIN_LFE;
    }
    return mix;
}

UBYTE cMixMixer::SetupPAFLAttribs(UBYTE mix)
{
    mFirstPAFL = mix;
    const UBYTE end = PlaceRun(mix, mMixerConfiguration.mStereoPAFLs, MT_PAFL_LEFT, MT_PAFL_RIGHT, true, false);
    for (UBYTE pafl = mix; pafl < end; ++pafl)
        mRecords[pafl].mMixGain.mCurrent = mRecords[pafl].mMixGain.mTarget = 0;
    return end;
}

UBYTE cMixMixer::SetupMonoMatrixAttribs(UBYTE mix)
{
    return PlaceRun(mix, mMixerConfiguration.mMonoMatrices, MT_MONO_MATRIX, MT_MONO_MATRIX, false, true);
}

UBYTE cMixMixer::SetupStereoMatrixAttribs(UBYTE mix)
{
    return PlaceRun(mix, mMixerConfiguration.mStereoMatrices, MT_STEREO_MATRIX_LEFT, MT_STEREO_MATRIX_RIGHT, true,
                    true);
}

void cMixMixer::SetUpMixAttributes()
{
    UBYTE mix = SetupMonoGroupAttribs(0);
    mix = SetupStereoGroupAttribs(mix);
    mFirstMonoFXSend = mix;
    mix = SetupMonoFXSendAttribs(mix);
    mFirstMonoAux = mix;
    mix = SetupMonoAuxAttribs(mix);
    mFirstStereoFXSend = mix;
    mix = SetupStereoFXSendAttribs(mix);
    mFirstStereoAux = mix;
    mix = SetupStereoAuxAttribs(mix);
    mix = SetupMainsAttribs(mix);
    mix = SetupPAFLAttribs(mix);
    mFirstMonoMatrix = mix;
    mix = SetupMonoMatrixAttribs(mix);
    mix = SetupStereoMatrixAttribs(mix);
    for (; mix < NUMBER_OF_MIXES; ++mix)
    {
        mRecords[mix].mMixType = MT_UNUSED;
        mRecords[mix].mStereo = false;
        mRecords[mix].mLeft = false;
    }
    for (UBYTE bus = 0; bus < NUMBER_OF_PAFL_BUSES; ++bus)
        SetupMixPAFLChannelInfo(bus);
}

UBYTE cMixMixer::CountKeptMixes(const sMixerConfigurationSettings& old) const
{
    // Settings are kept up to the first mix whose strip type and number differ (FX sends and
    // PAFL buses included): a count per kind would keep an aux's settings on the FX send that
    // now takes its mix.
    return std::min<UBYTE>(cMixChannelSet::FirstChangedPosition(old, mMixerConfiguration), NUMBER_OF_MIXES);
}

void cMixMixer::NewMixerConfiguration(const sMixerConfigurationSettings& old)
{
    const UBYTE kept = CountKeptMixes(old);
    if (mDriver)
        mDriver->SetMixSourcePoint(mMixerConfiguration);
    ResetRecords(kept);
    SetUpMixAttributes();
    ApplyLayoutPanDefaults();
    for (UBYTE source = 0; source < NUMBER_OF_MIXES; ++source)
        for (UBYTE destination = 0; destination < NUMBER_OF_MIXES; ++destination)
            SetRawGain(source, destination, OFF);
    InformObjectsOfNewSettings();
    SetAllOutputCoefficients();
}

void cMixMixer::SetAllOutputCoefficients()
{
    for (UBYTE mix = 0; mix < NUMBER_OF_MIXES; ++mix)
        SetMixGain(mix);
}

void cMixMixer::CreateAssignments()
{
    // A link to an object that nothing builds would hold up the system builder for ever.
    if (!cProcessingObjectCatalog::IsBuilt(MAIN_PAFL_GAINS_NAME))
        return;
    for (UBYTE n = 0; n < MAIN_PAFL_GAIN_LINKS; ++n)
        cAudioDriver::AddLinkCommand(MAIN_PAFL_GAINS_NAME, static_cast<UWORD>(PARAMETER_BASE + n), OBJECT_NAME,
                                     static_cast<UWORD>(P_TARGET_PAFL_MIX + n), 0, 1, false);
}

SWORD cMixMixer::GetRawGain(UBYTE source, UBYTE destination) const
{
    return IsValidMix(source) && IsValidMix(destination) ? mRawGain[source][destination] : OFF;
}

void cMixMixer::SetRawGain(UBYTE source, UBYTE destination, SWORD gain)
{
    if (IsValidMix(source) && IsValidMix(destination) && mRawGain[source][destination] == gain)
        return;
    SetRawGainAlways(source, destination, gain);
}

void cMixMixer::SetRawGainAlways(UBYTE source, UBYTE destination, SWORD gain)
{
    if (!IsValidMix(source) || !IsValidMix(destination))
    {
        DEBUG_ERR("%s - send from mix %d to mix %d out of range", GetName(), source, destination);
        return;
    }
    mRawGain[source][destination] = gain;
    if (mDriver)
        mDriver->SetMatrixGain(source, destination, gain);
    InformObjectsOfNewRawGain(source, destination);
}

void cMixMixer::InformObjectsOfNewRawGain(UBYTE source, UBYTE destination)
{
    if (IsValidMix(source) && IsValidMix(destination))
        AnnounceWord(static_cast<UWORD>(P_RAW_GAIN + source + NUMBER_OF_MIXES * destination),
                     GainToUWORD(mRawGain[source][destination]));
}

void cMixMixer::InformObjectsOfNewSettings()
{
    static const UWORD PER_MIX[] = {P_MIX_GAIN,   P_MAIN_ON,  P_MUTE,     P_IMAGE_CONTROL_1, P_IMAGE_CONTROL_2,
                                    P_LCR_MODE,   P_DIVERGENCE, P_LFE_SEND, P_NON_LFE_LEVEL};
    static const UWORD PER_SEND[] = {P_MATRIX_ON, P_MATRIX_PRE, P_MATRIX_GAIN, P_MATRIX_PAN,
                                     P_AUX_ON,    P_AUX_PRE,    P_AUX_GAIN,    P_AUX_PAN};
    for (UBYTE mix = 0; mix < NUMBER_OF_MIXES; ++mix)
    {
        if (mRecords[mix].mStereo && !mRecords[mix].mLeft)
            continue;
        for (UWORD base : PER_MIX)
            AnnounceCurrentValue(static_cast<UWORD>(base + mix));
        for (UBYTE bus = 0; bus < NUMBER_OF_PAFL_BUSES; ++bus)
            AnnounceCurrentValue(static_cast<UWORD>(P_PAFL + 2 * mix + bus));
        for (UBYTE dca = 0; dca < NUMBER_OF_DCAS; ++dca)
            AnnounceCurrentValue(static_cast<UWORD>(P_DCA_ASSIGN + NUMBER_OF_MIXES * dca + mix));
        AnnounceCurrentValue(static_cast<UWORD>(P_MUTED_BY_DCA_OR_SIP + mix));
        for (int group = 0; group < 2; ++group)
            for (UBYTE destination = 0; destination < NUMBER_OF_MIXES; ++destination)
                for (int i = 0; i < 4; ++i)
                    AnnounceCurrentValue(SendParameter(PER_SEND[4 * group + i], mix, destination));
        AnnounceCurrentValue(static_cast<UWORD>(P_SIP_SAFE + mix));
    }
}
