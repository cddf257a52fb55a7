// An input's stereo image as the processor sees it: the width law, every image mode on
// both legs, a mono channel passing its own input, the reset when the pair changes, the
// status block and the pair's intermediate putting the right leg back.
#include "ProcessingTestSupport.h"

#include "InputConfigurationSettings.h"
#include "cCoeffLookup.h"
#include "cKZIdentification.h"
#include "cStereoImage.h"
#include "cStereoImageDriver.h"
#include "cStereoImageIntermediate.h"

#include <cmath>
#include <map>

namespace
{
const UWORD OWN = 1;     // channel 0: base + 1
const UWORD PARTNER = 2; // base + 2
const ULONG UNITY = 0x10000000;

ULONG Level(int level, bool negated = false)
{
    return COEFF_LOOKUP.GetCoeffS3d24(static_cast<SWORD>(level), negated ? 1 : 0, 0) & 0xFFFFFFF0;
}
} // namespace

class StereoImageTest : public ProcessingTest
{
protected:
    void SetUp() override
    {
        ProcessingTest::SetUp();
        StartIdentification();
        Build();
    }
    void TearDown() override
    {
        mDriver.reset();
        mIdentification.reset();
        ProcessingTest::TearDown();
    }
    // The root's identification, which holds the input stereo configuration.
    void StartIdentification()
    {
        mIdentification = std::make_unique<cKZIdentification>(nullptr, *mStore);
        gKZIdentification = mIdentification.get();
    }
    void Build(UBYTE channel = 0)
    {
        mChannel = channel;
        const UWORD base = static_cast<UWORD>(channel * 128);
        mDriver = std::make_unique<cStereoImageDriver>(channel == 0 ? "Stereo Image Input Channel 01"
                                                                    : "Stereo Image Input Channel 02",
                                                       *mStore, channel % 2 == 0, channel, &mWriter.Input(),
                                                       static_cast<UWORD>(base + OWN),
                                                       static_cast<UWORD>(base + PARTNER));
        mImage = mDriver->GetStereoImage();
    }
    // The pair of inputs 1 and 2 stereo or mono, as the identification holds it.
    void SetPairStereo(bool stereo)
    {
        cVQNetMessage command = Message(gKZIdentification->GetHandle(), INVALID_HANDLE,
                                        cKZIdentification::R_SET_INPUT_STEREO_CONFIGURATION,
                                        sInputConfigurationSettings::MESSAGE_LENGTH + 1);
        sIPStereoConfigurationData data;
        data.mInputPairIsStereo[0] = stereo ? 1 : 0;
        const sInputConfigurationSettings settings(data);
        command.SetDataBufferUBYTE(0, settings.PackVQNetMessage(command, 0));
        Post(command);
        Pump();
    }
    std::map<UWORD, ULONG> Words() const
    {
        std::map<UWORD, ULONG> words;
        for (const auto& write : mWriter.Commands())
            words[static_cast<UWORD>(write.mAddress - mChannel * 128)] = write.mWord;
        return words;
    }

    std::unique_ptr<cKZIdentification> mIdentification;
    std::unique_ptr<cStereoImageDriver> mDriver;
    cStereoImage* mImage = nullptr;
    UBYTE mChannel = 0;
};

TEST_F(StereoImageTest, TheWidthLawSharesTheSignalBetweenOwnAndPartner)
{
    EXPECT_EQ(cStereoImageDriver::OwnGain(0), -1541);
    EXPECT_EQ(cStereoImageDriver::PartnerGain(0), -1541);
    EXPECT_EQ(cStereoImageDriver::OwnGain(100), 0);
    EXPECT_EQ(cStereoImageDriver::PartnerGain(100), -32767);
    EXPECT_EQ(cStereoImageDriver::MidSideGain(0), -32767);
    EXPECT_EQ(cStereoImageDriver::MidSideGain(1), -18432);
    EXPECT_EQ(cStereoImageDriver::MidSideGain(100), 0);
    EXPECT_EQ(cStereoImageDriver::OwnGain(150), 0) << "read as 100";
    for (int w = 0; w < 100; ++w)
    {
        const double own = std::pow(10.0, cStereoImageDriver::OwnGain(static_cast<UWORD>(w)) / 5120.0);
        const double partner = std::pow(10.0, cStereoImageDriver::PartnerGain(static_cast<UWORD>(w)) / 5120.0);
        EXPECT_NEAR(own + partner, 1.0, 0.002) << w;
    }
}

TEST_F(StereoImageTest, EveryModeOnBothLegs)
{
    const int o = cStereoImageDriver::OwnGain(30);
    const int p = cStereoImageDriver::PartnerGain(30);
    const int m = cStereoImageDriver::MidSideGain(30);
    struct sCase
    {
        UBYTE mMode;
        ULONG mLeftOwn, mLeftPartner, mRightOwn, mRightPartner;
    };
    const sCase cases[] = {
        {0, Level(o), Level(p), Level(o), Level(p)},
        {1, Level(p), Level(o), Level(p), Level(o)},
        {2, Level(o, true), Level(p), Level(o), Level(p, true)},
        {3, Level(p), Level(o, true), Level(p, true), Level(o)},
        {4, Level(-1541), Level(-1541), Level(-1541), Level(-1541)},
        {5, UNITY, 0, 0, UNITY},
        {6, 0, UNITY, UNITY, 0},
        {7, UNITY, Level(m), Level(m, true), UNITY},
        {8, 0, 0, 0, 0},
    };
    for (const sCase& c : cases)
    {
        ULONG own = 0;
        ULONG partner = 0;
        cStereoImageDriver::Words(true, 30, c.mMode, own, partner);
        EXPECT_EQ(own & 0xFFFFFFF0, c.mLeftOwn) << int(c.mMode);
        EXPECT_EQ(partner & 0xFFFFFFF0, c.mLeftPartner) << int(c.mMode);
        cStereoImageDriver::Words(false, 30, c.mMode, own, partner);
        EXPECT_EQ(own & 0xFFFFFFF0, c.mRightOwn) << int(c.mMode);
        EXPECT_EQ(partner & 0xFFFFFFF0, c.mRightPartner) << int(c.mMode);
    }
}

TEST_F(StereoImageTest, WorkedWordsOfAStereoLeftLeg)
{
    SetPairStereo(true);
    mImage->NewInputStereoConfiguration();
    ASSERT_TRUE(mImage->IsStereo());
    struct sCase
    {
        UWORD mWidth;
        UBYTE mMode;
        ULONG mOwn;
        ULONG mPartner;
    };
    const sCase cases[] = {
        {0, 0, Level(-1541), Level(-1541)},
        {100, 0, UNITY, 0},
        {100, 2, 0xF0000000, 0},
        {0, 7, UNITY, 0},
    };
    for (const sCase& c : cases)
    {
        Send(*mImage, *mA, cStereoImage::P_MODE, {c.mMode});
        mWriter.Writes().clear();
        Send(*mImage, *mA, cStereoImage::P_WIDTH, Word(c.mWidth));
        EXPECT_EQ(Words().at(OWN), c.mOwn) << c.mWidth << " " << int(c.mMode);
        EXPECT_EQ(Words().at(PARTNER), c.mPartner) << c.mWidth << " " << int(c.mMode);
    }
}

TEST_F(StereoImageTest, WorkedWordsOfAStereoRightLeg)
{
    mDriver.reset();
    Build(1);
    SetPairStereo(true);
    mImage->NewInputStereoConfiguration();
    Send(*mImage, *mA, cStereoImage::P_MODE, {2});
    EXPECT_EQ(Words().at(OWN), UNITY);
    EXPECT_EQ(Words().at(PARTNER), 0u);
    Send(*mImage, *mA, cStereoImage::P_WIDTH, Word(0));
    Send(*mImage, *mA, cStereoImage::P_MODE, {7});
    EXPECT_EQ(Words().at(OWN), 0u) << "side off";
    EXPECT_EQ(Words().at(PARTNER), UNITY) << "mid to both";
}

TEST_F(StereoImageTest, AMonoChannelPassesItsOwnInputAndANewPairStartsFromDefaults)
{
    Send(*mImage, *mA, cStereoImage::P_WIDTH, Word(30));
    Send(*mImage, *mA, cStereoImage::P_MODE, {1});
    EXPECT_EQ(Words().at(OWN), UNITY);
    EXPECT_EQ(Words().at(PARTNER), 0u);
    EXPECT_EQ(mImage->GetWidth(), 30);

    Subscribe(*mImage, *mB, cStereoImage::P_WIDTH);
    SetPairStereo(true);
    mImage->NewInputStereoConfiguration();
    Pump();
    EXPECT_EQ(mImage->GetWidth(), 100);
    EXPECT_EQ(mImage->GetMode(), 0);
    EXPECT_EQ(mB->Received(cStereoImage::P_WIDTH).size(), 1u);
    // Unchanged configuration: nothing happens.
    ClearReceived();
    mImage->NewInputStereoConfiguration();
    Pump();
    EXPECT_TRUE(mB->mReceived.empty());
    EXPECT_TRUE(mWriter.Commands().empty());
}

TEST_F(StereoImageTest, AWideWidthIsLoggedUsedAsFullAndKept)
{
    SetPairStereo(true);
    mImage->NewInputStereoConfiguration();
    Send(*mImage, *mA, cStereoImage::P_WIDTH, Word(150));
    EXPECT_EQ(mTrace.Count("Width is 150, max allowed is 100"), 1);
    EXPECT_EQ(Words().at(OWN), UNITY);
    EXPECT_EQ(Words().at(PARTNER), 0u);
    const auto replies = Ask(*mA, mImage->GetHandle(), M_ALL_GET_CURRENT_STORE);
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(Bytes(replies[0]), (std::vector<UBYTE>{1, 0, 150, 0}));
}

TEST_F(StereoImageTest, ParametersEchoEvenWhenEqualAndStatusBlocksInformOnlyChanges)
{
    Subscribe(*mImage, *mB, cStereoImage::P_WIDTH);
    Subscribe(*mImage, *mB, cStereoImage::P_MODE);
    ClearReceived();
    Send(*mImage, *mA, cStereoImage::P_WIDTH, Word(100));
    EXPECT_EQ(mB->Received(cStereoImage::P_WIDTH).size(), 1u);
    EXPECT_EQ(mWriter.Commands().size(), 2u);

    ClearReceived();
    Send(*mImage, *mA, M_ALL_SET_CURRENT_STORE, {1, 0, 100, 0});
    EXPECT_TRUE(mB->mReceived.empty());
    Send(*mImage, *mA, M_ALL_SET_CURRENT_STORE, {1, 0, 40, 3});
    EXPECT_EQ(mImage->GetWidth(), 40);
    EXPECT_EQ(mImage->GetMode(), 3);
    EXPECT_EQ(mB->Received(cStereoImage::P_WIDTH).size(), 1u);
    EXPECT_EQ(mB->Received(cStereoImage::P_MODE).size(), 1u);

    Send(*mImage, *mA, M_ALL_SET_CURRENT_STORE, {2, 0, 10, 0});
    EXPECT_EQ(mTrace.Count("Invalid version 2"), 1);
    Send(*mImage, *mA, M_ALL_SET_CURRENT_STORE, {1, 0});
    EXPECT_EQ(mImage->GetWidth(), 40);
}

TEST_F(StereoImageTest, AKeptBlockIsWrittenAgainWithoutTellingAnybody)
{
    SetPairStereo(true);
    mImage->NewInputStereoConfiguration();
    Send(*mImage, *mA, cStereoImage::P_WIDTH, Word(0));
    mDriver.reset();
    mIdentification.reset();
    OpenImage();
    StartIdentification();
    SetPairStereo(true);
    mWriter.Writes().clear();
    Build();
    EXPECT_EQ(mImage->GetWidth(), 0);
    EXPECT_EQ(Words().at(OWN), Level(-1541));
    EXPECT_FALSE(mImage->IsChanged());
}

TEST_F(StereoImageTest, ThePairsIntermediatePutsTheRightLegBack)
{
    cStereoImageIntermediate pair("Stereo Image Input Channel 01 - Intermediate", 0);
    Subscribe(pair, *mB, cStereoImageIntermediate::P_RIGHT_WIDTH);
    Send(pair, *mA, cStereoImageIntermediate::P_PAIR_WIDTH, Word(60));
    ClearReceived();
    Send(pair, *mA, cStereoImageIntermediate::P_RIGHT_WIDTH, Word(20));
    const auto answers = mB->Received(cStereoImageIntermediate::P_RIGHT_WIDTH);
    ASSERT_GE(answers.size(), 1u);
    EXPECT_EQ(Bytes(answers[0]), Word(60));
}
