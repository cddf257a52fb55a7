#pragma once
// The net object of one insert ("Insert 1, Input Channel %02d", "Insert 2, Input Channel
// %02d", "Insert, %s Channel %02d %s"): the user's in/out (bypass) and operating level, and
// whether the channel mapper has patched the insert (assigned, not stored). While the
// mapper reports a digital insert source the digital level is in force, whatever is
// stored.
//
// Every change goes through one pending hand-over on the ticks: the return and the dry
// path drop to -64 dB at once, and the new words follow on the fourth tick, so a switch is
// never heard as a click. A change during the countdown starts it again.
//
// Parameters 4096 assigned (byte, read-only: set through the channel mapper), 4097 bypass
// (byte, 1 = out), 4098 level mode (byte, eInsertLevelMode). Status block version 2 (3
// bytes): version, bypass, level mode; version 1 carries a flag in place of the mode (1
// digital, 0 -10 dBV). There are no defaults of method 12. It always informs.
//
// Thread rules: a net object; message thread only (messages and ticks).
#include "cAudioObject.h"

class cInsertDriver;
class cNonVolatileStorageManager;

class cInsertNetObject : public cAudioObject
{
public:
    static constexpr UWORD SENTINEL_BEGINNING = 17553;
    static constexpr UWORD SENTINEL_END = 8997;
    static constexpr UWORD NUMBER_OF_PARAMETERS = 3;
    static constexpr UBYTE CURRENT_VERSION = 2;
    static constexpr UWORD STATUS_LENGTH = 3;
    static constexpr UWORD P_ASSIGNED = 4096;
    static constexpr UWORD P_BYPASS = 4097;
    static constexpr UWORD P_LEVEL_MODE = 4098;
    static constexpr UBYTE HAND_OVER_TICKS = 3;
    static constexpr SWORD HAND_OVER_LEVEL = -16384;

    enum ePending : UBYTE
    {
        PENDING_IDLE = 0,
        PENDING_MUTING = 1,
        PENDING_APPLY = 2,
    };

    cInsertNetObject(const char* name, cInsertDriver* driver, cNonVolatileStorageManager& store, bool forceDefaults);
    ~cInsertNetObject() override;

    void EntrypointMessage(cVQNetMessage& message) override;
    void ActionTick() override;
    void InformOtherObjects(const cVQNetMessage& message) override { cNetObject::InformOtherObjects(message); }
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    void SetAssigned(bool assigned, bool digital);
    // Bypass off, digital level; nothing happens (nobody told) when that is what is stored.
    void Reset();
    void InsertBypass(cVQNetMessage& message);
    void InsertLevelMode(cVQNetMessage& message);

    bool IsAssigned() const { return mAssigned; }
    bool IsDigital() const { return mDigital; }
    bool GetBypass() const { return *mBypass != 0; }
    ULONG GetLevelMode() const { return *mLevelMode; }
    ePending GetPending() const { return mPending; }

protected:
    void ApplyStatus(const cVQNetMessage& message) override;
    UWORD GetStatusLength() const override { return STATUS_LENGTH; }
    void FillStatus(cVQNetMessage& message) const override;
    // The insert has no defaults of its own: method 12 goes to the generic handling.
    void LoadDefaults() override {}
    bool HandleParameter(cVQNetMessage& message) override;

private:
    void StartPending();
    void InformBypassAndMode();

    cInsertDriver* mDriver;
    bool mAssigned;
    bool mDigital;
    ePending mPending;
    UBYTE mCountdown;
    UWORD* mStartSentinel;
    UBYTE* mBypass;
    ULONG* mLevelMode;
    UWORD* mEndSentinel;
};
