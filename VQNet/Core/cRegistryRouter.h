#pragma once
// The process's one registry and dispatcher (gRegistryRouter). It hands out handles and
// keeps names unique, queues messages for local objects (pooled copies, first in first
// out) and dispatches each, on the message thread, to its destination under the poll
// lock, so no two threads ever run net-object code at once. Handle 0 is the registry
// itself: ticks, tocks, finds by name and the queue dump.
//
// Thread rules:
// - poll lock (mRegistryMutex, recursive): held while a message is dispatched, while
//   objects register or unregister, and by any other thread around calls into net objects.
// - queue mutex (mQueueMutex, recursive): guards the queue and its count. Posting takes it
//   alone; the dispatch loop never holds it together with the poll lock.
// - lock order: poll lock, then the network connection table's lock, then a link's locks.
#include "VQNetMethods.h"
#include "cNetObjectHashMap.h"
#include "cVQNetMessage.h"
#include "cVQNetMessagePool.h"

#include <deque>
#include <memory>
#include <mutex>
#include <vector>

class cNetObject;

const UWORD NUMBER_OF_HANDLES = 60000;
const int MAX_OBJECT_NAME_LENGTH = 63;
const int OBJECT_NAME_SLOT_SIZE = 64;

class cRegistryRouter
{
public:
    cRegistryRouter();
    virtual ~cRegistryRouter();

    // Registration (called by cNetObject).
    void RegisterNetworkObject(cNetObject* object, const char* name);
    void UnRegisterNetworkObject(cNetObject* object);
    UWORD TakeHandle();
    void ReleaseHandle(UWORD handle);
    void AddObjectToScan(cNetObject* object);
    void AddObjectToTockScan(cNetObject* object);
    const char* GetObjectName(UWORD handle);
    cNetObject* GetObject(UWORD handle) const;
    cNetObject* FindObjectByName(const char* name) const;
    // True while `handle` is that of the object registered under `name` (poll lock).
    bool IsHandleOfName(UWORD handle, const char* name);
    void CheckNetObjectNameLength(const char*) {}
    void PrintRegistry() {}

    // Messages.
    void AddMessageToMessageBuffer(const cVQNetMessage& message);
    void PostLocalMessage(const cVQNetMessage& message);
    void SendLocalMessage(cVQNetMessage& message);
    ULONG GetNumberOfMessagesInBuffer();
    // How many messages were queued in all, and the most that waited at once since the
    // last reset (for measurements; the queue mutex guards both).
    ULONG GetNumberOfMessagesQueued();
    ULONG GetQueuePeak();
    void ResetQueuePeak();
    void SetSyscallPollCanRun(bool canRun);
    void MessagesPollLock() { mRegistryMutex.lock(); }
    void MessagesPollUnLock() { mRegistryMutex.unlock(); }
    void ConnectionTerminated(UWORD connectionId, bool lost);

    // The dispatch loop; only the message thread calls it.
    void SyscallPoll();
    void EntrypointMessage(cVQNetMessage& message);
    void FindObject(cVQNetMessage& message);
    void RegistryTick();
    void RegistryTock();
    void PrintMesspools();

    const cVQNetMessagePool& GetMessagePool() const { return mMessagePool; }

private:
    void Dispatch(cVQNetMessage& message);
    void SendReply(cVQNetMessage& reply);
    void ReportPoolsFull(const cVQNetMessage& message);
    void RemoveFromWalkList(std::vector<cNetObject*>& list, size_t& walkIndex, cNetObject* object);
    void WalkList(std::vector<cNetObject*>& list, size_t& walkIndex, bool tick);
    std::string DescribeHandle(UWORD handle);

    std::recursive_mutex mRegistryMutex;
    std::recursive_mutex mQueueMutex;
    cNetObjectHashMap mNameHash;
    std::unique_ptr<char[]> mNames;           // NUMBER_OF_HANDLES slots of 64 bytes
    std::vector<cNetObject*> mObjects;        // index handle - 1
    std::vector<UWORD> mHandleRing;
    size_t mTakePosition;
    size_t mReleasePosition;
    // Tick and tock lists in the order objects were added. The walk index (the next
    // position to call) lets an object unregister itself or another object from inside
    // ActionTick/ActionTock without a call being skipped or repeated.
    std::vector<cNetObject*> mTickList;
    std::vector<cNetObject*> mTockList;
    size_t mTickWalkIndex;
    size_t mTockWalkIndex;
    cVQNetMessage mRegistryMessage;
    std::deque<cVQNetMessage*> mQueue;
    ULONG mQueueCount;
    ULONG mQueuedTotal;
    ULONG mQueuePeak;
    cVQNetMessagePool mMessagePool;
    bool mPoolsFullReported;
    bool mPollCanRun;
};

extern cRegistryRouter* gRegistryRouter;
