#include "cSystemBusyStatusNode.h"

#include "NetObjectSend.h"

#include "DebugTrace.h"
#include "Syscall.h"
#include "cSystemBuilder.h"
#include "cSystemBusyTrigger.h"
#include "sParameterLinkingCommand.h"

#include <algorithm>
#include <cstdio>

cSystemBusyStatusNode* gSystemBusyStatusNode = nullptr;

namespace
{
const UBYTE MAX_BUSY_COUNT = 255;
} // namespace

cSystemBusyStatusNode::cSystemBusyStatusNode(eSystemBusyDevice device)
    : cNetObject("System Busy Node", 2, false, false)
    , mDevice(device)
    , mBusyCount(0)
    , mLastSentCount(0)
{
}

cSystemBusyStatusNode::~cSystemBusyStatusNode()
{
    if (gSystemBusyStatusNode == this)
        gSystemBusyStatusNode = nullptr;
}

void cSystemBusyStatusNode::RegisterSystemBusyTrigger(cSystemBusyTrigger* trigger)
{
    if (!trigger)
        return;
    {
        std::lock_guard<std::mutex> lock(mListMutex);
        // Registered twice it would be counted twice.
        if (std::find(mTriggers.begin(), mTriggers.end(), trigger) != mTriggers.end())
            return;
        mTriggers.push_back(trigger);
    }
    UpdateBusyCount();
}

void cSystemBusyStatusNode::UnregisterSystemBusyTrigger(cSystemBusyTrigger* trigger)
{
    {
        std::lock_guard<std::mutex> lock(mListMutex);
        mTriggers.erase(std::remove(mTriggers.begin(), mTriggers.end(), trigger), mTriggers.end());
    }
    UpdateBusyCount();
}

void cSystemBusyStatusNode::UpdateBusyCount()
{
    bool changed = false;
    {
        // Counting and storing form one step under the list mutex: two threads recounting
        // at once could otherwise store their counts in the wrong order and leave a stale
        // count behind.
        std::lock_guard<std::mutex> listLock(mListMutex);
        UBYTE count = 0;
        for (const cSystemBusyTrigger* trigger : mTriggers)
        {
            // Held at 255 rather than wrapping: 256 busy triggers must not read as idle.
            if (trigger->IsThisBusy() && count < MAX_BUSY_COUNT)
                ++count;
        }
        std::lock_guard<std::mutex> stateLock(mStateMutex);
        if (count != mBusyCount)
        {
            mBusyCount = count;
            changed = true;
        }
    }
    if (!changed)
        return;
    cVQNetMessage flush(0);
    flush.mMethod = FLUSH_REQUEST;
    PostToSelf(*this, flush);
}

void cSystemBusyStatusNode::EntrypointMessage(cVQNetMessage& message)
{
    if (message.mMethod == FLUSH_REQUEST)
        FlushBusyStateMessage();
    else
        cNetObject::EntrypointMessage(message);
}

void cSystemBusyStatusNode::FillBusyStateMessage(UBYTE count)
{
    mBusyStateMessage.SetLength(BUSY_STATE_LENGTH);
    mBusyStateMessage.SetDataBufferUBYTE(count, 0);
    mBusyStateMessage.SetDataBufferUBYTE(static_cast<UBYTE>(mDevice), 1);
}

void cSystemBusyStatusNode::FlushBusyStateMessage()
{
    UBYTE count = 0;
    {
        std::lock_guard<std::mutex> lock(mStateMutex);
        if (mBusyCount == mLastSentCount)
            return;
        mLastSentCount = mBusyCount;
        count = mBusyCount;
    }
    FillBusyStateMessage(count);
    mBusyStateMessage.mConnectionId = INVALID_CONNECTION_ID;
    mBusyStateMessage.mDestination = INVALID_HANDLE;
    mBusyStateMessage.mSource = GetHandle();
    mBusyStateMessage.mMethod = BUSY_STATE;
    InformOtherObjects(mBusyStateMessage);
}

void cSystemBusyStatusNode::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                            UWORD sourceMethod)
{
    if (sourceMethod != BUSY_STATE)
    {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    FillBusyStateMessage(GetLastSentCount());
    mBusyStateMessage.mConnectionId = connectionId;
    mBusyStateMessage.mDestination = handle;
    mBusyStateMessage.mSource = GetHandle();
    mBusyStateMessage.mMethod = destinationMethod;
    SyscallSendMessage(mBusyStateMessage);
}

bool cSystemBusyStatusNode::IsAnyBusy() const
{
    return GetBusyCount() != 0;
}

UBYTE cSystemBusyStatusNode::GetBusyCount() const
{
    std::lock_guard<std::mutex> lock(mStateMutex);
    return mBusyCount;
}

UBYTE cSystemBusyStatusNode::GetLastSentCount() const
{
    std::lock_guard<std::mutex> lock(mStateMutex);
    return mLastSentCount;
}

void cSystemBusyStatusNode::CreateAssignments(const char* prefix, UBYTE remove)
{
    if (!gSystemBuilder)
    {
        DEBUG_ERR("No system builder to link \"%s\"", GetName());
        return;
    }
    char destination[sParameterLinkingCommand::PATH_SIZE];
    snprintf(destination, sizeof(destination), "%sSystem Busy Status Manager", prefix ? prefix : "");

    sParameterLinkingCommand command;
    command.SetSourcePath(GetName());
    command.mSourceParam = BUSY_STATE;
    command.SetDestinationPath(destination);
    command.mDestParam = PARAMETER_BASE;
    command.mSync = 0xFF;
    command.mRemove = remove;
    command.mDataGram = 0;
    gSystemBuilder->AddLinkCommandToList(command, true);
}
