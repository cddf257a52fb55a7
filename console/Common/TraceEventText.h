#pragma once
// The text form of an event: one line of a log file,
//   date-time " :: " escaped text " :: " level " :: " value
// with the date-time written "ddd MMM d yyyy hh:mm:ss.zzz" in the C locale (so a log reads
// back whatever the machine's language) and the text as UTF-8. Escaping turns "&" into
// "&amp;", " :: " into "&delim;", line breaks into "&#10;" and "&#13;" and the last colon
// of a text that ends in " ::" into "&#58;", so that the only " :: " left are the
// separators and every event stays on one line.
#include "sTraceEvent.h"

#include <QString>
#include <QTextStream>

QString EscapeEventlogCharacters(QString text);
QString UnescapeEventlogCharacters(QString text);

QString FormatTraceEventLine(const sTraceEvent& event); // without the line end
// False, with the record untouched except for an emptied text, when the line does not
// have 2 to 4 parts.
bool ParseTraceEventLine(const QString& line, sTraceEvent& event);

// Writes the line and a line end and flushes the stream.
QTextStream& operator<<(QTextStream& stream, const sTraceEvent& event);
// Reads one line into the record.
QTextStream& operator>>(QTextStream& stream, sTraceEvent& event);
