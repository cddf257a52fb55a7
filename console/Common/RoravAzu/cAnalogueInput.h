#pragma once
// One analogue input socket of the rack or of a device behind it: preamp gain, pad and
// phantom power, kept in the memory image, applied through the socket's driver and told
// to every subscriber. A pad or phantom-power change mutes the socket, switches five ticks
// later and unmutes twenty ticks after the switch, so the switch is never heard. Whole-dB
// gain changes are also reported as a tracking delta (4101), which a channel's digital
// attenuator uses to compensate the preamp in the digital domain.
//
// Parameters: 4097 gain with tracking, 4098 gain without, 4099 phantom power, 4100 pad
// (UWORD gains in the parameter form); 4101 tracking delta (SWORD, informed only).
// Status block, 5 bytes: version 1, gain (signed, 1/256 dB), pad, phantom power.
//
// Thread rules: a net object; message thread only (or a thread holding the poll lock). It
// calls its driver on that thread.
#include "cRackSocketObject.h"

class cInputDriverBase;
class cNonVolatileStorageManager;

class cAnalogueInput : public cRackSocketObject
{
public:
    enum eParameters : UWORD
    {
        P_GAIN = 4097,
        P_GAIN_NO_TRACKING = 4098,
        P_PHANTOM_POWER = 4099,
        P_PAD = 4100,
        P_GAIN_TRACKING_DELTA = 4101,
    };
    static constexpr UWORD NUMBER_OF_PARAMETERS = 6;
    static constexpr UWORD STATUS_LENGTH = 5;
    static constexpr UWORD M_SET_STATUS_WITH_TRACKING = 256;
    static constexpr SWORD DEFAULT_GAIN = 6912; // 27 dB
    static constexpr SWORD RELATIVE_GAIN_MINIMUM = 1280;
    static constexpr SWORD RELATIVE_GAIN_MAXIMUM = 15360;
    static constexpr UWORD START_SENTINEL = 4900;
    static constexpr UWORD END_SENTINEL = 10280;
    static constexpr UBYTE MUTE_TICKS = 5;
    static constexpr UBYTE SETTLE_TICKS = 20;

    cAnalogueInput(cNonVolatileStorageManager& store, cInputDriverBase* driver, UWORD index, const char* name);
    ~cAnalogueInput() override;

    void EntrypointMessage(cVQNetMessage& message) override;
    void ActionTick() override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    // MIDI control: store, drive and inform, but leave the tracked gain and the changed
    // flag alone.
    void SetGain(SWORD gain);
    void SetPad(bool on);
    void SetPhPwr(bool on);
    // True keeps the settings aside; false writes them back and informs them (and does
    // nothing when nothing was kept aside). The driver is not called.
    void SetOffline(bool offline);

    SWORD GetGain() const { return mBlock->mGain; }
    bool GetPad() const { return mBlock->mPad != 0; }
    bool GetPhantomPower() const { return mBlock->mPhantomPower != 0; }
    UWORD GetIndex() const { return mIndex; }
    UWORD GetTrackedGain() const { return mTrackedGain; }

    static SWORD AddRelativeGain(SWORD from, SWORD to, int current);

private:
    struct sStoreBlock
    {
        UWORD mStartSentinel;
        SWORD mGain;
        UBYTE mPad;
        UBYTE mPhantomPower;
        UWORD mEndSentinel;
    };
    enum eSwitchState : UBYTE
    {
        SS_IDLE = 0,
        SS_MUTING = 1,
        SS_SWITCHING = 2,
        SS_SETTLING = 3,
    };

    void SetGainFromMessage(cVQNetMessage& message, bool tracking);
    void SetSwitchFromMessage(cVQNetMessage& message, bool pad);
    void ResetStatus() override;
    void GetStatus(const cVQNetMessage& request) override;
    void ApplyStatus(const cVQNetMessage& message) override;
    // Applies the block at offset: stores, drives and informs what differs. Returns the
    // offset behind the block, or 0 when it was refused (short or another version).
    int SetStatus(const cVQNetMessage& message, int offset);
    void UpdateRelativeStatus(const cVQNetMessage& request);
    void FillStatus(UBYTE bytes[STATUS_LENGTH], SWORD gain) const;
    void InformGain();
    void DoGainTrackingDelta();
    void SetTrackedGainWithoutDelta() { mTrackedGain = WholeDecibels(mBlock->mGain); }
    void StartSwitchSequence();
    static UWORD WholeDecibels(SWORD gain) { return static_cast<UWORD>(static_cast<UWORD>(gain) & 0xFF00); }

    cInputDriverBase* mDriver;
    UWORD mIndex;
    sStoreBlock* mBlock;
    sStoreBlock mSpareBlock;
    UWORD mTrackedGain;
    eSwitchState mSwitchState;
    UBYTE mSwitchCounter;
    SWORD mOfflineGain;
    bool mOfflinePad;
    bool mOfflinePhantomPower;
    bool mKeptAside;
};
