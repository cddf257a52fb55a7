#pragma once
// Whether the surface's talkback key latches, kept in the surface's memory image. It is
// handed the surface's key-and-LED board, which it keeps for the talkback key but does
// not use itself.
//
// Thread rules: built under the poll lock (its block is taken then); messages on the
// message thread.
#include "cNetObject.h"

class cNonVolatileStorageManager;
class cSwitchLEDUSBDriver;

class cTalkbackSettings : public cNetObject
{
public:
    static const UWORD M_TALKBACK_LATCHING = PARAMETER_BASE;
    static const UWORD START_SENTINEL = 21570;
    static const UWORD END_SENTINEL = 21573;

    // `board` is not owned and may be null.
    cTalkbackSettings(const char* name, cSwitchLEDUSBDriver* board, cNonVolatileStorageManager& storage);
    ~cTalkbackSettings() override;

    void EntrypointMessage(cVQNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    // Stores the flag without telling anybody.
    void SetTalkBackSwitchLatchingState(bool latching);
    bool IsLatching() const;
    cSwitchLEDUSBDriver* GetSwitchLEDDriver() const { return mSwitchLEDDriver; }

private:
    cSwitchLEDUSBDriver* mSwitchLEDDriver;
    UWORD* mStartSentinel;
    UBYTE* mLatching;
    UWORD* mEndSentinel;
    UWORD mFallbackStartSentinel;
    UBYTE mFallbackLatching;
    UWORD mFallbackEndSentinel;
};
