#pragma once
// "System Busy Status Manager": collects the busy reports of every unit's busy node (one
// entry per connection id, 0 for this process), adds a hold time in ticks that any object
// may request, and announces the combined state with the list of reporting units on its
// parameter 4097. Every update announces, whether or not the combined state changed.
//
// Parameters: 4096 busy report (busy, device), 4097 announcement (n, busy, then n records
// of connection id, busy, device), 4098 hold (UWORD ticks).
//
// Thread rules: message thread only (IsAnyBusy included); no locks of its own.
#include "cNetObject.h"
#include "cSystemBusyStatusNode.h"

class cSystemBusyStatusManager : public cNetObject
{
public:
    static constexpr UWORD BUSY_REPORT = PARAMETER_BASE;
    static constexpr UWORD BUSY_ANNOUNCEMENT = PARAMETER_BASE + 1;
    static constexpr UWORD BUSY_HOLD = PARAMETER_BASE + 2;
    static constexpr UWORD NUMBER_OF_ENTRIES = MAX_CONNECTION_ID + 1;
    static constexpr UWORD BUSY_REPORT_LENGTH = 2;
    static constexpr UWORD BUSY_HOLD_LENGTH = 2;

    cSystemBusyStatusManager();
    ~cSystemBusyStatusManager() override;

    void EntrypointMessage(cVQNetMessage& message) override;
    void ActionTick() override;
    void ConnectionTerminated(UWORD connectionId, bool lost) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    // Clears the entry of a connection (without the net object's own clean-up).
    void UnsetConnectionId(UWORD connectionId);
    // The 4096 handling: a busy report for the message's connection id.
    void SystemBuilderBusyUpdated(cVQNetMessage& message);
    // True while the combined state is busy or this process's own busy node is busy.
    bool IsAnyBusy() const;
    void UpdateBusyAndNotify();

    bool IsCombinedBusy() const { return mCombinedBusy; }
    UWORD GetHold() const { return mHold; }

private:
    struct sBusyEntry
    {
        UBYTE mBusy;
        eSystemBusyDevice mDevice; // SYSTEM_BUSY_DEVICE_NONE: no entry
    };

    void HoldRequested(cVQNetMessage& message);
    // Fills the announcement payload and recomputes the combined state.
    void FillAnnouncement(cVQNetMessage& message);

    sBusyEntry mEntries[NUMBER_OF_ENTRIES];
    bool mCombinedBusy;
    UWORD mHold;
    cVQNetMessage mAnnouncement;
};
