#pragma once
// The process's one busy node (gSystemBusyStatusNode, "System Busy Node"). It counts the
// busy triggers that are on and reports the count, with the kind of device this process
// is, on its parameter 4096 to the unit's "System Busy Status Manager". A change is only
// noted on the calling thread; the report itself is always sent from the message thread
// (a flush request to itself, parameter 4097), and a flush that finds the count equal to
// the one last sent sends nothing.
//
// Thread rules: the trigger list (mListMutex) and the counts (mStateMutex) may be touched
// from any thread. Lock order: list mutex, then state mutex; nothing else is taken while
// either is held. Messages (EntrypointMessage, FlushBusyStateMessage, UpdateNewObject)
// run on the message thread. Triggers register after the node exists; the node's
// destructor clears gSystemBusyStatusNode so a later trigger finds no node, not a dead one.
#include "cNetObject.h"

#include <mutex>
#include <vector>

class cSystemBusyTrigger;

// The kind of unit a busy node reports; one byte on the wire.
enum eSystemBusyDevice : SLONG
{
    SYSTEM_BUSY_DEVICE_NONE = 0,
    SYSTEM_BUSY_DEVICE_EDITOR = 4,
};

class cSystemBusyStatusNode : public cNetObject
{
public:
    // Busy state: 1 byte count as last sent, 1 byte device.
    static constexpr UWORD BUSY_STATE = PARAMETER_BASE;
    static constexpr UWORD FLUSH_REQUEST = PARAMETER_BASE + 1;
    static constexpr UWORD BUSY_STATE_LENGTH = 2;

    explicit cSystemBusyStatusNode(eSystemBusyDevice device);
    ~cSystemBusyStatusNode() override;

    void EntrypointMessage(cVQNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    void RegisterSystemBusyTrigger(cSystemBusyTrigger* trigger);
    void UnregisterSystemBusyTrigger(cSystemBusyTrigger* trigger);
    // Recounts the busy triggers; any thread.
    void UpdateBusyCount();
    void FlushBusyStateMessage();
    bool IsAnyBusy() const;
    // Links parameter 4096 both ways, with Sync, to "<prefix>System Busy Status Manager".
    void CreateAssignments(const char* prefix, UBYTE remove);

    eSystemBusyDevice GetDevice() const { return mDevice; }
    UBYTE GetBusyCount() const;
    UBYTE GetLastSentCount() const;

private:
    void FillBusyStateMessage(UBYTE count);

    eSystemBusyDevice mDevice;
    mutable std::mutex mStateMutex;
    UBYTE mBusyCount;
    UBYTE mLastSentCount;
    std::vector<cSystemBusyTrigger*> mTriggers;
    std::mutex mListMutex;
    // Message thread only.
    cVQNetMessage mBusyStateMessage;
};

extern cSystemBusyStatusNode* gSystemBusyStatusNode;
