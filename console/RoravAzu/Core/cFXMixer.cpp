// Construction, stereo set-up, announcements and new subscribers.
#include "cFXMixer.h"

#include "DebugTrace.h"
#include "MixerAnnouncements.h"
#include "MixerConfigurationSettings.h"
#include "VQConvert.h"
#include "cDCALevelsAndMutesInterface.h"
#include "cFXMixerDriver.h"
#include "cFollowPanSettingsSource.h"
#include "cRoravAzuSceneSafesOrRecallFilter.h"

#include <algorithm>

namespace
{
// Position now, target position, crossfade length in frames.
const UWORD RAMP_LENGTH = 6;
} // namespace

cFXMixer::cFXMixer(cFXMixerDriver* driver, cNonVolatileStorageManager& store,
                   const sMixerConfigurationSettings& mixerConfiguration, cDCALevelsAndMutesInterface* dca,
                   const cRoravAzuSceneSafesOrRecallFilter& recallFilter,
                   const cRoravAzuSceneSafesOrRecallFilter& updateFilter, cFollowPanSettingsSource* followPan)
    : cMixer(OBJECT_NAME, NUMBER_OF_PARAMETERS, store, NUMBER_OF_CHANNELS, driver, mixerConfiguration, dca,
             recallFilter, updateFilter, followPan),
      mMIDIManager(nullptr)
{
    mAnnounceMessage.Reserve(RAMP_LENGTH);
    mUpdateMessage.Reserve(RAMP_LENGTH);
    if (followPan)
        followPan->RegisterListener(this);
    ConfigureInputStereoStatus();
}

cFXMixer::~cFXMixer() = default;

void cFXMixer::ConfigureInputStereoStatus()
{
    // Every return is a stereo pair; a record that is already stereo keeps its settings.
    UBYTE pairs[NUMBER_OF_CHANNELS / 2];
    std::fill(std::begin(pairs), std::end(pairs), UBYTE(1));
    ApplyInputStereoConfiguration(pairs, NUMBER_OF_CHANNELS / 2);
}

void cFXMixer::ConfigureGainsOnStartUp()
{
    // The send-gain cache starts off everywhere, so only sends that are not off are written.
    RefreshMixer();
}

void cFXMixer::SyncFollowPans(UWORD frames)
{
    cMixer::SyncFollowPans(frames, NUMBER_OF_CHANNELS);
}

const sInputSceneSafeRecallFilterBase&
cFXMixer::GetSceneSafesRecallFilters(const cRoravAzuSceneSafesOrRecallFilter& filters, UBYTE channel) const
{
    return filters.GetFXReturnFilter(channel);
}

void cFXMixer::AnnounceByte(UWORD method, UBYTE value)
{
    nMixerAnnouncements::AnnounceByte(*this, mAnnounceMessage, method, value);
}

void cFXMixer::AnnounceWord(UWORD method, UWORD value)
{
    nMixerAnnouncements::AnnounceWord(*this, mAnnounceMessage, method, value);
}

void cFXMixer::MuteChanged(UBYTE channel)
{
    if (IsValidInput(channel))
        AnnounceByte(P_MUTE + channel, BoolToUBYTE(GetRecord(channel)->mMute));
}

void cFXMixer::MutedByDCAChanged(UBYTE channel, bool muted)
{
    if (IsValidInput(channel))
        AnnounceByte(P_MUTED_BY_DCA_OR_SIP + channel, BoolToUBYTE(muted));
}

void cFXMixer::InformObjectsOfNewRawGain(UBYTE channel, UBYTE bus)
{
    if (IsValidInput(channel) && IsValidBus(bus))
        AnnounceWord(static_cast<UWORD>(P_SEND_GAIN + NUMBER_OF_MIXES * channel + bus),
                     GainToUWORD(GetRawGain(channel, bus)));
}

void cFXMixer::InformObjectsOfNewSettings()
{
    for (UBYTE channel = 0; channel < NUMBER_OF_CHANNELS; channel += 2)
    {
        const sInputAttributes& r = *GetRecord(channel);
        InformObjectsOfNewMainGainSetting(channel, r.mMainGain.mCurrent);
        InformObjectsOfNewMainOnSetting(channel, r.mMainOn);
        InformObjectsOfNewMainMonoOnSetting(channel, r.mMainMonoOn);
        InformObjectsOfNewMuteSetting(channel, r.mMute);
        MutedByDCAChanged(channel, IsChannelMutedByDCAOrSIP(channel));
        InformObjectsOfNewImageControl1Setting(channel, r.mImageControl1, 0);
        InformObjectsOfNewImageControl2Setting(channel, r.mImageControl2, 0);
        AnnounceWord(P_DIVERGENCE + channel, static_cast<UWORD>(r.mDivergence >> 8));
        for (UBYTE bus = 0; bus < NUMBER_OF_PAFL_BUSES; ++bus)
            InformObjectsOfNewPAFLSetting(channel, bus, r.mPAFLOn[bus]);
        for (UBYTE bus = 0; bus < NUMBER_OF_MIXES; ++bus)
            InformObjectsOfNewGroupOnSetting(channel, bus, r.mGroupOn[bus]);
        for (UBYTE bus = 0; bus < NUMBER_OF_MIXES; ++bus)
        {
            InformObjectsOfNewAuxOnSetting(channel, bus, r.mAuxOn[bus]);
            InformObjectsOfNewAuxPreSetting(channel, bus, r.mAuxPre[bus]);
            InformObjectsOfNewAuxGainSetting(channel, bus, r.mAuxGain[bus].mCurrent);
            InformObjectsOfNewAuxPanSetting(channel, bus, r.mAuxPan[bus], 0);
        }
        for (UBYTE dca = 0; dca < NUMBER_OF_DCAS; ++dca)
            InformObjectsOfNewInDCAGroupSetting(channel, dca, r.mDCAAssign[dca]);
        AnnounceByte(P_SIP_SAFE + channel, BoolToUBYTE(r.mSIPSafe));
    }
}

bool cFXMixer::GetCurrentValue(UWORD method, cVQNetMessage& message) const
{
    return GetParameterValue(method, message, {P_SEND_GAIN, P_PAFL_SECOND_VIEW, P_MUTED_BY_DCA_OR_SIP, P_SIP_SAFE});
}

void cFXMixer::AnnounceCurrentValue(UWORD method)
{
    if (GetCurrentValue(method, mAnnounceMessage))
        nMixerAnnouncements::AnnounceFilled(*this, mAnnounceMessage, method);
}

void cFXMixer::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    // The set-all switches keep no value of their own.
    if (!GetCurrentValue(sourceMethod, mUpdateMessage))
    {
        cMixer::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    AnswerNewSubscriber(mUpdateMessage, connectionId, handle, destinationMethod);
}
