#include "cSystemBuilder.h"

#include "DebugTrace.h"
#include "NetObjectSend.h"
#include "VQNetwork.h"
#include "cRegistryRouter.h"

#include <algorithm>
#include <cstring>

namespace
{
struct sTransition
{
    cSystemBuilder::eSystemBuilderState mNextState;
    cSystemBuilder::eSystemBuilderAction mAction;
};

// Indexed by state, then event (found, not found, next command).
const sTransition FSM[3][3] = {
    {{cSystemBuilder::IDLE, cSystemBuilder::ACTION_ERROR},
     {cSystemBuilder::IDLE, cSystemBuilder::ACTION_ERROR},
     {cSystemBuilder::SEEKING_SOURCE, cSystemBuilder::ACTION_FIND_SOURCE}},
    {{cSystemBuilder::SEEKING_DESTINATION, cSystemBuilder::ACTION_STORE_SOURCE_FIND_DESTINATION},
     {cSystemBuilder::SEEKING_SOURCE, cSystemBuilder::ACTION_FIND_SOURCE},
     {cSystemBuilder::SEEKING_SOURCE, cSystemBuilder::ACTION_FIND_SOURCE}},
    {{cSystemBuilder::IDLE, cSystemBuilder::ACTION_STORE_DESTINATION_AND_LINK},
     {cSystemBuilder::SEEKING_DESTINATION, cSystemBuilder::ACTION_FIND_DESTINATION},
     {cSystemBuilder::SEEKING_SOURCE, cSystemBuilder::ACTION_FIND_SOURCE}},
};

// The unit part of a path: the text before the first "/", or the whole path.
std::string HostOf(const char* path)
{
    const char* slash = strchr(path, '/');
    return slash ? std::string(path, static_cast<size_t>(slash - path)) : std::string(path);
}

const char* TrueFalse(UBYTE flag)
{
    return flag ? "True" : "False";
}
} // namespace

cSystemBuilder::cSystemBuilder(const char* name, int numberOfParameters, UWORD cacheSize,
                               eConnectionTerminatedBehaviour behaviour, cConnectionTerminatedBehaviourDelegate* delegate)
    // Ticked so that a missing link end is sought again once per tick rather than in a loop.
    : cSeekObject(name, numberOfParameters, true, cacheSize)
    , mState(IDLE)
    , mSourceConnectionId(INVALID_CONNECTION_ID)
    , mSourceHandle(INVALID_HANDLE)
    , mDestinationConnectionId(INVALID_CONNECTION_ID)
    , mDestinationHandle(INVALID_HANDLE)
    , mBehaviour(behaviour)
    , mDelegate(delegate)
    , mNotFoundReported(false)
    , mQueued(0)
    , mBusy(false)
    , mRequested(0)
    , mMade(0)
    , mRetryPending(false)
    , mRetryPosted(false)
    , mHeadCancelled(false)
{
}

cSystemBuilder::~cSystemBuilder() = default;

void cSystemBuilder::AddLinkCommandToList(const sParameterLinkingCommand& command, bool bidirect)
{
    std::lock_guard<std::recursive_mutex> lock(mBuilderMutex);
    ++mQueued;
    ++mRequested;
    const bool wasEmpty = mCommands.empty();
    mCommands.push_back(command);
    mCommands.back().mBidirect = bidirect ? 1 : 0;
    if (!wasEmpty)
        return;
    if (mState != IDLE)
    {
        DEBUG_ERR("Empty linking list but not idle");
        return;
    }
    ClearObjectCache(INVALID_CONNECTION_ID);
    EnterBusy();
    ProcessEvent(NEXT_COMMAND, INVALID_CONNECTION_ID, INVALID_HANDLE);
}

void cSystemBuilder::ProcessEvent(eSystemBuilderEvent event, UWORD connectionId, UWORD handle)
{
    std::lock_guard<std::recursive_mutex> lock(mBuilderMutex);
    const sTransition transition = FSM[mState][event];
    mState = transition.mNextState;
    switch (transition.mAction)
    {
    case ACTION_NONE:
        break;
    case ACTION_ERROR:
        DEBUG_ERR("ACTION_ERROR");
        break;
    case ACTION_FIND_SOURCE:
        FindSource();
        break;
    case ACTION_STORE_SOURCE_FIND_DESTINATION:
        StoreSource(connectionId, handle);
        FindDestination();
        break;
    case ACTION_FIND_DESTINATION:
        FindDestination();
        break;
    case ACTION_STORE_DESTINATION_AND_LINK:
        StoreDestination(connectionId, handle);
        if (!mCommands.empty() && mCommands.front().mRemove)
            RemoveLink();
        else
            MakeLink();
        NextLinkingCommand();
        break;
    default:
        DEBUG_ERR("Unhandle action in system builder, %d", static_cast<int>(transition.mAction));
        break;
    }
}

void cSystemBuilder::FindSource()
{
    if (CheckParamHeadForTerminatedUnit(INVALID_CONNECTION_ID) && !mCommands.empty())
        SeekObject(mCommands.front().mSourcePath);
}

void cSystemBuilder::FindDestination()
{
    if (CheckParamHeadForTerminatedUnit(INVALID_CONNECTION_ID) && !mCommands.empty())
        SeekObject(mCommands.front().mDestinationPath);
}

void cSystemBuilder::StoreSource(UWORD connectionId, UWORD handle)
{
    mSourceConnectionId = connectionId;
    mSourceHandle = handle;
}

void cSystemBuilder::StoreDestination(UWORD connectionId, UWORD handle)
{
    mDestinationConnectionId = connectionId;
    mDestinationHandle = handle;
}

void cSystemBuilder::SendLinkMessages(UWORD method)
{
    if (mCommands.empty())
        return;
    const sParameterLinkingCommand& command = mCommands.front();
    mLinkMessage.mSource = GetHandle();
    mLinkMessage.mMethod = method;
    mLinkMessage.SetLength(cNetObject::SUBSCRIPTION_LENGTH);

    mLinkMessage.mConnectionId = mSourceConnectionId;
    mLinkMessage.mDestination = mSourceHandle;
    mLinkMessage.SetDataBufferUWORD(mDestinationConnectionId, 0);
    mLinkMessage.SetDataBufferUWORD(mDestinationHandle, 2);
    mLinkMessage.SetDataBufferUWORD(command.mDestParam, 4);
    mLinkMessage.SetDataBufferUWORD(command.mSourceParam, 6);
    mLinkMessage.SetDataBufferUBYTE(command.mDataGram, 8);
    mLinkMessage.SetDataBufferUBYTE(command.mSync, 9);
    SyscallSendMessage(mLinkMessage);

    if (command.mBidirect)
    {
        mLinkMessage.mConnectionId = mDestinationConnectionId;
        mLinkMessage.mDestination = mDestinationHandle;
        mLinkMessage.SetDataBufferUWORD(mSourceConnectionId, 0);
        mLinkMessage.SetDataBufferUWORD(mSourceHandle, 2);
        mLinkMessage.SetDataBufferUWORD(command.mSourceParam, 4);
        mLinkMessage.SetDataBufferUWORD(command.mDestParam, 6);
        mLinkMessage.SetDataBufferUBYTE(command.mDataGram, 8);
        mLinkMessage.SetDataBufferUBYTE(0, 9);
        SyscallSendMessage(mLinkMessage);
    }
    --mQueued;
    ++mMade;
}

void cSystemBuilder::MakeLink()
{
    SendLinkMessages(M_OBJECT_ADD_TO_INFORM_LIST);
}

void cSystemBuilder::RemoveLink()
{
    SendLinkMessages(M_OBJECT_REMOVE_FROM_INFORM_LIST);
}

void cSystemBuilder::NextLinkingCommand()
{
    mHeadCancelled = false;
    if (!mCommands.empty())
        mCommands.pop_front();
    mNotFoundReported = false;
    if (!mCommands.empty())
        ProcessEvent(NEXT_COMMAND, INVALID_CONNECTION_ID, INVALID_HANDLE);
    else
        ExitBusy();
}

void cSystemBuilder::DropHeadAndContinue(bool callCallBack)
{
    mHeadCancelled = false;
    if (mCommands.empty())
        return;
    sParameterLinkingCommand command = mCommands.front();
    mCommands.pop_front();
    mState = IDLE;
    --mQueued;
    ++mMade;
    mNotFoundReported = false;
    if (callCallBack && command.mCallBack)
        command.mCallBack(&command);
    if (!mCommands.empty())
        ProcessEvent(NEXT_COMMAND, INVALID_CONNECTION_ID, INVALID_HANDLE);
    else
        ExitBusy();
}

void cSystemBuilder::FoundObject(const char* name, UWORD connectionId, UWORD handle)
{
    std::lock_guard<std::recursive_mutex> lock(mBuilderMutex);
    if (DropCancelledHead())
        return;
    if (handle == INVALID_HANDLE)
        ObjectNotFound(name, connectionId, INVALID_HANDLE, false);
    else
        ProcessEvent(OBJECT_FOUND, connectionId, handle);
}

void cSystemBuilder::ObjectNotFound(const char* name, UWORD, UWORD, bool abandon)
{
    std::lock_guard<std::recursive_mutex> lock(mBuilderMutex);
    if (mCommands.empty())
    {
        DEBUG_ERR("ACTION_ERROR");
        return;
    }
    if (mCommands.front().mCallBack || abandon)
    {
        DropHeadAndContinue(true);
        return;
    }
    if (!mNotFoundReported)
    {
        DEBUG_ERR("Can't find = \"%s\"", name);
        ReportCurrentLinkAsAnError();
        mNotFoundReported = true;
    }
    if (mCommands.front().mRemove)
    {
        DropHeadAndContinue(false);
        return;
    }
    // Sought again on the next tick or the next registration, whichever comes first.
    mRetryPending = true;
}

void cSystemBuilder::ObjectRegistered()
{
    if (!mRetryPending || mRetryPosted.exchange(true))
        return;
    cVQNetMessage retry(0);
    retry.mMethod = SB_RETRY_SEEK;
    PostToSelf(*this, retry);
}

void cSystemBuilder::ActionTick()
{
    if (!mRetryPending.exchange(false))
        return;
    std::lock_guard<std::recursive_mutex> lock(mBuilderMutex);
    if (mState != IDLE && !mCommands.empty())
        ProcessEvent(OBJECT_NOT_FOUND, INVALID_CONNECTION_ID, INVALID_HANDLE);
}

void cSystemBuilder::EntrypointMessage(cVQNetMessage& message)
{
    std::lock_guard<std::recursive_mutex> lock(mBuilderMutex);
    if (message.mMethod == SB_RETRY_SEEK && message.mConnectionId == LOCAL_CONNECTION_ID)
    {
        mRetryPosted = false;
        ActionTick();
        return;
    }
    cSeekObject::EntrypointMessage(message);
}

bool cSystemBuilder::CheckParamHeadForTerminatedUnit(UWORD)
{
    std::lock_guard<std::recursive_mutex> lock(mBuilderMutex);
    for (const std::string& host : mTerminatedConnections)
    {
        if (host.empty() || mCommands.empty())
            continue;
        const sParameterLinkingCommand& head = mCommands.front();
        if (HostOf(head.mSourcePath) == host || HostOf(head.mDestinationPath) == host)
        {
            ClearSeekInProgress();
            DropHeadAndContinue(true);
            return false;
        }
    }
    return true;
}

void cSystemBuilder::ConnectionTerminated(UWORD connectionId, bool lost)
{
    cNetObject::ConnectionTerminated(connectionId, lost);
    const eConnectionTerminatedBehaviour behaviour =
        mDelegate ? mDelegate->GetConnectionTerminatedBehaviour(connectionId, lost) : mBehaviour;
    std::lock_guard<std::recursive_mutex> lock(mBuilderMutex);
    mTerminatedConnections.push_back(NetworkGetHostNameFromConnId(connectionId).left(63).toStdString());
    if (behaviour == CTB_ABORT_ALL_LINKS)
    {
        AbortAllLinksAndExitbusy();
    }
    else if (behaviour == CTB_REMOVE_UNIT_LINKS && !mCommands.empty())
    {
        ClearObjectCache(connectionId);
        CheckParamHeadForTerminatedUnit(connectionId);
    }
    mTerminatedConnections.clear();
}

void cSystemBuilder::AbortAllLinksAndExitbusy()
{
    std::lock_guard<std::recursive_mutex> lock(mBuilderMutex);
    mCommands.clear();
    mState = IDLE;
    mSourceConnectionId = INVALID_CONNECTION_ID;
    mSourceHandle = INVALID_HANDLE;
    mDestinationConnectionId = INVALID_CONNECTION_ID;
    mDestinationHandle = INVALID_HANDLE;
    mQueued = 0;
    mRetryPending = false;
    mNotFoundReported = false;
    mHeadCancelled = false;
    ExitBusy();
    ClearSeekInProgress();
    mTerminatedConnections.clear();
}

void cSystemBuilder::EnterBusy()
{
    mBusy = true;
}

void cSystemBuilder::ExitBusy()
{
    mBusy = false;
}

bool cSystemBuilder::HasPendingLinks()
{
    std::lock_guard<std::recursive_mutex> lock(mBuilderMutex);
    return !mCommands.empty();
}

sParameterLinkingCommand cSystemBuilder::GetHead()
{
    cSyscallPollLocker pollLock;
    std::lock_guard<std::recursive_mutex> lock(mBuilderMutex);
    return mCommands.empty() ? sParameterLinkingCommand() : mCommands.front();
}

void cSystemBuilder::ReportCurrentLinkAsAnError()
{
    std::lock_guard<std::recursive_mutex> lock(mBuilderMutex);
    if (mCommands.empty())
        return;
    const sParameterLinkingCommand& command = mCommands.front();
    DEBUG_ERR("mSourcePath = %s, mDestinationPath = %s", command.mSourcePath, command.mDestinationPath);
    DEBUG_ERR("SourceParam: %d,  DestParam: %d,  Remove: %s,  Sync: %s,  Bidirect: %s,  DataGram: %s,",
              command.mSourceParam, command.mDestParam, TrueFalse(command.mRemove), TrueFalse(command.mSync),
              TrueFalse(command.mBidirect), TrueFalse(command.mDataGram));
}

void cSystemBuilder::ClearObjectCache(UWORD connectionId)
{
    std::lock_guard<std::recursive_mutex> lock(mBuilderMutex);
    cSeekObject::ClearObjectCache(connectionId);
}

bool cSystemBuilder::TryCacheFind(const char* name, UWORD& connectionId, UWORD& handle)
{
    std::lock_guard<std::recursive_mutex> lock(mBuilderMutex);
    return cSeekObject::TryCacheFind(name, connectionId, handle);
}

void cSystemBuilder::AddObjectToCache(const char* name, UWORD connectionId, UWORD handle)
{
    std::lock_guard<std::recursive_mutex> lock(mBuilderMutex);
    cSeekObject::AddObjectToCache(name, connectionId, handle);
}

bool cSystemBuilder::DropCancelledHead()
{
    if (!mHeadCancelled)
        return false;
    DropHeadAndContinue(false);
    return true;
}

size_t cSystemBuilder::RemovePendingLinks(const std::unordered_set<std::string>& names)
{
    std::lock_guard<std::recursive_mutex> lock(mBuilderMutex);
    if (mCommands.empty() || names.empty())
        return 0;
    auto named = [&names](const sParameterLinkingCommand& command) {
        return names.count(command.mSourcePath) != 0 || names.count(command.mDestinationPath) != 0;
    };
    // Everything behind the head goes at once; the head may be in the middle of a seek.
    const auto kept = std::stable_partition(mCommands.begin() + 1, mCommands.end(),
                                            [&named](const sParameterLinkingCommand& c) { return !named(c); });
    size_t dropped = static_cast<size_t>(mCommands.end() - kept);
    mCommands.erase(kept, mCommands.end());
    mQueued -= static_cast<UWORD>(dropped);
    if (!named(mCommands.front()) || mHeadCancelled)
        return dropped;
    if (IsSeekInProgress())
    {
        // Its answer is on the way; the head goes when it arrives (FoundObject).
        mHeadCancelled = true;
    }
    else
    {
        // Waiting for a retry: nothing is in flight for it.
        mRetryPending = false;
        DropHeadAndContinue(false);
    }
    return dropped + 1;
}

std::vector<sParameterLinkingCommand> cSystemBuilder::GetPendingLinks()
{
    std::lock_guard<std::recursive_mutex> lock(mBuilderMutex);
    return std::vector<sParameterLinkingCommand>(mCommands.begin(), mCommands.end());
}
