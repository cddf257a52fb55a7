#include "sTraceEvent.h"

#include "DebugTrace.h"
#include "cVQNetMessage.h"

#include <cstring>

namespace
{
const qint64 DAY_DIVISOR = 4294967295LL;
const qint64 MAX_JULIAN_DAY = 784354017364LL;
const ULONG INVALID_DAY_WORD = 0xFFFFFFFFu;

bool IsUtf8Continuation(char byte)
{
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}
} // namespace

void sTraceEvent::SetText(const char* text)
{
    SetText(QByteArray::fromRawData(text, text ? static_cast<int>(strnlen(text, TEXT_SIZE)) : 0));
}

void sTraceEvent::SetText(const QByteArray& text)
{
    int length = qMin(text.size(), TEXT_SIZE - 1);
    // A cut through a multi-byte character would leave a broken character behind.
    for (int steps = 0; length < text.size() && length > 0 && steps < 3 && IsUtf8Continuation(text[length]); ++steps)
        --length;
    memcpy(mText, text.constData(), static_cast<size_t>(length));
    mText[length] = '\0';
}

UWORD sTraceEvent::PackVQNetMessageLength() const
{
    return static_cast<UWORD>(strnlen(mText, TEXT_SIZE - 1) + MESSAGE_OVERHEAD);
}

UWORD sTraceEvent::PackVQNetMessage(cVQNetMessage& message, UWORD offset) const
{
    const UWORD textLength = static_cast<UWORD>(strnlen(mText, TEXT_SIZE - 1));
    if (static_cast<int>(offset) + textLength + MESSAGE_OVERHEAD > message.GetLength())
    {
        DEBUG_ERR("Event record of %d bytes does not fit at offset %d of a %d byte message",
                  textLength + MESSAGE_OVERHEAD, offset, message.GetLength());
        return offset;
    }
    const QDate date = mDateTime.date();
    const qint64 day = date.isValid() ? date.toJulianDay() : -1;
    if (day < 0)
    {
        message.SetDataBufferULONG(INVALID_DAY_WORD, offset);
        message.SetDataBufferULONG(INVALID_DAY_WORD, offset + 4);
    }
    else
    {
        message.SetDataBufferULONG(static_cast<ULONG>(day / DAY_DIVISOR), offset);
        message.SetDataBufferULONG(static_cast<ULONG>(day % DAY_DIVISOR), offset + 4);
    }
    const QTime time = mDateTime.time();
    message.SetDataBufferULONG(time.isValid() ? static_cast<ULONG>(time.msecsSinceStartOfDay()) : 0, offset + 8);
    message.SetDataBufferUBYTE(static_cast<UBYTE>(mLevel & 0xFF), offset + 12);
    message.SetDataBufferSLONG(mValue, offset + 13);
    message.SetDataBufferULONG(static_cast<ULONG>(mEventNumber), offset + 17);
    message.SetDataBufferUWORD(textLength, offset + 21);
    memcpy(message.GetDataBuffer() + offset + 23, mText, textLength);
    message.SetDataBufferUBYTE(0, offset + 23 + textLength);
    return static_cast<UWORD>(offset + textLength + MESSAGE_OVERHEAD);
}

UWORD sTraceEvent::UnpackVQNetMessage(const cVQNetMessage& message, UWORD offset)
{
    const int length = message.GetLength();
    if (static_cast<int>(offset) + MESSAGE_OVERHEAD > length)
    {
        DEBUG_ERR("Event record at offset %d runs past the end of a %d byte message", offset, length);
        return static_cast<UWORD>(length);
    }
    const UWORD textLength = message.GetDataBufferUWORD(offset + 21);
    if (static_cast<int>(offset) + textLength + MESSAGE_OVERHEAD > length)
    {
        DEBUG_ERR("Event record text of %d bytes at offset %d runs past the end of a %d byte message", textLength,
                  offset, length);
        return static_cast<UWORD>(length);
    }
    // The quotient is checked first: a large one would overflow the product.
    const qint64 quotient = message.GetDataBufferULONG(offset);
    const qint64 day = quotient > MAX_JULIAN_DAY / DAY_DIVISOR
                           ? MAX_JULIAN_DAY + 1
                           : quotient * DAY_DIVISOR + static_cast<qint64>(message.GetDataBufferULONG(offset + 4));
    const QDate date = day > MAX_JULIAN_DAY ? QDate() : QDate::fromJulianDay(day);
    const QTime time = QTime::fromMSecsSinceStartOfDay(static_cast<int>(message.GetDataBufferULONG(offset + 8)));
    mDateTime = QDateTime(date, time);
    mLevel = message.GetDataBufferUBYTE(offset + 12);
    mValue = message.GetDataBufferSLONG(offset + 13);
    mEventNumber = static_cast<int>(message.GetDataBufferULONG(offset + 17));
    const int copied = qMin<int>(textLength, TEXT_SIZE - 1);
    memcpy(mText, message.GetDataBuffer() + offset + 23, static_cast<size_t>(copied));
    mText[copied] = '\0';
    return static_cast<UWORD>(offset + textLength + MESSAGE_OVERHEAD);
}

void RegisterTraceEventMetaTypes()
{
    qRegisterMetaType<sTraceEvent>("sTraceEvent");
    qRegisterMetaType<QList<sTraceEvent>>("QList<sTraceEvent>");
    qRegisterMetaType<UWORD>("UWORD");
}
