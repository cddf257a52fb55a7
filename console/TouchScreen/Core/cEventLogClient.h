#pragma once
// Reads one event log server through the object network and turns its messages into Qt
// signals: live events, the prior list (in parts, until the part flagged last), the
// housekeeping answers, and a requested archive written to a file part by part.
//
// Thread rules: EntrypointMessage runs on the message thread under the poll lock and only
// emits signals (receivers connect queued) and touches the history state, which nothing
// else touches. Archive parts cross to the client's own thread (the main thread) as heap
// copies that EventLogPartReceivedSlot owns and deletes; the archive state is touched only
// there and by GetEventLogs, which the owner calls on that same thread.
#include "cNetObject.h"
#include "sTraceEvent.h"

#include <QList>
#include <QObject>
#include <QString>

class cEventLogClient : public QObject, public cNetObject
{
    Q_OBJECT
public:
    static constexpr UWORD NUMBER_OF_PARAMETERS = 11;

    explicit cEventLogClient(const char* name);
    ~cEventLogClient() override;

    void LinkToServer(const char* serverName, bool withHistory, bool withCopyControls);
    void LinkCopyControls(const char* serverName);
    void LinkHistoric(const char* serverName);
    void RemoveAllEvents();
    void SafeCopyEvents();
    void GetEventLogs(const QString& path);
    void DestroyDriver();

    void EntrypointMessage(cVQNetMessage& message) override;

    bool IsHistoryComplete() const { return mHistoryComplete; }

signals:
    void EventOccurred(sTraceEvent Event);
    void PriorEventsOccurred(QList<sTraceEvent> Events, bool EndOfRecentHistory);
    void EventLogsCleared();
    void EventLogsCopied();
    void EventLogsReceived(bool Success);
    void EventLogPartReceived(cVQNetMessage* Message);

private slots:
    void EventLogPartReceivedSlot(cVQNetMessage* message);

private:
    void ProcessPriorListPart(const cVQNetMessage& message);
    void InformServer(UWORD method);
    void QueueLink(const char* source, const char* destination, UWORD method, bool sync, bool bidirect);

    bool mHistoryComplete;
    bool mHistoryExcluded;
    int mHighestNumber;
    QList<sTraceEvent> mPendingEvents;
    QString mArchivePath;
    bool mExpectingArchive;
    bool mFirstPart;
    bool mTransferError;
};

Q_DECLARE_METATYPE(cVQNetMessage*)
