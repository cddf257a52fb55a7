#include "cEventLogClient.h"

#include "DebugTrace.h"
#include "Syscall.h"
#include "cEventLogServer.h"
#include "cSystemBuilder.h"

#include <QFile>

cEventLogClient::cEventLogClient(const char* name)
    : cNetObject(name, NUMBER_OF_PARAMETERS)
    , mHistoryComplete(false)
    , mHistoryExcluded(false)
    , mHighestNumber(0)
    , mExpectingArchive(false)
    , mFirstPart(false)
    , mTransferError(false)
{
    RegisterTraceEventMetaTypes();
    qRegisterMetaType<cVQNetMessage*>("cVQNetMessage*");
    connect(this, &cEventLogClient::EventLogPartReceived, this, &cEventLogClient::EventLogPartReceivedSlot,
            Qt::QueuedConnection);
}

cEventLogClient::~cEventLogClient() { Unregister(); }

void cEventLogClient::DestroyDriver() { Unregister(); }

void cEventLogClient::QueueLink(const char* source, const char* destination, UWORD method, bool sync, bool bidirect)
{
    if (!gSystemBuilder)
        return;
    sParameterLinkingCommand command;
    command.SetSourcePath(source);
    command.SetDestinationPath(destination);
    command.mSourceParam = method;
    command.mDestParam = method;
    command.mSync = sync ? 1 : 0;
    gSystemBuilder->AddLinkCommandToList(command, bidirect);
}

void cEventLogClient::LinkToServer(const char* serverName, bool withHistory, bool withCopyControls)
{
    mHistoryExcluded = !withHistory;
    QueueLink(serverName, GetName(), cEventLogServer::ELS_PRIOR_EVENT_LIST, true, true);
    QueueLink(serverName, GetName(), cEventLogServer::ELS_NEW_EVENT, false, true);
    QueueLink(serverName, GetName(), cEventLogServer::ELS_LOGS_CLEARED, false, false);
    QueueLink(GetName(), serverName, cEventLogServer::ELS_REMOVE_ALL_LOGS, false, false);
    if (withCopyControls)
        LinkCopyControls(serverName);
}

void cEventLogClient::LinkCopyControls(const char* serverName)
{
    QueueLink(serverName, GetName(), cEventLogServer::ELS_LOGS_COPIED, false, false);
    QueueLink(GetName(), serverName, cEventLogServer::ELS_COPY_LOGS, false, false);
}

void cEventLogClient::LinkHistoric(const char* serverName)
{
    QueueLink(serverName, GetName(), cEventLogServer::ELS_HISTORY, true, true);
}

void cEventLogClient::InformServer(UWORD method)
{
    cVQNetMessage message(0);
    message.mConnectionId = INVALID_CONNECTION_ID;
    message.mSource = GetHandle();
    message.mMethod = method;
    cSyscallPollLocker lock;
    InformOtherObjects(message);
}

void cEventLogClient::RemoveAllEvents() { InformServer(cEventLogServer::ELS_REMOVE_ALL_LOGS); }

void cEventLogClient::SafeCopyEvents() { InformServer(cEventLogServer::ELS_COPY_LOGS); }

void cEventLogClient::GetEventLogs(const QString& path)
{
    mArchivePath = path;
    mExpectingArchive = true;
    mFirstPart = true;
    InformServer(cEventLogServer::ELS_GET_EVENT_LOGS);
}

void cEventLogClient::EntrypointMessage(cVQNetMessage& message)
{
    switch (message.mMethod)
    {
    case cEventLogServer::ELS_NEW_EVENT:
    {
        sTraceEvent event;
        if (message.GetLength() < sTraceEvent::MESSAGE_OVERHEAD ||
            event.UnpackVQNetMessage(message, 0) != event.PackVQNetMessageLength())
            return; // too short, or refused and logged by the unpacking
        if (mHistoryComplete)
        {
            mHighestNumber = std::max(mHighestNumber, event.mEventNumber);
            emit EventOccurred(event);
        }
        else
            mPendingEvents.append(event);
        break;
    }
    case cEventLogServer::ELS_PRIOR_EVENT_LIST:
        if (!mHistoryComplete)
            ProcessPriorListPart(message);
        break;
    case cEventLogServer::ELS_HISTORY:
        break;
    case cEventLogServer::ELS_LOGS_CLEARED:
        emit EventLogsCleared();
        break;
    case cEventLogServer::ELS_LOGS_COPIED:
        emit EventLogsCopied();
        break;
    case cEventLogServer::ELS_EVENT_LOGS_PART:
        if (message.GetLength() < cEventLogServer::ARCHIVE_PART_HEADER_LENGTH)
        {
            DEBUG_ERR("Event log archive part too short: %d bytes", message.GetLength());
            return;
        }
        emit EventLogPartReceived(new cVQNetMessage(message));
        break;
    case cEventLogServer::ELS_EVENT_LOGS_FAILED:
        emit EventLogsReceived(false);
        break;
    default:
        cNetObject::EntrypointMessage(message);
        break;
    }
}

void cEventLogClient::ProcessPriorListPart(const cVQNetMessage& message)
{
    if (message.GetLength() < cEventLogServer::PRIOR_LIST_HEADER_LENGTH)
    {
        DEBUG_ERR("Prior event list part too short: %d bytes", message.GetLength());
        return;
    }
    const bool last = message.GetDataBufferUBYTE(0) != 0;
    const int count = message.GetDataBufferUWORD(1);
    QList<sTraceEvent> kept;
    UWORD offset = cEventLogServer::PRIOR_LIST_HEADER_LENGTH;
    for (int index = 0; index < count && offset < message.GetLength(); ++index)
    {
        sTraceEvent event;
        const UWORD next = event.UnpackVQNetMessage(message, offset);
        if (next == message.GetLength() && next - offset != event.PackVQNetMessageLength())
            break; // a record that ran past the payload was refused
        offset = next;
        mHighestNumber = std::max(mHighestNumber, event.mEventNumber);
        if (!(mHistoryExcluded && event.mEventNumber < 0))
            kept.append(event);
    }
    mHistoryComplete = last;
    emit PriorEventsOccurred(kept, last);
    if (!last)
        return;
    for (const sTraceEvent& event : mPendingEvents)
    {
        if (event.mEventNumber > mHighestNumber)
        {
            mHighestNumber = event.mEventNumber;
            emit EventOccurred(event);
        }
    }
    mPendingEvents.clear();
}

void cEventLogClient::EventLogPartReceivedSlot(cVQNetMessage* message)
{
    std::unique_ptr<cVQNetMessage> owned(message);
    if (!mExpectingArchive)
    {
        DEBUG_ERR("Received unexpected event log data");
        return;
    }
    const ULONG remaining = owned->GetDataBufferULONG(0);
    QFile file(mArchivePath);
    if (mFirstPart)
    {
        mFirstPart = false;
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        {
            DEBUG_ERR("Unable to open event log temp file");
            mTransferError = true;
        }
    }
    else if (!mTransferError && !file.open(QIODevice::WriteOnly | QIODevice::Append))
        mTransferError = true;
    if (!mTransferError)
    {
        const qint64 count = owned->GetLength() - cEventLogServer::ARCHIVE_PART_HEADER_LENGTH;
        if (file.write(reinterpret_cast<const char*>(owned->GetDataBuffer() + cEventLogServer::ARCHIVE_PART_HEADER_LENGTH),
                       count) != count ||
            !file.flush())
        {
            DEBUG_ERR("Unable to write event log temp file");
            mTransferError = true;
        }
        file.close();
    }
    if (remaining == 0)
        emit EventLogsReceived(!mTransferError);
}
