// The input mixer driver: gain to matrix word, tap points per mix row and the automatic
// mic mixer's PAFL taps.
#include "InputMixerTestSupport.h"

TEST_F(InputMixerTest, DriverWordsFollowTheLevelLookupAndStopAtTheFloor)
{
    struct sCase
    {
        SWORD mGain;
        bool mZero;
    };
    const sCase cases[] = {
        {cMixer::OFF, true}, {-26700, true}, {-26604, true}, {-26603, false}, {-1024, false}, {0, false}, {2560, false},
    };
    for (const sCase& c : cases)
    {
        const ULONG word = cInputMixerDriver::GainToCoefficient(c.mGain);
        EXPECT_EQ(word == 0, c.mZero) << c.mGain;
        if (!c.mZero)
        {
            EXPECT_EQ(word, ExpectedWord(c.mGain)) << c.mGain;
        }
    }
    EXPECT_EQ(cInputMixerDriver::GainToCoefficient(0), 1u << 23) << "unity";
}

TEST_F(InputMixerTest, ANewTapPointRewritesTheWholeRowOffSendsIncluded)
{
    Build();
    SendWord(*mSender, cInputMixer::P_MAIN_GAIN + 7, ZERO_DB);
    mWriter.Writes().clear();

    mDriver->SetSendSourcePoint(20, IMSSI_POST_PEQ);

    ASSERT_EQ(mWriter.Writes().size(), 96u);
    for (const auto& write : mWriter.Writes())
    {
        EXPECT_EQ(write.mDestination, 20);
        EXPECT_EQ(write.mSendSourceIndex, static_cast<ULONG>(IMSSI_POST_PEQ));
        EXPECT_EQ(write.mWord, write.mAddress == 7 ? ExpectedWord(-1024) : 0u) << write.mAddress;
    }
    EXPECT_EQ(mDriver->GetSendSourcePoint(20), IMSSI_POST_PEQ);
}

TEST_F(InputMixerTest, AnAutomaticMicMixerInputTakesOnlyItsPAFLSendsFromTheRowsSecondTap)
{
    Build();
    Subscribe(*mView, cInputMixer::P_AUTOMATIC_MIC_MIXER + 3);
    mDriver->SetAMMSendSourcePoint(22, IMSSI_POST_PREAMP);
    mWriter.Writes().clear();

    SendSwitch(cInputMixer::P_AUTOMATIC_MIC_MIXER + 3, true);

    EXPECT_TRUE(mDriver->IsAMMInput(3));
    EXPECT_TRUE(mView->Received(cInputMixer::P_AUTOMATIC_MIC_MIXER + 3).empty()) << "membership is not echoed";
    ASSERT_EQ(mWriter.Writes().size(), 2u) << "input 3 on the two PAFL rows";
    EXPECT_EQ(mWriter.Writes()[0].mDestination, 22);
    EXPECT_EQ(mWriter.Writes()[0].mSendSourceIndex, static_cast<ULONG>(IMSSI_POST_PREAMP));
    EXPECT_EQ(mWriter.Writes()[1].mDestination, 23);
    EXPECT_EQ(mWriter.Writes()[1].mSendSourceIndex, static_cast<ULONG>(IMSSI_POST_DELAY));

    // Its main sends keep the row's own tap.
    mWriter.Writes().clear();
    SendWord(*mSender, cInputMixer::P_MAIN_GAIN + 3, ZERO_DB);
    ASSERT_EQ(mWriter.Writes().size(), 2u);
    for (const auto& write : mWriter.Writes())
        EXPECT_EQ(write.mSendSourceIndex, static_cast<ULONG>(IMSSI_POST_DELAY));
}

TEST_F(InputMixerTest, WithoutPAFLBusesAMembershipChangeOnlyStoresTheFlag)
{
    sMixerConfigurationSettings configuration;
    configuration.mMonoGroups = 4;
    configuration.mMainMixMode = nMixerConfig::LR;
    configuration.UpdateCache();
    Build(&configuration);
    mDriver->SetAMMInputStatus(5, true);
    EXPECT_TRUE(mDriver->IsAMMInput(5));
    EXPECT_TRUE(mWriter.Writes().empty());
    mDriver->SetAMMInputStatus(96, true);
    EXPECT_TRUE(mWriter.Writes().empty());
}
