// The editor's own surface controls on their own: what they build, in which layout, the
// board's permission questions, the identification's owner, and a take-down that leaves
// the registry and the catalog as they were.
#include "NetTestSupport.h"
#include "../Surface/Core/SurfacePermissionTestSupport.h"
#include "cFileLocations.h"
#include "cMotorFaderUSBDriver.h"
#include "cNonVolatileStorageManager.h"
#include "cTestDataFolder.h"
#include "cEditorSurfaceControls.h"
#include "cProcessingObjectCatalog.h"
#include "cRadioSwitchManager.h"
#include "cSurfaceIdentification.h"
#include "cSurfaceIdentificationOwner.h"
#include "cSurfacePortBSocketType.h"
#include "cSurfaceSwitchManager.h"
#include "cRotaryUSBDriver.h"
#include "cSwitchLEDUSBDriver.h"
#include "cSystemBuilder.h"
#include "cUSBManager.h"

#include <QDir>
#include <QFileInfo>

#include <memory>

namespace
{
class cRecordingOwner : public cSurfaceIdentificationOwner
{
public:
    void SurfaceShutDownRequested(bool quit) override { mShutdowns.push_back(quit); }
    void SurfaceRoravazuConnectionCancelRequested() override { ++mCancels; }
    cSurfaceEngineInterface* GetSurfaceEngineInterface() const override { return nullptr; }
    std::vector<bool> mShutdowns;
    int mCancels = 0;
};

class EditorSurfaceControlsTest : public NetTest
{
protected:
    void SetUp() override
    {
        InitialiseSyscall(CTB_REMOVE_UNIT_LINKS, true);
        cProcessingObjectCatalog::Clear();
        // The identification writes its offline-mode file: a private folder per case.
        mFolder = std::make_unique<cTestDataFolder>();
        ASSERT_TRUE(mFolder->IsValid());
        ASSERT_TRUE(QDir().mkpath(QFileInfo(cFileLocations::RoravAzuOfflineModeFilePath()).absolutePath()));
        mImage = std::make_unique<cNonVolatileStorageManager>(cFileLocations::TavrenorSRAMFilePath(),
                                                              cNonVolatileStorageManager::TAVRENOR_SRAM_SIZE, false, true);
    }
    void TearDown() override
    {
        mControls.reset();
        mImage.reset();
        mFolder.reset();
        cProcessingObjectCatalog::Clear();
        NetTest::TearDown();
    }
    void Build()
    {
        // A layout that goes before the controls do: they keep their own copy.
        auto layout = std::make_unique<cSurfaceHardwareDiscoveryBase>();
        layout->SetUnitType(UNIT_TYPE_ZORVEL);
        mControls = std::make_unique<cEditorSurfaceControls>(*layout, &mOwner, &mPermissions, *mImage);
    }
    static void Settle()
    {
        for (int i = 0; i < 200 && gSystemBuilder->IsBusy(); ++i)
            Pump();
        ASSERT_FALSE(gSystemBuilder->IsBusy());
    }
    static int RegisteredObjects() { return CountRegisteredObjects(); }

    std::unique_ptr<cTestDataFolder> mFolder;
    std::unique_ptr<cNonVolatileStorageManager> mImage;
    cRecordingOwner mOwner;
    cRefusingPermissions mPermissions;
    std::unique_ptr<cEditorSurfaceControls> mControls;
};
} // namespace

TEST_F(EditorSurfaceControlsTest, BuildsTheIdentificationBoardSwitchManagerAndPortBCopies)
{
    const int before = RegisteredObjects();
    Build();
    Settle();
    EXPECT_EQ(mControls->GetLayout().GetUnitType(), UNIT_TYPE_ZORVEL);
    EXPECT_EQ(mControls->GetLayout().GetBanks().size(), 2u);
    ASSERT_NE(mControls->GetProcessingManager(), nullptr);
    EXPECT_STREQ(mControls->GetProcessingManager()->GetDevicePath(), "/dev/vq_processing");
    EXPECT_STREQ(mControls->GetMotorFaderManager(0)->GetDevicePath(), "/dev/vq_motor_left");
    EXPECT_STREQ(mControls->GetMotorFaderManager(1)->GetDevicePath(), "/dev/vq_motor_right");
    cSwitchLEDUSBDriver* board = mControls->GetSwitchLEDDriver();
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->GetNumberOfStrips(), 24);
    // The key/LED board and the rotary board.
    EXPECT_EQ(mControls->GetProcessingManager()->GetDriverCount(), 2);
    ASSERT_NE(mControls->GetSwitchManager(), nullptr);
    EXPECT_STREQ(mControls->GetSwitchManager()->GetName(), "Surface Switch Manager");
    EXPECT_STREQ(mControls->GetPortBSocketType(0)->GetName(), "Surface Port B Plus Socket Type, 01");
    EXPECT_EQ(mControls->GetPortBSocketType(1)->GetSlot(), 1);
    EXPECT_EQ(mControls->GetPortBSocketType(-1), nullptr);
    // The identification, the board's 124 keys, 116 LEDs and 3 radio managers, the switch
    // manager, 24 channel rotaries with 6 functions each, 2 screen and 6 soft rotaries, 24
    // channel displays, the two socket-type copies and the 24 motor faders.
    const int rotaries = 24 * 7 + 2 + 6;
    EXPECT_EQ(RegisteredObjects(), before + 1 + 124 + 116 + 3 + 1 + rotaries + 24 + 2 + 24);
    EXPECT_EQ(mControls->GetObjectNames().size(), 1u + 124u + 116u + 3u + 1u + rotaries + 24u + 2u + 24u);
    for (int side = 0; side < 2; ++side)
    {
        ASSERT_NE(mControls->GetMotorFaderUSBDriver(side), nullptr);
        EXPECT_EQ(mControls->GetMotorFaderUSBDriver(side)->GetManager(), mControls->GetMotorFaderManager(side));
        EXPECT_EQ(mControls->GetMotorFaderManager(side)->GetDriverCount(), 1);
    }
    EXPECT_TRUE(cProcessingObjectCatalog::IsBuilt("Control Surface Motor Fader 24"));
    EXPECT_TRUE(cProcessingObjectCatalog::IsBuilt("Surface Identification"));

    // Without a device the managers report "No Device", and the identification says so.
    cRecordingObject asker("Asker", 4);
    Post(Message(mControls->GetIdentification()->GetHandle(), asker.GetHandle(),
                 cSurfaceIdentification::R_GET_MOTOR_FADER_RIGHT_VERSION));
    Pump();
    ASSERT_EQ(asker.Received(M_REPLY_OK).size(), 1u);
    EXPECT_STREQ(asker.Received(M_REPLY_OK)[0].GetDataBufferString(0), "No Device");

    mControls.reset();
    Pump();
    EXPECT_EQ(RegisteredObjects(), before + 1);
    EXPECT_FALSE(cProcessingObjectCatalog::IsBuilt("Surface Identification"));
    EXPECT_FALSE(cProcessingObjectCatalog::IsBuilt("Control Surface Copy Switch"));
    EXPECT_FALSE(cProcessingObjectCatalog::IsBuilt("Control Surface Motor Fader 01"));
    EXPECT_FALSE(cProcessingObjectCatalog::IsBuilt("LCD Driver NetObject 0"));
    EXPECT_FALSE(cProcessingObjectCatalog::IsBuilt("Control Surface Channel Rotary 01"));
}

TEST_F(EditorSurfaceControlsTest, OnlineTheRotariesAndTheChannelDisplaysExist)
{
    Build();
    cRotaryUSBDriver* rotaries = mControls->GetRotaryDriver();
    ASSERT_NE(rotaries, nullptr);
    EXPECT_EQ(rotaries->GetNumberOfChannelRotaries(), 24);
    ASSERT_EQ(mControls->GetDisplayDrivers().size(), 24u);
    EXPECT_STREQ(mControls->GetDisplayDrivers()[23]->GetName(), "LCD Driver NetObject 23");
    for (const char* name : {"LCD Driver NetObject 0", "Control Surface Channel Rotary 12 - Child 06",
                             "Control Surface Left TFT Rotary", "Control Surface Soft Rotary 01"})
    {
        EXPECT_TRUE(cProcessingObjectCatalog::IsBuilt(name)) << name;
        EXPECT_EQ(mControls->GetObjectNames().count(name), 1u) << name;
    }
}

TEST_F(EditorSurfaceControlsTest, TheBoardAsksThePermissionSourceAndTheIdentificationItsOwner)
{
    Build();
    Settle();
    const cRadioSwitchManager* functions = mControls->GetSwitchLEDDriver()->GetSwitchManagers().front();
    cRecordingObject listener("Listener", 8);
    Post(Subscription(functions->GetHandle(), listener.GetHandle(), 4101, 4101));
    Pump();
    // Every key message is checked, the keys' synchronised states of the links included.
    EXPECT_EQ(mPermissions.mNotices, 6);
    mPermissions.mNotices = 0;
    cVQNetMessage press = Message(functions->GetHandle(), INVALID_HANDLE, 4101, 1);
    press.SetDataBufferUBYTE(1, 0);
    Post(press);
    Pump();
    EXPECT_EQ(mPermissions.mNotices, 1);
    ASSERT_EQ(listener.Received(4101).size(), 1u);
    EXPECT_EQ(listener.Received(4101)[0].GetDataBufferUBYTE(0), 0);
    EXPECT_EQ(functions->GetSelectedIndex(), 0);

    // Safe shutdown reaches the owner; the lock, with no surface engine, only its flag.
    cSurfaceIdentification* identification = mControls->GetIdentification();
    cVQNetMessage shutdown = Message(identification->GetHandle(), INVALID_HANDLE,
                                     cSurfaceIdentification::R_SAFE_SHUTDOWN, 1);
    shutdown.SetDataBufferUBYTE(1, 0);
    Post(shutdown);
    cVQNetMessage lock = Message(identification->GetHandle(), INVALID_HANDLE,
                                 cSurfaceIdentification::P_SURFACE_LOCK, 1);
    lock.SetDataBufferUBYTE(1, 0);
    Post(lock);
    Pump();
    EXPECT_EQ(mOwner.mShutdowns, std::vector<bool>{true});
    EXPECT_TRUE(identification->GetSurfaceLock());
    EXPECT_FALSE(mControls->GetSwitchLEDDriver()->GetSurfaceLock());
}
