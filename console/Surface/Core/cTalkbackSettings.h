#pragma once
// Whether the surface's talkback key latches, kept in the surface's memory image.
//
// Thread rules: built under the poll lock (its block is taken then); messages on the
// message thread.
#include "cNetObject.h"

class cNonVolatileStorageManager;

class cTalkbackSettings : public cNetObject
{
public:
    static const UWORD M_TALKBACK_LATCHING = PARAMETER_BASE;
    static const UWORD START_SENTINEL = 21570;
    static const UWORD END_SENTINEL = 21573;

    cTalkbackSettings(const char* name, cNonVolatileStorageManager& storage);
    ~cTalkbackSettings() override;

    void EntrypointMessage(cVQNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    // Stores the flag without telling anybody.
    void SetTalkBackSwitchLatchingState(bool latching);
    bool IsLatching() const;

private:
    UWORD* mStartSentinel;
    UBYTE* mLatching;
    UWORD* mEndSentinel;
    UWORD mFallbackStartSentinel;
    UBYTE mFallbackLatching;
    UWORD mFallbackEndSentinel;
};
