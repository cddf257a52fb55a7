#include "TraceEventText.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <cstring>

namespace
{
sTraceEvent MakeEvent(const char* text, int level, int value)
{
    sTraceEvent event;
    event.mDateTime = QDateTime(QDate(2026, 12, 16), QTime(2, 3, 4, 567));
    event.SetText(text);
    event.mLevel = level;
    event.mValue = value;
    return event;
}
} // namespace

TEST(TraceEventText, WritesTheExactLineWithEscapes)
{
    const sTraceEvent event = MakeEvent("a :: b & c", 3, -1);
    EXPECT_EQ(FormatTraceEventLine(event), QString("Wed Dec 16 2026 02:03:04.567 :: a&delim;b &amp; c :: 3 :: -1"));
}

TEST(TraceEventText, DatesAreWrittenInTheCLocaleWhateverTheDefault)
{
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const QString line = FormatTraceEventLine(MakeEvent("x", 1, 2));
    QLocale::setDefault(previous);
    EXPECT_TRUE(line.startsWith("Wed Dec 16 2026 02:03:04.567 :: ")) << line.toStdString();
}

TEST(TraceEventText, TextsReadBackIdentical)
{
    const char* texts[] = {"a :: b & c", "&delim;", "&amp;", "& :: &delim; :: &amp;", "two\nlines\r\n", "&#10;",
                           "", "UTF-8 \xc3\xa9\xe2\x82\xac", " :: ", "trailing ::"};
    for (const char* text : texts)
    {
        const QString line = FormatTraceEventLine(MakeEvent(text, 2, 7));
        EXPECT_EQ(line.split(" :: ").size(), 4) << text;
        EXPECT_FALSE(line.contains('\n')) << text;
        sTraceEvent read;
        ASSERT_TRUE(ParseTraceEventLine(line, read)) << text;
        EXPECT_STREQ(read.mText, text);
        EXPECT_EQ(read.mDateTime, MakeEvent(text, 2, 7).mDateTime);
        EXPECT_EQ(read.mLevel, 2);
        EXPECT_EQ(read.mValue, 7);
    }
}

TEST(TraceEventText, PartialLinesFillWhatTheyHave)
{
    struct sCase
    {
        const char* mLine;
        int mLevel;
        int mValue;
    };
    const sCase cases[] = {
        {"Wed Dec 16 2026 02:03:04.567 :: text", 0, -1},
        {"Wed Dec 16 2026 02:03:04.567 :: text :: 2", 2, -1},
        {"Wed Dec 16 2026 02:03:04.567 :: text :: x :: y", 0, 0},
    };
    for (const sCase& testCase : cases)
    {
        sTraceEvent event;
        ASSERT_TRUE(ParseTraceEventLine(testCase.mLine, event)) << testCase.mLine;
        EXPECT_STREQ(event.mText, "text");
        EXPECT_TRUE(event.mDateTime.isValid());
        EXPECT_EQ(event.mLevel, testCase.mLevel) << testCase.mLine;
        EXPECT_EQ(event.mValue, testCase.mValue) << testCase.mLine;
    }
}

TEST(TraceEventText, LinesWithTooFewOrTooManyPartsOnlyEmptyTheText)
{
    for (const char* line : {"", "no separator at all", "a :: b :: 1 :: 2 :: 3"})
    {
        sTraceEvent event = MakeEvent("kept?", 4, 9);
        EXPECT_FALSE(ParseTraceEventLine(line, event)) << line;
        EXPECT_STREQ(event.mText, "");
        EXPECT_EQ(event.mLevel, 4);
        EXPECT_EQ(event.mValue, 9);
        EXPECT_EQ(event.mDateTime, MakeEvent("", 0, 0).mDateTime);
    }
}

TEST(TraceEventText, AnUnreadableDateLeavesTheRestReadable)
{
    sTraceEvent event;
    ASSERT_TRUE(ParseTraceEventLine("Mi Dez 16 2026 02:03:04.567 :: text :: 2 :: 5", event));
    EXPECT_FALSE(event.mDateTime.isValid());
    EXPECT_STREQ(event.mText, "text");
    EXPECT_EQ(event.mLevel, 2);
    EXPECT_EQ(event.mValue, 5);
}

TEST(TraceEventText, StreamOperatorsWriteAndReadOneLinePerEvent)
{
    QString buffer;
    QTextStream out(&buffer);
    out << MakeEvent("first", 1, -1) << MakeEvent("second\nline", 2, -1);
    EXPECT_EQ(buffer.count('\n'), 2);

    QTextStream in(&buffer);
    sTraceEvent first;
    sTraceEvent second;
    in >> first >> second;
    EXPECT_STREQ(first.mText, "first");
    EXPECT_STREQ(second.mText, "second\nline");
    EXPECT_EQ(second.mLevel, 2);
}
