#pragma once
// The net object through which this process's event log is reached over the object
// network ("Event Log Server"). Subscribers get every new event (0x1000), the events
// already held in parts (0x1001, on request 0x1004 or on a synchronised subscription),
// and the housekeeping answers; 0x1008 packs the exported logs and streams the archive
// back to the requester in parts (0x1009) or says it cannot (0x100A).
//
// Thread rules: EntrypointMessage, ActionTick and UpdateNewObject run on the message
// thread under the poll lock. The Qt slots run on the thread the server was created on
// (the main thread); the event queue is touched only there, and the slots take the poll
// lock around every inform and send. mPending is atomic (written on the main thread, read
// by the tick). mReplyMutex guards the archive requester's two words, written on the
// message thread and read on the main thread. The logger must exist before the server.
#include "cNetObject.h"
#include "sTraceEvent.h"

#include <QList>
#include <QMutex>
#include <QObject>
#include <QString>

#include <atomic>

class cEventLogServer : public QObject, public cNetObject
{
    Q_OBJECT
public:
    enum eEventLogServerMethod : UWORD
    {
        ELS_NEW_EVENT = 0x1000,
        ELS_PRIOR_EVENT_LIST = 0x1001,
        ELS_HISTORY = 0x1002,
        ELS_LOGS_CLEARED = 0x1003,
        ELS_REQUEST_PRIOR_EVENT_LIST = 0x1004,
        ELS_REMOVE_ALL_LOGS = 0x1005,
        ELS_COPY_LOGS = 0x1006,
        ELS_LOGS_COPIED = 0x1007,
        ELS_GET_EVENT_LOGS = 0x1008,
        ELS_EVENT_LOGS_PART = 0x1009,
        ELS_EVENT_LOGS_FAILED = 0x100A,
    };
    static constexpr UWORD NUMBER_OF_PARAMETERS = 11;
    static constexpr UWORD MAX_PRIOR_LIST_PART_LENGTH = 39999;
    static constexpr UWORD PRIOR_LIST_HEADER_LENGTH = 3;
    static constexpr UWORD MAX_ARCHIVE_PART_BYTES = 39996;
    static constexpr UWORD ARCHIVE_PART_HEADER_LENGTH = 4;

    // `archiveTempPath` is where the logger packs the archive that 0x1008 streams back
    // (the program passes cFileLocations::EventLogsTarTempFilePath()).
    cEventLogServer(const char* name, const QString& archiveTempPath);
    ~cEventLogServer() override;

    void EntrypointMessage(cVQNetMessage& message) override;
    void ActionTick() override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    // The server's half of linking a client named `clientName` to this server.
    void LinkToClient(const char* clientName);
    void SendPriorEventList(UWORD connectionId, UWORD handle, UWORD method);
    void GetEventLogsReplyInfo(UWORD* connectionId, UWORD* handle);
    void SetEventLogsReplyInfo(UWORD connectionId, UWORD handle);
    void CleanUpGetEventLogsTempFile();

signals:
    void Ticked();

public slots:
    void ProcessEventQueue();
    void NewEvent(sTraceEvent Event);
    void LogsCleared();
    void LogsCopied();
    void LogsArchived(bool Success);
    void SendPriorEventListSlot(QList<sTraceEvent> EventList, UWORD ConnectionId, UWORD DestinationHandle,
                                UWORD DestinationMethod);

private:
    void InformEmpty(UWORD method);
    void StreamArchive(UWORD connectionId, UWORD handle);

    QList<sTraceEvent> mEventQueue;
    std::atomic<bool> mPending;
    UWORD mReplyConnectionId;
    UWORD mReplyHandle;
    QMutex mReplyMutex;
    QString mArchiveTempPath;
};
