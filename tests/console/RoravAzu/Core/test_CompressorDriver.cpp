// The compressor driver's words: the address lists of inputs and mixes, the word forms
// and every operation's writes, with and without a front end.
#include "CompressorTestSupport.h"

using namespace nCompressorAddress;

TEST(CompressorAddressList, InputAndMixListsFollowTheProcessorLayout)
{
    const auto input = GetInputCompressorAddressList(2);
    EXPECT_EQ(input[HOLD], 2 * 128 + 65);
    EXPECT_EQ(input[THRESHOLD], 2 * 128 + 71);
    EXPECT_EQ(input[INPUT_GAIN], 2 * 128 + 87);
    EXPECT_EQ(input[FEEDBACK_FLAG_BIT], 7);
    EXPECT_EQ(input[RELEASE_2], 2 * 128 + 83);
    EXPECT_EQ(GetInputCompressorSideChainAddress(2), 2 * 128 + 55);
    const auto mix = GetMixCompressorAddressList(3);
    EXPECT_EQ(mix[HOLD], 3 * 256 + 175);
    EXPECT_EQ(mix[FEEDBACK_1], 3 * 256 + 186);
    EXPECT_EQ(mix[FEEDBACK_FLAG_BIT], 2);
    EXPECT_EQ(mix[RELEASE_2], 3 * 256 + 193);
    EXPECT_EQ(GetMixCompressorSideChainAddress(3), 3 * 256 + 165);
}

class CompressorDriverTest : public CompressorTest
{
protected:
    void SetUp() override
    {
        CompressorTest::SetUp();
        ClearReceived();
    }
};

TEST_F(CompressorDriverTest, ThresholdWordsAreLogLevelsAroundTheProcessorsReference)
{
    mDriver->ChangeThreshold(7690);
    EXPECT_EQ(Last(THRESHOLD), 0u);
    mDriver->ChangeThreshold(0);
    EXPECT_EQ(Last(THRESHOLD), LogLevel(-7690 / 256.0));
    EXPECT_EQ(Framed(cCompressorDriver::LogLevelWord(-90 * 256)), Framed(cCompressorDriver::LIMIT_MINUS_90_DB));
    EXPECT_EQ(Framed(cCompressorDriver::LogLevelWord(-32 * 256)), Framed(cCompressorDriver::LIMIT_MINUS_32_DB));
}

TEST_F(CompressorDriverTest, KneeWordsGoOutInTheOrderABC)
{
    mDriver->ChangeKnee(true);
    mDriver->ChangeKnee(false);
    const std::vector<UWORD> order = {Address(KNEE_A), Address(KNEE_B), Address(KNEE_C),
                                      Address(KNEE_A), Address(KNEE_B), Address(KNEE_C)};
    EXPECT_EQ(AddressOrder(), order);
    EXPECT_EQ(WordsAt(KNEE_A), (std::vector<ULONG>{0x00D783A0, 0}));
    EXPECT_EQ(WordsAt(KNEE_B), (std::vector<ULONG>{0x0942CAE0, 0x10000000}));
    EXPECT_EQ(WordsAt(KNEE_C), (std::vector<ULONG>{0x086C8200, 0}));
}

TEST_F(CompressorDriverTest, TimeWordsMatchTheModelsFixedAttacks)
{
    // The fixed attack words of the 27K and 27VU models are the exponential attacks of
    // 1.5 ms and 0.5 ms.
    EXPECT_EQ(Framed(cCompressorDriver::OnePoleWord(0.0015, 1.0)), Framed(0x001C588D));
    EXPECT_EQ(Framed(cCompressorDriver::OnePoleWord(0.0005, 1.0)), Framed(0x00547359));
    mDriver->ChangeExponentialAttack(0.0015, 1.0, 0.5);
    EXPECT_EQ(Last(ATTACK), Framed(0x001C588D));
    EXPECT_EQ(Last(ATTACK_2), OnePole(0.0015, 0.5));
    mDriver->UseLinearRelease(0.13);
    const double step = static_cast<double>(cCompressorDriver::TEN_dB_STEP_IN_FS);
    EXPECT_EQ(Last(LINEAR_RELEASE), Framed(Signed(step / 0.13 * 268435456.0)));
    EXPECT_EQ(Last(EXPONENTIAL_RELEASE), 0u);
    EXPECT_EQ(Last(RELEASE_2), 0u);
    // A zero release time is the fastest release, not a wrapped word.
    mDriver->UseLinearRelease(0.0);
    EXPECT_EQ(Last(LINEAR_RELEASE), 0x7FFFFFF0u);
    mDriver->UseExponentialRelease(0.2, 1.0, 0.0);
    EXPECT_EQ(Last(LINEAR_RELEASE), 0u);
    EXPECT_EQ(Last(EXPONENTIAL_RELEASE), OnePole(0.2));
}

TEST_F(CompressorDriverTest, DuckHoldCountsSixteenthSamplesAndSaturates)
{
    mDriver->ChangeDuckHold(1.0);
    EXPECT_EQ(Last(DUCK_HOLD), 1536000u);
    // A hold beyond the word's range stays the longest hold instead of wrapping short.
    mDriver->ChangeDuckHold(5000.0);
    EXPECT_EQ(Last(DUCK_HOLD), 0x7FFFFFF0u);
    mDriver->ChangeDuckDepth(5120);
    EXPECT_EQ(Last(DUCK_DEPTH), LogLevel(-20.0));
}

TEST_F(CompressorDriverTest, FeedbackSwitchTouchesTheFlagWordAndClearsWordsWhenOff)
{
    mDriver->ChangeCompUsesFeedback(true);
    auto commands = mWriter.Commands();
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0].mAddress, cFPGAAudioProc::FLAG_MEMORY_BASE);
    EXPECT_EQ(commands[0].mWord & (1u << 7), 1u << 7);
    ClearReceived();
    mDriver->ChangeCompUsesFeedback(false);
    commands = mWriter.Commands();
    ASSERT_EQ(commands.size(), 4u);
    EXPECT_EQ(commands[0].mWord & (1u << 7), 0u);
    EXPECT_EQ(Last(FEEDBACK_1), 0u);
    EXPECT_EQ(Last(FEEDBACK_2), 0u);
    EXPECT_EQ(Last(FEEDBACK_THRESHOLD), Framed(0xF5A36C05));
}

TEST_F(CompressorDriverTest, SideChainSectionsLandReorderedAtTheirBand)
{
    mDriver->UpdateCoefficients(1, 0x100, 0x200, 0x300, 0x400, 0x500);
    const auto commands = mWriter.Commands();
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0].mAddress, GetInputCompressorSideChainAddress(0) + 5);
    EXPECT_EQ(commands[0].mWords, (std::vector<ULONG>{0x301, 0x200, 0x100, 0x500, 0x400}));
}

TEST_F(CompressorDriverTest, GainWordsComeFromTheCoefficientLookup)
{
    mDriver->ChangeMakeupGain(1536, 0);
    EXPECT_EQ(Last(MAKEUP_1), Gain(1536));
    EXPECT_EQ(Last(MAKEUP_2), Gain(0));
    mDriver->ChangeWetDry(0, -32767);
    EXPECT_EQ(Last(DRY_PATH), Gain(0));
    EXPECT_EQ(Last(WET_PATH), Gain(-32767));
}

TEST_F(CompressorDriverTest, WithoutAFrontEndNothingIsWrittenAndNothingFails)
{
    Build(false);
    ClearReceived();
    mDriver->ChangeThreshold(0);
    mDriver->ChangeKnee(true);
    mDriver->ChangeCompUsesFeedback(false);
    mDriver->ChangeDuckHold(1.0);
    mDriver->UpdateCoefficients(0, 1, 2, 3, 4, 5);
    SendWord(cCompressor::P_THRESHOLD, GainToUWORD(-2560));
    EXPECT_TRUE(mWriter.Writes().empty());
    EXPECT_EQ(mCompressor->GetSettings().mThreshold, -2560);
}
