#include "cVQNetFileSenderBase.h"

#include "DebugTrace.h"
#include "VQNetMethods.h"

cVQNetFileSenderBase::cVQNetFileSenderBase(UWORD method, UWORD destinationConnectionId, UWORD destinationHandle)
    : mDestinationKnown(false)
    , mStopped(false)
    , mMethod(method)
    , mDestinationConnectionId(destinationConnectionId)
    , mDestinationHandle(destinationHandle)
    , mPending(false)
{
}

cVQNetFileSenderBase::~cVQNetFileSenderBase() = default;

void cVQNetFileSenderBase::SendFiles(const QStringList& paths)
{
    {
        std::lock_guard<std::recursive_mutex> lock(mMutex);
        mPaths += paths;
        mPending = true;
    }
    emit filesRemainingChanged();
}

QStringList cVQNetFileSenderBase::FilePathsRemaining()
{
    std::lock_guard<std::recursive_mutex> lock(mMutex);
    return mPaths;
}

float cVQNetFileSenderBase::fileProgress()
{
    std::lock_guard<std::recursive_mutex> lock(mMutex);
    return mTransfer ? mTransfer->Progress() : 0.0f;
}

UBYTE cVQNetFileSenderBase::filesRemaining()
{
    std::lock_guard<std::recursive_mutex> lock(mMutex);
    return static_cast<UBYTE>(std::min(mPaths.size(), 255));
}

bool cVQNetFileSenderBase::uploadingFiles()
{
    std::lock_guard<std::recursive_mutex> lock(mMutex);
    return mTransfer || (!mPaths.isEmpty() && !mStopped);
}

void cVQNetFileSenderBase::SetDestination(UWORD connectionId, UWORD handle)
{
    std::lock_guard<std::recursive_mutex> lock(mMutex);
    mDestinationConnectionId = connectionId;
    mDestinationHandle = handle;
    mDestinationKnown = true;
}

void cVQNetFileSenderBase::CancelSend()
{
    {
        std::lock_guard<std::recursive_mutex> lock(mMutex);
        mPaths.clear();
        mStopped = true;
        mTransfer.reset();
    }
    emit filesRemainingChanged();
    emit fileProgressChanged();
    if (!mDestinationKnown)
        return;
    cVQNetMessage cancel(0);
    cancel.mMethod = mMethod;
    SendMessage(cancel);
}

void cVQNetFileSenderBase::TickSend()
{
    std::lock_guard<std::recursive_mutex> lock(mMutex);
    if (!mPending)
        return;
    mPending = false;
    if (!mTransfer)
        SendNextMessage(mMessage);
}

void cVQNetFileSenderBase::StartIfWaiting()
{
    std::lock_guard<std::recursive_mutex> lock(mMutex);
    if (!mStopped && !mTransfer && !mPaths.isEmpty())
        SendNextMessage(mMessage);
}

bool cVQNetFileSenderBase::HandleReply(const cVQNetMessage& message)
{
    if (!mDestinationKnown || (message.mMethod != M_REPLY_OK && message.mMethod != M_REPLY_FAIL))
        return false;
    std::lock_guard<std::recursive_mutex> lock(mMutex);
    if (message.mConnectionId != mDestinationConnectionId || message.mSource != mDestinationHandle)
    {
        DEBUG_ERR("File transfer reply from an object that is not the receiver refused");
        return true;
    }
    if (message.mMethod == M_REPLY_FAIL)
    {
        mStopped = true;
        mTransfer.reset();
        DEBUG_ERR("Failure during file transfer");
        emit errorEncountered();
        return true;
    }
    SendNextMessage(mMessage);
    return true;
}

bool cVQNetFileSenderBase::SendNextMessage(cVQNetMessage& message)
{
    std::lock_guard<std::recursive_mutex> lock(mMutex);
    if (mStopped || !mDestinationKnown)
        return false;
    while (!mTransfer)
    {
        if (mPaths.isEmpty())
            return false;
        const QString path = mPaths.takeFirst();
        mTransfer.reset(cVQNetFileTransfer::Construct(path));
        emit filesRemainingChanged();
        if (!mTransfer)
        {
            DEBUG_ERR("File dropped from the send list: %s", qPrintable(path));
            emit errorEncountered();
        }
    }
    message.mMethod = mMethod;
    const bool wasStarted = mTransfer->IsHeaderDone();
    if (!mTransfer->PackMessage(message))
    {
        if (wasStarted)
            DropCurrentFileAfterReadFailure(message);
        else
        {
            // Nothing reached the receiver yet: go straight on with the next file.
            mTransfer.reset();
            emit errorEncountered();
            return SendNextMessage(message);
        }
        return true;
    }
    SendMessage(message);
    if (mTransfer->IsFinished())
    {
        mTransfer.reset();
        emit Finished();
    }
    emit fileProgressChanged();
    return true;
}

void cVQNetFileSenderBase::DropCurrentFileAfterReadFailure(cVQNetMessage& message)
{
    // The cancel is the message in flight: its reply 2 starts the next file.
    mTransfer.reset();
    emit errorEncountered();
    message.SetLength(0);
    message.mMethod = mMethod;
    SendMessage(message);
    emit fileProgressChanged();
}

void cVQNetFileSenderBase::SendMessage(cVQNetMessage& message)
{
    message.mConnectionId = mDestinationConnectionId;
    message.mDestination = mDestinationHandle;
    message.mSource = SenderHandle();
    SyscallSendMessage(message);
}
