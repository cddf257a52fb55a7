#pragma once
// Keeps one rack filter set (the global scene safes, or one role's filters) in the memory
// image, between a start and an end sentinel, and uses it in place so every change
// survives a restart. Clients read and write it section by section, one channel at a time
// or one socket flag at a time; every change goes on to the subscribers, and for every
// channel it publishes whether everything of that channel is protected (all safe).
//
// Parameters (one byte 1 or 0 unless a section): 4096 unused; 4097 to 4103 the input, mix,
// FX, FX send, FX return, DCA and other sections; 4104 + i input i all safe; 4200 + n mix
// on bus index n; 4256 + f FX send f; 4272 + r FX return r (even r: the pair); 4304 + d DCA
// d (0 to 15) or mute group d - 16; 4328 + s local socket s; 4340 + s NPath port socket s;
// 4468 + s I/O port 1 socket s; 4596 + s I/O port 2 socket s. Status: 11 answers nine
// messages (version 1, the seven sections, the mixer configuration); 10 takes them one
// per message in that order.
//
// The current layouts are the rack identification's (gKZIdentification); without one, an
// empty mixer configuration and no stereo inputs.
//
// Thread rules: constructed on the thread that builds the engine (under the registry's
// poll lock when that is not the message thread); everything else on the message thread.
// The engine root reads the set directly on the message thread.
#include "cNetObject.h"
#include "cRoravAzuSceneSafesOrRecallFilter.h"

#include <initializer_list>
#include <memory>

class cNonVolatileStorageManager;

class cSceneSafeManager : public cNetObject
{
public:
    static constexpr const char* GLOBAL_NAME = "Scene safe manager";
    // %d from 1 to 5: the manager of role id %d - 1.
    static constexpr const char* ROLE_NAME_FORMAT = "Role Scene Safe Manager %d";
    static constexpr const char* ROLE_NAME_PREFIX = "Role Scene Safe Manager ";
    static constexpr UWORD START_SENTINEL = 5315;
    static constexpr UWORD END_SENTINEL = 7918;
    static constexpr UBYTE STATUS_VERSION = 1;

    static constexpr UWORD P_UNUSED = PARAMETER_BASE;
    static constexpr UWORD P_INPUT_SECTION = 4097;
    static constexpr UWORD P_MIX_SECTION = 4098;
    static constexpr UWORD P_FX_SECTION = 4099;
    static constexpr UWORD P_FX_SEND_SECTION = 4100;
    static constexpr UWORD P_FX_RETURN_SECTION = 4101;
    static constexpr UWORD P_DCA_SECTION = 4102;
    static constexpr UWORD P_OTHER_SECTION = 4103;
    static constexpr UWORD P_INPUT_ALL_SAFE = 4104;
    static constexpr UWORD P_MIX_ALL_SAFE = 4200;
    static constexpr UWORD P_FX_SEND_ALL_SAFE = 4256;
    static constexpr UWORD P_FX_RETURN_ALL_SAFE = 4272;
    static constexpr UWORD P_DCA_ALL_SAFE = 4304;
    static constexpr UWORD P_LOCAL_SOCKET = 4328;
    static constexpr UWORD P_NPATH_SOCKET = 4340;
    static constexpr UWORD P_IO_PORT_1_SOCKET = 4468;
    static constexpr UWORD P_IO_PORT_2_SOCKET = 4596;
    static constexpr UWORD P_END = 4724;
    static constexpr UWORD NUMBER_OF_PARAMETERS = P_END - PARAMETER_BASE;
    static constexpr int NUMBER_OF_SOCKET_FLAGS = P_END - P_LOCAL_SOCKET;
    static constexpr int NUMBER_OF_STATUS_MESSAGES = 9;

    cSceneSafeManager(const char* name, cNonVolatileStorageManager& storage);
    ~cSceneSafeManager() override;
    cSceneSafeManager(const cSceneSafeManager&) = delete;
    cSceneSafeManager& operator=(const cSceneSafeManager&) = delete;

    void EntrypointMessage(cVQNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    void GetStatus(cVQNetMessage& request);
    // One part of the nine-message sequence per call. The parts are gathered apart and the
    // set changes only when the last has arrived whole; a 1-byte message starts the
    // sequence again, a part of the wrong length drops it.
    void SetStatus(cVQNetMessage& message);

    void UpdateAllChannelSafes();
    // Fits the set to the current mixer configuration; sends nothing.
    void NewMixerConfiguration();

    const cRoravAzuSceneSafesOrRecallFilter& GetSet() const { return *mSet; }
    // The cached all-safe values; false beyond their ranges.
    bool IsInputAllSafe(UBYTE input) const;
    bool IsMixAllSafe(UBYTE mix) const;
    bool IsFXSendAllSafe(UBYTE fxSend) const;
    bool IsFXReturnAllSafe(UBYTE fxReturn) const;
    bool IsDCAAllSafe(UBYTE dca) const;
    // Where the next set-status part goes (0: the version message).
    UBYTE GetSetStatusPosition() const { return mSetStatusPosition; }

    // Whole channels: the channel and its stereo partner, then the sections named in the
    // source go to every subscriber and the all-safe values are brought up to date.
    void SetInputChannelAllSceneSafe(UBYTE input, bool protect);
    void SetMixChannelAllSafe(UBYTE mix, bool protect);
    void SetFXSendChannelAllSafe(UBYTE fxSend, bool protect);
    void SetFXReturnChannelAllSafe(UBYTE fxReturn, bool protect);
    void SetDCAChannelAllSafe(UBYTE dca, bool protect);

    // Routing of a channel, and of the other channels that address a mix; send nothing.
    void SetInputAllRoutingSceneSafe(UBYTE input, bool protect);
    void SetMixAllRoutingSafe(UBYTE mix, bool protect);
    void SetFXSendAllRoutingSafe(UBYTE fxSend, bool protect);
    void SetFXReturnAllRoutingSafe(UBYTE fxReturn, bool protect);
    void SetDCAAllRoutingSafe(UBYTE dca, bool protect);

    // Single flags of a channel and its stereo partner; they send nothing.
    void SetInputTrimSceneSafe(UBYTE input, bool protect);
    void SetInputStereoImageSceneSafe(UBYTE input, bool protect);
    void SetInputPreampModelSceneSafe(UBYTE input, bool protect);
    void SetInputHPFSceneSafe(UBYTE input, bool protect);
    void SetInputInsertSceneSafe(UBYTE input, bool protect);
    void SetInputPEQSceneSafe(UBYTE input, bool protect);
    void SetInputGateSceneSafe(UBYTE input, bool protect);
    void SetInputCompSceneSafe(UBYTE input, bool protect);
    void SetInputGainSceneSafe(UBYTE input, bool protect);
    void SetInputMuteSceneSafe(UBYTE input, bool protect);
    void SetInputImageControlsSceneSafe(UBYTE input, bool protect);
    void SetInputDelaySceneSafe(UBYTE input, bool protect);
    void SetInputDirectOutSceneSafe(UBYTE input, bool protect);
    void SetInputNameColourSceneSafe(UBYTE input, bool protect);
    void SetMixExternalInputTrimSafe(UBYTE mix, bool protect);
    void SetMixInsertSafe(UBYTE mix, bool protect);
    void SetMixPEQSafe(UBYTE mix, bool protect);
    void SetMixCompSafe(UBYTE mix, bool protect);
    void SetMixGEQSafe(UBYTE mix, bool protect);
    void SetMixGainSafe(UBYTE mix, bool protect);
    void SetMixMuteSafe(UBYTE mix, bool protect);
    void SetMixImageControlsSafe(UBYTE mix, bool protect);
    void SetMixDelaySafe(UBYTE mix, bool protect);
    void SetMixNameColourSafe(UBYTE mix, bool protect);
    void SetSendSourceSelectSafe(UBYTE mix, bool protect);
    void SetFXSendGainSafe(UBYTE fxSend, bool protect);
    void SetFXSendMuteSafe(UBYTE fxSend, bool protect);
    void SetFXSendNameAndColourSafe(UBYTE fxSend, bool protect);
    void SetFXSendSendSourceSelectSafe(UBYTE fxSend, bool protect);
    void SetFXReturnGainSafe(UBYTE fxReturn, bool protect);
    void SetFXReturnMuteSafe(UBYTE fxReturn, bool protect);
    void SetFXReturnImageControlsSafe(UBYTE fxReturn, bool protect);
    void SetFXReturnNameAndColourSafe(UBYTE fxReturn, bool protect);
    void SetDCAGainSafe(UBYTE dca, bool protect);
    void SetDCAMuteSafe(UBYTE dca, bool protect);
    void SetDCANameAndColourSafe(UBYTE dca, bool protect);

    // Socket flags; each then sends the whole other section to every subscriber.
    void SetPreampSafe(UBYTE socket, bool protect);
    void SetVorlixPreampSafe(UBYTE socket, bool protect);
    // 0 to 127 I/O port 1, 128 to 255 I/O port 2.
    void SetPortBPlusVorlixPreampSafe(UBYTE socket, bool protect);

    // Each reads its section from the message at offset 0 and sends nothing; false
    // (logged, set unchanged) when the message is not exactly the section.
    bool SetInputSceneSafes(const cVQNetMessage& message);
    bool SetMixSceneSafes(const cVQNetMessage& message);
    bool SetFXSceneSafes(const cVQNetMessage& message);
    bool SetFXSendSceneSafes(const cVQNetMessage& message);
    bool SetFXReturnSceneSafes(const cVQNetMessage& message);
    bool SetDCASceneSafes(const cVQNetMessage& message);
    // Also sends every socket flag that changed under its own parameter.
    bool SetOtherSceneSafes(const cVQNetMessage& message);

    void InformOtherObjectsOfSceneSafeChange(UWORD parameter, bool value);

private:
    static constexpr int ALL_SAFE_INPUTS = 0;
    static constexpr int ALL_SAFE_MIXES = ALL_SAFE_INPUTS + cRoravAzuSceneSafesOrRecallFilter::NUMBER_OF_INPUTS;
    static constexpr int ALL_SAFE_FX_SENDS = ALL_SAFE_MIXES + cRoravAzuSceneSafesOrRecallFilter::NUMBER_OF_MIXES;
    static constexpr int ALL_SAFE_FX_RETURNS = ALL_SAFE_FX_SENDS + cRoravAzuSceneSafesOrRecallFilter::NUMBER_OF_FX_SENDS;
    static constexpr int ALL_SAFE_DCAS = ALL_SAFE_FX_RETURNS + cRoravAzuSceneSafesOrRecallFilter::NUMBER_OF_FX_RETURNS;
    static constexpr int ALL_SAFE_ENTRIES = ALL_SAFE_DCAS + cRoravAzuSceneSafesOrRecallFilter::NUMBER_OF_DCAS;

    void TakeStorage(cNonVolatileStorageManager& storage);
    void ResetToDefaults();

    // The current layouts.
    static const sMixerConfigurationSettings& CurrentMixer();
    static sInputConfigurationSettings CurrentInputs();
    // The channel's stereo partner, or -1.
    static int InputPartner(UBYTE input);
    static int MixPartner(UBYTE mix);
    static int FXReturnPartner(UBYTE fxReturn);

    // Applies `set` to the input (and partner) record, the mix records, the FX return
    // records; out-of-range channels are logged and ignored.
    template <class tSet> void ForInput(UBYTE input, tSet set);
    template <class tSet> void ForMix(UBYTE mix, tSet set);
    template <class tSet> void ForFXReturn(UBYTE fxReturn, tSet set);
    void SetMixFlag(UBYTE mix, int flag, bool protect);

    // The socket flag of a parameter, or null.
    bool* SocketFlag(UWORD parameter);
    void StoreSocketFlag(UWORD parameter, bool protect);
    void StoreSocketFlag(UWORD base, int count, UBYTE socket, bool protect);
    // The section of the parameter (4097 to 4103) in mMessage.
    void PackSection(UWORD parameter);
    void SendSections(std::initializer_list<UWORD> parameters);
    bool ReadSection(UWORD parameter, const cVQNetMessage& message);
    void DropSetStatus(const char* why);

    UWORD* mStartSentinel;
    cRoravAzuSceneSafesOrRecallFilter* mSet;
    UWORD* mEndSentinel;
    // Serves the blocks when the image has no room at all, so the set works for this run.
    std::unique_ptr<UBYTE[]> mFallback;
    UBYTE mAllSafe[ALL_SAFE_ENTRIES];
    UBYTE mSetStatusPosition;
    // The set-status parts gathered so far; committed after the last.
    std::unique_ptr<cRoravAzuSceneSafesOrRecallFilter> mIncoming;
    cVQNetMessage mMessage;
};
