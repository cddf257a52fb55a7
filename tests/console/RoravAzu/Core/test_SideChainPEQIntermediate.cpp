// The gate side-chain filter's intermediate: its starting cache, packages split into the
// single settings that changed, and refused short messages.
#include "ProcessingTestSupport.h"

#include "cSideChainPEQIntermediate.h"

class SideChainPEQIntermediateTest : public ProcessingTest
{
protected:
    void SetUp() override
    {
        ProcessingTest::SetUp();
        mIntermediate = std::make_unique<cSideChainPEQIntermediate>("SCF Gate, Input Channel 01 - Intermediate", 2,
                                                                    "SCF Gate, Input Channel 01", nullptr);
    }
    void TearDown() override
    {
        mIntermediate.reset();
        ProcessingTest::TearDown();
    }
    UWORD P(cSideChainPEQIntermediate::eGroup group, UBYTE band) const { return mIntermediate->Parameter(group, band); }
    std::vector<UBYTE> Answer(UWORD method)
    {
        mA->mReceived.clear();
        Subscribe(*mIntermediate, *mA, method, true);
        const auto received = mA->Received(method);
        return received.size() == 1 ? Bytes(received[0]) : std::vector<UBYTE>();
    }
    static std::vector<UBYTE> Record(UWORD gain, UWORD frequency, UWORD width, UBYTE type, UBYTE qType, UBYTE bypass)
    {
        std::vector<UBYTE> bytes;
        AppendWord(bytes, gain);
        AppendWord(bytes, frequency);
        AppendWord(bytes, width);
        bytes.insert(bytes.end(), {type, qType, bypass});
        for (int i = 0; i < 5; ++i)
            AppendLong(bytes, 0x01020304);
        return bytes;
    }

    std::unique_ptr<cSideChainPEQIntermediate> mIntermediate;
};

TEST_F(SideChainPEQIntermediateTest, TheCacheStartsAtItsStartingValues)
{
    EXPECT_EQ(mIntermediate->GetNumberOfParameters(), 18);
    EXPECT_EQ(Answer(cSideChainPEQIntermediate::P_BAND_PASS_FREQUENCY), Word(26007));
    EXPECT_EQ(Answer(cSideChainPEQIntermediate::P_BYPASS), std::vector<UBYTE>({0}));
    EXPECT_EQ(Answer(P(nPEQ::G_GAIN, 1)), Word(0x8000));
    EXPECT_EQ(Answer(P(nPEQ::G_FREQUENCY, 0)), Word(41314));
    EXPECT_EQ(Answer(P(nPEQ::G_WIDTH, 1)), Word(3328));
    EXPECT_TRUE(Answer(cSideChainPEQIntermediate::P_WHOLE).empty());
    EXPECT_TRUE(Answer(P(nPEQ::G_RECORD, 0)).empty());
}

TEST_F(SideChainPEQIntermediateTest, AWholeFilterPackageIsPassedOnAndSplitIntoWhatChanged)
{
    for (UWORD p = 4096; p < 4096 + mIntermediate->GetNumberOfParameters(); ++p)
    {
        Subscribe(*mIntermediate, *mA, p);
        Subscribe(*mIntermediate, *mB, p);
    }
    ClearReceived();
    std::vector<UBYTE> whole = {1, 0, 0x65, 0x97}; // bypassed, band pass off, 200 Hz
    const auto band0 = Record(0x8000, 16791, 3328, 4, 0, 0);
    const auto band1 = Record(0x8000, 41314, 3328, 0, 0, 0);
    whole.insert(whole.end(), band0.begin(), band0.end());
    whole.insert(whole.end(), band1.begin(), band1.end());
    Send(*mIntermediate, *mA, cSideChainPEQIntermediate::P_WHOLE, whole);

    EXPECT_TRUE(mA->mReceived.empty());
    EXPECT_EQ(mB->Received(cSideChainPEQIntermediate::P_WHOLE).size(), 1u);
    std::vector<UWORD> singles;
    for (const cVQNetMessage& message : mB->mReceived)
        if (message.mMethod != cSideChainPEQIntermediate::P_WHOLE)
            singles.push_back(message.mMethod);
    EXPECT_EQ(singles, std::vector<UWORD>({cSideChainPEQIntermediate::P_BYPASS, P(nPEQ::G_FREQUENCY, 0),
                                           P(nPEQ::G_TYPE, 0)}));

    // A band record from the left filter: the record goes on, the gain that changed follows.
    ClearReceived();
    Send(*mIntermediate, *mA, P(nPEQ::G_RECORD, 1), Record(0x8000 - 256, 41314, 3328, 0, 0, 0));
    EXPECT_EQ(mB->Received(P(nPEQ::G_RECORD, 1)).size(), 1u);
    const auto gain = mB->Received(P(nPEQ::G_GAIN, 1));
    ASSERT_EQ(gain.size(), 1u);
    EXPECT_EQ(gain[0].GetDataBufferUWORD(0), 0x8000 - 256);
    EXPECT_EQ(mB->mReceived.size(), 2u);

    // A single setting equal to the cache goes nowhere; gain words 0 and 1 are both off.
    ClearReceived();
    Send(*mIntermediate, *mA, P(nPEQ::G_GAIN, 1), Word(0x8000 - 256));
    Send(*mIntermediate, *mA, cSideChainPEQIntermediate::P_BYPASS, {5});
    Send(*mIntermediate, *mA, P(nPEQ::G_GAIN, 0), Word(0));
    ClearReceived();
    Send(*mIntermediate, *mA, P(nPEQ::G_GAIN, 0), Word(1));
    EXPECT_TRUE(mB->mReceived.empty());
}

TEST_F(SideChainPEQIntermediateTest, ShortPackagesAndSettingsAreRefused)
{
    Subscribe(*mIntermediate, *mB, cSideChainPEQIntermediate::P_WHOLE);
    Subscribe(*mIntermediate, *mB, cSideChainPEQIntermediate::P_BAND_PASS_FREQUENCY);
    ClearReceived();
    Send(*mIntermediate, *mA, cSideChainPEQIntermediate::P_WHOLE, std::vector<UBYTE>(61, 1));
    Send(*mIntermediate, *mA, cSideChainPEQIntermediate::P_BAND_PASS_FREQUENCY, {1});
    EXPECT_TRUE(mB->mReceived.empty());
    EXPECT_EQ(mTrace.Count("needs"), 2);
    EXPECT_EQ(Answer(cSideChainPEQIntermediate::P_BAND_PASS_FREQUENCY), Word(26007));
}
