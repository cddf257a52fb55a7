#pragma once
// The process's one link maker (gSystemBuilder). Any thread queues link commands; the
// builder works through them one at a time on the message thread: it seeks the source by
// name, then the destination, then sends the subscribe (or unsubscribe) messages. An end
// that does not exist yet is sought again on the next tick, or as soon as any object
// registers, so links may be requested before their objects exist. It is busy while
// commands remain.
//
// Thread rules: the builder mutex (recursive) guards the command list and the state
// machine. AddLinkCommandToList runs on any thread; everything else on the message
// thread. Lock order: poll lock, then the builder mutex (GetHead takes both in that order),
// then the connection table's mutex (seeks and host-name lookups reach the table while the
// builder mutex is held). The table never calls into the builder with its own mutex held.
#include "Syscall.h"
#include "cSeekObject.h"
#include "sParameterLinkingCommand.h"

#include <atomic>
#include <deque>
#include <mutex>
#include <string>
#include <unordered_set>
#include <vector>

class cConnectionTerminatedBehaviourDelegate
{
public:
    virtual ~cConnectionTerminatedBehaviourDelegate() = default;
    virtual eConnectionTerminatedBehaviour GetConnectionTerminatedBehaviour(UWORD connectionId, bool lost) = 0;
};

class cSystemBuilder : public cSeekObject
{
public:
    enum eSystemBuilderEvent
    {
        OBJECT_FOUND = 0,
        OBJECT_NOT_FOUND = 1,
        NEXT_COMMAND = 2,
    };
    enum eSystemBuilderState
    {
        IDLE = 0,
        SEEKING_SOURCE = 1,
        SEEKING_DESTINATION = 2,
    };
    enum eSystemBuilderAction
    {
        ACTION_NONE = 0,
        ACTION_ERROR = 1,
        ACTION_FIND_SOURCE = 2,
        ACTION_STORE_SOURCE_FIND_DESTINATION = 3,
        ACTION_FIND_DESTINATION = 4,
        ACTION_STORE_DESTINATION_AND_LINK = 5,
    };
    // The builder's own command: retry the end that was not found.
    static const UWORD SB_RETRY_SEEK = NON_PARAMETER_BASE;

    cSystemBuilder(const char* name, int numberOfParameters, UWORD cacheSize, eConnectionTerminatedBehaviour behaviour,
                   cConnectionTerminatedBehaviourDelegate* delegate);
    ~cSystemBuilder() override;

    void EntrypointMessage(cVQNetMessage& message) override;
    void ActionTick() override;
    void ConnectionTerminated(UWORD connectionId, bool lost) override;
    void FoundObject(const char* name, UWORD connectionId, UWORD handle) override;
    void ClearObjectCache(UWORD connectionId) override;
    bool TryCacheFind(const char* name, UWORD& connectionId, UWORD& handle) override;
    void AddObjectToCache(const char* name, UWORD connectionId, UWORD handle) override;
    virtual void EnterBusy();
    virtual void ExitBusy();

    void AddLinkCommandToList(const sParameterLinkingCommand& command, bool bidirect);
    void ProcessEvent(eSystemBuilderEvent event, UWORD connectionId, UWORD handle);
    void ObjectNotFound(const char* name, UWORD connectionId, UWORD handle, bool abandon);
    bool CheckParamHeadForTerminatedUnit(UWORD connectionId);
    void AbortAllLinksAndExitbusy();
    sParameterLinkingCommand GetHead();
    void ReportCurrentLinkAsAnError();
    // Called by the registry after every registration: a waiting retry goes ahead now. At
    // most one retry message is in the queue at a time, so a burst of registrations (a
    // rebuilt set of objects) does not fill the queue with retries.
    void ObjectRegistered();
    // Drops every queued command with a source or destination named in `names` (local
    // object names), for objects about to be deleted: a link to an object that is gone
    // would otherwise be sought on every tick and hold up every command behind it. A
    // command whose seek is in flight is dropped when the seek answers, so the answer is
    // never taken for the next command. Returns the number of commands dropped or marked.
    size_t RemovePendingLinks(const std::unordered_set<std::string>& names);
    // A copy of the queued commands, head first (diagnostics and tests).
    std::vector<sParameterLinkingCommand> GetPendingLinks();

    bool IsBusy() const { return mBusy; }
    bool HasPendingLinks();
    ULONG GetRequested() const { return mRequested; }
    ULONG GetMade() const { return mMade; }
    UWORD GetQueued() const { return mQueued; }
    eSystemBuilderState GetState() const { return mState; }

private:
    void FindSource();
    void FindDestination();
    void StoreSource(UWORD connectionId, UWORD handle);
    void StoreDestination(UWORD connectionId, UWORD handle);
    void MakeLink();
    void RemoveLink();
    void SendLinkMessages(UWORD method);
    void NextLinkingCommand();
    // Drops the current command as failed: its callback (if any) is called once.
    void DropHeadAndContinue(bool callCallBack);
    // True (and the head dropped) when the head was cancelled while its seek was in flight.
    bool DropCancelledHead();

    // After the poll lock, before the connection table's mutex.
    std::recursive_mutex mBuilderMutex;
    eSystemBuilderState mState;
    std::deque<sParameterLinkingCommand> mCommands;
    UWORD mSourceConnectionId;
    UWORD mSourceHandle;
    UWORD mDestinationConnectionId;
    UWORD mDestinationHandle;
    eConnectionTerminatedBehaviour mBehaviour;
    cConnectionTerminatedBehaviourDelegate* mDelegate;
    bool mNotFoundReported;
    std::vector<std::string> mTerminatedConnections;
    std::atomic<UWORD> mQueued;
    std::atomic<bool> mBusy;
    std::atomic<ULONG> mRequested;
    std::atomic<ULONG> mMade;
    std::atomic<bool> mRetryPending;
    std::atomic<bool> mRetryPosted;
    // The head's ends were deleted while its seek was in flight (RemovePendingLinks).
    bool mHeadCancelled;
    cVQNetMessage mLinkMessage;
};
