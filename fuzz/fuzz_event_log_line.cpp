// The event log's line reader: a log file's text read line by line as the file logger
// reads its logs at start. Every event read writes out as one line that reads back to the
// same text, level and value.
#include "FuzzSupport.h"

#include "TraceEventText.h"

#include <QTextStream>

#include <cstring>

KT_FUZZ_START_ENVIRONMENT_ONLY()

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<int>(size));
    QTextStream stream(&bytes, QIODevice::ReadOnly);
    stream.setCodec("UTF-8");
    while (!stream.atEnd())
    {
        sTraceEvent event;
        stream >> event;
        if (!event.mText[0] && event.mLevel == 0)
            continue;
        const QString line = FormatTraceEventLine(event);
        if (line.contains('\n') || line.contains('\r'))
            FuzzFail("an event writes out as more than one line");
        sTraceEvent again;
        if (!ParseTraceEventLine(line, again))
            FuzzFail("an event's own line does not read back");
        if (strcmp(again.mText, event.mText) != 0 || again.mLevel != event.mLevel || again.mValue != event.mValue)
            FuzzFail("an event's own line reads back different");
    }
    return 0;
}
