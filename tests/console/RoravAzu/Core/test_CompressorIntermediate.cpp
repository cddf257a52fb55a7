// A channel's compressors behind their intermediate, linked by the system builder: a mono
// channel mirrors its compressor, a stereo pair's intermediate drives both, and side-chain
// packages and band records are split into single values for the views.
#include "ProcessingTestSupport.h"

#include "CompressorAddressList.h"
#include "VQConvert.h"
#include "cCompressor.h"
#include "cCompressorDriver.h"
#include "cCompressorIntermediate.h"
#include "cProcessingObjectCatalog.h"
#include "cSideChainPEQUnit.h"
#include "cSystemBuilder.h"

using namespace nCompressor;

class CompressorIntermediateTest : public ProcessingTest
{
protected:
    void SetUp() override
    {
        ProcessingTest::SetUp();
        SetSystemBuilder(new cSystemBuilder("VQNet System Builder", 0, 40, CTB_REMOVE_UNIT_LINKS, nullptr));
        cProcessingObjectCatalog::Add("Compressor, Input Channel");
        mLeft = Make(0);
        mRight = Make(1);
    }
    void TearDown() override
    {
        mIntermediate.reset();
        mLeft.reset();
        mRight.reset();
        cProcessingObjectCatalog::Clear();
        ProcessingTest::TearDown();
    }
    std::unique_ptr<cCompressorDriver> Make(UBYTE channel)
    {
        cCompressorDriver::sSetup setup;
        setup.mFrontEnd = &mWriter.Input();
        setup.mAddresses = GetInputCompressorAddressList(channel);
        setup.mSideChainBase = GetInputCompressorSideChainAddress(channel);
        setup.mFlagWordIndex = channel;
        char name[64];
        snprintf(name, sizeof(name), "Compressor, Input Channel %02d", channel + 1);
        return std::make_unique<cCompressorDriver>(name, *mStore, setup);
    }
    void Build(bool stereo)
    {
        mRight->GetCompressor()->SetAllowInformOtherObjects(!stereo);
        mIntermediate = std::make_unique<cCompressorIntermediate>("Compressor, Input Channel 01 - Intermediate",
                                                                  "Compressor, Input Channel 01",
                                                                  stereo ? "Compressor, Input Channel 02" : nullptr);
        SettleLinks();
        ClearReceived();
    }
    cCompressor& Left() const { return *mLeft->GetCompressor(); }
    cCompressor& Right() const { return *mRight->GetCompressor(); }

    std::unique_ptr<cCompressorDriver> mLeft;
    std::unique_ptr<cCompressorDriver> mRight;
    std::unique_ptr<cCompressorIntermediate> mIntermediate;
};

TEST_F(CompressorIntermediateTest, AStereoPairsIntermediateDrivesBothCompressors)
{
    Build(true);
    Send(*mIntermediate, *mA, cCompressorIntermediate::P_MODEL, {COMP_AMPLIFIER_76});
    EXPECT_EQ(Left().GetModel(), COMP_AMPLIFIER_76);
    EXPECT_EQ(Right().GetModel(), COMP_AMPLIFIER_76);
    Send(*mIntermediate, *mA, cCompressorIntermediate::P_MODEL, {COMP_MANUAL_PEAK});
    Send(*mIntermediate, *mA, 4096, Word(GainToUWORD(-2560)));
    Send(*mIntermediate, *mA, 4103, {1});
    EXPECT_EQ(Left().GetSettings().mThreshold, -2560);
    EXPECT_EQ(Right().GetSettings().mThreshold, -2560);
    EXPECT_TRUE(Right().GetSettings().mIn);
    // A band gain reaches the left compressor; its band record carries the left's words
    // to the right.
    Send(*mIntermediate, *mA, 4134, Word(GainToUWORD(1536)));
    EXPECT_EQ(Left().GetSideChainUnit()->GetBand(0).mGain, 1536);
    EXPECT_EQ(Right().GetSideChainUnit()->GetBand(0).mGain, 1536);
    const auto left = Left().GetSideChainUnit()->GetBand(0);
    const auto right = Right().GetSideChainUnit()->GetBand(0);
    for (int w = 0; w < 5; ++w)
        EXPECT_EQ(left.mWords[w], right.mWords[w]);
}

TEST_F(CompressorIntermediateTest, AMonoIntermediateMirrorsItsCompressor)
{
    Left().SetAllowInformOtherObjects(true);
    Send(Left(), *mB, cCompressor::P_MODEL, {COMP_OPTO});
    Build(false);
    // The cache learnt the compressor's values through the sync links.
    EXPECT_EQ(mIntermediate->GetCachedValue(cCompressorIntermediate::P_MODEL), std::vector<UBYTE>{COMP_OPTO});
    Send(*mIntermediate, *mA, 4096, Word(GainToUWORD(-2048)));
    EXPECT_EQ(Left().GetSettings().mThreshold, -2048);
    EXPECT_EQ(Right().GetSettings().mThreshold, -1536);
    // The compressor's own change comes back to the cache.
    Send(Left(), *mB, cCompressor::P_RATIO, Word(33));
    EXPECT_EQ(mIntermediate->GetCachedValue(4098), Word(33));
}

TEST_F(CompressorIntermediateTest, APackageIsPassedOnAndSplitIntoItsChangedValues)
{
    Build(true);
    Subscribe(*mIntermediate, *mB, 4137);
    Subscribe(*mIntermediate, *mB, 4136);
    Subscribe(*mIntermediate, *mB, 4131);
    Send(*mIntermediate, *mA, 4129, {1});
    ClearReceived();
    // The left compressor announces its package when its heard band-pass frequency changes.
    Send(*mIntermediate, *mA, 4130, Word(30000));
    EXPECT_EQ(Left().GetSideChainUnit()->GetBandPassFreq(), 30000);
    EXPECT_EQ(Right().GetSideChainUnit()->GetBandPassFreq(), 30000);
    EXPECT_EQ(mB->Received(4131).size(), 1u);
    EXPECT_TRUE(mB->Received(4137).empty());

    // Only band 1's frequency differs in this package.
    cVQNetMessage package = mB->Received(4131)[0];
    package.SetDataBufferUWORD(45000, 4 + 29 + 2);
    mB->mReceived.clear();
    Send(*mIntermediate, *mA, 4131, Bytes(package));
    ASSERT_EQ(mB->Received(4137).size(), 1u);
    EXPECT_EQ(mB->Received(4137)[0].GetDataBufferUWORD(0), 45000);
    EXPECT_TRUE(mB->Received(4136).empty());
    EXPECT_EQ(Right().GetSideChainUnit()->GetBand(1).mFrequency, 45000);
}

TEST_F(CompressorIntermediateTest, TheMakeupRangeOfTheCachedModelAlwaysReachesEighteenDecibels)
{
    cCompressorIntermediate intermediate("Compressor, Input Channel 05 - Intermediate", "Nowhere", nullptr);
    Subscribe(intermediate, *mA, cCompressorIntermediate::P_MODEL, true);
    ASSERT_EQ(mA->Received(cCompressorIntermediate::P_MODEL).size(), 1u);
    EXPECT_EQ(mA->Received(cCompressorIntermediate::P_MODEL)[0].GetDataBufferUBYTE(0), 1);
    Send(intermediate, *mB, cCompressorIntermediate::P_MODEL, {COMP_DUCKER});
    Subscribe(intermediate, *mA, cCompressorIntermediate::P_MAKEUP_RANGE, true);
    const auto range = mA->Received(cCompressorIntermediate::P_MAKEUP_RANGE);
    ASSERT_EQ(range.size(), 1u);
    EXPECT_EQ(range[0].GetLength(), 5);
    EXPECT_EQ(range[0].GetDataBufferUWORD(0), GainToUWORD(0));
    EXPECT_EQ(range[0].GetDataBufferUWORD(2), GainToUWORD(4608));
}
