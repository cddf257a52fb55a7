#pragma once
// The common part of the process's event logger: accepts reports from any thread, stamps
// and numbers them, keeps the newest MAX_EVENTS in memory (oldest first) and signals each
// new one. It is also the trace functions' event sink from construction until destruction.
//
// Thread rules: the object lives on the logger thread (cEventLoggerController moves it
// there). The event list, the event counter, the dirty flag and the timer are touched only
// on that thread, reached through queued signals. The report operations and AddEvent run
// on any thread and touch only their own record and, under mDateTimeLock (read), the
// date/time source; SetDateTimeInterface takes that lock for writing. mStartupMutex
// guards mReady. The instance pointer is atomic.
#include "DebugTrace.h"
#include "EventLogLevel.h"
#include "VQTypes.h"
#include "cEventLogger.h"
#include "cThreadController.h"
#include "sTraceEvent.h"

#include <QList>
#include <QMutex>
#include <QReadWriteLock>
#include <QWaitCondition>

#include <climits>

class cDateTimeInterface;

class cBaseEventLogger : public cThreadWorker, public cEventLogger, public cTraceEventSink
{
    Q_OBJECT
public:
    static constexpr int MAX_EVENTS = 1000;
    static constexpr int FLUSH_INTERVAL_MS = 1000;

    cBaseEventLogger();
    ~cBaseEventLogger() override;

    // The logger the program creates; provided by the application (console/Editor).
    static cBaseEventLogger* CreateEventLogger();
    // Null, with "Event Logger has not been created yet!" in the Qt debug log, when there
    // is no logger.
    static cBaseEventLogger* BaseEventLoggerInstance();
    // Set by the controller when it has created the logger.
    static void SetInstance(cBaseEventLogger* logger);

    // Blocks until the logger has read its old logs and opened its file; false when
    // `timeoutMs` passed first.
    bool WaitForInitComplete(unsigned long timeoutMs = ULONG_MAX);

    void EventLoggerReportEvent(const char* text) override;
    void EventLoggerReportNotification(const char* text) override;
    void EventLoggerReportErrorEvent(const char* text) override;
    void EventLoggerReportExplicitErrorEvent(const char* text) override;
    void EventLoggerReportHistory(const char* text) override;
    void PermanentlyRemoveAllLogs() override;
    void CopyEventLogs() override;
    void ArchiveEventLogs(const char* archivePath) override;

    void ReportErrorEvent(const char* text) override { EventLoggerReportErrorEvent(text); }
    void ReportNotification(const char* text) override { EventLoggerReportNotification(text); }
    void ReportHistory(const char* text) override { EventLoggerReportHistory(text); }
    void ReportEvent(const char* text) override { EventLoggerReportEvent(text); }

    void AddEvent(const char* text, EventLogger::eEventLogLevel level, int value);
    // Answered by SendPriorEventList with the same three words, on the logger thread.
    virtual void RequestPriorEventList(UWORD connectionId, UWORD handle, UWORD method);
    void SetDateTimeInterface(cDateTimeInterface* source);

public slots:
    void InitOnThread() override;

signals:
    void EventOccurred(sTraceEvent Event);
    void EventLogsCleared();
    void EventLogsCopied();
    void EventLogsArchived(bool Success);
    void SendPriorEventList(QList<sTraceEvent> Events, UWORD ConnectionId, UWORD DestinationHandle,
                            UWORD DestinationMethod);

    void AddEventSignal(sTraceEvent Event);
    void PermanentlyRemoveAllLogsSignal();
    void CopyEventLogsSignal();
    void ArchiveEventLogsSignal(QString EventLogArchiveFilePath);
    void RequestPriorEventListSignal(UWORD ConnectionId, UWORD DestinationHandle, UWORD DestinationMethod);

protected slots:
    void AddEventSlot(sTraceEvent event);
    void RequestPriorEventListSlot(UWORD connectionId, UWORD handle, UWORD method);
    virtual void PermanentlyRemoveAllLogsSlot();
    virtual void CopyEventLogsSlot();
    virtual void ArchiveEventLogsSlot(QString archivePath);

protected:
    virtual void InsertEventToList(const sTraceEvent& event);
    bool CheckIfMaxReached() const { return mEventList.size() >= MAX_EVENTS; }
    void MarkReady();
    // Stops trace reports from reaching this logger; waits for reports already inside it.
    void DetachFromTrace();
    // On the logger thread: runs the requests and events already queued to this logger.
    void DeliverQueuedRequests();

    QList<sTraceEvent> mEventList;
    bool mDirty;
    int mTimerId;
    int mEventCounter;

private:
    QMutex mStartupMutex;
    QWaitCondition mStartupCondition;
    bool mReady;
    QReadWriteLock mDateTimeLock;
    cDateTimeInterface* mDateTimeSource;
};
