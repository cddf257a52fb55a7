// The signal generator as its controls and the monitor processor see it: the silent
// switch of signals (tenth and nineteenth ticks), level and mute, the noise filters,
// status blocks and refused input.
#include "ProcessingTestSupport.h"

#include "VQConvert.h"
#include "cCoeffLookup.h"
#include "cSignalGeneratorDriver.h"
#include "cSignalGeneratorManager.h"

#include <cmath>

namespace
{
const ULONG MASK = 0xFFFFFFF0;
}

class SignalGeneratorTest : public ProcessingTest
{
protected:
    void TearDown() override
    {
        mDriver.reset();
        ProcessingTest::TearDown();
    }
    void Build()
    {
        mDriver = std::make_unique<cSignalGeneratorDriver>(mWriter.Monitor(), *mStore);
        mManager = mDriver->GetManager();
    }
    void Ticks(int count)
    {
        for (int i = 0; i < count; ++i)
            mManager->ActionTick();
    }
    // Every write of one address of instance `instance`.
    std::vector<std::vector<ULONG>> WritesTo(UWORD address) const
    {
        std::vector<std::vector<ULONG>> result;
        for (const auto& write : mWriter.Writes())
            if (write.mProcessor == FPGA_MONITOR_PROCESSOR && write.mAddress == address)
                result.push_back(write.mWords);
        return result;
    }

    std::unique_ptr<cSignalGeneratorDriver> mDriver;
    cSignalGeneratorManager* mManager = nullptr;
};

TEST_F(SignalGeneratorTest, AFreshToneIsWrittenOnTheTenthTickAndLevelledOnTheNineteenth)
{
    Build();
    EXPECT_EQ(mManager->GetType(), nSigGen::SINE);
    EXPECT_EQ(mManager->GetFrequency(), 31249);
    EXPECT_EQ(mManager->GetStoredLevel(), -7690);
    EXPECT_FALSE(mManager->GetMute());
    // Silent at once on all eight instances.
    for (UBYTE i = 0; i < cSignalGeneratorDriver::NUMBER_OF_INSTANCES; ++i)
    {
        const auto list = cSignalGeneratorDriver::GetSigGenParameterList(i);
        EXPECT_EQ(WritesTo(list.mSineGain), (std::vector<std::vector<ULONG>>{{0}}));
        EXPECT_EQ(WritesTo(list.mNoiseGain), (std::vector<std::vector<ULONG>>{{0}}));
        EXPECT_EQ(WritesTo(list.mFirstBiquad), (std::vector<std::vector<ULONG>>{{1, 0, 0, 0, 0}}));
    }
    const auto list = cSignalGeneratorDriver::GetSigGenParameterList(7);
    EXPECT_EQ(list.mOscillatorCoefficient, 7 * 256 + 0x50);
    EXPECT_EQ(list.mSecondBiquad, 7 * 256 + 0x5A);

    mWriter.Writes().clear();
    Ticks(9);
    EXPECT_TRUE(mWriter.Writes().empty());
    Ticks(1);
    const double f = UWORDToFreq(31249);
    const ULONG coefficient = static_cast<ULONG>(std::trunc(2.0 * std::cos(f * 6.283185308 / 96000) * 1073741824.0));
    const ULONG tap = static_cast<ULONG>(std::trunc(std::sin(f / 96000 * 6.283185308) * 1073741824.0));
    ASSERT_EQ(mWriter.Writes().size(), 16u);
    EXPECT_EQ(mWriter.Writes()[0].mAddress, 0x51);
    EXPECT_EQ(mWriter.Writes()[0].mWord, tap & MASK);
    EXPECT_EQ(mWriter.Writes()[1].mAddress, 0x50);
    EXPECT_EQ(mWriter.Writes()[1].mWord, coefficient & MASK);

    mWriter.Writes().clear();
    Ticks(8);
    EXPECT_TRUE(mWriter.Writes().empty());
    Ticks(1);
    ASSERT_EQ(mWriter.Writes().size(), 16u);
    EXPECT_EQ(mWriter.Writes()[0].mAddress, 0x53);
    EXPECT_EQ(mWriter.Writes()[0].mWord, COEFF_LOOKUP.GetCoeffS1d23(-7690, 0, 0) & MASK);
    EXPECT_EQ(mWriter.Writes()[1].mAddress, 0x54);
    EXPECT_EQ(mWriter.Writes()[1].mWord, 0u);
    EXPECT_FALSE(mManager->IsUpdatePending());
}

TEST_F(SignalGeneratorTest, LevelAndMuteTravelToTheRightGain)
{
    Build();
    Ticks(19);
    Subscribe(*mManager, *mB, cSignalGeneratorManager::P_LEVEL);
    mWriter.Writes().clear();
    Send(*mManager, *mA, cSignalGeneratorManager::P_LEVEL, Word(0));
    EXPECT_EQ(mManager->GetStoredLevel(), cSignalGeneratorManager::OFF);
    EXPECT_EQ(WritesTo(0x53).back(), std::vector<ULONG>{COEFF_LOOKUP.GetCoeffS1d23(-32767, 0, 0) & MASK});
    EXPECT_EQ(mB->Received(cSignalGeneratorManager::P_LEVEL).size(), 1u);

    Send(*mManager, *mA, cSignalGeneratorManager::P_LEVEL, Word(GainToUWORD(0)));
    const ULONG a = COEFF_LOOKUP.GetCoeffS1d23(-7690, 0, 0) & MASK;
    Send(*mManager, *mA, cSignalGeneratorManager::P_MUTE, {1});
    EXPECT_EQ(WritesTo(0x53).back(), std::vector<ULONG>{0});
    EXPECT_EQ(WritesTo(0x54).back(), std::vector<ULONG>{0});
    Send(*mManager, *mA, cSignalGeneratorManager::P_MUTE, {0});
    EXPECT_EQ(WritesTo(0x53).back(), std::vector<ULONG>{a});
    EXPECT_EQ(WritesTo(0x54).back(), std::vector<ULONG>{0});
}

TEST_F(SignalGeneratorTest, AVeryLowLevelNeverWrapsToAFullLevel)
{
    Build();
    Ticks(19);
    // -120 dB on the parameter is below what the stored level can hold.
    Send(*mManager, *mA, cSignalGeneratorManager::P_LEVEL, Word(GainToUWORD(-30720)));
    EXPECT_LT(mManager->GetStoredLevel(), -30000);
    EXPECT_NE(mManager->GetStoredLevel(), cSignalGeneratorManager::OFF);
    EXPECT_EQ(WritesTo(0x53).back(), std::vector<ULONG>{COEFF_LOOKUP.GetCoeffS1d23(-32766, 0, 0) & MASK});
    EXPECT_LT(WritesTo(0x53).back()[0], 0x00100000u);
}

TEST_F(SignalGeneratorTest, NoiseTypesGetTheirFilters)
{
    Build();
    Send(*mManager, *mA, cSignalGeneratorManager::P_TYPE, {nSigGen::WHITE_NOISE});
    Ticks(10);
    EXPECT_EQ(WritesTo(0x55).back(), (std::vector<ULONG>{1, 0, 0x40000000, 0, 0}));
    EXPECT_EQ(WritesTo(0x5A).back(), (std::vector<ULONG>{1, 0, 0x04000000, 0, 0}));
    Ticks(9);
    EXPECT_EQ(WritesTo(0x53).back(), std::vector<ULONG>{0});
    EXPECT_NE(WritesTo(0x54).back(), std::vector<ULONG>{0});

    // A band-pass frequency change rewrites both biquads at once, without muting.
    Send(*mManager, *mA, cSignalGeneratorManager::P_TYPE, {nSigGen::BAND_PASS_NOISE});
    Ticks(19);
    mWriter.Writes().clear();
    Send(*mManager, *mA, cSignalGeneratorManager::P_FREQUENCY, Word(FreqToUWORD(1000.0)));
    const auto words = cSignalGeneratorManager::FillCoeffsBandPassNoise(UWORDToFreq(FreqToUWORD(1000.0)));
    EXPECT_EQ(WritesTo(0x55).size(), 1u);
    EXPECT_EQ(WritesTo(0x55)[0][2], words[2] & MASK);
    EXPECT_EQ(WritesTo(0x5A)[0][2], words[7] & MASK);
    EXPECT_TRUE(WritesTo(0x54).empty());
}

TEST_F(SignalGeneratorTest, AnUnknownTypeStaysSilentAndIsReported)
{
    Build();
    Ticks(19);
    Send(*mManager, *mA, cSignalGeneratorManager::P_TYPE, {7});
    mTrace.Clear();
    Ticks(9);
    EXPECT_EQ(mTrace.Count("Unknown SignalType = 7"), 0);
    Ticks(1);
    EXPECT_EQ(mTrace.Count("Unknown SignalType = 7"), 1);
}

TEST_F(SignalGeneratorTest, StatusBlocksCarryTheStoredLevel)
{
    Build();
    Send(*mManager, *mA, cSignalGeneratorManager::P_LEVEL, Word(GainToUWORD(256)));
    auto replies = Ask(*mA, mManager->GetHandle(), M_ALL_GET_CURRENT_STORE);
    ASSERT_EQ(replies.size(), 1u);
    auto block = Bytes(replies[0]);
    ASSERT_EQ(block.size(), 7u);
    EXPECT_EQ(block[0], 1);
    EXPECT_EQ(static_cast<SWORD>((block[4] << 8) | block[5]), 256 - 7690);

    Subscribe(*mManager, *mB, cSignalGeneratorManager::P_FREQUENCY);
    block[1] = nSigGen::PINK_NOISE;
    block[2] = 0x40;
    block[3] = 0x00;
    mTrace.Clear();
    Send(*mManager, *mA, M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, block);
    EXPECT_EQ(mTrace.Count("Signal Generator should not be store in a patch"), 1);
    EXPECT_EQ(mManager->GetType(), nSigGen::PINK_NOISE);
    EXPECT_EQ(mManager->GetFrequency(), 0x4000);
    EXPECT_TRUE(mManager->IsUpdatePending());
    EXPECT_EQ(mB->Received(cSignalGeneratorManager::P_FREQUENCY).size(), 1u);

    // Another version or a short block changes nothing.
    auto wrong = block;
    wrong[0] = 2;
    wrong[1] = nSigGen::SINE;
    Send(*mManager, *mA, M_ALL_SET_CURRENT_STORE, wrong);
    EXPECT_EQ(mTrace.Count("Mismatched version numbers"), 1);
    std::vector<UBYTE> shortBlock(block.begin(), block.begin() + 4);
    shortBlock[1] = nSigGen::SINE;
    Send(*mManager, *mA, M_ALL_SET_CURRENT_STORE, shortBlock);
    EXPECT_EQ(mManager->GetType(), nSigGen::PINK_NOISE);
}

TEST_F(SignalGeneratorTest, AKeptImageKeepsTheSettings)
{
    Build();
    Send(*mManager, *mA, cSignalGeneratorManager::P_FREQUENCY, Word(0x5000));
    mDriver.reset();
    OpenImage();
    Build();
    EXPECT_EQ(mManager->GetFrequency(), 0x5000);
}
