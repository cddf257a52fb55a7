// The FX program catalogue: program records and their parameter counts, the parameter
// types and sub-types, look-ups by identity through the index tables, and the handling
// of programs, slots and types outside the tables.
#include "TraceCapture.h"
#include "cFXProgramDefine.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <utility>

namespace
{
eVQFXProgramType Program(int p)
{
    return static_cast<eVQFXProgramType>(p);
}
eVQFXParameterType Type(int t)
{
    return static_cast<eVQFXParameterType>(t);
}
eVQFXParameterSubType Sub(int s)
{
    return static_cast<eVQFXParameterSubType>(s);
}
const char* const NOT_MATCHED = "VQFX GetParameterIndex(...) ParameterType";
} // namespace

TEST(FXProgramDefineTest, EveryProgramHasItsNameAndParameterCount)
{
    struct sCase
    {
        int mProgram;
        const char* mName;
        int mParameters;
    };
    const sCase cases[] = {
        {0, "Empty Rack", 0},  {1, "Bypass", 0},          {2, "Classic", 24},        {3, "Hall", 23},
        {4, "EMT", 21},        {5, "Room", 23},           {6, "Flanger", 8},         {7, "Chorus", 9},
        {8, "Doubler", 7},     {9, "Chorus", 7},          {10, "Sub Harmonic Synth", 5}, {11, "GatedVerb", 9},
        {12, "Phaser", 12},    {13, "Deesser", 10},       {14, "VocalShift", 18},    {15, "PitchDoubler", 18},
        {16, "Rotator", 12},   {17, "Dynamic EQ 4", 35},  {18, "MultiBC Four", 36},  {19, "MultiBCThree", 28},
        {20, "Transient", 13}, {21, "Bucket Brigade", 17}, {22, "Delay", 15},        {23, "Echo", 8},
        {24, "Dimension Chorus", 2}, {25, "Memory Scrub", 0}, {26, nullptr, 0},     {27, "SDRAM Test", 1},
        {28, "Mute", 0}};
    std::set<std::string> otherNames;
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(c.mProgram);
        const sFXProgramDefinition record = cFXProgramDefine::GetFXProgramType(Program(c.mProgram));
        if (c.mName)
        {
            EXPECT_STREQ(record.mName, c.mName);
            otherNames.insert(c.mName);
        }
        EXPECT_EQ(record.mProgramType, c.mProgram == 28 ? 0 : c.mProgram);
        EXPECT_EQ(cFXProgramDefine::GetParameterCount(Program(c.mProgram)), c.mParameters);
        // Every slot past the last parameter is all zero.
        int last = -1;
        for (int s = 0; s < 72; ++s)
            if (record.mParameters[s].mType != 0)
                last = s;
        for (int s = last + 1; s < 72; ++s)
        {
            EXPECT_EQ(record.mParameters[s].mSubType, 0);
            EXPECT_EQ(record.mParameters[s].mControlMode, 0u);
            EXPECT_EQ(record.mParameters[s].mFixedValue, 0u);
        }
    }
    // The intermediate scrub's name is its own.
    EXPECT_EQ(otherNames.count(cFXProgramDefine::GetFXProgramType(Program(26)).mName), 0u);
    EXPECT_GT(std::strlen(cFXProgramDefine::GetFXProgramType(Program(26)).mName), 0u);
}

TEST(FXProgramDefineTest, EverySlotIsFoundByItsOwnTypeAndSubType)
{
    cTraceCapture traces;
    for (int p = 0; p < cFXProgramDefine::NUMBER_OF_PROGRAMS; ++p)
    {
        std::set<std::pair<int, int>> identities;
        for (UBYTE s = 0; s < cFXProgramDefine::NUMBER_OF_SLOTS; ++s)
        {
            const sVQFXCCParameter parameter = cFXProgramDefine::GetFXParameter(Program(p), s);
            if (parameter.mType == 0)
                continue;
            EXPECT_TRUE(identities.insert({parameter.mType, parameter.mSubType}).second)
                << "program " << p << " slot " << int(s) << " repeats an identity";
            EXPECT_EQ(cFXProgramDefine::GetParameterIndex(Program(p), parameter.mType, parameter.mSubType), s)
                << "program " << p;
            EXPECT_LT(parameter.mType, 154);
            EXPECT_LT(parameter.mSubType, 58) << "no program uses the invalid sub-type";
        }
    }
    EXPECT_EQ(traces.Count(NOT_MATCHED), 0);
}

TEST(FXProgramDefineTest, LookUpsByIdentity)
{
    cTraceCapture traces;
    struct sCase
    {
        int mProgram, mType, mSubType, mSlot;
    };
    const sCase cases[] = {{17, 84, 46, 2},  {21, 118, 55, 1}, {21, 117, 0, 16}, {22, 117, 0, 10},
                           {2, 1, 9, 2},     {4, 1, 13, 2},    {4, 20, 0, 8},    {19, 95, 0x33, 2},
                           {19, 97, 0x33, 34}, {13, 70, 0x2B, 8}, {15, 57, 41, 15}, {9, 30, 28, 4}};
    for (const sCase& c : cases)
        EXPECT_EQ(cFXProgramDefine::GetParameterIndex(Program(c.mProgram), Type(c.mType), Sub(c.mSubType)), c.mSlot)
            << c.mProgram << "/" << c.mType << "/" << c.mSubType;
    EXPECT_EQ(traces.Count(NOT_MATCHED), 0);
}

TEST(FXProgramDefineTest, AMissingParameterTracesOnceAndGivesSlotZero)
{
    cTraceCapture traces;
    // The dynamic EQ has widths, but not for the multiband compressor's band.
    EXPECT_EQ(cFXProgramDefine::GetParameterIndex(Program(17), Type(84), Sub(0x30)), 0);
    EXPECT_EQ(traces.Count("VQFX GetParameterIndex(...) ParameterType 84: Width, SubType 0x30 not matched"), 1);
    EXPECT_EQ(traces.Count(NOT_MATCHED), 1);
    // The three-band compressor has no third crossover and no band 2.
    EXPECT_EQ(cFXProgramDefine::GetParameterIndex(Program(19), Type(102), Sub(0)), 0);
    EXPECT_EQ(cFXProgramDefine::GetParameterIndex(Program(19), Type(95), Sub(0x32)), 0);
    EXPECT_EQ(traces.Count(NOT_MATCHED), 3);
}

TEST(FXProgramDefineTest, ProgramsWithoutParametersAndProgramsOutsideTheTableAlwaysTrace)
{
    for (int p : {0, 1, 25, 26, 28, 29, -1, 1000})
    {
        cTraceCapture traces;
        EXPECT_EQ(cFXProgramDefine::GetParameterIndex(Program(p), Type(153), Sub(0)), 0) << p;
        EXPECT_EQ(traces.Count(NOT_MATCHED), 1) << p;
    }
    cTraceCapture traces;
    EXPECT_EQ(cFXProgramDefine::GetParameterIndex(Program(27), Type(153), Sub(0)), 0);
    EXPECT_EQ(traces.Count(NOT_MATCHED), 0) << "the SDRAM test's one parameter is slot 0";
}

TEST(FXProgramDefineTest, ATypeAboveTheTableReadsTheNullRow)
{
    cTraceCapture traces;
    for (int t : {154, 200, 100000, -1})
    {
        const sVQFXParameterType row = cFXProgramDefine::GetParameterType(Type(t));
        EXPECT_EQ(row.mType, 0);
        EXPECT_STREQ(row.mName, "Null");
        EXPECT_EQ(row.mMin, 0);
        EXPECT_EQ(row.mMax, 0);
    }
    EXPECT_EQ(cFXProgramDefine::GetParameterIndex(Program(2), Type(400), Sub(0)), 0);
    EXPECT_EQ(traces.Count("ParameterType 400: Null, SubType 0x0 not matched"), 1);
}

TEST(FXProgramDefineTest, TypeRowsNamesRangesAndFormats)
{
    struct sCase
    {
        int mType;
        const char* mName;
        UWORD mMin, mMax;
        int mFormat;
    };
    const sCase cases[] = {{0, "Null", 0, 0, 0},
                           {2, "Decay Time", 0x745E, 0xA2E9, 12},
                           {35, "IP Bell  G", 0x7FA0, 0x80C0, 4},
                           {66, "Reduction ", 0x8000, 0x8280, 4},
                           {70, "Null", 0, 0, 0},
                           {71, "Filter Type", 0, 2, 1},
                           {80, "Mic. Sep", 0x8010, 0xFFF0, 4},
                           {118, "Delay V1", 5, 0x0A8C, 3},
                           {131, "Delay", 5, 0x0A8C, 2},
                           {5, "LF Cut", 0x29AA, 0x7797, 16},
                           {59, "Delay", 0, 0x04B0, 24},
                           {153, "SDRAMStart", 0x8000, 0x8010, 4}};
    for (const sCase& c : cases)
    {
        const sVQFXParameterType row = cFXProgramDefine::GetParameterType(Type(c.mType));
        EXPECT_EQ(row.mType, c.mType);
        EXPECT_EQ(std::string(row.mName), c.mName) << "letter for letter";
        EXPECT_EQ(row.mMin, c.mMin) << c.mType;
        EXPECT_EQ(row.mMax, c.mMax) << c.mType;
        EXPECT_EQ(row.mFormat, c.mFormat) << c.mType;
    }
    for (int t = 0; t < cFXProgramDefine::NUMBER_OF_TYPES; ++t)
    {
        const sVQFXParameterType row = cFXProgramDefine::GetParameterType(Type(t));
        EXPECT_EQ(row.mType, t);
        EXPECT_LE(row.mMin, row.mMax) << t;
        EXPECT_LT(std::strlen(row.mName), 12u) << t;
    }
    EXPECT_STREQ(cFXProgramDefine::GetSubTypeName(Sub(42)), "Deesser Ch1");
    EXPECT_STREQ(cFXProgramDefine::GetSubTypeName(Sub(28)), "Unhandled SubParam");
    EXPECT_STREQ(cFXProgramDefine::GetSubTypeName(Sub(99)), "Invalid SubParam");
}

TEST(FXProgramDefineTest, SlotsAboveTheRecordAndProgramsOutsideTheTable)
{
    for (int p : {0, 2, 21, 28})
    {
        const sVQFXCCParameter parameter = cFXProgramDefine::GetFXParameter(Program(p), 72);
        EXPECT_EQ(parameter.mType, 0);
        EXPECT_EQ(parameter.mSubType, 0);
        EXPECT_EQ(parameter.mControlMode, 0u);
        EXPECT_EQ(parameter.mFixedValue, 0u);
        EXPECT_STREQ(cFXProgramDefine::GetParameterType(Program(p), 200).mName, "Null");
        EXPECT_FALSE(cFXProgramDefine::IsPrecisionControl(Program(p), 72));
    }
    EXPECT_STREQ(cFXProgramDefine::GetFXProgramType(Program(29)).mName, "Empty Rack");
    EXPECT_STREQ(cFXProgramDefine::GetFXProgramType(Program(-3)).mName, "Empty Rack");
    EXPECT_EQ(cFXProgramDefine::GetFXParameter(Program(40), 0).mType, 0) << "read as program 0";
    EXPECT_STREQ(cFXProgramDefine::GetParameterType(Program(21), 0).mName, "Delay V1");
}

TEST(FXProgramDefineTest, FixedSlotsHoldTheirWords)
{
    struct sCase
    {
        int mProgram, mSlot;
        ULONG mFixed;
    };
    const sCase cases[] = {{7, 11, 0x8070}, {8, 2, 0x8060}, {9, 9, 0x8300}, {12, 16, 0x7D00}, {12, 19, 0xA162},
                           {14, 8, 0},      {14, 12, 0x8010}, {15, 9, 0x8000}, {15, 17, 0x8000}};
    for (const sCase& c : cases)
    {
        const sVQFXCCParameter parameter = cFXProgramDefine::GetFXParameter(Program(c.mProgram), c.mSlot);
        EXPECT_EQ(parameter.mControlMode, 1u) << c.mProgram << "/" << c.mSlot;
        EXPECT_EQ(parameter.mFixedValue, c.mFixed) << c.mProgram << "/" << c.mSlot;
    }
    EXPECT_EQ(cFXProgramDefine::GetFXParameter(Program(21), 0).mControlMode, 0u);
    EXPECT_EQ(cFXProgramDefine::GetFXParameter(Program(15), 12).mControlMode, 0u);
}

TEST(FXProgramDefineTest, PrecisionControlsAreTheTwoDelayTimes)
{
    EXPECT_TRUE(cFXProgramDefine::IsPrecisionControl(Type(118)));
    EXPECT_TRUE(cFXProgramDefine::IsPrecisionControl(Type(131)));
    EXPECT_FALSE(cFXProgramDefine::IsPrecisionControl(Type(59)));
    EXPECT_TRUE(cFXProgramDefine::IsPrecisionControl(Program(21), 0));
    EXPECT_FALSE(cFXProgramDefine::IsPrecisionControl(Program(21), 2));
    EXPECT_TRUE(cFXProgramDefine::IsPrecisionControl(cFXProgramDefine::GetFXParameter(Program(22), 1)));
}

TEST(FXProgramDefineTest, HalvedOffsetValuesAndRangeLimits)
{
    const std::pair<UWORD, double> halved[] = {{0x8000, 0.0},  {0x8180, 12.0}, {0x7E80, -12.0}, {0x8010, 0.5},
                                               {0x8030, 1.5},  {0x7FF0, -0.5}, {0x7FE0, -1.0},  {0x7FD0, -1.5}};
    for (const auto& c : halved)
        EXPECT_DOUBLE_EQ(cFXProgramDefine::GetFromOffsetHalved(c.first), c.second) << std::hex << c.first;
    EXPECT_EQ(cFXProgramDefine::RangeLimitValue(0x9000, 0x8000, 0x8010), 0x8010);
    EXPECT_EQ(cFXProgramDefine::RangeLimitValue(5, 0x8000, 0x8010), 0x8000);
    EXPECT_EQ(cFXProgramDefine::RangeLimitValue(0x8008, 0x8000, 0x8010), 0x8008);
    const sVQFXParameterType null = cFXProgramDefine::GetParameterType(Type(104));
    EXPECT_EQ(cFXProgramDefine::RangeLimitValue(0x8123, null.mMin, null.mMax), 0) << "a Null type forces 0";
}

TEST(FXProgramDefineTest, IndexTablesAreBuiltOnceInFirstSlotOrder)
{
    cFXProgramDefine::Initialise();
    ASSERT_TRUE(cFXProgramDefine::IsInitialised());
    const std::vector<eVQFXParameterType> before = cFXProgramDefine::GetProgramParameterTypes(Program(18));
    cFXProgramDefine::Initialise();
    EXPECT_EQ(cFXProgramDefine::GetProgramParameterTypes(Program(18)), before);
    const std::vector<eVQFXParameterType> expected = {Type(95),  Type(108), Type(98),  Type(99),  Type(104),
                                                      Type(100), Type(101), Type(102), Type(103), Type(109),
                                                      Type(105), Type(106), Type(107), Type(96),  Type(97)};
    EXPECT_EQ(before, expected);
    // A rebuild gives the same tables, not doubled ones.
    OptomizeParameterIndexes();
    EXPECT_EQ(cFXProgramDefine::GetProgramParameterTypes(Program(18)), expected);
    EXPECT_TRUE(cFXProgramDefine::GetProgramParameterTypes(Program(0)).empty());
}
