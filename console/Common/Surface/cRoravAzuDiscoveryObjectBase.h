#pragma once
// The editor's client of the rack's identification object: the initial enquiry with the
// rack's own questions, then a mirror of the rack's configuration through parameter links.
//
// Thread: the message thread owns it; other threads hold the registry's poll lock.
//
// The mixer and input configurations are kept as their records; a mixer configuration the
// rack engine could not hold (IsValid) is never taken over.
#include "InputConfigurationSettings.h"
#include "MixerConfigurationSettings.h"
#include "cDiscoveryObjectBase.h"

class cRoravAzuDiscoveryObjectBase : public cDiscoveryObjectBase
{
public:
    static const int NUMBER_OF_MIX_CHANNELS = 56;
    static const int MIXER_CONFIGURATION_LENGTH = sMixerConfigurationSettings::MESSAGE_LENGTH;
    static const int INPUT_CONFIGURATION_LENGTH = sInputConfigurationSettings::MESSAGE_LENGTH;
    static const int DSP_VERSION_LENGTH = 12;
    static const int NUMBER_OF_JUMPERS = 4;
    static const UWORD RETRY_PERIOD_TICKS = 125;
    static const UWORD NUMBER_OF_PARAMETERS = 117;

    static const UWORD Q_DSP_VERSION = 263;
    static const UWORD R_SET_MIXER_CONFIGURATION = 264;
    static const UWORD R_SET_INPUT_CONFIGURATION = 265;
    static const UWORD R_SYNC_FS = 272;
    static const UWORD R_LOAD_VIRTUAL_VORLIX_DEVICE = 273;
    static const UWORD Q_JUMPERS = 274;
    static const UWORD Q_INPUT_AUDIO_BOARD = 275;

    static const UWORD P_MIXER_CONFIGURATION = PARAMETER_BASE + 1;
    static const UWORD P_INPUT_CONFIGURATION = PARAMETER_BASE + 2;
    static const UWORD P_AUDIO_CORE_CREATED = PARAMETER_BASE + 3;
    static const UWORD P_TALKBACK_FIRST = PARAMETER_BASE + 4;
    static const UWORD P_SIG_GEN_FIRST = PARAMETER_BASE + 60;
    static const UWORD P_CHANNEL_SELECTOR = PARAMETER_BASE + 116;

    cRoravAzuDiscoveryObjectBase(eEnableLocalObjects localObjects, eForceLocalConnection forceLocal,
                                 const char* objectName, const char* hostName, bool createChannelSelector,
                                 ULONG mostSeekAttempts, bool seekNow);

    virtual void SendNewMixerConfigurationMessage(bool changed) = 0;
    virtual void SendNewInputConfigurationMessage() = 0;
    virtual void SendInitialEnquiryCompleteMessage() = 0;

    void EntrypointMessage(cVQNetMessage& message) override;
    void ActionTick() override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    void ConnectionCanceled() { mConnectionCancelled = true; }
    bool IsConnectionCancelled() const { return mConnectionCancelled; }
    void BootComplete();
    void CreateAssignmentsAfterStoreBootStatus();
    void CreateAssignmentsAfterAudioCoreCreated();
    void CreateAssignmentsAfterInitialEnquiryComplete() {}
    // True when the message held a valid record that differs from the stored one, which
    // it then replaces.
    bool StoreMixerConfiguration(const cVQNetMessage& message);
    void StoreInputStereoConfiguration(const cVQNetMessage& message);
    void SendMixerConfigurationSetMessage(const sMixerConfigurationSettings& configuration, bool showRecall);
    void SendInputConfigurationSetMessage(const sInputConfigurationSettings& configuration, bool showRecall);
    void NewInputConfiguration() { SendNewInputConfigurationMessage(); }
    void InitialEnquiryComplete() { SendInitialEnquiryCompleteMessage(); }
    void SetTalkBackAssign(UBYTE channel, bool assigned);
    void SetSigGenAssign(UBYTE channel, bool assigned);
    void FindDSPVersion() { Ask(Q_DSP_VERSION); }
    void FindJumperSettings() { Ask(Q_JUMPERS); }
    void FindInputAudioBoardID() { Ask(Q_INPUT_AUDIO_BOARD); }
    bool GetJumperValue(int jumper) const;
    UBYTE GetChannelSelectorInstanceNumber() const;
    UBYTE GetNumberOfInputSockets() const { return 12; }
    UBYTE GetNumberOfOutputSockets() const { return 16; }
    void SendSyncFSMessage();
    void LoadVirtualVorlixDevice(UBYTE deviceKind);

    const char* GetDSPVersion() const { return mDSPVersion; }
    UBYTE GetInputAudioBoardID() const { return mInputAudioBoardID; }
    bool GetTalkBackAssign(UBYTE channel) const { return channel < NUMBER_OF_MIX_CHANNELS && mTalkBack[channel]; }
    bool GetSigGenAssign(UBYTE channel) const { return channel < NUMBER_OF_MIX_CHANNELS && mSigGen[channel]; }
    bool IsWaitingForFirstMixerConfiguration() const { return mWaitingForFirstMixerConfiguration; }
    bool GetShowRecallFlag() const { return mShowRecall; }
    const sMixerConfigurationSettings& GetMixerConfiguration() const { return mMixerConfiguration; }
    const sInputConfigurationSettings& GetInputConfiguration() const { return mInputConfiguration; }
    bool IsVersionAccepted() const { return mVersionAccepted; }

protected:
    void CheckFirmwareVersion() override;
    void RunOwnAction(UBYTE action, const cVQNetMessage& message) override;
    bool IsAnswerWellFormed(SLONG state, const cVQNetMessage& message) const override;

private:
    void QueueLink(const char* remoteName, UWORD remoteParameter, UWORD ownParameter, bool bidirect);
    // As QueueLink, for an engine object that this process may not build when the rack is
    // local (offline): a link to an object that never appears would keep the system builder
    // waiting for ever, and every link queued after it.
    void QueueEngineObjectLink(const char* remoteName, UWORD remoteParameter, UWORD ownParameter, bool bidirect);
    void InformFlag(UWORD parameter, bool value);

    bool mConnectionCancelled;
    char mDSPVersion[DSP_VERSION_LENGTH + 1];
    UBYTE mJumpers[NUMBER_OF_JUMPERS];
    bool mTalkBack[NUMBER_OF_MIX_CHANNELS];
    bool mSigGen[NUMBER_OF_MIX_CHANNELS];
    bool mWaitingForFirstMixerConfiguration;
    bool mCreateChannelSelector;
    UBYTE mChannelSelectorInstanceNumber;
    UBYTE mInputAudioBoardID;
    bool mShowRecall;
    sMixerConfigurationSettings mMixerConfiguration;
    sInputConfigurationSettings mInputConfiguration;
};
