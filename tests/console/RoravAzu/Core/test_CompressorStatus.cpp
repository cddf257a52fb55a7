// The compressor's status block: the 111-byte block, its round trip, normalisation to the
// block's model, older versions, informs, and refused blocks.
#include "CompressorTestSupport.h"

#include "cSideChainPEQUnit.h"

using namespace nCompressorAddress;
using namespace nCompressor;

class CompressorStatusTest : public CompressorTest
{
protected:
    // A block of `version` with every field set to a recognisable value.
    static std::vector<UBYTE> Block(UBYTE version, UBYTE model)
    {
        static const UWORD LENGTHS[6] = {0, 82, 96, 101, 101, 111};
        std::vector<UBYTE> b(LENGTHS[version], 0);
        auto word = [&b](int at, UWORD value) {
            b[at] = static_cast<UBYTE>(value >> 8);
            b[at + 1] = static_cast<UBYTE>(value);
        };
        b[0] = version;
        b[1] = model;
        b[2] = 1;
        word(3, static_cast<UWORD>(-512));
        word(5, static_cast<UWORD>(-1024));
        b[7] = 1;
        word(8, static_cast<UWORD>(-2560));
        word(10, 20000);
        word(12, 30000);
        word(14, 25);
        word(16, 512);
        b[18] = 1;
        b[19] = 1;
        b[20] = 2;
        b[21] = 1;
        b[22] = 1;
        if (version >= 2)
        {
            word(23, 2560);
            word(25, 30000);
            b[27] = 2;
            word(28, 48000);
            word(30, 33000);
            b[32] = 1;
            word(33, 256);
            word(35, 512);
        }
        if (version >= 3)
        {
            b[37] = 1;
            word(38, static_cast<UWORD>(-1280));
            word(40, 31000);
        }
        if (version >= 5)
        {
            word(42, 20);
            b[44] = 1;
            word(45, 60);
            word(47, 70);
        }
        return b;
    }
};

TEST_F(CompressorStatusTest, TheBlockIs111BytesAndRoundTrips)
{
    const auto fresh = Status();
    ASSERT_EQ(fresh.size(), 111u);
    EXPECT_EQ(fresh[0], cCompressor::CURRENT_COMPRESSOR_VERSION);
    EXPECT_EQ(fresh[1], COMP_MANUAL_RMS);

    auto block = Block(5, COMP_MANUAL_PEAK);
    // Side-chain band 0 with words of its own.
    for (int i = 0; i < 20; ++i)
        block[49 + i] = static_cast<UBYTE>(i + 1);
    block[49 + 26] = nPEQ::BELL;
    ApplyStatus(block);
    const auto back = Status();
    ASSERT_EQ(back.size(), 111u);
    // What the block's model uses comes back as sent; the other models' fields neutral.
    EXPECT_EQ(std::vector<UBYTE>(back.begin(), back.begin() + 19),
              std::vector<UBYTE>(block.begin(), block.begin() + 19));
    EXPECT_EQ(back[19], 0);
    EXPECT_EQ(back[27], 0);
    EXPECT_EQ(std::vector<UBYTE>(back.begin() + 49, back.begin() + 78),
              std::vector<UBYTE>(block.begin() + 49, block.begin() + 78));
    // A second round is the identity.
    ApplyStatus(back);
    EXPECT_EQ(Status(), back);
    EXPECT_EQ(Last(THRESHOLD), LogLevel((-2560 - 7690) / 256.0));
}

TEST_F(CompressorStatusTest, BlocksAreNormalisedToTheirModel)
{
    ApplyStatus(Block(5, COMP_AMPLIFIER_76));
    sCompressorSettings s = mCompressor->GetSettings();
    EXPECT_EQ(s.mA76Ratio, 2);
    EXPECT_EQ(s.mA76Attack, 48000);
    EXPECT_EQ(s.mThreshold, -1536);
    EXPECT_EQ(s.mRatio, 20);
    EXPECT_EQ(s.mAttack, 17471);
    EXPECT_EQ(s.mRelease, 31374);
    EXPECT_EQ(s.mMakeup, 0);
    EXPECT_EQ(s.mR37, 0);
    EXPECT_TRUE(mCompressor->GetSideChainUnit()->GetBypassed());

    auto opto = Block(5, COMP_OPTO);
    opto[16] = 0x18; // +24 dB
    opto[17] = 0x00;
    Subscribe(*mCompressor, *mB, cCompressor::P_MAKEUP);
    ClearReceived();
    ApplyStatus(opto);
    s = mCompressor->GetSettings();
    EXPECT_EQ(s.mMakeup, 4608);
    EXPECT_EQ(s.mOptoRecovery, 2);
    EXPECT_EQ(s.mAttack, 21823);
    ASSERT_EQ(mB->Received(cCompressor::P_MAKEUP).size(), 1u);
    EXPECT_EQ(mB->Received(cCompressor::P_MAKEUP)[0].GetDataBufferUWORD(0), GainToUWORD(4608));
}

TEST_F(CompressorStatusTest, TablePositionsBeyondTheirTablesTakeTheModelsDefault)
{
    auto block = Block(5, COMP_MANUAL_PEAK);
    block[14] = 0;
    block[15] = 55;
    ApplyStatus(block);
    EXPECT_EQ(mCompressor->GetSettings().mRatio, 20);
    block = Block(5, COMP_LEVEL_AMP);
    block[42] = 0x01; // R37 256
    block[46] = 200;  // peak 200
    block[48] = 101;  // gain 101
    ApplyStatus(block);
    const sCompressorSettings s = mCompressor->GetSettings();
    EXPECT_EQ(s.mR37, 31);
    EXPECT_EQ(s.mPeak, 50);
    EXPECT_EQ(s.mGain, 30);
}

TEST_F(CompressorStatusTest, OlderVersionsReadTheirOwnLayout)
{
    ApplyStatus(Block(1, COMP_MANUAL_PEAK));
    const sCompressorSettings s = mCompressor->GetSettings();
    EXPECT_EQ(s.mThreshold, -2560);
    EXPECT_EQ(s.mRatio, 25);
    EXPECT_EQ(s.mAttack, 20000);
    EXPECT_EQ(s.mRelease, 30000);
    EXPECT_EQ(s.mMakeup, 512);
    EXPECT_TRUE(s.mSoftKnee);
    EXPECT_EQ(s.mHeftyRelease, 27996);
    EXPECT_EQ(s.mDuckHold, 31374);
    const cSideChainPEQUnit& unit = *mCompressor->GetSideChainUnit();
    EXPECT_EQ(unit.GetBand(0).mType, static_cast<ULONG>(nPEQ::HPASS));
    EXPECT_EQ(unit.GetBand(1).mType, static_cast<ULONG>(nPEQ::LPASS));
    EXPECT_FALSE(unit.GetBandPass());
    EXPECT_EQ(unit.GetBandPassFreq(), 26007);

    ApplyStatus(Block(3, COMP_DYNA_COMP));
    EXPECT_EQ(mCompressor->GetSettings().mHeftyIn, -1280);
    EXPECT_EQ(mCompressor->GetSettings().mHeftyRelease, 31000);
    ApplyStatus(Block(2, COMP_DUCKER));
    EXPECT_EQ(mCompressor->GetSettings().mDuckDepth, 2560);
    EXPECT_EQ(mCompressor->GetSettings().mHeftyRelease, 27996);
}

TEST_F(CompressorStatusTest, BadBlocksAreRefusedWholeWithATrace)
{
    const auto before = Status();
    struct sCase
    {
        std::vector<UBYTE> mBlock;
        const char* mTrace;
    };
    auto shortFive = Block(5, COMP_MANUAL_PEAK);
    shortFive.resize(101); // a version 5 block as long as a version 4 one
    auto badModel = Block(5, 9);
    std::vector<UBYTE> newer = Block(5, 0);
    newer[0] = 6;
    std::vector<UBYTE> zero = Block(5, 0);
    zero[0] = 0;
    const sCase cases[] = {
        {shortFive, "needs 111 bytes"},
        {badModel, "Cant change to CompressType: 9"},
        {newer, "Mismatched version numbers: 6"},
        {zero, "Mismatched version numbers: 0"},
        {{}, "empty status block"},
    };
    for (const sCase& c : cases)
    {
        mTrace.Clear();
        ApplyStatus(c.mBlock);
        EXPECT_EQ(mTrace.Count(c.mTrace), 1) << c.mTrace;
        EXPECT_EQ(Status(), before) << c.mTrace;
    }
}

TEST_F(CompressorStatusTest, AnEqualBlockInformsOnlyTheMakeupRangeAndRewritesTheWords)
{
    SubscribeAll(*mB);
    const auto block = Status();
    ClearReceived();
    ApplyStatus(block);
    ASSERT_EQ(mB->mReceived.size(), 1u);
    EXPECT_EQ(mB->mReceived[0].mMethod, cCompressor::P_MAKEUP_RANGE);
    EXPECT_FALSE(mWriter.Writes().empty());
    // A new model informs the model and then every setting.
    auto other = block;
    other[1] = COMP_MANUAL_PEAK;
    ClearReceived();
    ApplyStatus(other);
    EXPECT_EQ(mB->mReceived.front().mMethod, cCompressor::P_MODEL);
    EXPECT_EQ(mB->Received(cCompressor::P_THRESHOLD).size(), 1u);
    EXPECT_EQ(mB->Received(cCompressor::P_GAIN).size(), 1u);
}

TEST_F(CompressorStatusTest, ARecallFilteredCompressorRefusesSceneRecalls)
{
    mDriver->SetRecallFilter(true);
    const auto before = Status();
    Send(*mCompressor, *mA, M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, Block(5, COMP_OPTO));
    EXPECT_EQ(Status(), before);
    mDriver->SetRecallFilter(false);
    Send(*mCompressor, *mA, M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, Block(5, COMP_OPTO));
    EXPECT_EQ(mCompressor->GetModel(), COMP_OPTO);
}
