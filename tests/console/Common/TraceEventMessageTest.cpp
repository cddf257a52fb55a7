#include "TraceCapture.h"
#include "cVQNetMessage.h"
#include "sTraceEvent.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace
{
sTraceEvent MakeEvent(const std::string& text)
{
    sTraceEvent event;
    event.mDateTime = QDateTime(QDate(2026, 12, 16), QTime(2, 3, 4, 567));
    event.SetText(text.c_str());
    event.mLevel = 3;
    event.mValue = -1;
    event.mEventNumber = -3;
    return event;
}
} // namespace

TEST(TraceEventMessage, RoundTripsAtAnOffset)
{
    const sTraceEvent event = MakeEvent("hello");
    cVQNetMessage message(static_cast<UWORD>(10 + event.PackVQNetMessageLength()));
    EXPECT_EQ(event.PackVQNetMessage(message, 10), 10 + 5 + 24);

    // Event number -3 travels as its two's complement.
    EXPECT_EQ(message.GetDataBufferULONG(10 + 17), 0xFFFFFFFDu);
    EXPECT_EQ(message.GetDataBufferULONG(10), 0u);
    EXPECT_EQ(static_cast<qint64>(message.GetDataBufferULONG(14)), event.mDateTime.date().toJulianDay());

    sTraceEvent read;
    EXPECT_EQ(read.UnpackVQNetMessage(message, 10), 10 + 5 + 24);
    EXPECT_EQ(read.mDateTime, event.mDateTime);
    EXPECT_STREQ(read.mText, "hello");
    EXPECT_EQ(read.mLevel, 3);
    EXPECT_EQ(read.mValue, -1);
    EXPECT_EQ(read.mEventNumber, -3);
}

TEST(TraceEventMessage, LengthsFollowTheText)
{
    EXPECT_EQ(sTraceEvent().PackVQNetMessageLength(), 24);
    EXPECT_EQ(MakeEvent(std::string(511, 'x')).PackVQNetMessageLength(), 535);
    EXPECT_EQ(MakeEvent(std::string(600, 'x')).PackVQNetMessageLength(), 535);
}

TEST(TraceEventMessage, AnInvalidTimeArrivesAtMidnightAndAnInvalidDateStaysInvalid)
{
    sTraceEvent noTime = MakeEvent("t");
    noTime.mDateTime = QDateTime(QDate(2026, 1, 2), QTime());
    sTraceEvent noDate = MakeEvent("d");
    noDate.mDateTime = QDateTime();

    cVQNetMessage message(static_cast<UWORD>(noTime.PackVQNetMessageLength() + noDate.PackVQNetMessageLength()));
    const UWORD next = noTime.PackVQNetMessage(message, 0);
    noDate.PackVQNetMessage(message, next);
    EXPECT_EQ(message.GetDataBufferULONG(8), 0u);

    sTraceEvent first;
    sTraceEvent second;
    second.UnpackVQNetMessage(message, first.UnpackVQNetMessage(message, 0));
    EXPECT_EQ(first.mDateTime, QDateTime(QDate(2026, 1, 2), QTime(0, 0)));
    EXPECT_FALSE(second.mDateTime.isValid());
    EXPECT_STREQ(second.mText, "d");
}

TEST(TraceEventMessage, AnOverlongReceivedTextIsCutButSkippedWhole)
{
    cVQNetMessage message(700);
    memset(message.GetDataBuffer(), 'y', 700);
    message.SetDataBufferULONG(0, 0);
    message.SetDataBufferULONG(2461000, 4);
    message.SetDataBufferULONG(1000, 8);
    message.SetDataBufferUWORD(600, 21);
    message.SetDataBufferUBYTE(0, 23 + 600);

    sTraceEvent event;
    EXPECT_EQ(event.UnpackVQNetMessage(message, 0), 624);
    EXPECT_EQ(strlen(event.mText), 511u);
}

TEST(TraceEventMessage, RecordsRunningPastThePayloadAreRefused)
{
    cTraceCapture capture;
    struct sCase
    {
        UWORD mMessageLength;
        UWORD mOffset;
        UWORD mTextLength;
    };
    // A header cut short, and a text length that would run past the end (and, added to
    // the offset, wrap a 16-bit offset around).
    const sCase cases[] = {{30, 10, 0}, {100, 0, 200}, {100, 40, 65500}};
    for (const sCase& testCase : cases)
    {
        cVQNetMessage message(testCase.mMessageLength);
        memset(message.GetDataBuffer(), 0, testCase.mMessageLength);
        if (testCase.mOffset + 23 <= testCase.mMessageLength)
            message.SetDataBufferUWORD(testCase.mTextLength, testCase.mOffset + 21);
        sTraceEvent event = MakeEvent("untouched");
        EXPECT_EQ(event.UnpackVQNetMessage(message, testCase.mOffset), testCase.mMessageLength);
        EXPECT_STREQ(event.mText, "untouched");
    }
    EXPECT_EQ(capture.Count("runs past the end"), 3);
}

TEST(TraceEventMessage, PackingIntoATooShortMessageWritesNothing)
{
    cTraceCapture capture;
    cVQNetMessage message(20);
    memset(message.GetDataBuffer(), 0xAB, 20);
    EXPECT_EQ(MakeEvent("hello").PackVQNetMessage(message, 0), 0);
    EXPECT_EQ(message.GetDataBufferUBYTE(0), 0xAB);
    EXPECT_EQ(capture.Count("does not fit"), 1);
}

TEST(TraceEvent, TextsAreCutTo511BytesWithoutSplittingACharacter)
{
    EXPECT_EQ(strlen(MakeEvent(std::string(600, 'a')).mText), 511u);
    // 510 ASCII bytes, then a two-byte character that would straddle the limit.
    const std::string straddling = std::string(510, 'a') + "\xc3\xa9" + "tail";
    EXPECT_EQ(strlen(MakeEvent(straddling).mText), 510u);
    const std::string fitting = std::string(509, 'a') + "\xc3\xa9" + "tail";
    EXPECT_EQ(std::string(MakeEvent(fitting).mText), std::string(509, 'a') + "\xc3\xa9");
}
