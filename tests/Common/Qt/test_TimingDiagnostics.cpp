// The stopwatch measured against an injected clock.
#include "cTimingDiagnostics.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
qint64 gFakeNow = 0;
qint64 FakeNow()
{
    return gFakeNow;
}

class TimingDiagnostics : public ::testing::Test
{
protected:
    void SetUp() override
    {
        gFakeNow = 1000000;
        cTimingDiagnostics::SetClock(FakeNow);
    }
    void TearDown() override { cTimingDiagnostics::SetClock(nullptr); }
};
} // namespace

TEST_F(TimingDiagnostics, ElapsedSinceReset)
{
    cTimingDiagnostics::ResetStartTime();
    EXPECT_EQ(cTimingDiagnostics::GetTimeFromStartTime(), 0);
    gFakeNow += 1234;
    EXPECT_EQ(cTimingDiagnostics::GetTimeFromStartTime(), 1234);
    cTimingDiagnostics::ResetStartTime();
    EXPECT_EQ(cTimingDiagnostics::GetTimeFromStartTime(), 0);
}

TEST_F(TimingDiagnostics, ElapsedLineOnStandardOutput)
{
    cTimingDiagnostics::ResetStartTime();
    gFakeNow += 42;
    ::testing::internal::CaptureStdout();
    cTimingDiagnostics::LogElapsedTime("source.cpp", 17);
    const std::string output = ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(output, "Elapsed = 42ms\t(source.cpp:17)\n");
}
