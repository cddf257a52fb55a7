#include "TraceEventText.h"

#include <QLocale>

namespace
{
const QString SEPARATOR = QStringLiteral(" :: ");
const QString DATE_TIME_FORMAT = QStringLiteral("ddd MMM d yyyy hh:mm:ss.zzz");
const QString AMP = QStringLiteral("&");
const QString AMP_ESCAPE = QStringLiteral("&amp;");
const QString DELIM_ESCAPE = QStringLiteral("&delim;");
const QString LF = QStringLiteral("\n");
const QString LF_ESCAPE = QStringLiteral("&#10;");
const QString CR = QStringLiteral("\r");
const QString CR_ESCAPE = QStringLiteral("&#13;");
const QString COLON = QStringLiteral(":");
const QString COLON_ESCAPE = QStringLiteral("&#58;");
// A text ending in " ::" would run into the following separator (" :: :: ") and split
// one part too early.
const QString SEPARATOR_START = QStringLiteral(" ::");
// Longer than any line the logger writes; a longer one is cut and then refused as unreadable.
const qint64 MAX_LINE_LENGTH = 16384;
} // namespace

QString EscapeEventlogCharacters(QString text)
{
    text.replace(AMP, AMP_ESCAPE);
    text.replace(SEPARATOR, DELIM_ESCAPE);
    text.replace(LF, LF_ESCAPE);
    text.replace(CR, CR_ESCAPE);
    if (text.endsWith(SEPARATOR_START))
    {
        text.chop(1);
        text += COLON_ESCAPE;
    }
    return text;
}

QString UnescapeEventlogCharacters(QString text)
{
    text.replace(DELIM_ESCAPE, SEPARATOR);
    text.replace(LF_ESCAPE, LF);
    text.replace(CR_ESCAPE, CR);
    text.replace(COLON_ESCAPE, COLON);
    text.replace(AMP_ESCAPE, AMP);
    return text;
}

QString FormatTraceEventLine(const sTraceEvent& event)
{
    const QString dateTime =
        event.mDateTime.isValid() ? QLocale::c().toString(event.mDateTime, DATE_TIME_FORMAT) : QString();
    return dateTime + SEPARATOR + EscapeEventlogCharacters(QString::fromUtf8(event.mText)) + SEPARATOR +
           QString::number(event.mLevel) + SEPARATOR + QString::number(event.mValue);
}

bool ParseTraceEventLine(const QString& line, sTraceEvent& event)
{
    const QStringList parts = line.split(SEPARATOR, Qt::KeepEmptyParts);
    if (parts.size() < 2 || parts.size() > 4)
    {
        event.mText[0] = '\0';
        return false;
    }
    event.mDateTime = QLocale::c().toDateTime(parts[0], DATE_TIME_FORMAT);
    event.SetText(UnescapeEventlogCharacters(parts[1]).toUtf8());
    event.mLevel = parts.size() >= 3 ? parts[2].toInt() : 0;
    event.mValue = parts.size() == 4 ? parts[3].toInt() : -1;
    return true;
}

QTextStream& operator<<(QTextStream& stream, const sTraceEvent& event)
{
    stream << FormatTraceEventLine(event) << '\n';
    stream.flush();
    return stream;
}

QTextStream& operator>>(QTextStream& stream, sTraceEvent& event)
{
    ParseTraceEventLine(stream.readLine(MAX_LINE_LENGTH), event);
    return stream;
}
