#pragma once
// The net object of one channel's signal delay ("Delay, Input Channel %02d", "Mix Delay, %s
// Channel %02d %s"): the amount in samples at the processing rate and a bypass, which
// writes 0 without forgetting the amount. A change reaches the hardware on a later tick:
// on the second, or, with mute on change, after the channel has been muted for three
// ticks (a change during the countdown starts it again).
//
// Parameters 4096 amount (UWORD), 4097 bypass (byte), 4098 mute on delay change (byte, not
// stored). An amount beyond what the driver's line takes is cut to that maximum on
// receipt and the stored amount announced to every subscriber, the sender included, so
// no screen shows a delay that is not in force. Status block version 1 (4 bytes):
// version, amount, bypass; version 0 reads as 1.
//
// Thread rules: a net object; message thread only (messages and ticks).
#include "cAudioObject.h"

class cDelayDriver;
class cNonVolatileStorageManager;

class cDelay : public cAudioObject
{
public:
    static constexpr UWORD SENTINEL_BEGINNING = 0x66B5;
    static constexpr UWORD SENTINEL_END = 0x36A7;
    static constexpr UWORD NUMBER_OF_PARAMETERS = 3;
    static constexpr UBYTE CURRENT_VERSION = 1;
    static constexpr UWORD STATUS_LENGTH = 4;
    static constexpr UWORD P_DELAY = 4096;
    static constexpr UWORD P_BYPASS = 4097;
    static constexpr UWORD P_MUTE_ON_CHANGE = 4098;
    static constexpr UBYTE SETTLE_TICKS = 3;
    static constexpr SWORD CHANGE_MUTE_LEVEL = -16384;

    enum eApply : UBYTE
    {
        APPLY_IDLE = 0,
        APPLY_PENDING = 1,
        APPLY_NOW = 2,
    };

    cDelay(const char* name, cDelayDriver* driver, cNonVolatileStorageManager& store, bool reset);
    ~cDelay() override;

    void ActionTick() override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    // As the parameters, without telling anybody (no limit applied).
    void SetDelay(UWORD samples);
    void SetBypass(bool bypass);
    void SetDelayAndInformOthers(UWORD samples);
    void SetBypassAndInformOthers(bool bypass);
    void LoadDefaults() override;

    UWORD GetDelayAmount() const { return *mDelay; }
    bool GetBypass() const { return *mBypass != 0; }
    bool GetMuteOnChange() const { return mMuteOnChange; }
    eApply GetApplyState() const { return mApply; }

protected:
    void ApplyStatus(const cVQNetMessage& message) override;
    UWORD GetStatusLength() const override { return STATUS_LENGTH; }
    void FillStatus(cVQNetMessage& message) const override;
    bool HandleParameter(cVQNetMessage& message) override;

private:
    void Schedule();
    // The amount cut to the driver's line; true when it had to be cut.
    bool Limit(UWORD& samples) const;

    cDelayDriver* mDriver;
    bool mDelayChanged;
    bool mBypassChanged;
    bool mMuteOnChange;
    eApply mApply;
    UBYTE mCountdown;
    UWORD* mStartSentinel;
    UWORD* mDelay;
    UBYTE* mBypass;
    UWORD* mEndSentinel;
};
