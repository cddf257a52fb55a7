#include "MIDIMatchTestSupport.h"
#include "cMIDIRunningStatusFixer.h"

#include <gtest/gtest.h>

namespace
{
struct sFixed
{
    tMatchBytes mOut;
    tMatchBytes mSystem;
    std::vector<int> mResults;
};

sFixed FixWhole(const tMatchBytes& in)
{
    cMIDIRunningStatusFixer fixer;
    sFixed fixed;
    fixed.mResults.push_back(fixer.FixRunningStatus(in, fixed.mOut, fixed.mSystem));
    return fixed;
}

sFixed FixByteByByte(const tMatchBytes& in)
{
    cMIDIRunningStatusFixer fixer;
    sFixed fixed;
    for (UBYTE byte : in)
    {
        tMatchBytes out;
        tMatchBytes system;
        fixed.mResults.push_back(fixer.FixRunningStatus({byte}, out, system));
        fixed.mOut.insert(fixed.mOut.end(), out.begin(), out.end());
        fixed.mSystem.insert(fixed.mSystem.end(), system.begin(), system.end());
    }
    return fixed;
}

TEST(MIDIRunningStatusFixerTest, StreamsWholeAndByteByByte)
{
    struct sCase
    {
        const char* name;
        tMatchBytes in;
        tMatchBytes out;
    };
    const std::vector<sCase> cases = {
        {"a control change under running status", {0xB0, 0x07, 0x40, 0x08, 0x41}, {0xB0, 0x07, 0x40, 0xB0, 0x08, 0x41}},
        {"a program change has one data byte", {0xC5, 0x10, 0x11}, {0xC5, 0x10, 0xC5, 0x11}},
        {"channel pressure has one data byte", {0xD2, 0x10, 0x11, 0x12}, {0xD2, 0x10, 0xD2, 0x11, 0xD2, 0x12}},
        {"a real-time byte passes in place and counts as nothing",
         {0xB0, 0x07, 0xF8, 0x40, 0x08, 0x41},
         {0xB0, 0x07, 0xF8, 0x40, 0xB0, 0x08, 0x41}},
        {"whole messages pass unchanged", {0x90, 0x3C, 0x7F, 0x80, 0x3C, 0x00}, {0x90, 0x3C, 0x7F, 0x80, 0x3C, 0x00}},
        {"data without a status passes", {0x01, 0x02, 0x03}, {0x01, 0x02, 0x03}},
        {"an exclusive ends running status", {0xB0, 0x07, 0x40, 0xF0, 0x01, 0xF7, 0x08, 0x41},
         {0xB0, 0x07, 0x40, 0xF0, 0x01, 0xF7, 0x08, 0x41}},
        {"a system common status ends running status", {0x90, 0x3C, 0x7F, 0xF3, 0x05, 0x3D, 0x7F},
         {0x90, 0x3C, 0x7F, 0xF3, 0x05, 0x3D, 0x7F}},
        {"a status in the middle starts a message of its own", {0x90, 0x3C, 0xB0, 0x07, 0x40, 0x41, 0x42},
         {0x90, 0x3C, 0xB0, 0x07, 0x40, 0xB0, 0x41, 0x42}},
    };
    for (const sCase& c : cases)
    {
        EXPECT_EQ(FixWhole(c.in).mOut, c.out) << c.name;
        EXPECT_EQ(FixByteByByte(c.in).mOut, c.out) << c.name << " (byte by byte)";
    }
}

TEST(MIDIRunningStatusFixerTest, ResultCodesAndSystemBytes)
{
    struct sCase
    {
        const char* name;
        tMatchBytes in;
        int result;
        tMatchBytes system;
    };
    const std::vector<sCase> cases = {
        {"an exclusive in one call", {0xF0, 0x01, 0x02, 0xF7}, 3, {0xF0, 0x01, 0x02, 0xF7}},
        {"a real-time byte alone", {0xF8}, 2, {}},
        {"a channel message", {0x90, 0x3C, 0x7F}, 0, {}},
        {"a start of exclusive without a system status", {0xF0, 0x01, 0x02}, 0, {}},
        {"a system status without a start of exclusive", {0xF2, 0x01, 0x02}, 0, {}},
        {"an exclusive around channel bytes keeps only the system bytes", {0xF0, 0x01, 0x90, 0x3C, 0x7F, 0xF7}, 3,
         {0xF0, 0x01, 0xF7}},
        {"a real-time byte inside an exclusive", {0xF0, 0x01, 0xFE, 0xF7}, 3, {0xF0, 0x01, 0xF7}},
    };
    for (const sCase& c : cases)
    {
        const sFixed fixed = FixWhole(c.in);
        EXPECT_EQ(fixed.mResults[0], c.result) << c.name;
        EXPECT_EQ(fixed.mSystem, c.system) << c.name;
    }
}

TEST(MIDIRunningStatusFixerTest, StateCarriesOverBetweenCalls)
{
    cMIDIRunningStatusFixer fixer;
    tMatchBytes out;
    fixer.FixRunningStatus({0x90, 0x3C}, out);
    EXPECT_EQ(out, (tMatchBytes{0x90, 0x3C}));
    EXPECT_EQ(fixer.GetRunningStatus(), 0x90);
    fixer.FixRunningStatus({0x7F, 0x3D}, out);
    EXPECT_EQ(out, (tMatchBytes{0x7F, 0x90, 0x3D}));
    fixer.FixRunningStatus({0xF0}, out);
    EXPECT_TRUE(fixer.IsInSysex());
    EXPECT_EQ(fixer.GetRunningStatus(), 0);
    // An exclusive fed in pieces never reports its system bytes.
    tMatchBytes system;
    EXPECT_EQ(fixer.FixRunningStatus({0x01, 0xF7}, out, system), 0);
    EXPECT_TRUE(system.empty());
    EXPECT_FALSE(fixer.IsInSysex());
}

TEST(MIDIRunningStatusFixerTest, RealTimeBytesAreTheTopEight)
{
    EXPECT_FALSE(cMIDIRunningStatusFixer::IsSystemRealTime(0xF7));
    for (int byte = 0xF8; byte <= 0xFF; ++byte)
        EXPECT_TRUE(cMIDIRunningStatusFixer::IsSystemRealTime(static_cast<UBYTE>(byte)));
}
} // namespace
