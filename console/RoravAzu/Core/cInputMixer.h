#pragma once
// "Input Mixer": the 96 input channels' contribution to the 56 mix buses. Every input's
// fader, mute, routing, PAFL select, DCA membership and send settings arrive as parameter
// messages (one method per setting and input, below) and are turned by the mixer base into
// one send gain per input and mix number; each gain that changes is written through the
// input mixer driver as a coefficient of the mixing matrix and announced on its raw-gain
// parameter to every subscriber. A setting change is echoed to every subscriber of that
// parameter except the one it came from, so each other view shows it once and nothing
// returns to the control that made it. The left input of a stereo pair carries its right
// partner along; a message for the right input changes that input alone.
//
// Every message is checked for its length and value before anything is applied: a short
// message is logged and dropped; a value out of range (pan position above 74, LCR mode
// above 2) is logged and the stored value announced again to every subscriber, so the
// sender's view falls back to what the mixer holds.
//
// The matrix sends are the parameters of the owned "Input to Matrix Proxy". A change made
// by message on an input of a channel gang repeats on the other members when the gang ties
// that setting (and each member's parameter is announced); changes made by status blocks,
// plain setters or MIDI entry points stay on their input. The MIDI manager, once it
// registers, is told of main gain, mute, main on, send gain and DCA changes made by
// message. The links from the automatic mic mixer are queued by
// QueueAutomaticMicMixerLinks once that object exists, so that no link waits for an object
// that is never built.
//
// The operations are spread over files by topic: cInputMixer.cpp (construction, stereo
// set-up, start-up, announcements, new subscribers), cInputMixerSetters.cpp (the plain
// setters other engine objects call), cInputMixerMessages.cpp (the message set),
// cInputMixerGangs.cpp (gang propagation and the gang-link copies), cInputMixerMatrix.cpp
// (the proxy's messages, MIDI entry points, the solo-in-place safe list).
//
// Thread rules: a net object; everything runs on the message thread (construction and
// destruction by the driver under the registry's poll lock).
#include "cMixer.h"
#include "sChannelGang.h"

#include <functional>
#include <memory>

class cChannelGangingBase;
class cInputMixerDriver;
class cInputMixerMIDIReporter;
class cInputToMatrixProxy;
struct sIPStereoConfigurationData;

class cInputMixer : public cMixer
{
public:
    static constexpr const char* OBJECT_NAME = "Input Mixer";
    static constexpr const char* AUTOMATIC_MIC_MIXER_NAME = "AutoMicMixer";
    static const UBYTE NUMBER_OF_INPUTS = 96;
    static const UWORD NUMBER_OF_PARAMETERS = 36648;

    // Parameter methods: base + index as in the comments.
    static const UWORD P_SEND_GAIN = 4096;          // + 56 input + mix
    static const UWORD P_MAIN_GAIN = 9472;          // + input
    static const UWORD P_MAIN_ON = 9568;            // + input
    static const UWORD P_MAIN_MONO_ON = 9664;       // + input
    static const UWORD P_MUTE = 9760;               // + input
    static const UWORD P_IMAGE_CONTROL_1 = 9856;    // + input
    static const UWORD P_IMAGE_CONTROL_2 = 9952;    // + input
    static const UWORD P_LCR_MODE = 10048;          // + input
    static const UWORD P_DIVERGENCE = 10144;        // + input
    static const UWORD P_LFE_SEND = 10240;          // + input
    static const UWORD P_NON_LFE_LEVEL = 10336;     // + input
    static const UWORD P_PAFL = 10432;              // + 2 input + PAFL bus
    static const UWORD P_PAFL_SECOND_VIEW = 10624;  // + 2 input + PAFL bus
    static const UWORD P_GROUP_ON = 10816;          // + 56 input + mix
    static const UWORD P_AUX_ON = 16192;            // + 56 input + mix
    static const UWORD P_AUX_PRE = 21568;           // + 56 input + mix
    static const UWORD P_AUX_GAIN = 26944;          // + 56 input + mix
    static const UWORD P_AUX_PAN = 32320;           // + 56 input + mix
    static const UWORD P_DCA_ASSIGN = 37696;        // + 24 input + DCA
    static const UWORD P_MUTED_BY_DCA_OR_SIP = 40000; // + input, announced only
    static const UWORD P_WEDGE = 40096;             // + input
    static const UWORD P_IEM = 40192;               // + input
    static const UWORD P_ALL_GROUP_ON = 40288;      // + mix
    static const UWORD P_ALL_AUX_ON = 40344;        // + mix
    static const UWORD P_ALL_AUX_PRE = 40400;       // + mix
    static const UWORD P_TOTAL_GAIN = 40456;        // + input, announced only
    static const UWORD P_AUTOMATIC_MIC_MIXER = 40552; // + input
    static const UWORD P_SIP_SAFE = 40648;          // + input
    // The automatic mic mixer's membership parameters of inputs 0 to 95.
    static const UWORD AUTOMATIC_MIC_MIXER_FIRST_PARAMETER = 4097;

    static const UBYTE LAST_PAN_POSITION = 74;

    // The configurations are read in place: a new configuration is seen at once.
    cInputMixer(cInputMixerDriver* driver, cNonVolatileStorageManager& store,
                const sMixerConfigurationSettings& mixerConfiguration,
                const sIPStereoConfigurationData& inputConfiguration, cDCALevelsAndMutesInterface* dca,
                const cRoravAzuSceneSafesOrRecallFilter& recallFilter,
                const cRoravAzuSceneSafesOrRecallFilter& updateFilter, cFollowPanSettingsSource* followPan,
                cChannelGangingBase* ganging = nullptr);
    ~cInputMixer() override;

    cInputToMatrixProxy& GetMatrixProxy() const { return *mProxy; }
    // The MIDI manager registers itself; null: nobody is told.
    void SetMIDIManager(cInputMixerMIDIReporter* manager) { mMIDIManager = manager; }

    void EntrypointMessage(cVQNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    // The 96 one-way synchronised links from the automatic mic mixer's membership
    // parameters to P_AUTOMATIC_MIC_MIXER + input.
    static void QueueAutomaticMicMixerLinks();

    // Start-up, once, by the driver: every send that is not off is written and announced;
    // off sends are left unwritten (the matrix starts cleared).
    void ConfigureGainsOnStartUp();
    // A new input stereo configuration: re-pairs the records and recomputes every input.
    void NewInputStereoConfiguration();

    // cMixer slots.
    void SyncFollowPans(UWORD frames) override;
    void ConfigureInputStereoStatus() override;
    void MuteChanged(UBYTE input) override;
    void MutedByDCAChanged(UBYTE input, bool muted) override;
    void InformObjectsOfNewRawGain(UBYTE input, UBYTE bus) override;
    void InformObjectsOfNewTotalGain(UBYTE input) override;
    void InformObjectsOfNewSettings() override;
    void InformObjectsOfNewMatrixPanSetting(UBYTE input, UBYTE bus, const sPanXFade& pan, UWORD frames) override;
    void InformObjectsOfNewMatrixOnSetting(UBYTE input, UBYTE bus, bool on) override;
    void InformObjectsOfNewMatrixPreSetting(UBYTE input, UBYTE bus, bool pre) override;
    void InformObjectsOfNewMatrixGainSetting(UBYTE input, UBYTE bus, SWORD gain) override;
    const sInputSceneSafeRecallFilterBase& GetSceneSafesRecallFilters(const cRoravAzuSceneSafesOrRecallFilter& filters,
                                                                      UBYTE input) const override;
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
    // The matrix sends are the input-to-matrix proxy's parameters, not this object's; the
    // matrix announcements go through the proxy.
    UWORD GetMatrixOnMessageBase() const override { return 0; }
    UWORD GetMatrixPreMessageBase() const override { return 0; }
    UWORD GetMatrixGainMessageBase() const override { return 0; }
    UWORD GetMatrixPanMessageBase() const override { return 0; }

    // The proxy's matrix messages (cInputMixerMatrix.cpp): store, recompute, repeat on the
    // gang. ReceiveMatrixPan is false when the pan is refused (the mix follows pan).
    void ReceiveMatrixOn(UBYTE input, UBYTE bus, bool on);
    void ReceiveMatrixPre(UBYTE input, UBYTE bus, bool pre);
    void ReceiveMatrixGain(UBYTE input, UBYTE bus, UWORD gain);
    bool ReceiveMatrixPan(UBYTE input, UBYTE bus, UWORD position, UWORD frames);

    // Gang-link copies from input a to input b (cInputMixerGangs.cpp): b takes a's stored
    // value with its own storing rules, is recomputed, and b's parameter is announced.
    void SyncMainGain(UBYTE a, UBYTE b);
    void SyncMainMute(UBYTE a, UBYTE b);
    void SyncImageControl1(UBYTE a, UBYTE b);
    void SyncImageControl2(UBYTE a, UBYTE b);
    void SyncMainDivergence(UBYTE a, UBYTE b);
    void SyncAuxPans(UBYTE a, UBYTE b);
    void SyncMatrixPans(UBYTE a, UBYTE b);
    void SyncMainRouting(UBYTE a, UBYTE b);
    void SyncMainOn(UBYTE a, UBYTE b);
    void SyncMainMonoOn(UBYTE a, UBYTE b);
    void SyncMainLFESend(UBYTE a, UBYTE b);
    void SyncMainNonLFELevel(UBYTE a, UBYTE b);
    void SyncGroupOnSwitches(UBYTE a, UBYTE b);
    void SyncAuxOnSwitches(UBYTE a, UBYTE b);
    void SyncAuxPreSwitches(UBYTE a, UBYTE b);
    void SyncAuxGains(UBYTE a, UBYTE b);
    void SyncDCAGroupSwitches(UBYTE a, UBYTE b);
    void SyncMatrixOnSwitches(UBYTE a, UBYTE b);
    void SyncMatrixPreSwitches(UBYTE a, UBYTE b);
    void SyncMatrixGains(UBYTE a, UBYTE b);

    // Gang propagation of the matrix sends (values as received).
    void UpdateMatrixOnGangs(UBYTE input, UBYTE bus, bool on);
    void UpdateMatrixPreGangs(UBYTE input, UBYTE bus, bool pre);
    void UpdateMatrixGainGangs(UBYTE input, UBYTE bus, UWORD gain);
    void UpdateMatrixPanGangs(UBYTE input, UBYTE bus, UWORD position);


    // Message handling (cInputMixerMessages.cpp). Each returns after logging when the
    // message is too short or its value out of range.
    bool HandleParameterMessage(cVQNetMessage& message);
    bool HandlePerInputMessage(cVQNetMessage& message);
    bool HandlePerBusMessage(cVQNetMessage& message);
    void ReceivePan(cVQNetMessage& message, UBYTE input, UWORD base);
    void ReceiveLCRMode(cVQNetMessage& message, UBYTE input);
    void ReceiveAuxPan(cVQNetMessage& message, UBYTE input, UBYTE bus);
    void ReceiveAutomaticMicMixer(const cVQNetMessage& message, UBYTE input);
    // Gang propagation: `apply` for every other member of the input's gang when the gang
    // ties the setting `flag`.
    void ForEachGangMember(UBYTE input, bool sChannelGang::sAttributes::*flag,
                           const std::function<void(UBYTE member)>& apply);
    // An image control or divergence received by message, repeated on the gang without a
    // ramp; each member's parameter is announced with the received position.
    void PropagatePan(UBYTE input, UWORD base, UWORD position);
    // The gang-link copies' shared steps: both inputs checked, `copy` given a's record as it
    // was before b changed (once, or once per mix number).
    void SyncInputs(UBYTE a, UBYTE b, const std::function<void(const sInputAttributes& from)>& copy);
    void SyncEachBus(UBYTE a, UBYTE b, const std::function<void(const sInputAttributes& from, UBYTE bus)>& copy);
    void SyncBusSwitches(UBYTE a, UBYTE b, bool (sInputAttributes::*field)[NUMBER_OF_MIXES],
                         void (cInputMixer::*set)(UBYTE, UBYTE, bool), void (cMixer::*inform)(UBYTE, UBYTE, bool));
    void SyncBusGains(UBYTE a, UBYTE b, sGainXFade (sInputAttributes::*field)[NUMBER_OF_MIXES],
                      void (cInputMixer::*set)(UBYTE, UBYTE, SWORD), void (cMixer::*inform)(UBYTE, UBYTE, SWORD));
    // The stored value of a per-input or per-bus parameter in its message form; false for
    // methods that have none (set-all switches, automatic-mic-mixer membership).
    bool GetCurrentValue(UWORD method, cVQNetMessage& message) const;
    // Announces a parameter's stored value to every subscriber.
    void AnnounceCurrentValue(UWORD method);
    void AnnounceByte(UWORD method, UBYTE value);
    void AnnounceWord(UWORD method, UWORD value);

    cInputMixerDriver* mInputMixerDriver;
    const sIPStereoConfigurationData& mInputConfiguration;
    cChannelGangingBase* mGanging;
    cInputMixerMIDIReporter* mMIDIManager;
    std::unique_ptr<cInputToMatrixProxy> mProxy;
    cVQNetMessage mAnnounceMessage;
    cVQNetMessage mUpdateMessage;
};
