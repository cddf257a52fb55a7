#pragma once
// "FX Return Mixer": the returns of the 16 FX units into the 56 mix buses. Each return is a
// stereo pair of channels (2r left, 2r + 1 right) that is always stereo. The settings work
// as the input mixer's (the mixer base's records, send-gain rule, status block and scene
// updates) with this object's own parameter numbering; there are no gangs, no total-gain
// parameter and no automatic mic mixer, and the matrix sends are this object's own
// parameters. A setting message is applied through the plain setters and echoed to every
// other subscriber; a short message is logged and dropped, and a value out of range (pan
// position above 74, LCR mode above 2) is logged and the stored value announced again to
// every subscriber, so the sender's view falls back to what the mixer holds. The MIDI
// manager, once it registers, is told of main gain, mute, main on, send gain and DCA
// changes made by message, by FX return number.
//
// The operations are spread over two files: cFXMixer.cpp (construction, stereo set-up,
// announcements, new subscribers), cFXMixerMessages.cpp (the message set).
//
// Thread rules: a net object; everything runs on the message thread (construction and
// destruction by the driver under the registry's poll lock).
#include "cMixer.h"

class cFXMixerDriver;
class cFXMixerMIDIReporter;

class cFXMixer : public cMixer
{
public:
    static constexpr const char* OBJECT_NAME = "FX Return Mixer";
    static const UBYTE NUMBER_OF_CHANNELS = 32;
    static const UWORD NUMBER_OF_PARAMETERS = 19432;

    static const UWORD P_SEND_GAIN = 4096;          // + 56 channel + mix
    static const UWORD P_MAIN_GAIN = 5888;          // + channel
    static const UWORD P_MAIN_ON = 5920;            // + channel
    static const UWORD P_MAIN_MONO_ON = 5952;       // + channel
    static const UWORD P_MUTE = 5984;               // + channel
    static const UWORD P_IMAGE_CONTROL_1 = 6016;    // + channel
    static const UWORD P_IMAGE_CONTROL_2 = 6048;    // + channel
    static const UWORD P_LCR_MODE = 6080;           // + channel
    static const UWORD P_DIVERGENCE = 6112;         // + channel
    static const UWORD P_LFE_SEND = 6144;           // + channel
    static const UWORD P_NON_LFE_LEVEL = 6176;      // + channel
    static const UWORD P_PAFL = 6208;               // + 2 channel + PAFL bus
    static const UWORD P_PAFL_SECOND_VIEW = 6272;   // + 2 channel + PAFL bus
    static const UWORD P_GROUP_ON = 6336;           // + 56 channel + mix
    static const UWORD P_AUX_ON = 8128;             // + 56 channel + mix
    static const UWORD P_AUX_PRE = 9920;            // + 56 channel + mix
    static const UWORD P_AUX_GAIN = 11712;          // + 56 channel + mix
    static const UWORD P_AUX_PAN = 13504;           // + 56 channel + mix
    static const UWORD P_DCA_ASSIGN = 15296;        // + 24 channel + DCA
    static const UWORD P_MUTED_BY_DCA_OR_SIP = 16064; // + channel, announced only
    static const UWORD P_WEDGE = 16096;             // + channel
    static const UWORD P_IEM = 16128;               // + channel
    static const UWORD P_ALL_GROUP_ON = 16160;      // + mix
    static const UWORD P_ALL_AUX_ON = 16216;        // + mix
    static const UWORD P_ALL_AUX_PRE = 16272;       // + mix
    static const UWORD P_MATRIX_ON = 16328;         // + 56 channel + mix
    static const UWORD P_MATRIX_PRE = 18120;        // + 56 channel + mix
    static const UWORD P_MATRIX_GAIN = 19912;       // + 56 channel + mix
    static const UWORD P_MATRIX_PAN = 21704;        // + 56 channel + mix
    static const UWORD P_SIP_SAFE = 23496;          // + channel

    cFXMixer(cFXMixerDriver* driver, cNonVolatileStorageManager& store,
             const sMixerConfigurationSettings& mixerConfiguration, cDCALevelsAndMutesInterface* dca,
             const cRoravAzuSceneSafesOrRecallFilter& recallFilter,
             const cRoravAzuSceneSafesOrRecallFilter& updateFilter, cFollowPanSettingsSource* followPan);
    ~cFXMixer() override;

    // The MIDI manager registers itself; null: nobody is told.
    void SetMIDIManager(cFXMixerMIDIReporter* manager) { mMIDIManager = manager; }

    void EntrypointMessage(cVQNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;
    void SyncFollowPans(UWORD frames) override;
    // Fresh records become stereo return legs; records already stereo keep their settings.
    void ConfigureInputStereoStatus() override;
    // Computes every send from the records and writes the ones that are not off.
    void ConfigureGainsOnStartUp();
    void MuteChanged(UBYTE channel) override;
    void MutedByDCAChanged(UBYTE channel, bool muted) override;
    void InformObjectsOfNewRawGain(UBYTE channel, UBYTE bus) override;
    void InformObjectsOfNewSettings() override;
    void InformObjectsOfNewTotalGain(UBYTE) override {}
    const sInputSceneSafeRecallFilterBase& GetSceneSafesRecallFilters(const cRoravAzuSceneSafesOrRecallFilter& filters,
                                                                      UBYTE channel) const override;
    UWORD GetPAFLStateMessageBase() const override { return P_PAFL; }
    UWORD GetGroupOnMessageBase() const override { return P_GROUP_ON; }
    UWORD GetAuxOnMessageBase() const override { return P_AUX_ON; }
    UWORD GetAuxPreMessageBase() const override { return P_AUX_PRE; }
    UWORD GetAuxGainMessageBase() const override { return P_AUX_GAIN; }
    UWORD GetAuxPanMessageBase() const override { return P_AUX_PAN; }
    UWORD GetMainOnMessageBase() const override { return P_MAIN_ON; }
    UWORD GetMainMonoOnMessageBase() const override { return P_MAIN_MONO_ON; }
    UWORD GetMuteMessageBase() const override { return P_MUTE; }
    UWORD GetMainGainMessageBase() const override { return P_MAIN_GAIN; }
    UWORD GetImageControl1MessageBase() const override { return P_IMAGE_CONTROL_1; }
    UWORD GetImageControl2MessageBase() const override { return P_IMAGE_CONTROL_2; }
    UWORD GetLCRModeMessageBase() const override { return P_LCR_MODE; }
    UWORD GetDivergenceMessageBase() const override { return P_DIVERGENCE; }
    UWORD GetLFESendMessageBase() const override { return P_LFE_SEND; }
    UWORD GetNonLFELevelMessageBase() const override { return P_NON_LFE_LEVEL; }
    UWORD GetWedgeMessageBase() const override { return P_WEDGE; }
    UWORD GetIEMMessageBase() const override { return P_IEM; }
    UWORD GetDCAAssignMessageBase() const override { return P_DCA_ASSIGN; }
    UWORD GetMatrixOnMessageBase() const override { return P_MATRIX_ON; }
    UWORD GetMatrixPreMessageBase() const override { return P_MATRIX_PRE; }
    UWORD GetMatrixGainMessageBase() const override { return P_MATRIX_GAIN; }
    UWORD GetMatrixPanMessageBase() const override { return P_MATRIX_PAN; }

private:
    // Message handling (cFXMixerMessages.cpp). Each returns after logging when the message
    // is too short or its value out of range.
    bool HandleParameterMessage(cVQNetMessage& message);
    bool HandlePerChannelMessage(cVQNetMessage& message, unsigned block, UBYTE channel);
    bool HandlePerBusMessage(cVQNetMessage& message, unsigned block, UBYTE channel, UBYTE bus);
    void ReceivePan(cVQNetMessage& message, unsigned block, UBYTE channel);
    void ReceiveLCRMode(cVQNetMessage& message, UBYTE channel);
    void ReceiveSendPan(cVQNetMessage& message, bool matrix, UBYTE channel, UBYTE bus);
    // Position of a pan message (the target of the 6-byte form); false, logged and the
    // stored value announced, when a position is out of range.
    bool ReadPanPosition(const cVQNetMessage& message, UWORD& position);
    // The stored value of a parameter in its message form; false for methods that have
    // none (the set-all switches).
    bool GetCurrentValue(UWORD method, cVQNetMessage& message) const;
    // Announces a parameter's stored value to every subscriber.
    void AnnounceCurrentValue(UWORD method);
    void AnnounceByte(UWORD method, UBYTE value);
    void AnnounceWord(UWORD method, UWORD value);

    cFXMixerMIDIReporter* mMIDIManager;
    cVQNetMessage mAnnounceMessage;
    cVQNetMessage mUpdateMessage;
};
