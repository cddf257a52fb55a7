// An input high-pass filter as its views and the processor see it: the fresh filter's two
// sections and bypass bit, slopes, the full data, status blocks of both versions and the
// quiet cases.
#include "ProcessingTestSupport.h"

#include "VQConvert.h"
#include "cFPGAAudioProc.h"
#include "cHighPassFilter.h"
#include "cHighPassFilterDriver.h"

namespace
{
const UWORD SECTION_0 = 20;
const UWORD SECTION_1 = 25;
const UWORD FLAG_WORD = cFPGAAudioProc::FLAG_MEMORY_BASE;
} // namespace

class HighPassFilterTest : public ProcessingTest
{
protected:
    void SetUp() override
    {
        ProcessingTest::SetUp();
        Build();
    }
    void TearDown() override
    {
        mDriver.reset();
        ProcessingTest::TearDown();
    }
    void Build()
    {
        mDriver = std::make_unique<cHighPassFilterDriver>("Highpass Filter Input Channel 01", *mStore, &mWriter.Input(),
                                                          SECTION_0, &INPUT_FLAG_ADDRESS_LIST, 0);
        mFilter = mDriver->GetFilter();
    }
    std::vector<ULONG> Written(UWORD address) const
    {
        std::vector<ULONG> words;
        for (const auto& write : mWriter.Commands())
            if (write.mAddress == address)
                words = write.mWords;
        return words;
    }
    std::vector<UBYTE> Status()
    {
        const auto replies = Ask(*mA, mFilter->GetHandle(), M_ALL_GET_CURRENT_STORE);
        return replies.empty() ? std::vector<UBYTE>() : Bytes(replies[0]);
    }
    static tSection HighPass(double q, double f)
    {
        double s[5];
        cBiquadFunctions::HPF(q, f, 1.0, PERIOD, RATE, s[0], s[1], s[2], s[3], s[4]);
        return Words(s);
    }

    std::unique_ptr<cHighPassFilterDriver> mDriver;
    cHighPassFilter* mFilter = nullptr;
};

TEST_F(HighPassFilterTest, AFreshFilterIsBypassedTwelveDecibelButterworthAtOneHundredHertz)
{
    EXPECT_TRUE(mFilter->GetBypass());
    EXPECT_EQ(mFilter->GetFrequency(), 21398);
    EXPECT_NEAR(UWORDToFreq(21398), 100.0, 0.05);
    EXPECT_EQ(mFilter->GetSlope(), cHighPassFilter::HPF_BUTTERWORTH_12_DB);
    const double f = UWORDToFreq(21398);
    EXPECT_EQ(Written(SECTION_0), Framed(HighPass(0.707106781187, f)));
    EXPECT_EQ(Written(SECTION_1), Framed(BellWords(0.0, f, 0.707106781187)));
    // The flat section: b0 is unity (plus 8), b1 and -a1 cancel.
    const tSection flat = BellWords(0.0, f, 0.707106781187);
    EXPECT_NEAR(static_cast<double>(static_cast<SLONG>(flat[0])), 268435456.0 + 8, 64.0);
    EXPECT_EQ(Written(FLAG_WORD), (std::vector<ULONG>{1}));
    EXPECT_FALSE(mFilter->IsChanged());

    // A kept block puts back the same words and bit, telling nobody.
    Send(*mFilter, *mA, cHighPassFilter::P_FREQUENCY, Word(26007));
    Send(*mFilter, *mA, cHighPassFilter::P_BYPASS, {0});
    mDriver.reset();
    OpenImage();
    mWriter.Writes().clear();
    Build();
    EXPECT_EQ(Written(SECTION_0), Framed(HighPass(0.707106781187, UWORDToFreq(26007))));
    EXPECT_EQ(Written(FLAG_WORD), (std::vector<ULONG>{0}));
    EXPECT_FALSE(mFilter->IsChanged());
}

TEST_F(HighPassFilterTest, SlopesAndTheirSections)
{
    Subscribe(*mFilter, *mA, cHighPassFilter::P_FULL_DATA);
    Subscribe(*mFilter, *mB, cHighPassFilter::P_FULL_DATA);
    ClearReceived();
    Send(*mFilter, *mA, cHighPassFilter::P_SLOPE, {cHighPassFilter::HPF_BUTTERWORTH_18_DB});
    // First order: words 2 and 4 are zero coefficients plus 8.
    EXPECT_EQ(mFilter->GetWord(2), 8u);
    EXPECT_EQ(mFilter->GetWord(4), 8u);
    EXPECT_EQ(mFilter->GetWord(5 + 0), HighPass(1.0, UWORDToFreq(21398))[0]);
    // Reported as full data, to the sender too; the slope message itself is not passed on.
    ASSERT_EQ(mA->Received(cHighPassFilter::P_FULL_DATA).size(), 1u);
    ASSERT_EQ(mB->Received(cHighPassFilter::P_FULL_DATA).size(), 1u);
    const std::vector<UBYTE> full = Bytes(mB->Received(cHighPassFilter::P_FULL_DATA)[0]);
    ASSERT_EQ(full.size(), 44u);
    EXPECT_EQ(full[42], cHighPassFilter::HPF_BUTTERWORTH_18_DB);
    EXPECT_EQ(full[43], 1);

    Send(*mFilter, *mA, cHighPassFilter::P_SLOPE, {cHighPassFilter::HPF_BUTTERWORTH_24_DB});
    EXPECT_EQ(mFilter->GetWord(0), HighPass(0.541196100146, UWORDToFreq(21398))[0]);
    EXPECT_EQ(mFilter->GetWord(5), HighPass(1.306562964876, UWORDToFreq(21398))[0]);

    // An unknown slope keeps the words in force.
    const ULONG kept = mFilter->GetWord(0);
    Send(*mFilter, *mA, cHighPassFilter::P_SLOPE, {7});
    EXPECT_EQ(mTrace.Count("Unknown filter type! 7"), 1);
    EXPECT_EQ(mFilter->GetWord(0), kept);
}

TEST_F(HighPassFilterTest, BypassMovesTheFlagBitOnly)
{
    Subscribe(*mFilter, *mB, cHighPassFilter::P_BYPASS);
    ClearReceived();
    Send(*mFilter, *mA, cHighPassFilter::P_BYPASS, {0});
    const auto commands = mWriter.Commands();
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0].mAddress, FLAG_WORD);
    EXPECT_EQ(commands[0].mWord, 0u);
    EXPECT_EQ(mB->Received(cHighPassFilter::P_BYPASS).size(), 1u);
    EXPECT_FALSE(mFilter->GetBypass());
}

TEST_F(HighPassFilterTest, QuietCasesAndStatusVersions)
{
    Subscribe(*mFilter, *mB, cHighPassFilter::P_FULL_DATA);
    ClearReceived();
    Send(*mFilter, *mA, cHighPassFilter::P_FREQUENCY, Word(21398));
    EXPECT_TRUE(mWriter.Commands().empty());
    EXPECT_TRUE(mB->mReceived.empty());
    EXPECT_FALSE(mFilter->IsChanged());

    std::vector<UBYTE> status = Status();
    ASSERT_EQ(status.size(), 45u);
    EXPECT_EQ(status[0], 2);
    Send(*mFilter, *mA, M_ALL_SET_CURRENT_STORE, status);
    EXPECT_TRUE(mWriter.Commands().empty());
    EXPECT_TRUE(mB->mReceived.empty());
    EXPECT_TRUE(mFilter->IsChanged());

    // Another filter's state as version 1 (each section b2, b1, b0, -a2, -a1) lands as the
    // same words as its version-2 form.
    Send(*mFilter, *mA, cHighPassFilter::P_FREQUENCY, Word(26007));
    const std::vector<UBYTE> other = Status();
    Send(*mFilter, *mA, cHighPassFilter::P_FREQUENCY, Word(21398));
    std::vector<UBYTE> v1 = other;
    v1[0] = 1;
    const int order[5] = {2, 1, 0, 4, 3};
    for (int section = 0; section < 2; ++section)
        for (int w = 0; w < 5; ++w)
            for (int b = 0; b < 4; ++b)
                v1[1 + 4 * (section * 5 + w) + b] = other[1 + 4 * (section * 5 + order[w]) + b];
    ClearReceived();
    Send(*mFilter, *mA, M_ALL_SET_CURRENT_STORE, v1);
    EXPECT_EQ(Status(), other);
    EXPECT_EQ(mB->Received(cHighPassFilter::P_FULL_DATA).size(), 1u);

    std::vector<UBYTE> bad = other;
    bad[0] = 3;
    Send(*mFilter, *mA, M_ALL_SET_CURRENT_STORE, bad);
    EXPECT_EQ(mTrace.Count("HPF - Mismatch version numbers: 3"), 1);
}

TEST_F(HighPassFilterTest, FullDataIsStoredAsReceivedAndTheSameDataPassedOnToNoOne)
{
    std::vector<UBYTE> full;
    for (ULONG w = 0; w < 10; ++w)
        AppendLong(full, 0x01000000 * (w + 1));
    AppendWord(full, 30000);
    full.push_back(2);
    full.push_back(0);
    Subscribe(*mFilter, *mB, cHighPassFilter::P_FULL_DATA);
    ClearReceived();
    Send(*mFilter, *mA, cHighPassFilter::P_FULL_DATA, full);
    EXPECT_EQ(mFilter->GetWord(9), 0x0A000000u);
    EXPECT_EQ(mFilter->GetFrequency(), 30000);
    EXPECT_FALSE(mFilter->GetBypass());
    EXPECT_EQ(Written(SECTION_1), (std::vector<ULONG>{0x08000001, 0x07000000, 0x06000000, 0x0A000000, 0x09000000}));
    EXPECT_EQ(mB->Received(cHighPassFilter::P_FULL_DATA).size(), 1u);
    // The same data again changes nothing and is passed on to no one, so linked filters
    // cannot hand it round a ring.
    mWriter.Writes().clear();
    Send(*mFilter, *mA, cHighPassFilter::P_FULL_DATA, full);
    EXPECT_EQ(mB->Received(cHighPassFilter::P_FULL_DATA).size(), 1u);
    EXPECT_TRUE(mWriter.Writes().empty());
    // A short one is refused.
    full.pop_back();
    Send(*mFilter, *mA, cHighPassFilter::P_FULL_DATA, full);
    EXPECT_EQ(mB->Received(cHighPassFilter::P_FULL_DATA).size(), 1u);
}
