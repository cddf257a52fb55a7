#pragma once
// The face of the process's one event logger that reporting code sees. Instance() is the
// logger from the moment its controller created it until it is destroyed; null otherwise.
//
// Thread rules: every operation may be called from any thread; the work is queued to the
// logger's own thread. The instance pointer is atomic.
class cEventLogger
{
public:
    virtual ~cEventLogger() = default;

    virtual void EventLoggerReportEvent(const char* text) = 0;
    virtual void EventLoggerReportNotification(const char* text) = 0;
    virtual void EventLoggerReportErrorEvent(const char* text) = 0;
    virtual void EventLoggerReportExplicitErrorEvent(const char* text) = 0;
    virtual void EventLoggerReportHistory(const char* text) = 0;
    virtual void PermanentlyRemoveAllLogs() = 0;
    virtual void CopyEventLogs() = 0;
    virtual void ArchiveEventLogs(const char* archivePath) = 0;

    // Null, with "Event Logger has not been created yet!" in the Qt debug log, when there
    // is no logger.
    static cEventLogger* Instance();
};
