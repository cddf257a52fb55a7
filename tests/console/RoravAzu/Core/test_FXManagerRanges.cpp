// An FX slot's stored values after a change: each within its type's range, and the related
// parameters of the gated reverb, the multiband compressors and the tap delays consistent.
#include "FXManagerTestSupport.h"
#include "TraceCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace
{
UBYTE Slot(eVQFXProgramType program, int type, int subType = 0)
{
    return cFXProgramDefine::GetParameterIndex(program, static_cast<eVQFXParameterType>(type),
                                               static_cast<eVQFXParameterSubType>(subType));
}

UBYTE FirstSlotOfType(eVQFXProgramType program, int type)
{
    for (UBYTE slot = 0; slot < cFXProgramDefine::NUMBER_OF_SLOTS; ++slot)
        if (cFXProgramDefine::GetFXParameter(program, slot).mType == type)
            return slot;
    ADD_FAILURE() << "program " << program << " has no type " << type;
    return 0;
}

UWORD Offset(int setting)
{
    return static_cast<UWORD>(0x8000 + setting * 16);
}

double Frequency(UWORD word)
{
    return 4.0 * std::pow(2.0, word / 4608.0);
}

UWORD Word(double frequency)
{
    return static_cast<UWORD>(static_cast<int>(std::log10(frequency * 0.25) / 0.3010299956639812 * 4608.0));
}

bool Announced(const cTestFXManager& manager, UBYTE slot)
{
    return std::count(manager.mAnnounced.begin(), manager.mAnnounced.end(), slot) == 1 &&
           manager.IsParameterChangeRequested(slot);
}

const UWORD FMAX_WORD = 0xDA71;
const UWORD FMIN_WORD = 0x29CB;
} // namespace

TEST(FXManagerRangesTest, ValuesAreHeldWithinTheirTypesRange)
{
    cTestFXManager manager(FX_PROGRAM_REVERB_HALL);
    const UBYTE slot = 0;
    const sVQFXParameterType range = cFXProgramDefine::GetParameterType(FX_PROGRAM_REVERB_HALL, slot);
    EXPECT_TRUE(manager.Set(slot, 0xFFFF));
    EXPECT_EQ(manager.mValues[slot], range.mMax);
    if (range.mMin > 0)
    {
        EXPECT_TRUE(manager.Set(slot, 0));
        EXPECT_EQ(manager.mValues[slot], range.mMin);
    }
    EXPECT_FALSE(manager.Set(slot, range.mMax));
    EXPECT_TRUE(manager.mAnnounced.empty());

    const UWORD before = manager.mValues[5];
    EXPECT_FALSE(manager.ForceParameterIntoRange(72));
    EXPECT_FALSE(manager.ForceParameterIntoRange(255));
    EXPECT_EQ(manager.mValues[5], before);
}

TEST(FXManagerRangesTest, GatedReverbTimeBudget)
{
    const eVQFXProgramType gv = FX_PROGRAM_GATED_VERB;
    const UBYTE attack = Slot(gv, 41), hold = Slot(gv, 42), release = Slot(gv, 43);
    {
        cTraceCapture trace;
        cTestFXManager manager(gv);
        manager.mValues[attack] = Offset(200);
        manager.mValues[hold] = Offset(200);
        manager.mValues[release] = Offset(100);
        EXPECT_TRUE(manager.Set(release, Offset(150)));
        EXPECT_EQ(manager.mValues[release], Offset(100)) << "the three add up to 500";
        EXPECT_FALSE(manager.Set(attack, Offset(0)));
        EXPECT_EQ(manager.mValues[attack], Offset(0));
        EXPECT_EQ(manager.mValues[hold], Offset(200));
        EXPECT_EQ(manager.mValues[release], Offset(100));
        EXPECT_EQ(trace.Count("exceeding Gated Verb Total"), 0);
    }
    {
        cTraceCapture trace;
        cTestFXManager manager(gv);
        manager.mValues[attack] = Offset(300);
        manager.mValues[hold] = Offset(300);
        EXPECT_TRUE(manager.Set(release, Offset(50)));
        EXPECT_EQ(manager.mValues[release], 0x8000);
        EXPECT_EQ(manager.mValues[attack], Offset(300)) << "the others stay over budget";
        EXPECT_EQ(trace.Count("GV Release exceeding Gated Verb Total"), 1);
        EXPECT_EQ(trace.Count("(Atk=300 Hld=300 Rel=0 ) time of 500ms. Release and hold may have been truncated"), 1);
        EXPECT_TRUE(manager.mAnnounced.empty());
    }
}

TEST(FXManagerRangesTest, FourBandCrossoversKeepTheirSpacing)
{
    const eVQFXProgramType mb4 = FX_PROGRAM_MULTIBAND_COMP4;
    const UBYTE f0 = Slot(mb4, 100), f1 = Slot(mb4, 101), f2 = Slot(mb4, 102);
    {
        // "Freq 2" at its maximum: "Freq 1" stops at 0.414 times it.
        cTestFXManager manager(mb4);
        manager.mValues[f0] = FMIN_WORD;
        manager.mValues[f2] = FMAX_WORD;
        EXPECT_TRUE(manager.Set(f1, FMAX_WORD));
        EXPECT_EQ(manager.mValues[f1], Word(0.414 * Frequency(FMAX_WORD)));
        EXPECT_EQ(manager.mValues[f2], FMAX_WORD);
        EXPECT_TRUE(manager.mAnnounced.empty());
    }
    {
        // Raising "Freq 0" raises "Freq 1" and, through it, "Freq 2", up to the top.
        cTestFXManager manager(mb4);
        manager.mValues[f1] = FMIN_WORD;
        manager.mValues[f2] = FMIN_WORD;
        EXPECT_TRUE(manager.Set(f0, FMAX_WORD));
        const double f1Limit = 0.414 * Frequency(FMAX_WORD);
        EXPECT_EQ(manager.mValues[f2], FMAX_WORD);
        EXPECT_EQ(manager.mValues[f1], Word(f1Limit));
        EXPECT_EQ(manager.mValues[f0], Word(0.414 * f1Limit));
        EXPECT_TRUE(Announced(manager, f1));
        EXPECT_TRUE(Announced(manager, f2));
        EXPECT_EQ(manager.mAnnounced.size(), 2u);
    }
    {
        // A small raise that still fits moves nothing else.
        cTestFXManager manager(mb4);
        manager.mValues[f0] = Word(100.0);
        manager.mValues[f1] = Word(1000.0);
        manager.mValues[f2] = Word(5000.0);
        EXPECT_FALSE(manager.Set(f0, Word(200.0)));
        EXPECT_TRUE(manager.mAnnounced.empty());
    }
    {
        // Lowering "Freq 2" pushes "Freq 1" and "Freq 0" down.
        cTestFXManager manager(mb4);
        manager.mValues[f0] = Word(1000.0);
        manager.mValues[f1] = Word(3000.0);
        EXPECT_FALSE(manager.Set(f2, Word(4000.0))) << "the rule only moved the neighbours";
        EXPECT_EQ(manager.mValues[f1], Word(0.414 * Frequency(Word(4000.0))));
        EXPECT_TRUE(Announced(manager, f0));
        EXPECT_TRUE(Announced(manager, f1));
    }
}

TEST(FXManagerRangesTest, ThreeBandCrossoversNeverLookAtAThird)
{
    const eVQFXProgramType mb3 = FX_PROGRAM_MULTIBAND_COMP3;
    cTraceCapture trace;
    cTestFXManager manager(mb3);
    const UBYTE f0 = Slot(mb3, 100), f1 = Slot(mb3, 101);
    manager.mValues[f0] = Word(100.0);
    EXPECT_FALSE(manager.Set(f1, FMAX_WORD));
    EXPECT_EQ(manager.mValues[f1], FMAX_WORD);
    EXPECT_TRUE(manager.mAnnounced.empty());
    EXPECT_EQ(trace.Count("not matched"), 0);
    // 2.414 x 0.414 is just below 1: Freq 0 moves, Freq 1 keeps its value.
    EXPECT_FALSE(manager.Set(f1, Word(150.0)));
    EXPECT_TRUE(Announced(manager, f0)) << "Freq 0 drops to 0.414 times Freq 1";
    EXPECT_EQ(manager.mValues[f0], Word(0.414 * Frequency(Word(150.0))));
}

TEST(FXManagerRangesTest, TapDelayNoteLimitsAndReset)
{
    struct sCase
    {
        eVQFXProgramType mProgram;
        int mDelayType, mNoteType, mModeType, mLeft;
    };
    for (const sCase& c : {sCase{FX_PROGRAM_BUCKET_BRIGADE_DELAY, 118, 126, 127, 54},
                           sCase{FX_PROGRAM_STEREO_BEAT_DELAY, 131, 140, 141, 56}})
    {
        SCOPED_TRACE(c.mProgram);
        const UBYTE leftDelay = Slot(c.mProgram, c.mDelayType, c.mLeft);
        const UBYTE rightDelay = Slot(c.mProgram, c.mDelayType, c.mLeft + 1);
        const UBYTE leftNote = Slot(c.mProgram, c.mNoteType, c.mLeft);
        const UBYTE rightNote = Slot(c.mProgram, c.mNoteType, c.mLeft + 1);
        const UBYTE mode = FirstSlotOfType(c.mProgram, c.mModeType);
        {
            cTestFXManager manager(c.mProgram);
            manager.mValues[leftNote] = Offset(14);
            manager.mValues[rightNote] = Offset(14);
            EXPECT_FALSE(manager.Set(rightDelay, 2700)) << "the right delay triggers nothing";
            EXPECT_EQ(manager.mValues[leftNote], Offset(14));
            // 2700 ms is 23 BPM, whose longest fitting note is a quarter note (7).
            EXPECT_FALSE(manager.Set(leftDelay, 2700));
            EXPECT_EQ(manager.mValues[leftNote], Offset(7));
            EXPECT_EQ(manager.mValues[rightNote], Offset(7));
            EXPECT_TRUE(Announced(manager, leftNote));
            EXPECT_TRUE(Announced(manager, rightNote));
            EXPECT_TRUE(manager.Set(rightNote, Offset(12)));
            EXPECT_EQ(manager.mValues[rightNote], Offset(7));
            EXPECT_FALSE(manager.Set(rightNote, Offset(3)));
        }
        {
            cTestFXManager manager(c.mProgram);
            manager.mValues[leftNote] = Offset(4);
            manager.mValues[rightNote] = 0x8070;
            EXPECT_FALSE(manager.Set(mode, Offset(1))) << "note mode changes nothing";
            EXPECT_EQ(manager.mValues[leftNote], Offset(4));
            EXPECT_FALSE(manager.Set(mode, Offset(0)));
            EXPECT_EQ(manager.mValues[leftNote], 0x8070);
            EXPECT_EQ(manager.mValues[rightNote], 0x8070);
            EXPECT_TRUE(Announced(manager, leftNote));
            EXPECT_EQ(manager.mAnnounced.size(), 1u) << "a note already at 0x8070 is not announced";
        }
    }
}
