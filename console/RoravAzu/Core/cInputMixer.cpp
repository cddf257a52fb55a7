// Construction, stereo set-up, start-up, announcements and new subscribers.
#include "cInputMixer.h"

#include "DebugTrace.h"
#include "MixerAnnouncements.h"
#include "InputConfigurationSettings.h"
#include "MixerConfigurationSettings.h"
#include "VQConvert.h"
#include "cAudioDriver.h"
#include "cDCALevelsAndMutesInterface.h"
#include "cChannelGangingBase.h"
#include "cFollowPanSettingsSource.h"
#include "cInputMixerDriver.h"
#include "cInputToMatrixProxy.h"
#include "cRoravAzuSceneSafesOrRecallFilter.h"

cInputMixer::cInputMixer(cInputMixerDriver* driver, cNonVolatileStorageManager& store,
                         const sMixerConfigurationSettings& mixerConfiguration,
                         const sIPStereoConfigurationData& inputConfiguration, cDCALevelsAndMutesInterface* dca,
                         const cRoravAzuSceneSafesOrRecallFilter& recallFilter,
                         const cRoravAzuSceneSafesOrRecallFilter& updateFilter, cFollowPanSettingsSource* followPan,
                         cChannelGangingBase* ganging)
    : cMixer(OBJECT_NAME, NUMBER_OF_PARAMETERS, store, NUMBER_OF_INPUTS, driver, mixerConfiguration, dca,
             recallFilter, updateFilter, followPan),
      mInputMixerDriver(driver),
      mInputConfiguration(inputConfiguration),
      mGanging(ganging),
      mMIDIManager(nullptr),
      mProxy(std::make_unique<cInputToMatrixProxy>(*this))
{
    mAnnounceMessage.Reserve(1 + NUMBER_OF_INPUTS);
    mUpdateMessage.Reserve(6);
    if (mGanging)
        mGanging->SetInputMixer(this);
    if (followPan)
        followPan->RegisterListener(this);
    ConfigureInputStereoStatus();
}

cInputMixer::~cInputMixer()
{
    // The ganging object outlives the mixer: it must not copy into a mixer that is gone.
    if (mGanging)
        mGanging->SetInputMixer(nullptr);
}

void cInputMixer::QueueAutomaticMicMixerLinks()
{
    for (UWORD input = 0; input < NUMBER_OF_INPUTS; ++input)
        cAudioDriver::AddLinkCommand(AUTOMATIC_MIC_MIXER_NAME, AUTOMATIC_MIC_MIXER_FIRST_PARAMETER + input, OBJECT_NAME,
                                     P_AUTOMATIC_MIC_MIXER + input, 0, 1, false);
}

void cInputMixer::ConfigureInputStereoStatus()
{
    ApplyInputStereoConfiguration(mInputConfiguration.mInputPairIsStereo,
                                  sIPStereoConfigurationData::NUMBER_OF_INPUT_PAIRS);
}

void cInputMixer::ConfigureGainsOnStartUp()
{
    // The send-gain cache starts off everywhere, so the refresh writes exactly the sends
    // that are not off.
    RefreshMixer();
}

void cInputMixer::NewInputStereoConfiguration()
{
    ConfigureInputStereoStatus();
    const UBYTE mode = GetMixerConfiguration().mMainMixMode;
    for (UBYTE input = 0; input < NUMBER_OF_INPUTS; ++input)
    {
        if (mode == nMixerConfig::LCR_PLUS)
            CalculateLCRPlus(GetRecords(), input);
        else if (mode == nMixerConfig::SURR_5P1)
            Calculate5P1Surround(GetRecords(), input);
        // Each input on its own total: a right input that just left a pair no longer
        // follows its old partner. Only changed sends are written.
        for (UBYTE bus = 0; bus < NUMBER_OF_MIXES; ++bus)
            CalculateAndSetGains(input, bus, false, false);
    }
    InformObjectsOfNewSettings();
    if (cDCALevelsAndMutesInterface* dca = GetDCA())
        for (UBYTE bus = 0; bus < GetNumberOfPAFLPairs(); ++bus)
            dca->SetPAFLActiveLEDS(bus);
}

void cInputMixer::SyncFollowPans(UWORD frames)
{
    cMixer::SyncFollowPans(frames, NUMBER_OF_INPUTS);
}

void cInputMixer::InformObjectsOfNewMatrixPanSetting(UBYTE input, UBYTE bus, const sPanXFade& pan, UWORD frames)
{
    mProxy->InformObjectsOfNewMatrixPanSetting(input, bus, pan, frames);
}

void cInputMixer::InformObjectsOfNewMatrixOnSetting(UBYTE input, UBYTE bus, bool on)
{
    mProxy->InformObjectsOfNewMatrixOnSetting(input, bus, on);
}

void cInputMixer::InformObjectsOfNewMatrixPreSetting(UBYTE input, UBYTE bus, bool pre)
{
    mProxy->InformObjectsOfNewMatrixPreSetting(input, bus, pre);
}

void cInputMixer::InformObjectsOfNewMatrixGainSetting(UBYTE input, UBYTE bus, SWORD gain)
{
    mProxy->InformObjectsOfNewMatrixGainSetting(input, bus, gain);
}

const sInputSceneSafeRecallFilterBase&
cInputMixer::GetSceneSafesRecallFilters(const cRoravAzuSceneSafesOrRecallFilter& filters, UBYTE input) const
{
    return filters.GetInputFilter(input);
}

void cInputMixer::AnnounceByte(UWORD method, UBYTE value)
{
    nMixerAnnouncements::AnnounceByte(*this, mAnnounceMessage, method, value);
}

void cInputMixer::AnnounceWord(UWORD method, UWORD value)
{
    nMixerAnnouncements::AnnounceWord(*this, mAnnounceMessage, method, value);
}

void cInputMixer::AnnounceCurrentValue(UWORD method)
{
    if (GetCurrentValue(method, mAnnounceMessage))
        nMixerAnnouncements::AnnounceFilled(*this, mAnnounceMessage, method);
}

void cInputMixer::MuteChanged(UBYTE input)
{
    if (IsValidInput(input))
        AnnounceByte(P_MUTE + input, BoolToUBYTE(GetRecord(input)->mMute));
}

void cInputMixer::MutedByDCAChanged(UBYTE input, bool muted)
{
    if (IsValidInput(input))
        AnnounceByte(P_MUTED_BY_DCA_OR_SIP + input, BoolToUBYTE(muted));
}

void cInputMixer::InformObjectsOfNewRawGain(UBYTE input, UBYTE bus)
{
    if (!IsValidInput(input) || !IsValidBus(bus))
        return;
    AnnounceWord(static_cast<UWORD>(P_SEND_GAIN + NUMBER_OF_MIXES * input + bus), GainToUWORD(GetRawGain(input, bus)));
}

void cInputMixer::InformObjectsOfNewTotalGain(UBYTE input)
{
    if (IsValidInput(input))
        AnnounceWord(P_TOTAL_GAIN + input, GainToUWORD(GetRecord(input)->mTotalMainGain));
}

void cInputMixer::InformObjectsOfNewSettings()
{
    for (UBYTE input = 0; input < NUMBER_OF_INPUTS; ++input)
    {
        const sInputAttributes& r = *GetRecord(input);
        if (r.mStereo && !r.mLeft)
            continue;
        InformObjectsOfNewMainGainSetting(input, r.mMainGain.mCurrent);
        InformObjectsOfNewMainOnSetting(input, r.mMainOn);
        InformObjectsOfNewMainMonoOnSetting(input, r.mMainMonoOn);
        InformObjectsOfNewMuteSetting(input, r.mMute);
        MutedByDCAChanged(input, IsChannelMutedByDCAOrSIP(input));
        InformObjectsOfNewImageControl1Setting(input, r.mImageControl1, 0);
        InformObjectsOfNewImageControl2Setting(input, r.mImageControl2, 0);
        InformObjectsOfNewLCRModeSetting(input, r.mLCRMode);
        AnnounceWord(P_DIVERGENCE + input, static_cast<UWORD>(r.mDivergence >> 8));
        InformObjectsOfNewLFESendSetting(input, r.mMainLFESend);
        InformObjectsOfNewNonLFELevelSetting(input, r.mNonLFELevel);
        for (UBYTE bus = 0; bus < NUMBER_OF_PAFL_BUSES; ++bus)
            InformObjectsOfNewPAFLSetting(input, bus, r.mPAFLOn[bus]);
        for (UBYTE bus = 0; bus < NUMBER_OF_MIXES; ++bus)
            InformObjectsOfNewGroupOnSetting(input, bus, r.mGroupOn[bus]);
        for (UBYTE bus = 0; bus < NUMBER_OF_MIXES; ++bus)
        {
            InformObjectsOfNewAuxOnSetting(input, bus, r.mAuxOn[bus]);
            InformObjectsOfNewAuxPreSetting(input, bus, r.mAuxPre[bus]);
            InformObjectsOfNewAuxGainSetting(input, bus, r.mAuxGain[bus].mCurrent);
            InformObjectsOfNewAuxPanSetting(input, bus, r.mAuxPan[bus], 0);
        }
        for (UBYTE dca = 0; dca < NUMBER_OF_DCAS; ++dca)
            InformObjectsOfNewInDCAGroupSetting(input, dca, r.mDCAAssign[dca]);
        InformObjectsOfNewTotalGain(input);
        AnnounceByte(P_SIP_SAFE + input, BoolToUBYTE(r.mSIPSafe));
    }
}

bool cInputMixer::GetCurrentValue(UWORD method, cVQNetMessage& message) const
{
    if (method >= P_TOTAL_GAIN && method < P_AUTOMATIC_MIC_MIXER)
        return nMixerAnnouncements::FillWord(
            message, GainToUWORD(GetRecord(static_cast<UBYTE>(method - P_TOTAL_GAIN))->mTotalMainGain));
    return GetParameterValue(method, message, {P_SEND_GAIN, P_PAFL_SECOND_VIEW, P_MUTED_BY_DCA_OR_SIP, P_SIP_SAFE});
}

void cInputMixer::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    if (!GetCurrentValue(sourceMethod, mUpdateMessage))
    {
        // The set-all switches and the automatic-mic-mixer membership keep no value of
        // their own.
        cMixer::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    AnswerNewSubscriber(mUpdateMessage, connectionId, handle, destinationMethod);
}
