#pragma once
// "Metering Repeater": turns the eight metering blocks of "Metering Sources" (its
// parameters 4096 to 4104, each passed on unchanged to its own subscribers) into one
// parameter per meter point (cMeteringUtility), smoothed one step per frame with the
// attack, release and peak hold kept in the memory image; adds peak indicators, the two
// selected channels' meters, a silent meter (6718/6719) and the packed RTA (6494-6497).
// Its parameter map is the contract with every screen, strip and controller.
//
// Busy rule: block 4096 opens a frame and latches "busy" when more than 15000 messages
// are queued; while busy (or above 25000 at that moment) a block is passed on but not
// repeated, so a loaded system drops whole frames instead of queueing them.
//
// Every incoming message is length-checked first; a short one is dropped whole (not
// passed on) and logged once per kind until a good one of that kind arrives.
//
// Thread rules: message thread only (it is built under the poll lock).
#include "MeteringBlocks.h"
#include "cNetObject.h"
#include "ChannelStripTypes.h"
#include "sMeterRecord.h"

#include <array>
#include <set>

class cNonVolatileStorageManager;

class cMeteringRepeater : public cNetObject
{
public:
    static const UWORD NUMBER_OF_PARAMETERS = 3001;
    static const UWORD START_SENTINEL = 23092;
    static const UWORD END_SENTINEL = 10896;
    static const UBYTE STATUS_VERSION = 1;
    static const UWORD STATUS_LENGTH = 7;
    static const ULONG BUSY_QUEUE_LENGTH = 15000;
    static const ULONG OVERLOAD_QUEUE_LENGTH = 25000;

    // Incoming blocks and their lengths.
    static const UWORD P_INPUT_1 = 4096;
    static const UWORD P_INPUT_2 = 4097;
    static const UWORD P_MIX = 4098;
    static const UWORD P_UNUSED_BLOCK = 4099;
    static const UWORD P_DYNAMICS_1 = 4100;
    static const UWORD P_DYNAMICS_2 = 4101;
    static const UWORD P_MONITOR_RTA = 4102;
    static const UWORD P_FX_CHANNELS = 4103;
    static const UWORD P_FX_UNITS = 4104;

    // Outgoing parameters beyond the meter points.
    static const UWORD P_RTA_1_COMBINED = 6494;
    static const UWORD P_RTA_1_LOUDEST = 6495;
    static const UWORD P_RTA_2_COMBINED = 6496;
    static const UWORD P_RTA_2_LOUDEST = 6497;
    static const UWORD RTA_COMBINED_LENGTH = 63;
    static const UWORD P_SELECTED_GATE_GR = 6498;
    static const UWORD P_SELECTED_GATE_SC = 6500;
    static const UWORD P_SELECTED_COMP_GR = 6502;
    static const UWORD P_SELECTED_COMP_SC = 6504;
    static const UWORD P_SELECTED_POST_COMP = 6506;   // left; right + 2
    static const UWORD P_SELECTED_POST_PEQ = 6510;
    static const UWORD P_SELECTED_POST_GEQ = 6514;
    static const UWORD P_SELECTED_POST_DIGITAL_ATTEN = 6518;
    static const UWORD P_SELECTED_POST_DELAY = 6522;
    static const UWORD P_SELECT_CHANNEL_1 = 6526;
    static const UWORD P_SELECT_CHANNEL_2 = 6527;
    static const UWORD SELECTION_LENGTH = 3;
    static const UWORD P_INPUT_PEAK = 6528;
    static const UWORD P_MIX_PEAK = 6624;
    static const UWORD P_SELECTED_PEAK_DIGITAL_ATTEN = 6680;
    static const UWORD P_SELECTED_PEAK_PEQ = 6681;
    static const UWORD P_SELECTED_PEAK_COMP = 6682;
    static const UWORD P_MIX_0_POST_FADER_PEAK = 6683;
    static const UWORD P_MIX_1_POST_FADER_PEAK = 6684;
    static const UWORD P_MIX_0_POST_FADER_PEAK_2 = 6685;
    static const UWORD P_FX_SEND_PEAK = 6686;
    static const UWORD P_FX_RETURN_PEAK = 6702;
    static const UWORD P_SILENT_METER = 6718;
    static const UWORD P_SILENT_INDICATOR = 6719;
    static const UWORD P_ATTACK = 6720;
    static const UWORD P_RELEASE = 6721;
    static const UWORD P_PEAK_HOLD = 6722;
    static const UWORD P_PEAK_RESET = 6723;
    static const UWORD P_IGNORED_BYTE = 6724;
    static const UWORD BALLISTICS_LENGTH = 2;
    static const UWORD P_SELECTED_THRESHOLD_METER = 7093;
    static const UWORD P_SELECTED_COMP_OUTPUT = 7095;

    static const int INPUTS = 96;
    static const int MIXES = 56;
    static const int FX_CHANNELS = 16;
    static const int DYNAMICS_UNITS = 32;
    static const int MONITOR_SLOTS = 8;
    static const int RTA_BANDS = 31;
    static const int RTA_CHANNELS = 4;
    static const int FX_UNIT_WORDS = 256;
    static const int NUMBER_OF_SELECTORS = 2;

    // One channel selector's choice, as the surface's selector sent it.
    struct sSelectedChannelStrip
    {
        UBYTE mSelectorIndex = 0;
        bool mIsMix = false;
        bool mIsInput = false;
        bool mIsFXReturn = false;
        UBYTE mChannelNumber = 0;
        bool mIsStereo = false;
        bool mNewThresholdMeter = true;
        bool mNewOutputMeter = true;
        eChannelStripType mStripType = UNUSED_CHANNEL;
    };

    // `store` null: the ballistics live on the heap with their defaults.
    cMeteringRepeater(const char* name, cNonVolatileStorageManager* store, UWORD parameters);
    ~cMeteringRepeater() override;

    void EntrypointMessage(cVQNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    // Queues the links: the two channel selectors' selections (only once those objects are
    // built in this process) and the nine blocks of `source` (4097-4105 to 4096-4104).
    void CreateAssignments(const char* source, UBYTE remove, bool datagram);
    void LoadDefaults();
    void MeterDisplayPeakReset();
    void InformOtherObjectsOfMeteringBallisctics();

    const sMeterBallistics& GetBallistics() const { return mBallistics; }
    const sSelectedChannelStrip& GetSelection(int index) const { return mSelections[index % NUMBER_OF_SELECTORS]; }
    const sMeterRecord& GetInputRecord(eMeterType type, int channel) const { return mInput[type - 1][channel]; }
    bool IsBusy() const { return mBusy; }

protected:
    virtual void ByteHook(UBYTE) {}
    virtual void RepeatMeteringInputMetering1(const cVQNetMessage& block);
    virtual void RepeatMeteringInputMetering2(const cVQNetMessage& block);
    virtual void RepeatMeteringMixMetering(const cVQNetMessage& block);
    virtual void ChannelSelectSwitchPressed(sSelectedChannelStrip&, cVQNetMessage&) {}

    // True when this frame's blocks are not to be repeated.
    bool SkipRepeat() const;
    void SendPair(UWORD parameter, SWORD level, SWORD peak);
    void SendPair(UWORD parameter, const sMeterRecord& record) { SendPair(parameter, record.mLevel, record.mPeak); }
    void SendRaw(UWORD parameter, SWORD value, UBYTE reset);
    void SendByte(UWORD parameter, UBYTE value);

    std::array<sSelectedChannelStrip, NUMBER_OF_SELECTORS> mSelections;

private:
    void SetStatus(const cVQNetMessage& message);
    void GetStatus(const cVQNetMessage& message);
    // False (logged once per kind) when the message is shorter than `length`.
    bool CheckLength(const cVQNetMessage& message, UWORD length);
    void HandleBlock(cVQNetMessage& message);
    void RepeatDynamics1(const cVQNetMessage& block);
    void RepeatDynamics2(const cVQNetMessage& block);
    void RepeatMonitorAndRTA(const cVQNetMessage& block);
    void RepeatRTA(const cVQNetMessage& block, int offset, int firstChannel, UWORD firstParameter, UWORD combined,
                   UWORD loudest);
    void RepeatFXChannels(const cVQNetMessage& block);
    void RepeatFXUnitOutputs(const cVQNetMessage& block);
    void UpdateInputPeakIndicators();
    void UpdateMixPeakIndicators();
    void UpdateFXPeakIndicators();
    void SendSilentMeter();
    void SendSelectedChannelMeters(const sSelectedChannelStrip& selection);
    // Sends the left pair and, for a stereo selection, the right one; true when a sent
    // peak is lit.
    bool SendSelectedPair(const sSelectedChannelStrip& selection, const sMeterRecord* records, UWORD left,
                          UWORD right);
    void SendSelectedCombined(const sSelectedChannelStrip& selection, const sMeterRecord* records, UWORD parameter);
    void SetIndicator(bool& indicator, bool lit, UWORD parameter);
    // The peak indicator a parameter stands for; null for any other parameter.
    const bool* FindIndicator(UWORD parameter) const;
    // 6720 to 6722 as they are sent: attack and release as gain words, the hold frames.
    UWORD BallisticsWord(UWORD parameter) const;

    SWORD* mAttack;
    SWORD* mRelease;
    UWORD* mPeakHold;
    sMeterBallistics mBallistics;
    sMeterBallistics mHeapBallistics;
    bool mBusy;
    std::array<std::array<sMeterRecord, INPUTS>, 7> mInput;      // types 1 to 7
    std::array<std::array<sMeterRecord, MIXES>, 8> mMix;         // types 10 to 17
    std::array<std::array<sMeterRecord, DYNAMICS_UNITS>, 18> mDynamics; // types 50 to 67
    std::array<std::array<sMeterRecord, MONITOR_SLOTS>, 8> mMonitor;
    std::array<std::array<sMeterRecord, RTA_BANDS>, RTA_CHANNELS> mRTA;
    std::array<std::array<sMeterRecord, FX_CHANNELS>, 7> mFX;     // types 24 to 30
    std::array<SWORD, FX_UNIT_WORDS> mFXUnitWords;
    std::array<bool, INPUTS> mInputPeak;
    std::array<bool, MIXES> mMixPeak;
    std::array<bool, FX_CHANNELS> mFXSendPeak;
    std::array<bool, FX_CHANNELS> mFXReturnPeak;
    std::array<UBYTE, 2> mPostFaderMixes;
    cVQNetMessage mPoint;
    cVQNetMessage mRTAMessages[2];
    std::set<UWORD> mShortReported;
};
