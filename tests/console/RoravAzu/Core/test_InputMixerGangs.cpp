// The input mixer and its gangs: changes repeated on the gang, the copies made when a gang
// is linked, the input-to-matrix proxy and the MIDI entry points and reports.
#include "InputMixerTestSupport.h"

namespace
{
using sAttr = sChannelGang::sAttributes;

// Buses: 0-1 and 2-3 stereo auxes, 4-5 mains, 6-7 PAFL, 8-9 and 10-11 stereo matrices.
sMixerConfigurationSettings MatrixConfiguration()
{
    sMixerConfigurationSettings configuration;
    configuration.mStereoAuxes = 2;
    configuration.mStereoMatrices = 2;
    configuration.mStereoPAFLs = 1;
    configuration.mMainMixMode = nMixerConfig::LR;
    configuration.UpdateCache();
    return configuration;
}

const UBYTE MATRIX = 8;

class InputMixerGangTest : public InputMixerTest
{
protected:
    void BuildWithGanging(const sMixerConfigurationSettings* configuration = nullptr,
                          const std::vector<int>& pairs = {})
    {
        mWithGanging = true;
        Build(configuration, pairs);
        mMixer->SetMIDIManager(&mMIDI);
    }
    void Gang(int gang, const std::vector<UBYTE>& members, const std::vector<bool sAttr::*>& flags)
    {
        Forward(mGanging->GetHandle(), *mSender, static_cast<UWORD>(4096 + gang),
                GangForm(INPUT_CHANNEL, members, flags));
    }
    static UWORD MatrixParameter(UWORD base, int input, int mix) { return static_cast<UWORD>(base + 56 * input + mix); }

    cRecordingMIDIReporter mMIDI;
};
} // namespace

TEST_F(InputMixerGangTest, AFaderMoveOnAGangedInputRepeatsOnItsGang)
{
    BuildWithGanging();
    Gang(0, {0, 2, 6}, {&sAttr::gangedMainGain});
    Subscribe(*mView, cInputMixer::P_MAIN_GAIN + 2);
    Subscribe(*mView, cInputMixer::P_MAIN_GAIN + 6);
    Subscribe(*mView, cInputMixer::P_MAIN_GAIN + 0);
    mView->mReceived.clear();

    SendWord(*mSender, cInputMixer::P_MAIN_GAIN + 0, ZERO_DB);
    for (UBYTE input : {0, 2, 6})
        EXPECT_EQ(mMixer->GetRecord(input)->mMainGain.mCurrent, 0) << int(input);
    EXPECT_EQ(mMixer->GetRecord(4)->mMainGain.mCurrent, cMixer::OFF);
    for (UWORD member : {2, 6})
    {
        const auto announced = mView->Received(static_cast<UWORD>(cInputMixer::P_MAIN_GAIN + member));
        ASSERT_EQ(announced.size(), 1u) << member;
        EXPECT_EQ(announced[0].GetDataBufferUWORD(0), ZERO_DB);
    }
    EXPECT_EQ(mView->Received(cInputMixer::P_MAIN_GAIN).size(), 1u) << "the echo to the other view";
    const std::vector<std::string> reported = {"main gain 0 = 32768"};
    EXPECT_EQ(mMIDI.mCalls, reported) << "one report, for the input the message named";

    // A member moves the others back the same way; the mute is not tied by this gang.
    SendSwitch(cInputMixer::P_MUTE + 6, true);
    EXPECT_TRUE(mMixer->GetRecord(6)->mMute);
    EXPECT_FALSE(mMixer->GetRecord(0)->mMute);
}

TEST_F(InputMixerGangTest, RoutingAndPansRepeatOnlyWhenTheGangTiesThem)
{
    BuildWithGanging();
    Gang(0, {1, 3}, {&sAttr::gangedRouting});
    SendSwitch(BusParameter(cInputMixer::P_AUX_ON, 1, 12), false);
    EXPECT_FALSE(mMixer->GetRecord(3)->mAuxOn[12]);
    SendGain(BusParameter(cInputMixer::P_AUX_GAIN, 1, 12), -512);
    EXPECT_EQ(mMixer->GetRecord(3)->mAuxGain[12].mCurrent, -512);
    SendSwitch(cInputMixer::P_DCA_ASSIGN + 24 * 1 + 5, true);
    EXPECT_TRUE(mMixer->GetRecord(3)->mDCAAssign[5]);
    SendWord(*mSender, cInputMixer::P_IMAGE_CONTROL_1 + 1, 10);
    EXPECT_EQ(mMixer->GetRecord(3)->mImageControl1.mCurrent, 0x2500) << "pans are not tied";
    SendWord(*mSender, cInputMixer::P_LCR_MODE + 1, 0);
    SendSwitch(cInputMixer::P_WEDGE + 1, true);
    EXPECT_FALSE(mMixer->GetRecord(3)->mWedgeOn) << "wedge is never propagated";
}

TEST_F(InputMixerGangTest, LinkingAGangCopiesLevelAndMuteOnlyWhenTied)
{
    BuildWithGanging();
    mMixer->SetMainGain(0, -2560);
    mMixer->SetMainMute(0, true);
    Gang(0, {0, 3}, {&sAttr::gangedMainGain});
    EXPECT_EQ(mMixer->GetRecord(3)->mMainGain.mCurrent, -2560);
    EXPECT_FALSE(mMixer->GetRecord(3)->mMute);
    Gang(0, {0, 3}, {&sAttr::gangedMainGain, &sAttr::gangedMainMute});
    EXPECT_TRUE(mMixer->GetRecord(3)->mMute);
}

TEST_F(InputMixerGangTest, RoutingCopiesIncludeTheLFESendOnlyInSurround)
{
    for (UBYTE mode : {nMixerConfig::LR, nMixerConfig::SURR_5P1})
    {
        SCOPED_TRACE(int(mode));
        sMixerConfigurationSettings configuration = MatrixConfiguration();
        configuration.mMainMixMode = mode;
        configuration.UpdateCache();
        BuildWithGanging(&configuration);
        mMixer->SetMainLFESend(0, -100);
        mMixer->SetAuxOnSwitch(0, 0, false);
        Gang(1, {0, 5}, {&sAttr::gangedRouting});
        EXPECT_FALSE(mMixer->GetRecord(5)->mAuxOn[0]);
        EXPECT_EQ(mMixer->GetRecord(5)->mMainLFESend, mode == nMixerConfig::SURR_5P1 ? -100 : cMixer::OFF);
        mDriver.reset();
        mGanging.reset();
    }
}

TEST_F(InputMixerGangTest, AMatrixGainMessageMovesEveryMemberAndReportsOnce)
{
    const sMixerConfigurationSettings configuration = MatrixConfiguration();
    BuildWithGanging(&configuration);
    Gang(0, {0, 2, 4}, {&sAttr::gangedRouting});
    cRecordingObject view("Matrix View");
    const UWORD memberGain = MatrixParameter(cInputToMatrixProxy::P_MATRIX_GAIN, 2, MATRIX);
    Post(Subscription(ProxyId(), view.GetHandle(), 100, memberGain));
    Pump();
    view.mReceived.clear();

    SendTo(ProxyId(), *mSender, MatrixParameter(cInputToMatrixProxy::P_MATRIX_GAIN, 0, MATRIX), Word(0x7000));
    for (UBYTE input : {0, 2, 4})
    {
        EXPECT_EQ(mMixer->GetRecord(input)->mMatrixGain[MATRIX].mCurrent, UWORDToGain(0x7000)) << int(input);
        EXPECT_EQ(mMixer->GetRecord(input)->mMatrixGain[MATRIX + 1].mCurrent, UWORDToGain(0x7000)) << "right leg";
    }
    ASSERT_EQ(view.Received(100).size(), 1u);
    EXPECT_EQ(view.Received(100)[0].GetDataBufferUWORD(0), 0x7000);
    const std::vector<std::string> reported = {"send gain 0/8 = 28672"};
    EXPECT_EQ(mMIDI.mCalls, reported);

    // A short message is refused before anything is applied.
    SendTo(ProxyId(), *mSender, MatrixParameter(cInputToMatrixProxy::P_MATRIX_GAIN, 0, MATRIX), {0x12});
    EXPECT_EQ(mMixer->GetRecord(0)->mMatrixGain[MATRIX].mCurrent, UWORDToGain(0x7000));
}

TEST_F(InputMixerGangTest, AMatrixPanRampsTheInputAndSetsTheMembersAtOnce)
{
    const sMixerConfigurationSettings configuration = MatrixConfiguration();
    BuildWithGanging(&configuration);
    Gang(0, {0, 2}, {&sAttr::gangedPans});
    SendTo(ProxyId(), *mSender, MatrixParameter(cInputToMatrixProxy::P_MATRIX_PAN, 0, MATRIX),
           {0, 37, 0, 10, 0, 40});
    const sPanXFade& ramped = mMixer->GetRecord(0)->mMatrixPan[MATRIX];
    EXPECT_EQ(ramped.mCurrent, 0x2500);
    EXPECT_EQ(ramped.mTarget, 0x0A00);
    EXPECT_TRUE(mMixer->AreRampsActive());
    const sPanXFade& member = mMixer->GetRecord(2)->mMatrixPan[MATRIX];
    EXPECT_EQ(member.mCurrent, 0x0A00);
    EXPECT_EQ(member.mTarget, 0x0A00);
}

TEST_F(InputMixerGangTest, MatrixSwitchesAndNewSubscribersOfTheProxy)
{
    const sMixerConfigurationSettings configuration = MatrixConfiguration();
    BuildWithGanging(&configuration, {0});
    SendTo(ProxyId(), *mSender, MatrixParameter(cInputToMatrixProxy::P_MATRIX_ON, 0, MATRIX), {0});
    SendTo(ProxyId(), *mSender, MatrixParameter(cInputToMatrixProxy::P_MATRIX_PRE, 0, MATRIX), {1});
    for (UBYTE input : {0, 1})
        for (UBYTE bus : {MATRIX, UBYTE(MATRIX + 1)})
        {
            EXPECT_FALSE(mMixer->GetRecord(input)->mMatrixOn[bus]) << int(input) << "/" << int(bus);
            EXPECT_TRUE(mMixer->GetRecord(input)->mMatrixPre[bus]) << int(input) << "/" << int(bus);
        }
    cRecordingObject view("Late View");
    Post(Subscription(ProxyId(), view.GetHandle(), 200, MatrixParameter(cInputToMatrixProxy::P_MATRIX_ON, 0, MATRIX),
                      true));
    Post(Subscription(ProxyId(), view.GetHandle(), 201, MatrixParameter(cInputToMatrixProxy::P_MATRIX_PAN, 0, MATRIX),
                      true));
    Pump();
    ASSERT_EQ(view.Received(200).size(), 1u);
    EXPECT_EQ(view.Received(200)[0].GetDataBufferUBYTE(0), 0);
    ASSERT_EQ(view.Received(201).size(), 1u);
    EXPECT_EQ(view.Received(201)[0].GetDataBufferUWORD(0), 37);
}

TEST_F(InputMixerGangTest, MIDIEntryPointsActOnTheLeftHalfAndPropagateNothing)
{
    BuildWithGanging(nullptr, {2}); // inputs 4 and 5
    Gang(0, {4, 8}, {&sAttr::gangedMainGain, &sAttr::gangedRouting, &sAttr::gangedMainMute});
    Subscribe(*mView, cInputMixer::P_MAIN_GAIN + 4);
    Subscribe(*mView, cInputMixer::P_MUTE + 4);
    mView->mReceived.clear();

    mMixer->MIDISetMainGain(5, ZERO_DB);
    Pump();
    EXPECT_EQ(mMixer->GetRecord(4)->mMainGain.mCurrent, 0);
    EXPECT_EQ(mMixer->GetRecord(5)->mMainGain.mCurrent, 0);
    EXPECT_EQ(mMixer->GetRecord(8)->mMainGain.mCurrent, cMixer::OFF) << "no gang for MIDI";
    ASSERT_EQ(mView->Received(9476).size(), 1u);
    EXPECT_EQ(mView->Received(9476)[0].GetDataBufferUWORD(0), ZERO_DB);

    mMixer->MIDISetMainMute(5, true);
    mMixer->MIDISetMainOnSwitch(5, false);
    mMixer->MIDISetAuxGain(5, 10, 0x7F00);
    mMixer->MIDISetDCAGroupAssign(3, 5, true);
    Pump();
    EXPECT_TRUE(mMixer->GetRecord(4)->mMute);
    EXPECT_FALSE(mMixer->GetRecord(4)->mMainOn);
    EXPECT_EQ(mMixer->GetRecord(4)->mAuxGain[10].mCurrent, -256);
    EXPECT_TRUE(mMixer->GetRecord(5)->mDCAAssign[3]);
    EXPECT_FALSE(mMixer->GetRecord(4)->mDCAAssign[3]) << "the DCA entry point names the input itself";
    EXPECT_EQ(mView->Received(cInputMixer::P_MUTE + 4).size(), 1u);
    EXPECT_TRUE(mMIDI.mCalls.empty()) << "nothing is reported back to the MIDI manager";
    mMixer->MIDISetDCAGroupAssign(24, 5, true);
    EXPECT_EQ(mTrace.Count("DCA 24 out of range"), 1);
}

TEST_F(InputMixerGangTest, MessagesReportTheirValuesToTheMIDIManager)
{
    BuildWithGanging();
    SendSwitch(cInputMixer::P_MUTE + 7, true);
    SendSwitch(cInputMixer::P_MAIN_ON + 7, false);
    SendGain(BusParameter(cInputMixer::P_AUX_GAIN, 7, 11), 0);
    SendSwitch(cInputMixer::P_DCA_ASSIGN + 24 * 7 + 2, true);
    SendSwitch(cInputMixer::P_MAIN_MONO_ON + 7, false);
    const std::vector<std::string> reported = {"mute 7 = 1", "main on 7 = 0", "send gain 7/11 = 32768", "dca 7/2 = 1"};
    EXPECT_EQ(mMIDI.mCalls, reported);
}
