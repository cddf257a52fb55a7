#include "DebugTrace.h"

#include <QDebug>
#include <QReadWriteLock>

#include <cstdarg>
#include <cstdio>
#include <string>

std::mutex TraceMutex;

namespace
{
const int TRACE_BUFFER_SIZE = 512;

QReadWriteLock gSinkLock;
cTraceEventSink* gSink = nullptr;

enum class eSinkReport
{
    ERROR_EVENT,
    NOTIFICATION,
    HISTORY,
    EVENT,
};

std::string BuildConsoleLine(const char* prefix, const char* message, const char* file, int line)
{
    std::string text(prefix);
    text += message;
    text += "\t(file:///";
    text += file ? file : "";
    text += ":";
    text += std::to_string(line);
    text += ":)";
    return text;
}

void WriteConsoleLine(const std::string& text)
{
    std::lock_guard<std::mutex> lock(TraceMutex);
    fwrite(text.data(), 1, text.size(), stdout);
    fputc('\n', stdout);
    fflush(stdout);
}

void Report(eSinkReport kind, const char* text)
{
    QReadLocker lock(&gSinkLock);
    if (!gSink)
    {
        qDebug("%s", text);
        qDebug("Event Logger has not been created yet!");
        return;
    }
    switch (kind)
    {
    case eSinkReport::ERROR_EVENT: gSink->ReportErrorEvent(text); break;
    case eSinkReport::NOTIFICATION: gSink->ReportNotification(text); break;
    case eSinkReport::HISTORY: gSink->ReportHistory(text); break;
    case eSinkReport::EVENT: gSink->ReportEvent(text); break;
    }
}

#define KT_FORMAT_MESSAGE(buffer)                            \
    char buffer[TRACE_BUFFER_SIZE];                          \
    {                                                        \
        va_list args;                                        \
        va_start(args, format);                              \
        vsnprintf(buffer, sizeof(buffer), format, args);     \
        va_end(args);                                        \
    }
} // namespace

void SetTraceEventSink(cTraceEventSink* sink)
{
    QWriteLocker lock(&gSinkLock);
    gSink = sink;
}

cTraceEventSink* GetTraceEventSink()
{
    QReadLocker lock(&gSinkLock);
    return gSink;
}

void DebugErrTrace(const char* file, int line, const char*, const char* format, ...)
{
    KT_FORMAT_MESSAGE(message);
    const std::string text = BuildConsoleLine("ERROR: ", message, file, line);
    WriteConsoleLine(text);
    Report(eSinkReport::ERROR_EVENT, text.c_str());
}

void DebugNotifTrace(const char* file, int line, const char*, const char* format, ...)
{
    KT_FORMAT_MESSAGE(message);
    WriteConsoleLine(BuildConsoleLine("Notification: ", message, file, line));
    Report(eSinkReport::NOTIFICATION, message);
}

void DebugHistoryTrace(const char* file, int line, const char*, const char* format, ...)
{
    KT_FORMAT_MESSAGE(message);
    WriteConsoleLine(BuildConsoleLine("Notification: ", message, file, line));
    Report(eSinkReport::HISTORY, message);
}

void DebugDiagnosticTrace(const char*, int, const char*, const char* format, ...)
{
    KT_FORMAT_MESSAGE(message);
    Report(eSinkReport::EVENT, message);
}

void DebugTrace(const char* file, int line, const char*, const char* format, ...)
{
    KT_FORMAT_MESSAGE(message);
    WriteConsoleLine(BuildConsoleLine("", message, file, line));
}
