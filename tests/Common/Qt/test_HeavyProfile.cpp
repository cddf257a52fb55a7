// Time-to-text conversions, the switched-off profiling register and one probe's counts.
#include "TraceCapture.h"
#include "cHeavyProfile.h"
#include "cHeavyProfileEntry.h"

#include <QThread>

#include <gtest/gtest.h>

#include <limits>

TEST(HeavyProfileTimeText, ZeroMillisecondsIsOnlyTheMillisecondPart)
{
    EXPECT_EQ(cHeavyProfile::ConvertLongTimeToString(0), QString("0ms"));
}

TEST(HeavyProfileTimeText, EveryUnitBelowAWeekOnce)
{
    EXPECT_EQ(cHeavyProfile::ConvertLongTimeToString(90061001L), QString("1days 1hours 1min 1sec 1ms"));
}

TEST(HeavyProfileTimeText, ExactlyOneWeekSkipsTheEmptyParts)
{
    EXPECT_EQ(cHeavyProfile::ConvertLongTimeToString(604800000L), QString("1weeks 0ms"));
}

TEST(HeavyProfileTimeText, NegativeTimeKeepsOneSign)
{
    EXPECT_EQ(cHeavyProfile::ConvertLongTimeToString(-61001L), QString("-1min 1sec 1ms"));
    EXPECT_EQ(cHeavyProfile::ConvertLongTimeToString(std::numeric_limits<long>::min()).left(1), QString("-"));
}

TEST(HeavyProfileTimeText, NanosecondsBelowAMillisecond)
{
    EXPECT_EQ(cHeavyProfile::ConvertNanoSecondTimeToString(1500), QString("1us 500ns"));
}

TEST(HeavyProfileTimeText, NanosecondsOverAMinute)
{
    EXPECT_EQ(cHeavyProfile::ConvertNanoSecondTimeToString(61000000001LL), QString("1min 1sec 1ns"));
    EXPECT_EQ(cHeavyProfile::ConvertNanoSecondTimeToString(0), QString("0ns"));
}

TEST(HeavyProfile, RecordingIsSwitchedOff)
{
    cHeavyProfile* profile = cHeavyProfile::Instance();
    EXPECT_FALSE(profile->Start("probe"));
    profile->End("probe");
    profile->Print("probe");
    profile->Reset("probe");
    profile->LogPrecisionEntry("precise", 12);
    profile->PrintPrecisionEntry("precise", true, true);
    profile->ResetPrecisionEntry("precise");
    profile->ResetAllPrecisionEntry();
    profile->PrintAllPrecisionEntry(true, true, true);
    EXPECT_EQ(profile->RecordConstructor("cThing"), QString("cThing"));
    profile->RecordDestructor("cThing");
    profile->PrintAllUnevenCalls(true);
    profile->RegisterCurrentThread("main");
    profile->RegisterThread(QThread::currentThread(), "main");
    EXPECT_FALSE(profile->IsThreadRegistered(QThread::currentThread()));
    EXPECT_FALSE(profile->IsCurrentThreadRegistered());
    EXPECT_TRUE(profile->GetThreadDescription(QThread::currentThread()).isEmpty());
    EXPECT_TRUE(profile->GetCurrentThreadDescription().isEmpty());
}

TEST(HeavyProfile, InstanceIsSharedUntilDeleted)
{
    cHeavyProfile* first = cHeavyProfile::Instance();
    EXPECT_EQ(cHeavyProfile::Instance(), first);
    cHeavyProfile::DeleteInstance();
    cHeavyProfile::DeleteInstance(); // a second delete finds nothing to delete
    EXPECT_NE(cHeavyProfile::Instance(), nullptr);
}

TEST(HeavyProfile, MainThreadIsTheFirstOneRecorded)
{
    cHeavyProfile::DeleteInstance();
    cHeavyProfile* profile = cHeavyProfile::Instance();
    EXPECT_FALSE(profile->IsMainThread());

    bool mainSeenByOther = true;
    QThread* other = QThread::create([&] {
        profile->SetMainThread();
        mainSeenByOther = profile->IsMainThread();
    });
    other->start();
    ASSERT_TRUE(other->wait(20000));
    delete other;

    profile->SetMainThread(); // too late: the other thread was first
    EXPECT_TRUE(mainSeenByOther);
    EXPECT_FALSE(profile->IsMainThread());
    cHeavyProfile::DeleteInstance();
}

TEST(HeavyProfileEntry, DurationsFromTheInjectedClock)
{
    qint64 now = 1000;
    cHeavyProfile::cHeavyProfileEntry entry([&] { return now; });
    EXPECT_EQ(entry.Shortest(), std::numeric_limits<qint64>::max());

    EXPECT_TRUE(entry.Start());
    entry.End(1250);
    now = 2000;
    EXPECT_TRUE(entry.Start());
    entry.End(2100);

    EXPECT_EQ(entry.Calls(), 2u);
    EXPECT_EQ(entry.UnevenCalls(), 0u);
    EXPECT_EQ(entry.StartCount(QThread::currentThread()), 2);
    EXPECT_FALSE(entry.HasOpenStart(QThread::currentThread()));
    EXPECT_EQ(entry.Shortest(), 100);
    EXPECT_EQ(entry.Longest(), 250);
    EXPECT_EQ(entry.Total(), 350);
    EXPECT_EQ(entry.Last(), 100);
    entry.Print();
}

TEST(HeavyProfileEntry, ClockSteppedBackCountsAsZero)
{
    qint64 now = 5000;
    cHeavyProfile::cHeavyProfileEntry entry([&] { return now; });
    entry.Start();
    entry.End(4000);
    EXPECT_EQ(entry.Shortest(), 0);
    EXPECT_EQ(entry.Last(), 0);
    EXPECT_EQ(entry.Total(), 0);
}

TEST(HeavyProfileEntry, StartOnTwoThreadsAtOnceIsOneUnevenCall)
{
    qint64 now = 0;
    cHeavyProfile::cHeavyProfileEntry entry([&] { return now; });
    ASSERT_TRUE(entry.Start());

    bool otherEven = true;
    QThread* other = QThread::create([&] {
        otherEven = entry.Start();
        entry.End(10);
    });
    other->start();
    ASSERT_TRUE(other->wait(20000));

    entry.End(20);
    EXPECT_FALSE(otherEven);
    EXPECT_EQ(entry.Calls(), 2u);
    EXPECT_EQ(entry.UnevenCalls(), 1u);
    EXPECT_EQ(entry.StartCount(other), 1);
    EXPECT_EQ(entry.StartCount(QThread::currentThread()), 1);
    delete other;
}

TEST(HeavyProfileEntry, EndWithoutStartIsLoggedAndChangesNothing)
{
    cTraceCapture capture;
    cHeavyProfile::cHeavyProfileEntry entry([] { return qint64(0); });
    entry.End(100);
    EXPECT_EQ(capture.Count("End called before start"), 1);
    EXPECT_EQ(entry.Total(), 0);
    EXPECT_EQ(entry.Shortest(), std::numeric_limits<qint64>::max());

    // A start on another thread does not make this thread's end valid.
    QThread* other = QThread::create([&] { entry.Start(); });
    other->start();
    ASSERT_TRUE(other->wait(20000));
    delete other;
    entry.End(100);
    EXPECT_EQ(capture.Count("End called before start"), 2);
}
