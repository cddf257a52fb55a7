#include "SoftControlTestSupport.h"
#include "cChannelSoftSettings.h"
#include "cGlobalSoftSettings.h"
#include "cMeterPeakHoldResetSoftControl.h"
#include "cMixSoftControl.h"
#include "cPAFLComboSoftControl.h"
#include "cSceneControlSoftControl.h"
#include "cSpillsSoftControl.h"
#include "cSurfaceSoftControlFactory.h"

namespace
{
const sChannelStripKey AUX_1(MONO_AUX_CHANNEL, 1);
const sChannelStripKey INPUT_5(INPUT_CHANNEL, 5);
} // namespace

TEST_F(SurfaceSoftControlTest, FactoryNamesControlsAndChecksTheSettingClass)
{
    MakeHelpers();
    cSurfaceSoftControlFactory factory;
    cChannelBasedSoftSetting mix(nSoftKey::MIX_FUNCTION, AUX_1, RGB_LED_GREEN);
    std::unique_ptr<cSoftControl> switchControl(
        factory.FromSoftSetting(&mix, 0, false, nullptr, "Surface", mHelpers.get()));
    EXPECT_STREQ(switchControl->GetName(), "Surface Soft Switch Control 0 : Function ID 3");
    EXPECT_NE(dynamic_cast<cMixSoftControl*>(switchControl.get()), nullptr);
    std::unique_ptr<cSoftControl> ledControl(factory.FromSoftSetting(&mix, 23, true, &mLEDs, "Surface", mHelpers.get()));
    EXPECT_STREQ(ledControl->GetName(), "Surface Soft LED Control 23 : Function ID 3");

    // A mix function carried by another kind of record gets the unused control.
    cSpillsSoftSetting wrong(RGB_LED_GREEN);
    cVQNetMessage message;
    wrong.SetLengthAndPackMessage(message);
    message.SetDataBufferUBYTE(nSoftKey::MIX_FUNCTION, 0);
    std::unique_ptr<cSoftSetting> mismatched(new cSpillsSoftSetting(RGB_LED_GREEN));
    UWORD position = 0;
    mismatched->UnpackMessage(message, position);
    ASSERT_EQ(mismatched->GetFunction(), nSoftKey::MIX_FUNCTION);
    std::unique_ptr<cSoftControl> fallback(
        factory.FromSoftSetting(mismatched.get(), 1, false, nullptr, "Surface", mHelpers.get()));
    EXPECT_NE(dynamic_cast<cUnusedSoftControl*>(fallback.get()), nullptr);

    cChannelBasedSoftSetting mute(nSoftKey::MUTE_FUNCTION, INPUT_5, RGB_LED_RED);
    std::unique_ptr<cSoftControl> common(factory.FromSoftSetting(&mute, 2, false, nullptr, "Surface", mHelpers.get()));
    EXPECT_NE(dynamic_cast<cUnusedSoftControl*>(common.get()), nullptr);
}

TEST_F(SurfaceSoftControlTest, MixKeyOnTheSelectedMixSelectsTheMainThenItselfAgain)
{
    MakeHelpers();
    cChannelBasedSoftSetting setting(nSoftKey::MIX_FUNCTION, AUX_1, RGB_LED_GREEN);
    cMixSoftControl key("Mix Key", &setting, 0, false, nullptr, mHelpers.get());
    cRecordingObject bankSwitcher("Bank Switcher", 16);
    Post(Subscription(key.GetHandle(), bankSwitcher.GetHandle(), 4101, 4096));
    Post(Bytes(key.GetHandle(), 4096, {MONO_AUX_CHANNEL, 1, 0}));
    Pump();
    ASSERT_TRUE(key.Selected());

    key.SwitchStateChanged(true);
    key.SwitchStateChanged(false);
    Pump();
    ASSERT_EQ(bankSwitcher.Received(4101).size(), 1u);
    EXPECT_EQ(Payload(bankSwitcher.Received(4101)[0])[0], MAIN_CHANNEL);
    EXPECT_EQ(Payload(bankSwitcher.Received(4101)[0])[1], 0);

    key.SwitchStateChanged(true);
    Pump();
    ASSERT_EQ(bankSwitcher.Received(4101).size(), 2u);
    EXPECT_EQ(Payload(bankSwitcher.Received(4101)[1])[0], MONO_AUX_CHANNEL);
    EXPECT_EQ(Payload(bankSwitcher.Received(4101)[1])[1], 1);
    EXPECT_TRUE(key.Selected());
}

TEST_F(SurfaceSoftControlTest, MixKeyOnAStripTheConfigurationLacksDoesNothing)
{
    MakeHelpers();
    cChannelBasedSoftSetting setting(nSoftKey::MIX_FUNCTION, sChannelStripKey(MONO_AUX_CHANNEL, 9), RGB_LED_GREEN);
    cMixSoftControl key("Mix Key", &setting, 0, false, nullptr, mHelpers.get());
    cRecordingObject bankSwitcher("Bank Switcher", 16);
    Post(Subscription(key.GetHandle(), bankSwitcher.GetHandle(), 4101, 4096));
    Pump();
    key.SwitchStateChanged(true);
    Pump();
    EXPECT_TRUE(bankSwitcher.Received(4101).empty());
}

TEST_F(SurfaceSoftControlTest, PAFLComboWithASceneIsActiveOnlyAfterThatSceneWasRecalled)
{
    MakeHelpers();
    cPAFLComboSoftSetting setting(INPUT_5, 12, RGB_LED_YELLOW, 0, false, false, false, false);
    cPAFLComboSoftControl key("Combo", &setting, 3, true, &mLEDs, mHelpers.get(), 0);
    Post(Bytes(key.GetHandle(), 4096, {1}));
    Pump();
    EXPECT_FALSE(key.IsCombinationActive());
    Post(Bytes(key.GetHandle(), 4100, {0, 11}));
    Pump();
    EXPECT_FALSE(key.IsCombinationActive());
    Post(Bytes(key.GetHandle(), 4100, {0, 12}));
    Pump();
    EXPECT_TRUE(key.IsCombinationActive());
    ASSERT_FALSE(mLEDs.mCalls.empty());
    EXPECT_EQ(mLEDs.mCalls.back(), std::make_pair(UWORD(3), RGB_LED_YELLOW));

    cPAFLComboSoftSetting noScene(INPUT_5, 500, RGB_LED_YELLOW, 0, false, false, false, false);
    cPAFLComboSoftControl plain("Combo 500", &noScene, 4, true, &mLEDs, mHelpers.get(), 0);
    Post(Bytes(plain.GetHandle(), 4096, {1}));
    Pump();
    EXPECT_TRUE(plain.IsCombinationActive());
}

TEST_F(SurfaceSoftControlTest, PAFLComboPressAndReleaseOfTheWholeCombination)
{
    MakeHelpers();
    cPAFLComboSoftSetting setting(INPUT_5, 12, RGB_LED_YELLOW, 0, false, true, true, true);
    cPAFLComboSoftControl key("Combo", &setting, 3, false, nullptr, mHelpers.get(), 2);
    cRecordingObject listener("Listener", 16);
    for (UWORD method = 4096; method <= 4100; ++method)
        Post(Subscription(key.GetHandle(), listener.GetHandle(), method, method));
    Pump();
    key.SwitchStateChanged(true);
    Pump();
    EXPECT_TRUE(key.IsCombinationActive());
    EXPECT_EQ(Payload(listener.Received(4096).at(0)), std::vector<UBYTE>{1});
    EXPECT_EQ(Payload(listener.Received(4097).at(0)), (std::vector<UBYTE>{INPUT_CHANNEL, 5, 5}));
    EXPECT_EQ(Payload(listener.Received(4098).at(0)), (std::vector<UBYTE>{INPUT_CHANNEL, 5, 5}));
    EXPECT_EQ(Payload(listener.Received(4099).at(0)), (std::vector<UBYTE>{INPUT_CHANNEL, 5, 5}));
    EXPECT_EQ(Payload(listener.Received(4100).at(0)), (std::vector<UBYTE>{0, 12}));

    key.SwitchStateChanged(false);
    key.SwitchStateChanged(true);
    Pump();
    EXPECT_FALSE(key.IsCombinationActive());
    EXPECT_EQ(Payload(listener.Received(4096).at(1)), std::vector<UBYTE>{0});
    EXPECT_EQ(Payload(listener.Received(4097).at(1)), (std::vector<UBYTE>{0, 0, 0}));
    EXPECT_EQ(Payload(listener.Received(4098).at(1)), (std::vector<UBYTE>{0, 0, 0}));
    EXPECT_EQ(Payload(listener.Received(4099).at(1)), (std::vector<UBYTE>{MAIN_CHANNEL, 0, 4}));
    EXPECT_EQ(listener.Received(4100).size(), 1u);
}

TEST_F(SurfaceSoftControlTest, PAFLComboLinksFollowTheSettingAndTheRole)
{
    MakeHelpers();
    for (const char* name : {"DCA Levels and Mutes", "Control Surface Channel Selector", "Bank Switcher Manager",
                             "Surface Scene Manager"})
        cProcessingObjectCatalog::Add(name);
    cPAFLComboSoftSetting setting(sChannelStripKey(DCA_CHANNEL, 2), 12, RGB_LED_YELLOW, 1, false, true, true, false);
    cPAFLComboSoftControl key("Combo", &setting, 3, false, nullptr, mHelpers.get(), 2);
    const auto links = gSystemBuilder->GetPendingLinks();
    ASSERT_EQ(links.size(), 6u);
    EXPECT_STREQ(links[0].mSourcePath, "DCA Levels and Mutes");
    EXPECT_EQ(links[0].mSourceParam, 4144 + 4 + 1);
    EXPECT_EQ(links[0].mBidirect, 1);
    EXPECT_STREQ(links[1].mSourcePath, "Control Surface Channel Selector 01");
    EXPECT_EQ(links[2].mSourceParam, 4101);
    EXPECT_EQ(links[3].mSourceParam, 4117);
    EXPECT_EQ(links[4].mSourceParam, 4122);
    EXPECT_STREQ(links[5].mSourcePath, "Surface Scene Manager");
    EXPECT_EQ(links[5].mSourceParam, 4098);
    EXPECT_TRUE(key.MixerConfigurationDependent());
    EXPECT_FALSE(key.InputConfigurationDependent());
}

TEST_F(SurfaceSoftControlTest, SceneKeysSendPressAndReleaseAndAnInvalidModeLinksNothing)
{
    MakeHelpers();
    cProcessingObjectCatalog::Add("Surface Scene Select");
    struct sCase
    {
        cSceneControlSoftSetting::eSceneControlMode mMode;
        nTouchScreen::ePosition mScreen;
        UWORD mParameter;
    };
    const sCase cases[] = {{cSceneControlSoftSetting::STORE_SCENE_MODE, nTouchScreen::Left, 4102},
                           {cSceneControlSoftSetting::NEW_SCENE_MODE, nTouchScreen::Left, 4106},
                           {cSceneControlSoftSetting::UPDATE_SCENE_MODE, nTouchScreen::Left, 4104},
                           {cSceneControlSoftSetting::UPDATE_SCENE_MODE, nTouchScreen::Other, 4105},
                           {cSceneControlSoftSetting::NEXT_SCENE_MODE, nTouchScreen::Right, 4099},
                           {cSceneControlSoftSetting::PREVIOUS_SCENE_MODE, nTouchScreen::Right, 4100},
                           {static_cast<cSceneControlSoftSetting::eSceneControlMode>(7), nTouchScreen::Right, 0}};
    for (const sCase& c : cases)
    {
        cSceneControlSoftSetting setting(c.mMode, c.mScreen, RGB_LED_YELLOW);
        EXPECT_EQ(cSceneControlSoftControl::GetSceneControlParameter(setting), c.mParameter);
    }
    cSceneControlSoftSetting invalid(static_cast<cSceneControlSoftSetting::eSceneControlMode>(7), nTouchScreen::Right,
                                     RGB_LED_YELLOW);
    const size_t before = gSystemBuilder->GetPendingLinks().size();
    cSceneControlSoftControl none("Invalid", &invalid, 0, false, nullptr, mHelpers.get());
    EXPECT_EQ(gSystemBuilder->GetPendingLinks().size(), before);

    cSceneGoSoftSetting go(true, RGB_LED_GREEN);
    cSceneControlSoftControl key("Go", &go, 0, false, nullptr, mHelpers.get());
    const auto links = gSystemBuilder->GetPendingLinks();
    ASSERT_EQ(links.size(), before + 1);
    EXPECT_STREQ(links.back().mDestinationPath, "Surface Scene Select");
    EXPECT_EQ(links.back().mDestParam, 4097);
    cRecordingObject select("Select", 16);
    Post(Subscription(key.GetHandle(), select.GetHandle(), 4097, 4096));
    Pump();
    key.SwitchStateChanged(true);
    key.SwitchStateChanged(false);
    Pump();
    ASSERT_EQ(select.Received(4097).size(), 2u);
    EXPECT_EQ(Payload(select.Received(4097)[1]), std::vector<UBYTE>{0});
}

TEST_F(SurfaceSoftControlTest, SpillKeyTogglesOnPressOnlyAndPeakResetSkipsItsFirstChange)
{
    MakeHelpers();
    cSpillsSoftSetting spills(RGB_LED_MAGENTA);
    cSpillsSoftControl spill("Spill", &spills, 1, false, nullptr, mHelpers.get());
    cRecordingObject listener("Listener", 16);
    Post(Subscription(spill.GetHandle(), listener.GetHandle(), 4117, 4096));
    Pump();
    spill.SwitchStateChanged(true);
    spill.SwitchStateChanged(false);
    Pump();
    ASSERT_EQ(listener.Received(4117).size(), 1u);
    EXPECT_TRUE(spill.GetSpillState());

    cMeterPeakHoldResetSoftSetting resetting(RGB_LED_YELLOW);
    cMeterPeakHoldResetSoftControl reset("Reset", &resetting, 2, false, nullptr, mHelpers.get());
    Post(Subscription(reset.GetHandle(), listener.GetHandle(), 6723, 4096));
    Pump();
    reset.SwitchStateChanged(true);
    Pump();
    EXPECT_TRUE(listener.Received(6723).empty());
    reset.SwitchStateChanged(false);
    reset.SwitchStateChanged(true);
    Pump();
    EXPECT_EQ(listener.Received(6723).size(), 2u);
}

TEST_F(SurfaceSoftControlTest, ShortMessagesAreDroppedWithOneError)
{
    MakeHelpers();
    cPAFLComboSoftSetting setting(INPUT_5, 12, RGB_LED_YELLOW, 0, false, true, true, true);
    cPAFLComboSoftControl key("Combo", &setting, 3, false, nullptr, mHelpers.get(), 0);
    Post(Bytes(key.GetHandle(), 4097, {1}));
    Post(Bytes(key.GetHandle(), 4100, {}));
    Pump();
    EXPECT_EQ(mTrace.Count("too short"), 2);
}
