#include "cShowRecallActivationManager.h"

#include "DebugTrace.h"
#include "NetObjectSend.h"
#include "cSystemBusyStatusManager.h"

#include <algorithm>

cShowRecallActivationManager::cShowRecallActivationManager(cSystemBusyStatusManager* busy)
    : cNetObject(OBJECT_NAME, NUMBER_OF_PARAMETERS, true, false)
    , mBusyStatusManager(busy)
    , mRequesterConnectionID(INVALID_CONNECTION_ID)
    , mShowRecallPending(false)
    , mShowRecallActive(false)
    , mNotifyPendingWanted(false)
    , mPendingCheckSent(false)
    , mNotifyCompleteWanted(false)
    , mCompleteCheckSent(false)
{
    std::fill(std::begin(mGrantingClients), std::end(mGrantingClients), false);
    std::fill(std::begin(mAwaitedClients), std::end(mAwaitedClients), false);
}

cShowRecallActivationManager::~cShowRecallActivationManager() { Unregister(); }

bool cShowRecallActivationManager::IsSystemFullyIdle() const
{
    return !mBusyStatusManager || !mBusyStatusManager->IsAnyBusy();
}

bool cShowRecallActivationManager::IsKnownConnection(UWORD connectionId, const char* what) const
{
    if (connectionId < NUMBER_OF_CONNECTIONS)
        return true;
    DEBUG_ERR("%s - %s from connection %d ignored", GetName(), what, connectionId);
    return false;
}

void cShowRecallActivationManager::Inform(UWORD method, bool withFlag)
{
    cVQNetMessage inform(withFlag ? 1 : 0);
    inform.mMethod = method;
    if (withFlag)
        inform.SetDataBufferUBYTE(1, 0);
    InformAllSubscribers(*this, inform);
}

void cShowRecallActivationManager::SendToSelf(UWORD method)
{
    cVQNetMessage check(0);
    check.mMethod = method;
    PostToSelf(*this, check);
}

// ---------------------------------------------------------------------------------------
// Messages

void cShowRecallActivationManager::EntrypointMessage(cVQNetMessage& message)
{
    switch (message.mMethod)
    {
    case P_REQUEST:
        CheckShowRecallActivationRequest(message);
        return;
    case P_GRANTED:
        InformOtherObjects(message);
        return;
    case P_PENDING:
        if (IsKnownConnection(message.mConnectionId, "a ready answer"))
            ShowRecallActivationGranted(message.mConnectionId);
        return;
    case P_RECALL_DONE:
        ShowRecallReportsCompleted();
        return;
    case P_COMPLETE:
        return; // only this manager announces completion
    case M_PENDING_CHECK:
    case M_COMPLETE_CHECK:
        // The second idle checks come only from this object itself.
        if (message.mConnectionId != LOCAL_CONNECTION_ID || message.mSource != GetHandle())
        {
            DEBUG_ERR("%s - idle check %d from another object ignored", GetName(), message.mMethod);
            return;
        }
        if (message.mMethod == M_PENDING_CHECK)
            CheckBusyStateAndNotifyShowRecallPendingAgain();
        else
            CheckBusyStateAndNotifyShowRecallCompleteAgain();
        return;
    case PARAMETER_BASE + 7:
    case PARAMETER_BASE + 8:
        return;
    default:
        cNetObject::EntrypointMessage(message);
        return;
    }
}

void cShowRecallActivationManager::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                                   UWORD sourceMethod)
{
    cVQNetMessage answer(1);
    switch (sourceMethod)
    {
    case P_PENDING:
        // A client that arrives while a recall is pending must answer too.
        if (IsKnownConnection(connectionId, "a granting client"))
        {
            mGrantingClients[connectionId] = true;
            if (mShowRecallPending)
                mAwaitedClients[connectionId] = true;
        }
        answer.SetDataBufferUBYTE(mShowRecallPending ? 1 : 0, 0);
        break;
    case P_COMPLETE:
        answer.SetDataBufferUBYTE(mShowRecallActive ? 0 : 1, 0);
        break;
    default:
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    AnswerNewSubscriber(answer, connectionId, handle, destinationMethod);
}

// ---------------------------------------------------------------------------------------
// Request, pending, grant

void cShowRecallActivationManager::CheckShowRecallActivationRequest(cVQNetMessage& message)
{
    if (!HasPayloadLength(message, 2) || !IsKnownConnection(message.mConnectionId, "a show recall request"))
        return;
    const bool accepted = !mShowRecallActive;
    cVQNetMessage answer(1);
    answer.SetDataBufferUBYTE(accepted ? 1 : 0, 0);
    AnswerNewSubscriber(answer, message.mConnectionId, message.mSource, message.GetDataBufferUWORD(0));
    if (accepted)
        ShowRecallRequestAccepted(message.mConnectionId);
}

void cShowRecallActivationManager::ShowRecallRequestAccepted(UWORD connectionId)
{
    mRequesterConnectionID = connectionId;
    mShowRecallPending = true;
    mShowRecallActive = true;
    std::copy(std::begin(mGrantingClients), std::end(mGrantingClients), std::begin(mAwaitedClients));
    mNotifyPendingWanted = true;
    CheckBusyStateAndNotifyShowRecallPending();
}

void cShowRecallActivationManager::CheckBusyStateAndNotifyShowRecallPending()
{
    if (!IsSystemFullyIdle())
        return; // the tick tries again
    mNotifyPendingWanted = false;
    mPendingCheckSent = true;
    SendToSelf(M_PENDING_CHECK);
}

void cShowRecallActivationManager::CheckBusyStateAndNotifyShowRecallPendingAgain()
{
    if (!mPendingCheckSent)
        return;
    mPendingCheckSent = false;
    if (!IsSystemFullyIdle())
    {
        mNotifyPendingWanted = true;
        return;
    }
    if (!mShowRecallPending)
        return;
    if (IsAnyClientAwaited())
        Inform(P_PENDING, true);
    else
        GrantIfNobodyAwaited();
}

bool cShowRecallActivationManager::IsAnyClientAwaited() const
{
    return std::any_of(std::begin(mAwaitedClients), std::end(mAwaitedClients), [](bool awaited) { return awaited; });
}

void cShowRecallActivationManager::GrantIfNobodyAwaited()
{
    if (!mShowRecallPending || IsAnyClientAwaited())
        return;
    mShowRecallPending = false;
    Inform(P_GRANTED, false);
}

void cShowRecallActivationManager::ShowRecallActivationGranted(UWORD connectionId)
{
    mAwaitedClients[connectionId] = false;
    GrantIfNobodyAwaited();
}

// ---------------------------------------------------------------------------------------
// Completion

void cShowRecallActivationManager::ShowRecallReportsCompleted()
{
    if (!mShowRecallActive)
        return;
    mNotifyCompleteWanted = true;
    CheckBusyStateAndNotifyShowRecallComplete();
}

void cShowRecallActivationManager::CheckBusyStateAndNotifyShowRecallComplete()
{
    if (!IsSystemFullyIdle())
        return; // the tick tries again
    mNotifyCompleteWanted = false;
    mCompleteCheckSent = true;
    SendToSelf(M_COMPLETE_CHECK);
}

void cShowRecallActivationManager::CheckBusyStateAndNotifyShowRecallCompleteAgain()
{
    if (!mCompleteCheckSent)
        return;
    mCompleteCheckSent = false;
    if (!IsSystemFullyIdle())
    {
        mNotifyCompleteWanted = true;
        return;
    }
    if (!mShowRecallActive)
        return;
    mShowRecallActive = false;
    mRequesterConnectionID = INVALID_CONNECTION_ID;
    Inform(P_COMPLETE, true);
}

// ---------------------------------------------------------------------------------------
// Tick and connections

void cShowRecallActivationManager::ActionTick()
{
    if (mNotifyPendingWanted)
        CheckBusyStateAndNotifyShowRecallPending();
    if (mNotifyCompleteWanted)
        CheckBusyStateAndNotifyShowRecallComplete();
}

void cShowRecallActivationManager::ConnectionTerminated(UWORD connectionId, bool lost)
{
    cNetObject::ConnectionTerminated(connectionId, lost);
    UnsetConnectionId(connectionId);
}

void cShowRecallActivationManager::UnsetConnectionId(UWORD connectionId)
{
    if (connectionId < NUMBER_OF_CONNECTIONS && mGrantingClients[connectionId])
    {
        mGrantingClients[connectionId] = false;
        if (mAwaitedClients[connectionId])
        {
            mAwaitedClients[connectionId] = false;
            GrantIfNobodyAwaited();
        }
    }
    if (connectionId != mRequesterConnectionID)
        return;
    mRequesterConnectionID = INVALID_CONNECTION_ID;
    mShowRecallPending = false;
    std::fill(std::begin(mAwaitedClients), std::end(mAwaitedClients), false);
    mNotifyPendingWanted = false;
    mPendingCheckSent = false;
    mNotifyCompleteWanted = false;
    mCompleteCheckSent = false;
    if (!mShowRecallActive)
        return;
    mShowRecallActive = false;
    Inform(P_COMPLETE, true);
}
