#pragma once
// "MIDI Manager": the rack engine's MIDI manager. MIDI channel messages on a block of five
// consecutive MIDI channels (base b to b + 4) become changes of the rack's mixers (mutes,
// levels, main and DCA assignments, send levels), of mic preamp gains, of the current
// scene and of the global FX tempo; system exclusive commands read and set channel names,
// colours, preamp pads, phantom power and send levels; every mixer change made another
// way is sent back out as MIDI (the Send* operations). It has no transport of its own:
// MIDI reaches it as blocks relayed by the other MIDI managers linked to it (the
// surface's, one per MIDI-over-TCP client), and what it sends leaves the same way.
//
// Channel plan: b inputs (note 0-95); b+1 mono groups (0-55) and stereo groups (64-91);
// b+2 auxes, b+3 matrices (the same split); b+4 mono FX sends 0-15, stereo FX sends 16-31,
// FX returns 32-47, mains 48-53, DCAs 54-77.
//
// Mixer changes from MIDI wait in tables of pending changes and are applied on this
// object's tick through the mixers' MIDI entry points, which send no MIDI back; a change
// made another way clears a waiting MIDI value of the same entry first. Mixers this
// engine has not built are null: their pending entries are dropped on the tick.
//
// Parameters: 4096 base channel (0 to 11, stored in the memory image), 4097 and 4098 MIDI
// blocks, 4099 the tempo measured from MIDI timing clock, 4100 the scene (linked to the
// rack scene manager once that is built).
//
// Thread rules: message thread only; the mixers call the Send* operations from their
// message handlers on the same thread, so nothing locks.
#include "ChannelStripTypes.h"
#include "cDCAMIDIReporter.h"
#include "cFXSendMixerMIDIReporter.h"
#include "cFXMixerMIDIReporter.h"
#include "cInputMixerMIDIReporter.h"
#include "cMixMixerMIDIReporter.h"
#include "cMIDIManager.h"

#include <functional>

class cAudioCoreDM;
class cDCALevelsAndMutes;
class cFXSendMixer;
class cFXMixer;
class cGlobalTapTempoInterface;
class cInputDriverBase;
class cInputMixer;
class cMixMixer;
class cNonVolatileStorageManager;
struct sMixerConfigurationSettings;

class cRoravAzuMIDIManager : public cMIDIManager,
                             public cInputMixerMIDIReporter,
                             public cMixMixerMIDIReporter,
                             public cDCAMIDIReporter,
                             public cFXSendMixerMIDIReporter,
                             public cFXMixerMIDIReporter
{
public:
    static constexpr const char* NAME = "MIDI Manager";
    static constexpr const char* SCENE_MANAGER_NAME = "RoravAzu Scene Manager";
    static const UWORD NUMBER_OF_PARAMETERS = 5;
    static const UWORD P_TEMPO = PARAMETER_BASE + 3;
    static const UWORD P_SCENE = PARAMETER_BASE + 4;
    static const UBYTE NUMBER_OF_BASE_CHANNELS = 12;
    static const UBYTE CHANNELS_IN_BLOCK = 5;
    static const UWORD SENTINEL_BEGINNING = 65218;
    static const UWORD SENTINEL_END = 8250;
    static const UBYTE MAX_NUMBER_BANK_SELECTS = 4;
    static const UWORD MAX_SCENES_PER_BANK = 128;
    static const UWORD NUMBER_OF_SCENES = 500;
    static const UBYTE CLOCKS_PER_BEAT = 24;
    static const UBYTE NUMBER_OF_INPUTS = 96;
    static const UBYTE NUMBER_OF_MIXES = 56;
    static const UBYTE NUMBER_OF_DCA_SLOTS = 24;
    static const UBYTE NUMBER_OF_DCAS = 16;
    static const UBYTE NUMBER_OF_FX = 16;
    static const UBYTE NUMBER_OF_RACK_SOCKETS = 12;
    static const UBYTE FIRST_EXPANDER_SOCKET = 64;
    // NRPN parameters.
    static const UBYTE NRPN_LEVEL = 0x17;
    static const UBYTE NRPN_MAIN_ASSIGN = 0x18;
    static const UBYTE NRPN_MIC_PRE = 0x19;
    static const UBYTE NRPN_DCA_ASSIGN = 0x40;

    // Registers with the input mixer; links to the scene manager only once it is built.
    // `inputMixer` and `audioCore` may be null (nothing is applied to them).
    cRoravAzuMIDIManager(const char* name, cInputMixer* inputMixer, cAudioCoreDM* audioCore,
                         cNonVolatileStorageManager& store);
    ~cRoravAzuMIDIManager() override;

    void EntrypointMessage(cVQNetMessage& message) override;
    void ActionTick() override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    void SetAsMainMIDIManager();
    void CreateAssignments(const char* sceneManagerName);
    // The rack's own input driver (sockets 0-11) and the expander port's (64-127); null
    // while not built.
    void SetInputDrivers(cInputDriverBase* local, cInputDriverBase* expander);
    void SetGlobalTapTempo(cGlobalTapTempoInterface* tapTempo) { mTapTempo = tapTempo; }
    // Milliseconds from a steady clock; tests give their own.
    void SetClock(std::function<qint64()> clock) { mClock = std::move(clock); }
    UWORD GetMIDIClockBPM() const { return mMIDIClockBPM; }

    // Channel plan.
    sChannelStripKey GetChannelStripKey(UBYTE midiChannel, UBYTE number) const;
    bool ChannelIsValid(const sChannelStripKey& key) const;
    sChannelStripKey GetPairedMainChannel(const sChannelStripKey& key) const;
    UBYTE GetMIDIChannelForChannelType(eChannelStripType type) const;
    static UBYTE GetNoteNumberForChannel(const sChannelStripKey& key);
    static bool IsGroup(eChannelStripType type) { return type == MONO_GROUP_CHANNEL || type == STEREO_GROUP_CHANNEL; }
    static bool IsAux(eChannelStripType type) { return type == MONO_AUX_CHANNEL || type == STEREO_AUX_CHANNEL; }
    static bool IsMatrix(eChannelStripType type)
    {
        return type == MONO_MATRIX_CHANNEL || type == STEREO_MATRIX_CHANNEL;
    }
    static bool IsFXSend(eChannelStripType type)
    {
        return type == MONO_FX_SEND_CHANNEL || type == STEREO_FX_SEND_CHANNEL;
    }
    static UWORD LevelToGain(UBYTE level);
    static UBYTE GainToLevel(UWORD gain);

    // Mixer changes made another way, sent out as MIDI.
    void SendInputMute(UBYTE input, bool mute) override;
    void SendInputMainGain(UBYTE input, UWORD gain) override;
    void SendInputMainOn(UBYTE input, bool on) override;
    void SendInputDCAGroupAssign(UBYTE input, UBYTE dca, bool on) override;
    void SendInputSendGain(UBYTE input, UBYTE mix, UWORD gain) override;
    void SendMixMute(UBYTE mix, bool mute) override;
    void SendMixMainGain(UBYTE mix, UWORD gain) override;
    void SendMixMainOn(UBYTE mix, bool on) override;
    void SendMixDCAGroupAssign(UBYTE mix, UBYTE dca, bool on) override;
    void SendMixSendGain(UBYTE mix, UBYTE destination, UWORD gain) override;
    void SendDCAMute(UBYTE dca, bool mute) override;
    void SendDCAGain(UBYTE dca, UWORD gain) override;
    void SendFXSendMute(UBYTE send, bool mute) override;
    void SendFXSendGain(UBYTE send, UWORD gain) override;
    void SendFXSendDCAGroupAssign(UBYTE send, UBYTE dca, bool on) override;
    void SendFXReturnMute(UBYTE fxReturn, bool mute) override;
    void SendFXReturnGain(UBYTE fxReturn, UWORD gain) override;
    void SendFXReturnMainOn(UBYTE fxReturn, bool on) override;
    void SendFXReturnDCAGroupAssign(UBYTE fxReturn, UBYTE dca, bool on) override;
    void SendFXReturnSendGain(UBYTE fxReturn, UBYTE mix, UWORD gain) override;
    // System exclusive command 13 out.
    void SendSendLevel(const sChannelStripKey& source, const sChannelStripKey& destination, UWORD gain);

protected:
    bool ProcessNoteOn(UBYTE channel, UBYTE note, UBYTE velocity) override;
    bool ProcessControlChange(UBYTE channel, UBYTE controller, UBYTE value, bool fromOffNode) override;
    bool ProcessProgramChange(UBYTE program) override;
    bool ProcessPitchChange(UBYTE channel, UBYTE lsb, UBYTE msb) override;
    bool SystemRealtime(UBYTE status) override;
    bool ProcessSysex() override;
    bool MIDIChannelIsValid(UBYTE status) override;

private:
    template <size_t N>
    struct sPending
    {
        UBYTE mValue[N];
        bool mChanged[N];
    };
    struct sPendingTables;

    // Control change operations; each returns consumed.
    bool NewParameterValueMSB(UBYTE value, UBYTE parameter, UBYTE midiChannel, UBYTE number);
    bool NewParameterValueLSB(UBYTE parameter, UBYTE midiChannel, UBYTE number);
    bool MainGainMSB(UBYTE value, UBYTE midiChannel, UBYTE number);
    bool MainAssignMSB(UBYTE value, UBYTE midiChannel, UBYTE number);
    bool DCAAssignMSB(UBYTE value, UBYTE midiChannel, UBYTE number);
    void ForwardMicPreMessage(UBYTE midiChannel, UBYTE number, UBYTE value);
    void MidiTimingClock();
    void UpdateSettingsFromMIDI();
    void ApplyInputs();
    void ApplyMixes();
    void ApplyDCAs();
    void ApplyFXSends();
    void ApplyFXReturns();
    void CurrentSceneNumber(const cVQNetMessage& message);
    void SetMIDIChannelNumber(const cVQNetMessage& message);
    void StoreBaseChannel(UBYTE channel);
    void InformTempo();
    // Mix entries of a key that exists (groups, auxes, matrices, FX sends, mains); false
    // for one that does not.
    bool IsExistingMix(const sChannelStripKey& key) const;
    UBYTE MixNumber(const sChannelStripKey& key) const;
    template <size_t N>
    void SetPending(sPending<N>& table, size_t index, UBYTE value);
    // Mix table entries for a mix and, for a paired main, its partner.
    template <size_t N>
    void SetPendingMix(sPending<N>& table, const sChannelStripKey& key, size_t stride, size_t offset, UBYTE value);
    cInputDriverBase* DriverForSocket(UBYTE socket, UWORD& index) const;
    void SendBoth(const UBYTE* bytes, UWORD length);
    void SendMute(const sChannelStripKey& key, bool mute);
    void SendNRPN(const sChannelStripKey& key, UBYTE parameter, UBYTE value);

    // System exclusive, reading mSysexBuffer from `position`.
    bool AcceptStrip(const sChannelStripKey& key) const;
    bool GetNameOfChannel(UWORD& position);
    bool SetNameOfChannel(UWORD& position);
    bool GetColourOfChannel(UWORD& position);
    bool SetColourOfChannel(UWORD& position);
    bool GetPreampSwitch(UWORD& position, bool phantom);
    bool SetPreampSwitch(UWORD& position, bool phantom);
    bool SetSendLevel(UWORD& position);
    // The data bytes of the exclusive before its end byte, from `position`.
    UWORD SysexDataAvailable(UWORD position) const;

public:
    static bool IsValidString(const char* text);

private:
    cInputMixer* mInputMixer;
    cAudioCoreDM* mAudioCoreDM;
    // The audio core's mix mixer, once this is the main MIDI manager; null without one.
    cMixMixer* mMixMixer = nullptr;
    // The audio core's DCA object, once this is the main MIDI manager; null without one.
    cDCALevelsAndMutes* mDCA = nullptr;
    // The audio core's FX send mixer, once this is the main MIDI manager; null without one.
    cFXSendMixer* mFXSendMixer = nullptr;
    // The audio core's FX return mixer, once this is the main MIDI manager; null without one.
    cFXMixer* mFXMixer = nullptr;
    const sMixerConfigurationSettings* mMixerConfiguration;
    cInputDriverBase* mLocalInputDriver;
    cInputDriverBase* mExpanderInputDriver;
    cGlobalTapTempoInterface* mTapTempo;
    std::function<qint64()> mClock;

    UWORD* mStartSentinel;
    UBYTE* mStoredChannel;
    UWORD* mEndSentinel;
    // Sentinels are read as words: both sit on even offsets of an aligned block.
    alignas(UWORD) UBYTE mFallbackBlock[6];

    UBYTE mNRPNParameter;
    UBYTE mNRPNChannelNumber;
    UBYTE mOffNodeNRPNParameter;
    UBYTE mOffNodeNRPNChannelNumber;
    UBYTE mProgramChangeBank;

    qint64 mMIDIClockTimes[CLOCKS_PER_BEAT];
    UBYTE mMIDIClockCount;
    UWORD mMIDIClockBPM;

    bool mMIDIChangesPending;
    sPendingTables* mPending;
};
