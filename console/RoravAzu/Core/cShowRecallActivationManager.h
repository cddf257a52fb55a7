#pragma once
// "Show Recall Activation Manager": grants one show recall at a time for everybody
// connected to the unit. A requester asks (4096) and is answered at once; once the system
// is idle every client that subscribed to 4098 is told a recall is pending and must answer
// (4098) before the recall is granted (4097). The requester reports the recall done
// (4099); once idle again, completion is announced (4100). Each announcement waits for a
// second idle check, a message the manager sends itself, so it comes after whatever was
// already queued. A requester whose connection ends returns the manager to idle and
// completion is announced; a client whose connection ends is no longer waited for.
//
// Connection ids run 0 (this process) to 70 (the unit links); messages from any other are
// ignored with a log. There are no time-outs: a client that never answers keeps the recall
// pending until its connection ends.
//
// Thread rules: message thread only (created and deleted by the application launcher
// under the poll lock, before the busy status manager it reads goes). No lock of its own.
#include "cNetObject.h"

class cSystemBusyStatusManager;

class cShowRecallActivationManager : public cNetObject
{
public:
    static constexpr const char* OBJECT_NAME = "Show Recall Activation Manager";
    static constexpr UWORD NUMBER_OF_PARAMETERS = 9;
    static constexpr UWORD P_REQUEST = PARAMETER_BASE;
    static constexpr UWORD P_GRANTED = PARAMETER_BASE + 1;
    static constexpr UWORD P_PENDING = PARAMETER_BASE + 2;
    static constexpr UWORD P_RECALL_DONE = PARAMETER_BASE + 3;
    static constexpr UWORD P_COMPLETE = PARAMETER_BASE + 4;
    static constexpr UWORD M_PENDING_CHECK = PARAMETER_BASE + 5;
    static constexpr UWORD M_COMPLETE_CHECK = PARAMETER_BASE + 6;
    static constexpr UWORD NUMBER_OF_CONNECTIONS = MAX_CONNECTION_ID + 1;

    // `busy` may be null: the system then always counts as idle.
    explicit cShowRecallActivationManager(cSystemBusyStatusManager* busy);
    ~cShowRecallActivationManager() override;

    void EntrypointMessage(cVQNetMessage& message) override;
    void ActionTick() override;
    void ConnectionTerminated(UWORD connectionId, bool lost) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    bool IsShowRecallPending() const { return mShowRecallPending; }
    bool IsShowRecallActive() const { return mShowRecallActive; }
    UWORD GetRequesterConnectionID() const { return mRequesterConnectionID; }
    bool IsGrantingClient(UWORD connectionId) const
    {
        return connectionId < NUMBER_OF_CONNECTIONS && mGrantingClients[connectionId];
    }

private:
    bool IsSystemFullyIdle() const;
    bool IsKnownConnection(UWORD connectionId, const char* what) const;
    void CheckShowRecallActivationRequest(cVQNetMessage& message);
    void ShowRecallRequestAccepted(UWORD connectionId);
    void CheckBusyStateAndNotifyShowRecallPending();
    void CheckBusyStateAndNotifyShowRecallPendingAgain();
    void ShowRecallActivationGranted(UWORD connectionId);
    void ShowRecallReportsCompleted();
    void CheckBusyStateAndNotifyShowRecallComplete();
    void CheckBusyStateAndNotifyShowRecallCompleteAgain();
    void UnsetConnectionId(UWORD connectionId);
    bool IsAnyClientAwaited() const;
    // Grants when the pending recall waits for nobody any more.
    void GrantIfNobodyAwaited();
    void Inform(UWORD method, bool withFlag);
    void SendToSelf(UWORD method);

    cSystemBusyStatusManager* mBusyStatusManager;
    bool mGrantingClients[NUMBER_OF_CONNECTIONS];
    bool mAwaitedClients[NUMBER_OF_CONNECTIONS];
    UWORD mRequesterConnectionID;
    bool mShowRecallPending;
    bool mShowRecallActive;
    bool mNotifyPendingWanted;
    bool mPendingCheckSent;
    bool mNotifyCompleteWanted;
    bool mCompleteCheckSent;
};
