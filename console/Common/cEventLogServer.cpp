#include "cEventLogServer.h"

#include "DebugTrace.h"
#include "Syscall.h"
#include "cBaseEventLogger.h"
#include "cSystemBuilder.h"

#include <QFile>

cEventLogServer::cEventLogServer(const char* name, const QString& archiveTempPath)
    : cNetObject(name, NUMBER_OF_PARAMETERS, true, false)
    , mPending(false)
    , mReplyConnectionId(INVALID_CONNECTION_ID)
    , mReplyHandle(INVALID_HANDLE)
    , mArchiveTempPath(archiveTempPath)
{
    RegisterTraceEventMetaTypes();
    cBaseEventLogger* logger = cBaseEventLogger::BaseEventLoggerInstance();
    if (logger)
    {
        connect(logger, &cBaseEventLogger::EventOccurred, this, &cEventLogServer::NewEvent, Qt::QueuedConnection);
        connect(logger, &cBaseEventLogger::EventLogsCleared, this, &cEventLogServer::LogsCleared, Qt::QueuedConnection);
        connect(logger, &cBaseEventLogger::EventLogsCopied, this, &cEventLogServer::LogsCopied, Qt::QueuedConnection);
        connect(logger, &cBaseEventLogger::EventLogsArchived, this, &cEventLogServer::LogsArchived,
                Qt::QueuedConnection);
        connect(logger, &cBaseEventLogger::SendPriorEventList, this, &cEventLogServer::SendPriorEventListSlot,
                Qt::QueuedConnection);
    }
    connect(this, &cEventLogServer::Ticked, this, &cEventLogServer::ProcessEventQueue, Qt::QueuedConnection);
}

cEventLogServer::~cEventLogServer()
{
    Unregister();
    mEventQueue.clear();
}

void cEventLogServer::LinkToClient(const char* clientName)
{
    if (!gSystemBuilder)
        return;
    struct sLink
    {
        UWORD mMethod;
        bool mToClient;
        bool mBidirect;
    };
    const sLink links[] = {
        {ELS_PRIOR_EVENT_LIST, true, false},  {ELS_NEW_EVENT, true, false},   {ELS_REQUEST_PRIOR_EVENT_LIST, true, true},
        {ELS_LOGS_CLEARED, true, false},      {ELS_REMOVE_ALL_LOGS, true, true}, {ELS_LOGS_COPIED, true, false},
        {ELS_COPY_LOGS, false, false},
    };
    for (const sLink& link : links)
    {
        sParameterLinkingCommand command;
        command.SetSourcePath(link.mToClient ? GetName() : clientName);
        command.SetDestinationPath(link.mToClient ? clientName : GetName());
        command.mSourceParam = link.mMethod;
        command.mDestParam = link.mMethod;
        gSystemBuilder->AddLinkCommandToList(command, link.mBidirect);
    }
}

void cEventLogServer::EntrypointMessage(cVQNetMessage& message)
{
    cBaseEventLogger* logger = nullptr;
    switch (message.mMethod)
    {
    case ELS_REQUEST_PRIOR_EVENT_LIST:
        SendPriorEventList(message.mConnectionId, message.mSource, ELS_PRIOR_EVENT_LIST);
        break;
    case ELS_REMOVE_ALL_LOGS:
        if ((logger = cBaseEventLogger::BaseEventLoggerInstance()))
            logger->PermanentlyRemoveAllLogs();
        break;
    case ELS_COPY_LOGS:
        if ((logger = cBaseEventLogger::BaseEventLoggerInstance()))
            logger->CopyEventLogs();
        break;
    case ELS_GET_EVENT_LOGS:
        SetEventLogsReplyInfo(message.mConnectionId, message.mSource);
        if ((logger = cBaseEventLogger::BaseEventLoggerInstance()))
            logger->ArchiveEventLogs(mArchiveTempPath.toLocal8Bit().constData());
        break;
    default:
        cNetObject::EntrypointMessage(message);
        break;
    }
}

void cEventLogServer::ActionTick()
{
    if (mPending)
        emit Ticked();
}

void cEventLogServer::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    if (destinationMethod == ELS_PRIOR_EVENT_LIST && sourceMethod == ELS_PRIOR_EVENT_LIST)
        SendPriorEventList(connectionId, handle, ELS_PRIOR_EVENT_LIST);
}

void cEventLogServer::SendPriorEventList(UWORD connectionId, UWORD handle, UWORD method)
{
    if (method != ELS_PRIOR_EVENT_LIST)
        return;
    if (cBaseEventLogger* logger = cBaseEventLogger::BaseEventLoggerInstance())
        logger->RequestPriorEventList(connectionId, handle, method);
}

void cEventLogServer::GetEventLogsReplyInfo(UWORD* connectionId, UWORD* handle)
{
    QMutexLocker lock(&mReplyMutex);
    *connectionId = mReplyConnectionId;
    *handle = mReplyHandle;
}

void cEventLogServer::SetEventLogsReplyInfo(UWORD connectionId, UWORD handle)
{
    QMutexLocker lock(&mReplyMutex);
    mReplyConnectionId = connectionId;
    mReplyHandle = handle;
}

void cEventLogServer::CleanUpGetEventLogsTempFile()
{
    if (QFile::exists(mArchiveTempPath) && !QFile::remove(mArchiveTempPath))
        DEBUG_ERR("Unable to remove event logs temp file");
}

void cEventLogServer::NewEvent(sTraceEvent Event)
{
    mEventQueue.append(Event);
    mPending = true;
}

void cEventLogServer::ProcessEventQueue()
{
    mPending = false;
    while (!mEventQueue.isEmpty())
    {
        const sTraceEvent event = mEventQueue.takeFirst();
        cVQNetMessage message(event.PackVQNetMessageLength());
        message.mConnectionId = INVALID_CONNECTION_ID;
        message.mSource = GetHandle();
        message.mMethod = ELS_NEW_EVENT;
        event.PackVQNetMessage(message, 0);
        cSyscallPollLocker lock;
        InformOtherObjects(message);
    }
}

void cEventLogServer::InformEmpty(UWORD method)
{
    cVQNetMessage message(0);
    message.mConnectionId = INVALID_CONNECTION_ID;
    message.mSource = GetHandle();
    message.mMethod = method;
    cSyscallPollLocker lock;
    InformOtherObjects(message);
}

void cEventLogServer::LogsCleared() { InformEmpty(ELS_LOGS_CLEARED); }

void cEventLogServer::LogsCopied() { InformEmpty(ELS_LOGS_COPIED); }

void cEventLogServer::SendPriorEventListSlot(QList<sTraceEvent> EventList, UWORD ConnectionId,
                                             UWORD DestinationHandle, UWORD DestinationMethod)
{
    int start = 0;
    do
    {
        UWORD length = PRIOR_LIST_HEADER_LENGTH;
        int count = 0;
        while (start + count < EventList.size() &&
               length + EventList[start + count].PackVQNetMessageLength() <= MAX_PRIOR_LIST_PART_LENGTH)
            length = static_cast<UWORD>(length + EventList[start + count++].PackVQNetMessageLength());
        if (count == 0 && start < EventList.size())
        {
            // Cannot happen with 511-byte texts; never loop for ever on a bad record.
            DEBUG_ERR("Event too large for a prior list part");
            ++start;
            continue;
        }
        cVQNetMessage part(length);
        part.mConnectionId = ConnectionId;
        part.mDestination = DestinationHandle;
        part.mSource = GetHandle();
        part.mMethod = DestinationMethod;
        part.SetDataBufferUBYTE(start + count >= EventList.size() ? 1 : 0, 0);
        part.SetDataBufferUWORD(static_cast<UWORD>(count), 1);
        UWORD offset = PRIOR_LIST_HEADER_LENGTH;
        for (int index = start; index < start + count; ++index)
            offset = EventList[index].PackVQNetMessage(part, offset);
        SyscallSendMessage(part);
        start += count;
    } while (start < EventList.size());
}

void cEventLogServer::LogsArchived(bool Success)
{
    UWORD connectionId = INVALID_CONNECTION_ID;
    UWORD handle = INVALID_HANDLE;
    GetEventLogsReplyInfo(&connectionId, &handle);
    if (connectionId == INVALID_CONNECTION_ID || handle == INVALID_HANDLE)
    {
        DEBUG_ERR("Invalid reply destination for event log archive");
        CleanUpGetEventLogsTempFile();
        return;
    }
    if (Success)
        StreamArchive(connectionId, handle);
    else
    {
        DEBUG_ERR("Cannot open logs export file");
        cVQNetMessage failed(0);
        failed.mConnectionId = connectionId;
        failed.mDestination = handle;
        failed.mSource = GetHandle();
        failed.mMethod = ELS_EVENT_LOGS_FAILED;
        SyscallSendMessage(failed);
    }
    SetEventLogsReplyInfo(INVALID_CONNECTION_ID, INVALID_HANDLE);
    CleanUpGetEventLogsTempFile();
}

void cEventLogServer::StreamArchive(UWORD connectionId, UWORD handle)
{
    cVQNetMessage part;
    part.mConnectionId = connectionId;
    part.mDestination = handle;
    part.mSource = GetHandle();
    QFile archive(mArchiveTempPath);
    if (!archive.open(QIODevice::ReadOnly))
    {
        DEBUG_ERR("Cannot open logs export file");
        part.SetLength(0);
        part.mMethod = ELS_EVENT_LOGS_FAILED;
        SyscallSendMessage(part);
        return;
    }
    qint64 remaining = archive.size();
    for (;;)
    {
        part.SetLength(ARCHIVE_PART_HEADER_LENGTH + MAX_ARCHIVE_PART_BYTES);
        const qint64 read =
            archive.read(reinterpret_cast<char*>(part.GetDataBuffer() + ARCHIVE_PART_HEADER_LENGTH), MAX_ARCHIVE_PART_BYTES);
        if (read <= 0)
        {
            if (remaining != 0)
                DEBUG_ERR("Expected more bytes");
            return;
        }
        // A file that grew while it was sent is cut at the size it had at the start.
        const qint64 sent = std::min(read, remaining);
        part.SetLength(static_cast<UWORD>(ARCHIVE_PART_HEADER_LENGTH + sent));
        part.SetDataBufferULONG(static_cast<ULONG>(remaining - sent), 0);
        part.mMethod = ELS_EVENT_LOGS_PART;
        SyscallSendMessage(part);
        if (sent == remaining)
        {
            if (!archive.atEnd())
                DEBUG_ERR("No bytes remaining but not at end of file");
            return;
        }
        remaining -= sent;
    }
}
