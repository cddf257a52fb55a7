#pragma once
// The rack's one automatic mic mixer ("AutoMicMixer"): up to 64 of the 96 inputs grouped
// into one, two or four automatic mixers (AMMs) over a 64-slot channel table. Each input
// that takes part gets an AMM gain computed from the processor's level readings (NOM or
// gain-sharing mode, cAutoMicMixerPass); the mixer writes those gains, the gain in front of
// each input's level detection and a side-chain filter to the input processor.
//
// Settings live in a sentinel-guarded block of the memory image (read through the live
// record); a kept block whose AMM count, channel table or chair sensitivity could not have
// been written by the mixer is refused whole and the defaults are written. Status block
// (methods 10, 11, 14, 15 and parameter 4980): STATUS_LENGTH bytes, big-endian.
//
// Its own links: from "Input Mixer" (main mute, muted by DCA, total main gain of every
// input), and between its PAFL source point and the PAFL send source selects.
//
// Thread rules: the message handlers, ActionTick and UpdateNewObject run on the message
// thread (built and deleted under the registry's poll lock). USBSetup and USBReturn are the
// processing side (cUSBManager's cycle); they touch only the processing record, the pass
// and the exchange's buffers (cAutoMicMixerExchange has the lock order). The frequency
// words, the PAFL source point, the mute sources and the object's flags are the message
// thread's alone.
#include "cAudioObject.h"
#include "cAutoMicMixerExchange.h"
#include "cAutoMicMixerPass.h"
#include "cUSBDriverBase.h"

#include <memory>

class cFPGAInputProc;
class cNonVolatileStorageManager;
class cUSBManager;
struct sIPStereoConfigurationData;

class cAutoMicMixer : public cAudioObject, public cUSBDriverBase
{
public:
    using sCrossThreadMembers = sAMMCrossThreadMembers;

    static constexpr const char* OBJECT_NAME = "AutoMicMixer";
    static constexpr const char* INPUT_MIXER_NAME = "Input Mixer";
    static constexpr const char* PAFL_SELECT_FORMAT = "Send Source Select, %s %02d %s";
    static constexpr UWORD NUMBER_OF_PARAMETERS = 886;
    static constexpr int INPUTS = nAutoMicMixer::NUMBER_OF_INPUTS;
    static constexpr int SLOTS = nAutoMicMixer::NUMBER_OF_SLOTS;
    static constexpr int AMMS = nAutoMicMixer::MAX_AMMS;

    static constexpr UWORD SENTINEL_BEGINNING = 19042;
    static constexpr UWORD SENTINEL_END = 11151;
    static constexpr UBYTE AMM_VERSION = 1;
    static constexpr UWORD STATUS_LENGTH = 545;
    static constexpr UBYTE NUMBER_OF_COEFFS_PER_BIQUAD = 5;
    static constexpr UBYTE NUMBER_OF_AMM_BIQUADS = 2;
    static constexpr UBYTE AMM_NUMBER_OF_COEFFS = 10;
    static constexpr UWORD HYSTERESIS = 1024;
    static constexpr UBYTE CHAIR_HOLD_TIME = cAutoMicMixerPass::CHAIR_HOLD_TIME;
    static constexpr UWORD INPUT_GAIN_ADDRESS_OFFSET = 117;
    static constexpr UWORD OUTPUT_GAIN_ADDRESS_OFFSET = 0;
    static constexpr UWORD ATTACK_ADDRESS = 55;
    static constexpr UWORD RELEASE_ADDRESS = 56;
    static constexpr UWORD SC_HPF_BASE_ADDRESS = 45;
    static constexpr UWORD SC_LPF_BASE_ADDRESS = 50;
    static constexpr UWORD INPUT_AMM_1_BASE_ADDRESS = 0xE480;
    static constexpr UWORD INPUT_AMM_2_BASE_ADDRESS = 0xE500;
    static constexpr UBYTE INPUT_AMM_METER_NUMBER = 9;
    static constexpr UBYTE INPUT_AMM_METER2_NUMBER = 10;
    static constexpr UWORD FDSP_METERS_BASE_ADDRESS = 0xE000;
    static constexpr UWORD FDSP_TOGGLE_METER_BANK_ADDRESS = 0xE300;
    static constexpr ULONG UNITY_GAIN_WORD = 0x10000000;
    // Chair sensitivity 1 to 10, in 1/256 dB.
    static constexpr SWORD ChairThresholdLookUp[nAutoMicMixer::NUMBER_OF_CHAIR_THRESHOLDS] = {
        -5120, -6400, -7680, -8704, -10240, -11520, -12800, -15360, -16384, -18432};

    // Defaults of a fresh block.
    static constexpr UWORD DEFAULT_HPF_WORD = 10699;  // 20 Hz
    static constexpr UWORD DEFAULT_LPF_WORD = 56622;  // 20 kHz
    static constexpr SWORD DEFAULT_GATE_DEPTH = -10240;
    static constexpr SWORD DEFAULT_HOLD_TIME = 150;
    static constexpr SWORD DEFAULT_CHAIR_OVERRIDE_GAIN = -2560;
    static constexpr SWORD DEFAULT_CHAIR_THRESHOLD = 5;
    static constexpr UBYTE DEFAULT_NUMBER_OF_AMMS = 2;

    // Parameter methods (i input 0 to 95, a AMM 0 to 3).
    static constexpr UWORD P_AMM_GAINS = 4096;
    static constexpr UWORD P_INPUT_ACTIVE = 4097;        // + i
    static constexpr UWORD P_NUMBER_OF_AMMS = 4193;
    static constexpr UWORD P_CHANNEL_TABLE = 4194;
    static constexpr UWORD P_OFF_ATTENUATION = 4195;
    static constexpr UWORD P_HOLD_TIME = 4196;
    static constexpr UWORD P_NOM_ATTENUATION = 4197;
    static constexpr UWORD P_PRIORITY = 4198;            // + i
    static constexpr UWORD P_NOM_MODE = 4294;
    static constexpr UWORD P_SC_HPF = 4295;
    static constexpr UWORD P_SC_LPF = 4296;
    static constexpr UWORD P_SOLO = 4297;                // + i
    static constexpr UWORD P_CHAIR = 4393;               // + i
    static constexpr UWORD P_CHAIR_DUCK_LEVEL = 4489;
    static constexpr UWORD P_BEST_MIC_ON = 4490;         // + a
    static constexpr UWORD P_NONE = 4494;                // + i
    static constexpr UWORD P_CHAIR_SENSITIVITY = 4590;
    static constexpr UWORD P_GLOBAL_BYPASS = 4591;       // + a
    static constexpr UWORD P_FOLLOW_FADER = 4595;
    static constexpr UWORD P_MUTE_STATE = 4596;          // + i
    static constexpr UWORD P_FADER_GAIN = 4692;          // + i
    static constexpr UWORD P_MUTE_SOURCE_B = 4788;       // + i
    static constexpr UWORD P_MUTE_SOURCE_A = 4884;       // + i
    static constexpr UWORD P_STATUS_BLOCK = 4980;
    static constexpr UWORD P_PAFL_SOURCE_POINT = 4981;

    // Input mixer parameters the static links read (+ input).
    static constexpr UWORD INPUT_MIXER_MUTE = 9760;
    static constexpr UWORD INPUT_MIXER_TOTAL_GAIN = 40456;
    static constexpr UWORD INPUT_MIXER_MUTED_BY_DCA = 40000;
    // The PAFL send source select's AMM source point.
    static constexpr UWORD SELECT_AMM_PAFL_SOURCE = 4097;

    static constexpr UBYTE USB_PRIORITY = 16;
    static constexpr UBYTE USB_KICK_INTERVAL = 1;

    // `inputConfiguration` is read whenever needed and must outlive the mixer; `inputProc`
    // null: nothing is written; `manager` null: no processing side.
    cAutoMicMixer(cNonVolatileStorageManager& store, const sIPStereoConfigurationData& inputConfiguration,
                  cFPGAInputProc* inputProc, cUSBManager* manager);
    ~cAutoMicMixer() override;

    void EntrypointMessage(cVQNetMessage& message) override;
    void ActionTick() override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    // Processing side.
    bool USBSetup() override;
    void USBReturn() override;
    // The pass on two meter blocks of cAutoMicMixerPass::AMM_METER_BUFFER_SIZE bytes, then
    // the gain writes (USBReturn reads the blocks from the device).
    void ProcessMeterBlocksOnUSB(const UBYTE* block1, const UBYTE* block2);
    // The pass on converted levels (see cAutoMicMixerPass::RunOnLevels), then the writes.
    void ProcessLevelsOnUSB(const SWORD* openLevels, const SWORD* signalLevels);
    void SendGainControlMessageToFPGAOnUSB();

    // The rack core's calls.
    void NewInputStereoConfiguration();
    void NewMixConfiguration();

    // The 96 x 3 links from the input mixer.
    static void CreateStaticAssignments();
    // The links with the PAFL send source selects that this process builds.
    static void CreatePAFLAssignments();

    const sCrossThreadMembers& GetLiveRecord() const { return mExchange.Live(); }
    cAutoMicMixerExchange& GetExchange() { return mExchange; }
    const cAutoMicMixerPass& GetPass() const { return mPass; }
    UWORD GetSideChainHPFWord() const { return *mHPFWord; }
    UWORD GetSideChainLPFWord() const { return *mLPFWord; }
    UBYTE GetPAFLSourcePoint() const { return *mPAFLSourcePoint; }
    static UWORD ChannelBaseAddress(UBYTE input);

protected:
    void ApplyStatus(const cVQNetMessage& message) override;
    UWORD GetStatusLength() const override { return STATUS_LENGTH; }
    void FillStatus(cVQNetMessage& message) const override;
    // Method 12 is not the mixer's: it goes to the generic handling.
    void LoadDefaults() override {}
    bool HandleParameter(cVQNetMessage& message) override;

private:
    struct sImageFallback;

    // Construction.
    void AllocateImage(cNonVolatileStorageManager& store);
    bool IsKeptBlockUsable() const;
    void Reset();

    // Status block.
    void SetStatus(const cVQNetMessage& message, bool fromParameter);
    bool IsStatusBlockAcceptable(const cVQNetMessage& message) const;
    void InformAllParameters();

    // Simple settings and the smaller handlers.
    void HandleSimpleSetting(cVQNetMessage& message);
    void HandleChairSensitivity(cVQNetMessage& message);
    void HandleSideChainFilter(cVQNetMessage& message);
    void HandleFollowFader(cVQNetMessage& message);
    void HandleFaderGain(cVQNetMessage& message, UBYTE input);
    void HandleMute(cVQNetMessage& message, UBYTE input, bool sourceA);
    void HandleBestMicOn(cVQNetMessage& message, UBYTE amm);
    void HandleGlobalBypass(cVQNetMessage& message, UBYTE amm);
    void SetAMMInputPAFLSource(cVQNetMessage& message);
    void UpdateAndCalculateSCCoeffsOnSyscall();

    // Input assignment (cAutoMicMixerAssignment.cpp).
    void SetActiveIPsOnSyscall(cVQNetMessage& message, UBYTE input);
    void SetNumberOfAMMsOnSyscall(cVQNetMessage& message);
    void SetAMMChannelsOnSyscall(cVQNetMessage& message);
    void SetChannelSoloFromMessage(cVQNetMessage& message, UBYTE input);
    void SetChairChannelFromMessage(cVQNetMessage& message, UBYTE input);
    bool AssignInputToAMMOnSyscall(UBYTE input, eAMMNumber amm, UBYTE position, sCrossThreadMembers& record);
    bool UnassignInputFromAMMOnSyscall(UBYTE input, sCrossThreadMembers& record);
    void UpdateActiveInputStateOnSyscall(bool active, UBYTE input, sCrossThreadMembers& record);
    bool SetChannelSoloOnSyscall(bool on, UBYTE input, sCrossThreadMembers& record);
    bool SetChairChannelOnSyscall(bool on, UBYTE input, sCrossThreadMembers& record);
    static bool ChannelIsSoloedOnSyscall(UBYTE input, const sCrossThreadMembers& record);
    void ValidateInputStereoStatusOnSyscall(sCrossThreadMembers& record);
    void ResetIntermediatesOnSyscall(sCrossThreadMembers& record);
    void ResetActiveInputStateOnSyscall(sCrossThreadMembers& record);
    // Construction step: counts, initial AMM gains and write requests of every input.
    static void InitialiseSendGains(sCrossThreadMembers& record);
    void SendAMMChannelsMessageOnSyscall();
    bool IsPairStereo(UBYTE input) const;

    // Processor writes.
    void CalculateAMMInputGainFromLocal(UBYTE input, const sCrossThreadMembers& record);
    void CalculateAllAMMInputGains(const sCrossThreadMembers& record);
    void WriteAMMInputGainFromLocal(SWORD gain, UBYTE input);
    void WriteCoefficient(UWORD address, ULONG word);

    // Informs.
    void InformBool(UWORD method, bool value) { AnnounceByte(method, value ? 1 : 0); }
    void InformGain(UWORD method, SWORD gain);
    void InformOutputGains(const SWORD* gains);
    void FillOutputGains(cVQNetMessage& message, const SWORD* gains);

    const sIPStereoConfigurationData& mInputConfiguration;
    cFPGAInputProc* mInputProc;
    cAutoMicMixerExchange mExchange;
    cAutoMicMixerPass mPass;
    std::unique_ptr<sImageFallback> mFallback;
    UWORD* mStartSentinel;
    UWORD* mHPFWord;
    UWORD* mLPFWord;
    UBYTE* mPAFLSourcePoint;
    UWORD* mEndSentinel;
    UBYTE mMuteSourceA[INPUTS];
    UBYTE mMuteSourceB[INPUTS];
    UWORD mChannelBaseAddress[INPUTS];
    UBYTE mMeterBlock1[cAutoMicMixerPass::AMM_METER_BUFFER_SIZE];
    UBYTE mMeterBlock2[cAutoMicMixerPass::AMM_METER_BUFFER_SIZE];
    SWORD mOutputScratch[INPUTS];
    SWORD mPublishScratch[INPUTS];
};
