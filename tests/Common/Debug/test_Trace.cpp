#include "DebugTrace.h"

#include "TraceCapture.h"

#include <gtest/gtest.h>

#include <QTemporaryFile>

#include <cstdio>
#include <string>
#include <unistd.h>

namespace
{
// Captures what the trace functions write to standard output.
class cStdoutCapture
{
public:
    cStdoutCapture()
    {
        fflush(stdout);
        mFile.open();
        mSaved = dup(fileno(stdout));
        dup2(mFile.handle(), fileno(stdout));
    }
    ~cStdoutCapture() { Restore(); }
    std::string Text()
    {
        Restore();
        mFile.seek(0);
        return mFile.readAll().toStdString();
    }

private:
    void Restore()
    {
        if (mSaved < 0)
            return;
        fflush(stdout);
        dup2(mSaved, fileno(stdout));
        close(mSaved);
        mSaved = -1;
    }
    QTemporaryFile mFile;
    int mSaved = -1;
};
} // namespace

TEST(Trace, ErrorLineAndEventCarryPrefixTextAndLocation)
{
    cTraceCapture capture;
    cStdoutCapture out;
    DebugErrTrace("src/F.cpp", 12, "Function", "value %d", 7);
    const std::string expected = "ERROR: value 7\t(file:///src/F.cpp:12:)";
    EXPECT_EQ(out.Text(), expected + "\n");
    const auto events = capture.Events();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].mLevel, 2);
    EXPECT_EQ(events[0].mText, expected);
}

TEST(Trace, EachFunctionHasItsConsoleFormAndLevel)
{
    struct
    {
        void (*mFunction)(const char*, int, const char*, const char*, ...);
        const char* mConsole; // empty: no console line
        int mLevel;           // -1: no event
    } const cases[] = {
        {DebugNotifTrace, "Notification: M\t(file:///F:3:)\n", 1},
        {DebugHistoryTrace, "Notification: M\t(file:///F:3:)\n", 0},
        {DebugDiagnosticTrace, "", 3},
        {DebugTrace, "M\t(file:///F:3:)\n", -1},
    };
    for (const auto& c : cases)
    {
        cTraceCapture capture;
        cStdoutCapture out;
        c.mFunction("F", 3, "f", "%s", "M");
        EXPECT_EQ(out.Text(), c.mConsole);
        const auto events = capture.Events();
        if (c.mLevel < 0)
        {
            EXPECT_TRUE(events.empty());
            continue;
        }
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(events[0].mLevel, c.mLevel);
        EXPECT_EQ(events[0].mText, "M");
    }
}

TEST(Trace, LongMessageIsCutTo511Characters)
{
    cTraceCapture capture;
    cStdoutCapture out;
    const std::string longText(600, 'x');
    DEBUG_NOTIF("%s", longText.c_str());
    const auto events = capture.Events();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].mText, std::string(511, 'x'));
    EXPECT_EQ(out.Text().rfind("Notification: " + std::string(511, 'x') + "\t(file:///", 0), 0u);
}

TEST(Trace, WithoutEventSinkTheConsoleLineStillAppears)
{
    ASSERT_EQ(GetTraceEventSink(), nullptr);
    cStdoutCapture out;
    DEBUG_ERR("no logger yet");
    EXPECT_NE(out.Text().find("ERROR: no logger yet"), std::string::npos);
}
