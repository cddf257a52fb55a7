// Tap-tempo facts and conversions: tap-delay programs and their switches, notes, the
// conversions between milliseconds, samples and tempo, and tempos of 0.
#include "TraceCapture.h"
#include "cFXTapUtility.h"

#include <gtest/gtest.h>

namespace
{
cFXTapUtility::eFXTapNote Note(int n)
{
    return static_cast<cFXTapUtility::eFXTapNote>(n);
}
const eVQFXProgramType BB = FX_PROGRAM_BUCKET_BRIGADE_DELAY;
const eVQFXProgramType SBD = FX_PROGRAM_STEREO_BEAT_DELAY;
const eVQFXProgramType HALL = FX_PROGRAM_REVERB_HALL;
} // namespace

TEST(FXTapUtilityTest, TempoToSamples)
{
    struct sCase
    {
        UWORD mBPM;
        int mNote;
        ULONG mSamples;
    };
    const sCase cases[] = {{120, 7, 48000},  {120, 0, 7999},       {120, 2, 15999}, {120, 5, 31999},
                           {23, 14, 1502608}, {12000, 0, 79},      {120, 14, 288000}, {60, 1, 24000}};
    for (const sCase& c : cases)
        EXPECT_EQ(cFXTapUtility::BPMToSamples(c.mBPM, Note(c.mNote)), c.mSamples) << c.mBPM << "/" << c.mNote;
    EXPECT_DOUBLE_EQ(cFXTapUtility::BPMToMs(120, Note(7)), 500.0);
    EXPECT_NEAR(cFXTapUtility::BPMToMs(120, Note(0)), 83.333333325, 1e-9);
}

TEST(FXTapUtilityTest, MillisecondsSamplesAndTempo)
{
    EXPECT_EQ(cFXTapUtility::MsToSamples(2700), 259200u);
    EXPECT_EQ(cFXTapUtility::MsToSamples(5), 480u);
    EXPECT_DOUBLE_EQ(cFXTapUtility::SamplesToMs(48000), 500.0);
    EXPECT_EQ(cFXTapUtility::MsToBPMQuaterNote(5), 12000);
    EXPECT_EQ(cFXTapUtility::MsToBPMQuaterNote(2700), 23) << "22 is below the lowest tempo";
    EXPECT_EQ(cFXTapUtility::MsToBPMQuaterNote(500), 120);
    EXPECT_EQ(cFXTapUtility::SamplesToBPMQuaterNote(48000), 120);
}

TEST(FXTapUtilityTest, NoTempoOrTimeOfZeroDividesByZero)
{
    EXPECT_EQ(cFXTapUtility::MsToBPMQuaterNote(0), 12000);
    EXPECT_EQ(cFXTapUtility::MsToBPMQuaterNote(-3), 12000);
    EXPECT_EQ(cFXTapUtility::SamplesToBPMQuaterNote(0), 12000);
    // Times below 1 ms would wrap round as a 16-bit tempo; they are the fastest tempo.
    EXPECT_EQ(cFXTapUtility::MsToBPMQuaterNote(0.9), 12000);
    EXPECT_EQ(cFXTapUtility::BPMToMs(0, Note(7)), cFXTapUtility::BPMToMs(23, Note(7)));
    EXPECT_EQ(cFXTapUtility::BPMToSamples(0, Note(14)), 1502608u);
}

TEST(FXTapUtilityTest, TheLongestNoteThatFits)
{
    const std::pair<UWORD, int> cases[] = {{23, 7},  {29, 7},  {30, 8},  {33, 8},  {34, 9},  {44, 9},
                                           {45, 10}, {59, 10}, {60, 11}, {66, 11}, {67, 12}, {88, 12},
                                           {89, 13}, {133, 13}, {134, 14}, {12000, 14}};
    for (const auto& c : cases)
    {
        EXPECT_EQ(cFXTapUtility::GetMaximumNoteForBPM(c.first), c.second) << c.first;
        EXPECT_LE(cFXTapUtility::BPMToMs(c.first, Note(c.second)), 2700.0) << c.first;
    }
    EXPECT_GT(cFXTapUtility::BPMToMs(133, Note(14)), 2700.0);
}

TEST(FXTapUtilityTest, AnUnhandledNoteIsAQuarterNote)
{
    cTraceCapture traces;
    EXPECT_DOUBLE_EQ(cFXTapUtility::BPMToMs(120, Note(15)), 500.0);
    EXPECT_EQ(traces.Count("Unhandled Note: 15"), 1);
    EXPECT_EQ(cFXTapUtility::BPMToSamples(120, Note(-1)), 48000u);
    EXPECT_EQ(traces.Count("Unhandled Note: -1"), 1);
}

TEST(FXTapUtilityTest, TapDelayProgramsAndTheirSwitches)
{
    for (int p = 0; p < 29; ++p)
    {
        const eVQFXProgramType program = static_cast<eVQFXProgramType>(p);
        EXPECT_EQ(cFXTapUtility::HasTapDelayParameter(program), p == 21 || p == 22) << p;
        EXPECT_EQ(cFXTapUtility::HasTapDelayMeterParameter(program), p == 21 || p == 22) << p;
        EXPECT_EQ(cFXTapUtility::GetTapDelayMeterOnThreshold(program), -1536);
    }
    EXPECT_EQ(cFXTapUtility::GetGlobalTapMeterOnThreshold(), -1536);
    EXPECT_FALSE(cFXTapUtility::IsTapDelayLinked(BB, 0x8000));
    EXPECT_TRUE(cFXTapUtility::IsTapDelayLinked(BB, 0x8010));
    EXPECT_TRUE(cFXTapUtility::IsTapDelayLinked(SBD, 0x8010));
    EXPECT_FALSE(cFXTapUtility::IsTapDelayLinked(FX_PROGRAM_REVERB_HALL, 0x8010));
    EXPECT_TRUE(cFXTapUtility::IsTapDelayLockedToGlobal(SBD, 0x8010));
    EXPECT_FALSE(cFXTapUtility::IsTapDelayLockedToGlobal(BB, 0x8000));
    EXPECT_FALSE(cFXTapUtility::IsTapDelayLockedToGlobal(HALL, 0x8010));
    EXPECT_TRUE(cFXTapUtility::IsTapDelayInBPMMode(BB, 0x8010));
    EXPECT_FALSE(cFXTapUtility::IsTapDelayInBPMMode(SBD, 0x8000));
    EXPECT_FALSE(cFXTapUtility::IsTapDelayInBPMMode(HALL, 0x8010));
}

TEST(FXTapUtilityTest, TapDelayRangesAndFormats)
{
    EXPECT_EQ(cFXTapUtility::GetTapDelayParameterMin(BB, false), 5);
    EXPECT_EQ(cFXTapUtility::GetTapDelayParameterMax(SBD, true), 2700);
    EXPECT_EQ(cFXTapUtility::GetTapDelayParameterFormat(BB, false), 3);
    EXPECT_EQ(cFXTapUtility::GetTapDelayParameterFormat(SBD, false), 2);
    EXPECT_EQ(cFXTapUtility::GetTapDelayParameterFormat(HALL, false), 1);
    EXPECT_EQ(cFXTapUtility::GetTapDelayParameterMin(HALL, false), 0);
    EXPECT_EQ(cFXTapUtility::GetTapDelayParameterMax(HALL, false), 0);
    EXPECT_EQ(cFXTapUtility::GetTapDelayLinkedParameterMin(BB), 0x8000);
    EXPECT_EQ(cFXTapUtility::GetTapDelayLinkedParameterMax(SBD), 0x8010);
    EXPECT_EQ(cFXTapUtility::GetTapDelayLinkedParameterMax(HALL), 0);
    EXPECT_EQ(cFXTapUtility::GetGlobalMsMin(), 5);
    EXPECT_EQ(cFXTapUtility::GetGlobalMsMax(), 2700);
    EXPECT_EQ(cFXTapUtility::GetGlobalBPMMin(), 23);
    EXPECT_EQ(cFXTapUtility::GetGlobalBPMMax(), 12000);
}
