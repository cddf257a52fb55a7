#pragma once
// One activity that can make the system busy (the system builder with links pending, a
// show being stored, ...). It registers with the process's busy node, which counts the
// triggers that are on.
//
// Thread rules: SetTriggerIsBusy may be called on any thread; the flag is atomic and the
// node does its own locking. Construct and destroy a trigger while gSystemBusyStatusNode
// is stable (it is set at start before any trigger exists and cleared after the last).
#include <atomic>

class cSystemBusyTrigger
{
public:
    explicit cSystemBusyTrigger(const char* name);
    virtual ~cSystemBusyTrigger();

    // Tells the node only when the value really changes.
    void SetTriggerIsBusy(bool busy);
    bool IsThisBusy() const { return mBusy; }
    const char* GetTriggerName() const { return mName ? mName : ""; }

private:
    const char* mName;
    std::atomic<bool> mBusy;
};
