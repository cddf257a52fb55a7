#pragma once
// The one way code reports errors and events. Every function formats printf-style into
// 512 bytes (511 characters kept), writes its console line (if it has one) under
// TraceMutex, then hands the text to the event sink: the event logger once it exists,
// the Qt debug log before that and after it has gone.
//
// Thread rules: callable from any thread, also with the poll lock or the connection table
// lock held. TraceMutex is held only for the console write; the sink is called after it
// has been released.
//
// Text built from outside names (hosts, units) goes in as a "%s" argument, never as the
// format itself.
#include <mutex>

#define KT_PRINTF_FORMAT(a, b) __attribute__((format(printf, a, b)))

extern std::mutex TraceMutex;

void DebugErrTrace(const char* file, int line, const char* function, const char* format, ...) KT_PRINTF_FORMAT(4, 5);
void DebugNotifTrace(const char* file, int line, const char* function, const char* format, ...) KT_PRINTF_FORMAT(4, 5);
void DebugHistoryTrace(const char* file, int line, const char* function, const char* format, ...) KT_PRINTF_FORMAT(4, 5);
void DebugDiagnosticTrace(const char* file, int line, const char* function, const char* format, ...) KT_PRINTF_FORMAT(4, 5);
void DebugTrace(const char* file, int line, const char* function, const char* format, ...) KT_PRINTF_FORMAT(4, 5);

#define DEBUG_ERR(...) DebugErrTrace(__FILE__, __LINE__, __func__, __VA_ARGS__)
#define DEBUG_NOTIF(...) DebugNotifTrace(__FILE__, __LINE__, __func__, __VA_ARGS__)
#define DEBUG_HISTORY(...) DebugHistoryTrace(__FILE__, __LINE__, __func__, __VA_ARGS__)
#define DEBUG_DIAG(...) DebugDiagnosticTrace(__FILE__, __LINE__, __func__, __VA_ARGS__)
#define DEBUG_TRACE(...) DebugTrace(__FILE__, __LINE__, __func__, __VA_ARGS__)

// Where the trace functions deliver their events. The event logger installs itself here
// when it is created and removes itself before it is destroyed; SetTraceEventSink waits
// until no trace call is still inside the old sink.
class cTraceEventSink
{
public:
    virtual ~cTraceEventSink() = default;
    virtual void ReportErrorEvent(const char* text) = 0;     // level 2
    virtual void ReportNotification(const char* text) = 0;   // level 1
    virtual void ReportHistory(const char* text) = 0;        // level 0
    virtual void ReportEvent(const char* text) = 0;          // level 3
};

void SetTraceEventSink(cTraceEventSink* sink);
cTraceEventSink* GetTraceEventSink();
