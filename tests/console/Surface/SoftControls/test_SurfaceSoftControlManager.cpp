#include "SoftControlTestSupport.h"
#include "cChannelSoftSettings.h"
#include "cGlobalSoftSettings.h"
#include "cNonVolatileStorageManager.h"
#include "cSpillsSoftControl.h"
#include "cSurfaceHardwareDiscoveryBase.h"
#include "cSurfaceManualUpdateScope.h"
#include "cSurfaceSceneSafesOrRecallFilter.h"
#include "cSurfaceSoftControlManager.h"
#include "cSwitchDriver.h"
#include "cLEDBaseDriver.h"
#include "cSwitchLEDUSBDriver.h"
#include "cUSBManager.h"

#include <QTemporaryDir>

namespace
{
using tSettings = std::vector<cSoftSetting*>;

class cScope : public cSurfaceManualUpdateScope
{
public:
    const cSurfaceSceneSafesOrRecallFilter& GetManualUpdateScope() const override { return mScope; }
    cSurfaceSceneSafesOrRecallFilter mScope;
};

class ManagerTest : public SurfaceSoftControlTest
{
protected:
    void SetUp() override
    {
        SurfaceSoftControlTest::SetUp();
        ASSERT_TRUE(mDir.isValid());
        mListener.reset(new cRecordingObject("Listener", 200));
    }
    void TearDown() override
    {
        mManager.reset();
        mStorage.reset();
        mBoard.reset();
        mListener.reset();
        SurfaceSoftControlTest::TearDown();
    }
    void Make(cSurfaceManualUpdateScope* scope = nullptr, UBYTE keys = 24)
    {
        mManager.reset();
        mStorage.reset(new cNonVolatileStorageManager(mDir.filePath("Surface SRAM"), 8192, false, true));
        mStorage->AllocateBBSRAM(64);
        mManager.reset(new cSurfaceSoftControlManager("", *mStorage, scope, keys));
    }
    static void Tick()
    {
        Post(Message(REGISTRY_HANDLE, INVALID_HANDLE, M_REG_TICK));
        Pump();
    }
    // A status block of the given switch and LED settings.
    static cVQNetMessage Block(const tSettings& switches, const tSettings& leds, UBYTE version = 2)
    {
        tSettings all = switches;
        all.insert(all.end(), leds.begin(), leds.end());
        cVQNetMessage message;
        cSurfaceSoftControlManager::PackStatus(all, message);
        message.SetDataBufferUBYTE(version, 0);
        message.SetDataBufferUWORD(static_cast<UWORD>(switches.size()), 1);
        message.SetDataBufferUWORD(static_cast<UWORD>(leds.size()), 3);
        return message;
    }
    static tSettings Many(size_t count, const cSoftSetting& setting)
    {
        tSettings settings;
        for (size_t i = 0; i < count; ++i)
            settings.push_back(setting.CreateNewCopy());
        return settings;
    }
    static void Free(tSettings& settings)
    {
        for (cSoftSetting* setting : settings)
            delete setting;
        settings.clear();
    }
    void SendBlock(UWORD method, const tSettings& switches, const tSettings& leds, UBYTE version = 2)
    {
        cVQNetMessage message = Block(switches, leds, version);
        message.mDestination = mManager->GetHandle();
        message.mSource = mListener->GetHandle();
        message.mConnectionId = LOCAL_CONNECTION_ID;
        message.mMethod = method;
        Post(message);
        Pump();
    }
    bool Is(UWORD index, const cSoftSetting& setting) const { return *mManager->GetSetting(index) == setting; }
    cVQNetMessage LastReply() const
    {
        const auto replies = mListener->Received(M_REPLY_OK);
        return replies.empty() ? cVQNetMessage() : replies.back();
    }

    QTemporaryDir mDir;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    std::unique_ptr<cSurfaceSoftControlManager> mManager;
    std::unique_ptr<cRecordingObject> mListener;
    cSurfaceHardwareDiscoveryBase mDiscovery;
    std::unique_ptr<cUSBManager> mUSB;
    std::unique_ptr<cSwitchLEDUSBDriver> mBoard;
    const cUnusedSoftSetting mUnused{RGB_LED_OFF};
    const cSpillsSoftSetting mSpill{RGB_LED_RED};
    const cSceneGoSoftSetting mGo{true, RGB_LED_GREEN};
};
} // namespace

TEST_F(ManagerTest, FreshImageAnswersTheStatusOfFortyEightUnusedSettings)
{
    Make();
    EXPECT_STREQ(mManager->GetName(), "Surface Soft Controls");
    Post(Message(mManager->GetHandle(), mListener->GetHandle(), M_ALL_GET_CURRENT_STORE));
    Pump();
    const cVQNetMessage reply = LastReply();
    ASSERT_EQ(reply.GetLength(), 197);
    std::vector<UBYTE> expected{0x02, 0x00, 0x18, 0x00, 0x18};
    for (int i = 0; i < 48; ++i)
        expected.insert(expected.end(), {0x00, 0x01, 0x00, 0x01});
    EXPECT_EQ(Payload(reply), expected);
    EXPECT_STREQ(mManager->GetControl(0)->GetName(), "Surface Soft Switch Control 0 : Function ID 0");
    EXPECT_STREQ(mManager->GetControl(47)->GetName(), "Surface Soft LED Control 23 : Function ID 0");
}

TEST_F(ManagerTest, StatusBlocksVersionCountsAndSafes)
{
    Make();
    tSettings spills = Many(24, mSpill), unused = Many(24, mUnused), twenty = Many(20, mGo);
    SendBlock(M_ALL_SET_CURRENT_STORE, spills, unused, 3);
    Tick();
    EXPECT_TRUE(Is(0, mUnused));
    EXPECT_EQ(mTrace.Count("Version number mismatch, Version  = 3"), 1);

    SendBlock(M_ALL_SET_CURRENT_STORE, spills, unused);
    Tick();
    for (UWORD k = 0; k < 24; ++k)
        EXPECT_TRUE(Is(k, mSpill)) << k;

    SendBlock(M_ALL_SET_CURRENT_STORE, twenty, unused);
    Tick();
    for (UWORD k = 0; k < 20; ++k)
        EXPECT_TRUE(Is(k, mGo)) << k;
    for (UWORD k = 20; k < 24; ++k)
        EXPECT_TRUE(Is(k, mUnused)) << k;

    mManager->SetSceneSafe(2, true);
    SendBlock(M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, spills, unused);
    Tick();
    EXPECT_TRUE(Is(2, mGo));
    EXPECT_TRUE(Is(3, mSpill));
    SendBlock(M_ALL_SET_CURRENT_STORE, spills, unused);
    Tick();
    EXPECT_TRUE(Is(2, mSpill));

    tSettings thirty = Many(30, mGo);
    SendBlock(M_ALL_SET_CURRENT_STORE, thirty, unused);
    Tick();
    EXPECT_TRUE(Is(23, mGo));
    EXPECT_TRUE(Is(24, mUnused));
    Free(spills);
    Free(unused);
    Free(twenty);
    Free(thirty);
}

TEST_F(ManagerTest, BadBlocksAreRefusedWhole)
{
    Make();
    tSettings switches = Many(24, mSpill), leds = Many(24, mUnused);
    // An unknown function in record 3.
    cVQNetMessage unknown = Block(switches, leds);
    const UWORD record3 = static_cast<UWORD>(5 + 3 * mSpill.GetSizeofData());
    unknown.SetDataBufferUBYTE(40, record3);
    // A record cut short, and counts the payload cannot hold.
    cVQNetMessage cut = Block(switches, leds);
    cut.SetLength(static_cast<UWORD>(cut.GetLength() - 2));
    cVQNetMessage counts = Block(switches, leds);
    counts.SetDataBufferUWORD(0xFFFF, 1);
    for (cVQNetMessage* block : {&unknown, &cut, &counts})
    {
        block->mDestination = mManager->GetHandle();
        block->mSource = mListener->GetHandle();
        block->mMethod = M_ALL_SET_CURRENT_STORE;
        block->mConnectionId = LOCAL_CONNECTION_ID;
        Post(*block);
        Pump();
        Tick();
        for (UWORD k = 0; k < 48; ++k)
            ASSERT_TRUE(Is(k, mUnused)) << k;
    }
    EXPECT_EQ(mTrace.Count("status block refused at record 3"), 1);
    EXPECT_EQ(mTrace.Count("cannot hold"), 1);
    Free(switches);
    Free(leds);
}

TEST_F(ManagerTest, OneRecordOfEachKindIsAppliedPerTick)
{
    Make();
    tSettings switches = Many(24, mSpill), leds = Many(24, mUnused);
    SendBlock(M_ALL_SET_CURRENT_STORE, switches, leds);
    SendBlock(M_ALL_SET_CURRENT_STORE, leds, leds);
    for (UWORD key : {0, 1})
    {
        cVQNetMessage setting;
        mGo.SetLengthAndPackMessage(setting);
        setting.mDestination = mManager->GetHandle();
        setting.mSource = mListener->GetHandle();
        setting.mConnectionId = LOCAL_CONNECTION_ID;
        setting.mMethod = static_cast<UWORD>(4144 + 5 + key);
        Post(setting);
        setting.mMethod = static_cast<UWORD>(4168 + 5 + key);
        Post(setting);
    }
    Pump();
    EXPECT_EQ(mManager->GetPendingCount(), 6u);
    Tick();
    EXPECT_EQ(mManager->GetPendingCount(), 3u);
    EXPECT_TRUE(Is(0, mSpill));
    EXPECT_TRUE(Is(5, mGo));
    EXPECT_TRUE(Is(6, mSpill));
    EXPECT_TRUE(Is(29, mGo));
    EXPECT_TRUE(Is(30, mUnused));
    EXPECT_TRUE(mManager->IsKeyDirty(5));
    Tick();
    EXPECT_EQ(mManager->GetPendingCount(), 0u);
    Free(switches);
    Free(leds);
}

TEST_F(ManagerTest, ShortMessagesAreDroppedWithOneError)
{
    Make();
    Post(Bytes(mManager->GetHandle(), 4144, {22, 1}));
    Post(Bytes(mManager->GetHandle(), 4096, {}));
    Post(Bytes(mManager->GetHandle(), M_ALL_SET_CURRENT_STORE, {2, 0}));
    Pump();
    EXPECT_EQ(mManager->GetPendingCount(), 0u);
    EXPECT_EQ(mTrace.Count("cut short"), 1);
    EXPECT_EQ(mTrace.Count("too short"), 2);
    Make(nullptr, 4);
    Post(Bytes(mManager->GetHandle(), 4100, {1}));
    Pump();
    EXPECT_EQ(mTrace.Count("Received message from invalid Softkey"), 1);
}

TEST_F(ManagerTest, UpdateRequestWithoutASceneManagerAnswersTheStoredBlock)
{
    Make();
    tSettings stored = Many(24, mGo), leds = Many(24, mUnused);
    SendBlock(M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, stored, leds);
    const cVQNetMessage reply = LastReply();
    EXPECT_EQ(Payload(reply), Payload(Block(stored, leds)));
    EXPECT_TRUE(Is(0, mUnused));

    // With a scene manager, the keys in its manual scope keep their live values.
    cScope scope;
    scope.mScope.mSoftKeys[1].mFlags[0] = true;
    Make(&scope);
    SendBlock(M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, stored, leds);
    tSettings expected = Many(24, mGo);
    delete expected[1];
    expected[1] = mUnused.CreateNewCopy();
    EXPECT_EQ(Payload(LastReply()), Payload(Block(expected, leds)));

    // Tracking with nothing dirty: method 3 and no data.
    Post(Bytes(mManager->GetHandle(), M_CURRENT_STORE_TRACKING_CHANGES, {1}));
    Pump();
    SendBlock(M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, stored, leds);
    EXPECT_EQ(mListener->Received(M_REPLY_FAIL).size(), 1u);
    Free(stored);
    Free(leds);
    Free(expected);
}

TEST_F(ManagerTest, SettingsSurviveARestartAndAreInformed)
{
    Make();
    Post(Subscription(mManager->GetHandle(), mListener->GetHandle(), 4150, 4150));
    Pump();
    tSettings switches = Many(24, mSpill), leds = Many(24, mUnused);
    SendBlock(M_ALL_SET_CURRENT_STORE, switches, leds);
    Tick();
    ASSERT_EQ(mListener->Received(4150).size(), 1u);
    EXPECT_EQ(mListener->Received(4150)[0].GetDataBufferUBYTE(0), nSoftKey::SPILL_ACTIVE_FUNCTION);
    Make();
    EXPECT_TRUE(Is(6, mSpill));
    EXPECT_NE(dynamic_cast<cSpillsSoftControl*>(mManager->GetControl(6)), nullptr);
    Free(switches);
    Free(leds);
}

TEST_F(ManagerTest, RoleChangeRebuildsEveryControl)
{
    Make();
    const UWORD before = mManager->GetControl(10)->GetHandle();
    mManager->RoleChanged(2);
    ASSERT_NE(mManager->GetControl(10), nullptr);
    EXPECT_NE(mManager->GetControl(10)->GetHandle(), before);
}

TEST_F(ManagerTest, BoardKeysReachTheControlsAndLitControlsLightTheKeys)
{
    mDiscovery.SetUnitType(static_cast<eUnitType>(1));
    mUSB.reset(new cUSBManager("Switch Board", "1.0", nullptr));
    mBoard.reset(new cSwitchLEDUSBDriver(mDiscovery, mUSB.get()));
    Make();
    tSettings switches = Many(24, mSpill), leds = Many(24, mSpill);
    SendBlock(M_ALL_SET_CURRENT_STORE, switches, leds);
    Tick();
    MakeLinks();
    ASSERT_FALSE(gSystemBuilder->IsBusy());

    const UWORD key1 = mBoard->FindSwitchDriver("Control Surface User 01 Switch")->GetAudioObject()->GetHandle();
    Post(Bytes(key1, 4096, {1}));
    Pump();
    auto* control = dynamic_cast<cSpillsSoftControl*>(mManager->GetControl(0));
    ASSERT_NE(control, nullptr);
    EXPECT_TRUE(control->GetSpillState());

    const UBYTE before = mBoard->GetLedByte(33);
    Post(Bytes(mManager->GetControl(24)->GetHandle(), 4096, {1}));
    Pump();
    EXPECT_EQ(mBoard->GetLedByte(33) & 0x0F, 0x0E);
    EXPECT_EQ(mBoard->GetLedByte(33) & 0xF0, before & 0xF0);
    Free(switches);
    Free(leds);
}

TEST_F(ManagerTest, ConfigurationChangesRebuildOnlyTheDependentControls)
{
    Make();
    const cPAFLComboSoftSetting onInput(sChannelStripKey(INPUT_CHANNEL, 2), 500, RGB_LED_YELLOW, 0, false, false,
                                        false, false);
    const cPAFLComboSoftSetting onDCA(sChannelStripKey(DCA_CHANNEL, 2), 500, RGB_LED_YELLOW, 0, false, false, false,
                                      false);
    tSettings switches = Many(24, mUnused), leds = Many(24, mUnused);
    delete switches[0];
    switches[0] = onInput.CreateNewCopy();
    delete switches[1];
    switches[1] = onDCA.CreateNewCopy();
    SendBlock(M_ALL_SET_CURRENT_STORE, switches, leds);
    Tick();
    const UWORD input = mManager->GetControl(0)->GetHandle();
    const UWORD dca = mManager->GetControl(1)->GetHandle();
    const UWORD unused = mManager->GetControl(2)->GetHandle();

    mManager->MixerConfigurationChanged(true);
    Tick();
    EXPECT_EQ(mManager->GetControl(1)->GetHandle(), dca);
    // A deferred mixer change is made with the next input change.
    mManager->InputConfigurationChanged();
    Tick();
    EXPECT_NE(mManager->GetControl(0)->GetHandle(), input);
    EXPECT_NE(mManager->GetControl(1)->GetHandle(), dca);
    EXPECT_EQ(mManager->GetControl(2)->GetHandle(), unused);
    Free(switches);
    Free(leds);
}
