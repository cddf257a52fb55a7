// Listening on the mix side with the DCA object: clearing without additive mode, the stash
// of output listens, PFL and AFL sends, DCA listens, solo in place on groups and the
// default target of an idle bus.
#include "DCATestSupport.h"

namespace
{
using D = cDCALevelsAndMutes;

class MixPAFLTest : public DCATest
{
protected:
    SWORD Raw(int source, int destination) const
    {
        return mMix->GetRawGain(static_cast<UBYTE>(source), static_cast<UBYTE>(destination));
    }
    bool Listened(int mix, int bus = 0) const { return mMix->GetRecord(static_cast<UBYTE>(mix))->mPAFLOn[bus]; }
};
} // namespace

TEST_F(MixPAFLTest, WithoutAdditiveModeANewListenClearsThePreviousOne)
{
    Build();
    Subscribe(*mMix, *mView, PAFL(GROUP_1));
    mView->mReceived.clear();
    ToMix(PAFL(GROUP_1), {1});
    EXPECT_TRUE(Listened(GROUP_1));
    ToMix(PAFL(GROUP_2), {1});
    EXPECT_FALSE(Listened(GROUP_1));
    EXPECT_TRUE(Listened(GROUP_2));
    EXPECT_EQ(Values(*mView, PAFL(GROUP_1)), (std::vector<int>{1, 0}));

    // In additive mode both stay.
    ToDCA(D::P_ADD_MODE, {1});
    ToMix(PAFL(GROUP_1), {1});
    EXPECT_TRUE(Listened(GROUP_1));
    EXPECT_TRUE(Listened(GROUP_2));
}

TEST_F(MixPAFLTest, BothSelectRangesShowTheStoredStateAndARefusedBusEchoesTheOldOne)
{
    Build(1);
    Subscribe(*mMix, *mView, PAFL(AUX_1));
    Subscribe(*mMix, *mView, static_cast<UWORD>(cMixMixer::P_PAFL_MIRROR + 2 * AUX_1));
    Subscribe(*mMix, *mView, PAFL(AUX_1, 1));
    mView->mReceived.clear();
    ToMix(PAFL(AUX_1), {1});
    EXPECT_EQ(Values(*mView, PAFL(AUX_1)), std::vector<int>{1});
    EXPECT_EQ(Values(*mView, cMixMixer::P_PAFL_MIRROR + 2 * AUX_1), std::vector<int>{1});
    // Bus 1 does not exist in this configuration: the old state is echoed.
    ToMix(PAFL(AUX_1, 1), {1});
    EXPECT_FALSE(Listened(AUX_1, 1));
    EXPECT_EQ(Values(*mView, PAFL(AUX_1, 1)), std::vector<int>{0});
}

TEST_F(MixPAFLTest, AStashedAuxListenComesBackWhenTheGroupIsReleased)
{
    Build();
    mMix->SetWedgeOnSwitch(AUX_1, true);
    Subscribe(*mMix, *mView, PAFL(AUX_1));
    mView->mReceived.clear();
    ToMix(PAFL(AUX_1), {1});
    ToMix(PAFL(GROUP_1), {1});
    EXPECT_FALSE(Listened(AUX_1));
    EXPECT_TRUE(mDCA->GetPAFLOverride(0));
    ToMix(PAFL(GROUP_1), {0});
    EXPECT_TRUE(Listened(AUX_1));
    EXPECT_FALSE(mDCA->GetPAFLOverride(0));
    EXPECT_EQ(Values(*mView, PAFL(AUX_1)), (std::vector<int>{1, 0, 1}));
}

TEST_F(MixPAFLTest, AnOutputPressInAdditiveModeAbandonsTheStash)
{
    Build();
    ToDCA(D::P_ADD_MODE, {1});
    ToMix(PAFL(AUX_1), {1});
    ToMix(PAFL(GROUP_1), {1});
    ToMix(PAFL(AUX_2), {1});
    ToMix(PAFL(GROUP_1), {0});
    EXPECT_FALSE(Listened(AUX_1));
    EXPECT_TRUE(Listened(AUX_2));
}

TEST_F(MixPAFLTest, PFLOnAGroupIsZeroDecibelsEvenWhileMutedAndAFLFollowsTheTotal)
{
    Build();
    mMix->SetMixGain(GROUP_1, -6 * DB);
    ToMix(PAFL(GROUP_1), {1});
    // The input side listens pre-fade by default.
    EXPECT_EQ(Raw(GROUP_1, PAFL_L), 0);
    EXPECT_EQ(Raw(GROUP_1, PAFL_R), 0);
    mMix->SetMixMute(GROUP_1, true);
    mMix->SetMixGain(GROUP_1, OFF);
    EXPECT_EQ(Raw(GROUP_1, PAFL_L), 0);
    EXPECT_EQ(Raw(GROUP_1, PAFL_R), 0);

    // After-fade: the total plus the group's PAFL pan gain (the centre of the pan law) and
    // its balance gain; off while muted.
    ToDCA(D::P_INPUT_AFL_MODE, {1});
    EXPECT_EQ(Raw(GROUP_1, PAFL_L), OFF);
    mMix->SetMixMute(GROUP_1, false);
    mMix->SetMixGain(GROUP_1, -6 * DB);
    EXPECT_EQ(Raw(GROUP_1, PAFL_L), -6 * DB - 4 * DB);
    EXPECT_EQ(Raw(GROUP_1, PAFL_R), -6 * DB - 4 * DB);
    // A group not listened sends nothing.
    EXPECT_EQ(Raw(GROUP_2, PAFL_L), OFF);
}

TEST_F(MixPAFLTest, AStereoPairFeedsItsOwnSideOnly)
{
    Build();
    ToMix(PAFL(STEREO_AUX), {1});
    EXPECT_EQ(Raw(STEREO_AUX, PAFL_L), OFF); // output side AFL and the aux is at off
    mMix->SetMixGain(STEREO_AUX, -2 * DB);
    EXPECT_EQ(Raw(STEREO_AUX, PAFL_L), -2 * DB);
    EXPECT_EQ(Raw(STEREO_AUX, PAFL_R), OFF);
    EXPECT_EQ(Raw(STEREO_AUX + 1, PAFL_R), -2 * DB);
    EXPECT_EQ(Raw(STEREO_AUX + 1, PAFL_L), OFF);
}

TEST_F(MixPAFLTest, ADCAListenHearsItsMixesAndTakesOverFromOutputListens)
{
    Build();
    mMix->SetDCAGroupAssign(5, GROUP_2, true);
    ToMix(PAFL(AUX_1), {1});
    Subscribe(*mDCA, *mView, D::P_PAFL + 2 * 5);
    Subscribe(*mDCA, *mView, D::P_PAFL_MIRROR + 2 * 5);
    mView->mReceived.clear();
    ToDCA(D::P_PAFL + 2 * 5, {1});
    EXPECT_EQ(mDCA->GetRecord(5).mPAFL[0], 1);
    EXPECT_TRUE(mMix->IsPAFLActive(GROUP_2, 0));
    EXPECT_EQ(Raw(GROUP_2, PAFL_L), 0);
    EXPECT_FALSE(Listened(AUX_1)); // stashed: the DCA holds a group
    EXPECT_EQ(Values(*mView, D::P_PAFL_MIRROR + 2 * 5), std::vector<int>{1});
    ToDCA(D::P_PAFL + 2 * 5, {0});
    EXPECT_TRUE(Listened(AUX_1));
    EXPECT_EQ(Raw(GROUP_2, PAFL_L), OFF);
}

TEST_F(MixPAFLTest, SoloInPlaceCutsEveryOtherGroupAndReleasesCleanly)
{
    Build();
    mMix->SetSIPSafe(STEREO_GROUP, true);
    for (UBYTE mix : {GROUP_1, GROUP_2, STEREO_GROUP})
    {
        mMix->SetMixGain(mix, 0);
        Subscribe(*mMix, *mView, Muted(mix));
    }
    mMix->SetMixGain(AUX_1, 0);
    Subscribe(*mDCA, *mView, D::P_PAFL_ACTIVE);
    Subscribe(*mMix, *mView, PAFL(AUX_1));
    ToDCA(D::P_SIP_STATE, {SIP_STATE_ENABLED});
    mView->mReceived.clear();

    ToMix(PAFL(GROUP_1), {1});
    EXPECT_EQ(mDCA->GetSoloInPlaceState(), SIP_STATE_ACTIVE);
    EXPECT_EQ(mMix->CalculateTotalMainGain(GROUP_1), 0);
    EXPECT_EQ(mMix->CalculateTotalMainGain(GROUP_2), OFF);
    EXPECT_EQ(Values(*mView, Muted(GROUP_2)), std::vector<int>{1});
    // A safe group counts as soloed; an aux is never cut.
    EXPECT_EQ(mMix->CalculateTotalMainGain(STEREO_GROUP), 0);
    EXPECT_FALSE(mMix->IsChannelMutedByDCAOrSIP(STEREO_GROUP));
    EXPECT_EQ(mMix->CalculateTotalMainGain(AUX_1), 0);
    // The solo bus carries no listen light.
    ASSERT_FALSE(Values(*mView, D::P_PAFL_ACTIVE).empty());
    EXPECT_EQ(Values(*mView, D::P_PAFL_ACTIVE).back(), 0);

    // An aux cannot be soloed.
    mView->mReceived.clear();
    ToMix(PAFL(AUX_1), {1});
    EXPECT_FALSE(Listened(AUX_1));
    ASSERT_FALSE(Values(*mView, PAFL(AUX_1)).empty());
    EXPECT_EQ(Values(*mView, PAFL(AUX_1)).front(), 0);

    // Releasing the last solo: enabled again, every group select cleared, nothing cut.
    mView->mReceived.clear();
    ToMix(PAFL(GROUP_1), {0});
    EXPECT_EQ(mDCA->GetSoloInPlaceState(), SIP_STATE_ENABLED);
    for (UBYTE mix : {GROUP_1, GROUP_2, STEREO_GROUP})
    {
        SCOPED_TRACE(int(mix));
        EXPECT_FALSE(Listened(mix));
        EXPECT_EQ(mMix->CalculateTotalMainGain(mix), 0);
        EXPECT_FALSE(mMix->IsChannelMutedByDCAOrSIP(mix));
    }
    ASSERT_FALSE(Values(*mView, Muted(GROUP_2)).empty());
    EXPECT_EQ(Values(*mView, Muted(GROUP_2)).back(), 0);

    // A DCA listen on the solo bus is refused and answered with 0.
    Subscribe(*mDCA, *mView, D::P_PAFL + 2 * 7);
    mView->mReceived.clear();
    ToDCA(D::P_PAFL + 2 * 7, {1});
    EXPECT_EQ(mDCA->GetRecord(7).mPAFL[0], 0);
    EXPECT_EQ(Values(*mView, D::P_PAFL + 2 * 7), std::vector<int>{0});
}

TEST_F(MixPAFLTest, ClearingTheSoloBusEndsTheSolo)
{
    Build();
    mMix->SetMixGain(GROUP_2, 0);
    ToDCA(D::P_SIP_STATE, {SIP_STATE_ENABLED});
    ToMix(PAFL(GROUP_1), {1});
    EXPECT_EQ(mMix->CalculateTotalMainGain(GROUP_2), OFF);
    ToDCA(D::P_CLEAR_PAFLS, {});
    EXPECT_EQ(mDCA->GetSoloInPlaceState(), SIP_STATE_ENABLED);
    EXPECT_FALSE(Listened(GROUP_1));
    EXPECT_EQ(mMix->CalculateTotalMainGain(GROUP_2), 0);
}

TEST_F(MixPAFLTest, AnIdleBusCarriesTheMainThroughTheMainPAFLGains)
{
    Build();
    mMix->SetMixGain(MAIN_L, -3 * DB);
    ASSERT_TRUE(mMix->GetDefaultMainPAFL(0));
    EXPECT_EQ(mMix->GetTargetFirstMix(0), MAIN_L);
    EXPECT_EQ(mMix->GetTargetChannels(0), 2);
    // Fresh gains are off.
    EXPECT_EQ(Raw(MAIN_L, PAFL_L), OFF);
    ToMix(cMixMixer::P_MAIN_PAFL_LEFT_GAIN + 2 * 0 + 0, Gain(-1 * DB));
    ToMix(cMixMixer::P_MAIN_PAFL_RIGHT_GAIN + 2 * 1 + 0, Gain(-2 * DB));
    EXPECT_EQ(Raw(MAIN_L, PAFL_L), -4 * DB);
    EXPECT_EQ(Raw(MAIN_R, PAFL_R), -5 * DB); // the mains are a pair: main R follows main L's level
    mMix->SetMixGain(MAIN_L, 0);
    EXPECT_EQ(Raw(MAIN_R, PAFL_R), -2 * DB);
    EXPECT_EQ(Raw(MAIN_L, PAFL_L), -1 * DB);

    // A listen takes the bus over; releasing it gives it back.
    ToMix(PAFL(AUX_1), {1});
    EXPECT_FALSE(mMix->GetDefaultMainPAFL(0));
    EXPECT_EQ(Raw(MAIN_L, PAFL_L), OFF);
    ToMix(PAFL(AUX_1), {0});
    EXPECT_TRUE(mMix->GetDefaultMainPAFL(0));
    EXPECT_EQ(Raw(MAIN_L, PAFL_L), -1 * DB);

    // Another target: a mono aux, one channel.
    ToMix(cMixMixer::P_TARGET_PAFL_MIX, {MONO_AUX_CHANNEL, 1});
    EXPECT_EQ(mMix->GetTargetFirstMix(0), AUX_2);
    EXPECT_EQ(mMix->GetTargetChannels(0), 1);
    EXPECT_EQ(Raw(MAIN_L, PAFL_L), OFF);
    // An unknown kind of target gives no channels.
    ToMix(cMixMixer::P_TARGET_PAFL_MIX, {FX_RETURN_CHANNEL, 0});
    EXPECT_EQ(mMix->GetTargetChannels(0), 0);
}

TEST_F(MixPAFLTest, ClearingOneBusLeavesTheOtherBussDCAListens)
{
    Build(2);
    mMix->SetDCAGroupAssign(5, GROUP_2, true);
    ToDCA(D::P_PAFL + 2 * 5 + 1, {1});
    EXPECT_TRUE(mMix->IsPAFLActive(GROUP_2, 1));
    ToMix(PAFL(AUX_1, 0), {1});
    ToDCA(D::P_CLEAR_PAFLS + 0, {});
    EXPECT_FALSE(Listened(AUX_1, 0));
    EXPECT_EQ(mDCA->GetRecord(5).mPAFL[1], 1);
    EXPECT_TRUE(mMix->IsPAFLActive(GROUP_2, 1));
    EXPECT_EQ(Raw(GROUP_2, PAFL_L + 2), 0);
}
