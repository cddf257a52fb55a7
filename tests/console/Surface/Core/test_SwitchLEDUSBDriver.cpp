#include "NetTestSupport.h"
#include "SurfacePermissionTestSupport.h"
#include "cCaptureUSBDevice.h"
#include "cLayerSwitchDriver.h"
#include "cLEDObject.h"
#include "cProcessingObjectCatalog.h"
#include "cRadioSwitchManager.h"
#include "cRotaryFnRadioSwitchMgr.h"
#include "cSurfaceHardwareDiscoveryBase.h"
#include "cSurfaceLEDDriver.h"
#include "cSurfaceRGBLEDDriver.h"
#include "cSwitchDriver.h"
#include "cSwitchLEDUSBDriver.h"
#include "cSwitchObject.h"
#include "cSystemBuilder.h"
#include "cUSBManager.h"

#include <memory>

namespace
{
class BoardTest : public NetTest
{
protected:
    void SetUp() override
    {
        InitialiseSyscall(CTB_REMOVE_UNIT_LINKS, true);
        mDiscovery.SetUnitType(static_cast<eUnitType>(1));
    }
    void TearDown() override
    {
        mBoard.reset();
        NetTest::TearDown();
    }
    void MakeBoard(cUSBDevice* device = nullptr)
    {
        mManager.reset(new cUSBManager("Switch Board", "1.0", device));
        mBoard.reset(new cSwitchLEDUSBDriver(mDiscovery, mManager.get()));
    }
    static void Tick()
    {
        Post(Message(REGISTRY_HANDLE, INVALID_HANDLE, M_REG_TICK));
        Pump();
    }
    static void MakeLinks()
    {
        for (int i = 0; i < 100 && gSystemBuilder->IsBusy(); ++i)
            Pump();
        ASSERT_FALSE(gSystemBuilder->IsBusy());
    }
    UWORD Handle(const char* name) const
    {
        if (cSwitchDriver* key = mBoard->FindSwitchDriver(name))
            return key->GetAudioObject()->GetHandle();
        if (cLEDBaseDriver* led = mBoard->FindLEDDriver(name))
            return led->GetAudioObject()->GetHandle();
        for (cRadioSwitchManager* manager : mBoard->GetSwitchManagers())
            if (std::string(manager->GetName()) == name)
                return manager->GetHandle();
        ADD_FAILURE() << name;
        return INVALID_HANDLE;
    }
    static cVQNetMessage Byte(UWORD target, UWORD method, UBYTE value)
    {
        cVQNetMessage message = Message(target, INVALID_HANDLE, method, 1);
        message.SetDataBufferUBYTE(value, 0);
        return message;
    }
    static std::vector<UBYTE> Bytes(const std::vector<cVQNetMessage>& messages)
    {
        std::vector<UBYTE> bytes;
        for (const cVQNetMessage& message : messages)
            bytes.push_back(message.GetDataBufferUBYTE(0));
        return bytes;
    }

    cSurfaceHardwareDiscoveryBase mDiscovery;
    std::unique_ptr<cUSBManager> mManager;
    std::unique_ptr<cSwitchLEDUSBDriver> mBoard;
};

TEST_F(BoardTest, StartsDarkWithNoKeyPressedAndEveryObject)
{
    MakeBoard();
    for (UWORD byte = 0; byte < cSwitchLEDImage::NUMBER_OF_LED_BYTES; ++byte)
        EXPECT_EQ(mBoard->GetLedByte(byte), 0xFF) << byte;
    for (UBYTE byte = 0; byte < cSwitchLEDImage::NUMBER_OF_KEY_BYTES; ++byte)
        EXPECT_EQ(mBoard->GetKeyByte(byte), 0xFF) << int(byte);
    EXPECT_EQ(mBoard->GetSwitchDrivers().size(), 124u);
    EXPECT_EQ(mBoard->GetLEDDrivers().size(), 116u);
    EXPECT_EQ(mBoard->GetSwitchManagers().size(), 3u);
    EXPECT_EQ(mBoard->GetNumberOfStrips(), mDiscovery.GetNumberOfChannelStrips());
    EXPECT_FALSE(mBoard->GetSurfaceLock());
    EXPECT_FALSE(mBoard->GetSwitchValue(31, 0xFF));
    EXPECT_STREQ(mBoard->GetSwitchDrivers()[0]->GetAudioObject()->GetName(), "Control Surface Channel 01 PAFL Switch");
    EXPECT_STREQ(mBoard->GetLEDDrivers()[0]->GetAudioObject()->GetName(), "Control Surface Channel 01 Mix Switch LED");
    EXPECT_STREQ(mBoard->GetLEDDrivers().back()->GetAudioObject()->GetName(), "Control Surface Soft Rotary 06 LED");
    EXPECT_STREQ(mBoard->GetSwitchManagers()[2]->GetName(), "Control Surface Fader Bank 02 Radio Switch Manager");
    EXPECT_TRUE(cProcessingObjectCatalog::IsBuilt("Control Surface User 24 Switch"));
    EXPECT_TRUE(cProcessingObjectCatalog::IsBuilt("Control Surface Encoder Function Switch Manager"));
    mBoard.reset();
    EXPECT_FALSE(cProcessingObjectCatalog::IsBuilt("Control Surface User 24 Switch"));
}

TEST_F(BoardTest, ObjectsAreWiredToTheirBytesAndBits)
{
    MakeBoard();
    struct sKeyCase
    {
        const char* mName;
        UBYTE mKeyByte;
        UBYTE mKeyBit;
        UWORD mLedByte;
        UBYTE mLedBit;
        bool mLayer;
    };
    const std::vector<sKeyCase> keys = {
        {"Control Surface Channel 01 PAFL Switch", 3, 0x10, 19, 0x08, false},
        {"Control Surface Channel 02 Mute Switch", 3, 0x08, 19, 0x10, false},
        {"Control Surface Channel 24 Mix Switch", 24, 0x02, cSwitchLEDImage::NO_LED, 0, false},
        {"Control Surface Channel 13 Mute Switch", 19, 0x80, 47, 0x01, false},
        {"Control Surface Fader Bank 01 Layer 06 Switch", 12, 0x01, 3, 0x80, true},
        {"Control Surface Fader Bank 02 Layer 03 Switch", 16, 0x01, 25, 0x10, true},
        {"Control Surface View Switch 02", 30, 0x08, cSwitchLEDImage::NO_LED, 0, false},
        {"Control Surface User 24 Switch", 9, 0x10, cSwitchLEDImage::NO_LED, 0, false},
    };
    for (const sKeyCase& key : keys)
    {
        cSwitchDriver* driver = mBoard->FindSwitchDriver(key.mName);
        ASSERT_NE(driver, nullptr) << key.mName;
        EXPECT_EQ(driver->GetKeyByte(), key.mKeyByte) << key.mName;
        EXPECT_EQ(driver->GetKeyBit(), key.mKeyBit) << key.mName;
        EXPECT_EQ(driver->GetLedByte(), key.mLedByte) << key.mName;
        EXPECT_EQ(driver->GetLedBit(), key.mLedBit) << key.mName;
        EXPECT_EQ(dynamic_cast<cLayerSwitchDriver*>(driver) != nullptr, key.mLayer) << key.mName;
        EXPECT_TRUE(driver->IsToggling()) << key.mName;
    }
    EXPECT_FALSE(mBoard->FindSwitchDriver("Control Surface User 01 Switch")->IsEnabled());
    EXPECT_TRUE(mBoard->FindSwitchDriver("Control Surface Copy Switch")->IsEnabled());

    struct sLEDCase
    {
        const char* mName;
        UBYTE mColour;
        UWORD mLedByte;
        UBYTE mExpected;
    };
    const std::vector<sLEDCase> leds = {
        {"Control Surface Channel 03 Mix Switch LED", 1, 18, 0xFB},
        {"Control Surface Channel 04 DCA Mute LED", 1, 20, 0xF7},
        {"Control Surface Channel 02 Rotary LED", RGB_LED_RED, 17, 0xEF},
        {"Control Surface Channel 23 Rotary LED", RGB_LED_RED, 34, 0xFE},
        {"Control Surface Right Screen TFT LED", 1, 50, 0xFE},
        {"Control Surface Soft Rotary 04 LED", RGB_LED_BLUE, 50, 0xBE},
        {"Control Surface Fader Bank 02 Layer 06 Peak LED", 1, 24, 0x7F},
        {"Control Surface User 15 LED", RGB_LED_GREEN, 26, 0xFD},
        {"Control Surface User 08 LED", RGB_LED_WHITE, 30, 0x8F},
    };
    for (const sLEDCase& led : leds)
    {
        Post(Byte(Handle(led.mName), 4096, led.mColour));
        Pump();
        EXPECT_EQ(mBoard->GetLedByte(led.mLedByte), led.mExpected) << led.mName;
    }
}

TEST_F(BoardTest, RGBHalvesAndLEDBits)
{
    MakeBoard();
    mBoard->SetRGBLEDValue(0, false, RGB_LED_RED);
    EXPECT_EQ(mBoard->GetLedByte(0), 0xFE);
    mBoard->SetRGBLEDValue(49, true, RGB_LED_RED);
    EXPECT_EQ(mBoard->GetLedByte(49), 0xEF);
    mBoard->SetLedValue(5, 0x03, true);
    EXPECT_EQ(mBoard->GetLedByte(5), 0xFC);
    mBoard->SetLedValue(5, 0x01, false);
    EXPECT_EQ(mBoard->GetLedByte(5), 0xFD);
}

TEST_F(BoardTest, StripKeyPressReachesSubscribersAtTheNextTick)
{
    MakeBoard();
    cRecordingObject listener("Listener");
    Post(Subscription(Handle("Control Surface Channel 01 PAFL Switch"), listener.GetHandle(), 4096, 4096));
    MakeLinks();
    Tick();
    mBoard->SetKeyByte(3, static_cast<UBYTE>(0xFF & ~0x10));
    EXPECT_TRUE(listener.Received(4096).empty());
    Tick();
    EXPECT_EQ(Bytes(listener.Received(4096)), std::vector<UBYTE>{1});
    EXPECT_EQ(mBoard->GetLedByte(19), 0xF7);
}

TEST_F(BoardTest, UserKeysChangeOnlyThroughMessages)
{
    MakeBoard();
    cRecordingObject listener("Listener");
    const UWORD key = Handle("Control Surface User 01 Switch");
    Post(Subscription(key, listener.GetHandle(), 4096, 4096));
    MakeLinks();
    Tick();
    mBoard->SetKeyByte(25, 0xFE);
    Tick();
    EXPECT_TRUE(listener.Received(4096).empty());
    Post(Byte(key, 4096, 1));
    Pump();
    EXPECT_TRUE(mBoard->FindSwitchDriver("Control Surface User 01 Switch")->GetState());
}

TEST_F(BoardTest, RadioPressSelectsTheKeyAndDarkensTheOldOne)
{
    MakeBoard();
    cRecordingObject listener("Listener", 8);
    const UWORD manager = Handle("Control Surface Fader Bank 01 Radio Switch Manager");
    Post(Subscription(manager, listener.GetHandle(), 4096, 4096));
    Post(Subscription(manager, listener.GetHandle(), 4099, 4099));
    MakeLinks();
    Tick();
    // The synchronised links light the first layer.
    EXPECT_EQ(mBoard->GetLedByte(3), 0xFB);
    // Layer 04 of bank 01 is key index 3.
    mBoard->SetKeyByte(13, static_cast<UBYTE>(0xFF & ~0x40));
    Tick();
    EXPECT_EQ(Bytes(listener.Received(4096)), std::vector<UBYTE>{3});
    EXPECT_EQ(Bytes(listener.Received(4099)), std::vector<UBYTE>{3});
    EXPECT_EQ(mBoard->GetLedByte(3), 0xDF);
    EXPECT_FALSE(mBoard->FindSwitchDriver("Control Surface Fader Bank 01 Layer 01 Switch")->GetState());

    // A second press of the selected key is reported as a press only.
    mBoard->SetKeyByte(13, 0xFF);
    Tick();
    mBoard->SetKeyByte(13, static_cast<UBYTE>(0xFF & ~0x40));
    Tick();
    EXPECT_EQ(Bytes(listener.Received(4096)), std::vector<UBYTE>{3});
    EXPECT_EQ(Bytes(listener.Received(4099)), (std::vector<UBYTE>{3, 3}));
}

TEST_F(BoardTest, WithoutADeviceTheDriverRegistersAndNothingIsTransferred)
{
    MakeBoard();
    EXPECT_EQ(mManager->GetDriverCount(), 1);
    EXPECT_EQ(mManager->GetPriority(0), 32);
    EXPECT_TRUE(mBoard->IsKickDue());
    mManager->KickerTick();
    EXPECT_TRUE(mBoard->IsKickDue());
    mBoard.reset();
    EXPECT_EQ(mManager->GetDriverCount(), 0);
}

TEST_F(BoardTest, WithADeviceEachRequestIsServedOnceAndNothingIsSent)
{
    cCaptureUSBDevice device;
    MakeBoard(&device);
    EXPECT_FALSE(mBoard->IsKickDue());
    EXPECT_FALSE(mBoard->USBSetup());
    mManager->KickerTick();
    EXPECT_FALSE(mBoard->IsKickDue());
    mBoard->SetKickDue();
    EXPECT_TRUE(mBoard->USBSetup());
    EXPECT_FALSE(mBoard->USBSetup());
    EXPECT_TRUE(device.mPackets.empty());
    EXPECT_EQ(device.mReads, 0);
}

TEST_F(BoardTest, SurfaceLockIsStored)
{
    MakeBoard();
    mBoard->SetSurfaceLock(true);
    EXPECT_TRUE(mBoard->GetSurfaceLock());
}

class RadioTest : public NetTest
{
protected:
    void SetUp() override
    {
        InitialiseSyscall(CTB_REMOVE_UNIT_LINKS, true);
        mManager.reset(new cRadioSwitchManager("Radio", "Key %02d", 6));
        mListener.reset(new cRecordingObject("Listener", 16));
        for (UWORD method : {4096, 4098, 4099, 4100, 4101, 4102, 4103})
            Post(Subscription(mManager->GetHandle(), mListener->GetHandle(), method, method));
        Pump();
    }
    void TearDown() override
    {
        mListener.reset();
        mManager.reset();
        NetTest::TearDown();
    }
    void Send(UWORD method, UBYTE value)
    {
        cVQNetMessage message = Message(mManager->GetHandle(), INVALID_HANDLE, method, 1);
        message.SetDataBufferUBYTE(value, 0);
        Post(message);
        Pump();
    }
    std::vector<UBYTE> Got(UWORD method) const
    {
        std::vector<UBYTE> bytes;
        for (const cVQNetMessage& message : mListener->Received(method))
            bytes.push_back(message.GetDataBufferUBYTE(0));
        return bytes;
    }

    std::unique_ptr<cRadioSwitchManager> mManager;
    std::unique_ptr<cRecordingObject> mListener;
};

TEST_F(RadioTest, LinksEachKeyBothWaysWithSync)
{
    const std::vector<sParameterLinkingCommand> links = gSystemBuilder->GetPendingLinks();
    ASSERT_EQ(links.size(), 6u);
    EXPECT_STREQ(links[5].mSourcePath, "Key 06");
    EXPECT_EQ(links[5].mSourceParam, 4096);
    EXPECT_STREQ(links[5].mDestinationPath, "Radio");
    EXPECT_EQ(links[5].mDestParam, 4105);
    EXPECT_EQ(links[5].mSync, 1);
    EXPECT_EQ(links[5].mBidirect, 1);
}

TEST_F(RadioTest, PressingAnotherKeyMovesTheSelection)
{
    Send(4101, 1);
    Send(4103, 1);
    EXPECT_EQ(Got(4101), (std::vector<UBYTE>{1, 0}));
    EXPECT_EQ(Got(4103), std::vector<UBYTE>{1});
    EXPECT_EQ(Got(4096), (std::vector<UBYTE>{1, 3}));
    EXPECT_EQ(Got(4099), (std::vector<UBYTE>{1, 3}));
    EXPECT_EQ(mManager->GetSelectedIndex(), 3);
    EXPECT_EQ(mManager->GetPreviousIndex(), 1);
    // The selected key going dark returns the selection to the key before it.
    Send(4103, 0);
    EXPECT_EQ(mManager->GetSelectedIndex(), 1);
    EXPECT_EQ(Got(4096).back(), 1);
    EXPECT_EQ(Got(4101).back(), 1);
}

TEST_F(RadioTest, PressingTheSelectedKeyOnlyReportsThePress)
{
    Send(4100, 1);
    EXPECT_TRUE(Got(4096).empty());
    EXPECT_EQ(Got(4099), std::vector<UBYTE>{0});
    // Selected and previous are the same: a dark report lights the key again.
    Send(4100, 0);
    EXPECT_EQ(Got(4100), std::vector<UBYTE>{1});
}

TEST_F(RadioTest, OutOfRangeSelectionIsRefused)
{
    Send(4096, 6);
    EXPECT_EQ(mTrace.Count("Radio Switch Radio, Out-of-range, 6"), 1);
    EXPECT_EQ(mManager->GetSelectedIndex(), 0);
    EXPECT_TRUE(Got(4096).empty());
}

TEST_F(RadioTest, LockingDarkensAndSelectionsWhileLockedLightNothing)
{
    Send(4098, 1);
    EXPECT_EQ(Got(4100), std::vector<UBYTE>{0});
    Send(4096, 2);
    EXPECT_EQ(mManager->GetSelectedIndex(), 2);
    EXPECT_TRUE(Got(4102).empty());
    Send(4101, 1);
    EXPECT_EQ(Got(4101), std::vector<UBYTE>{0});
    EXPECT_EQ(Got(4099), std::vector<UBYTE>{1});
    EXPECT_EQ(mManager->GetSelectedIndex(), 2);
    Send(4098, 0);
    EXPECT_EQ(Got(4102), std::vector<UBYTE>{1});
}

TEST_F(RadioTest, ShortMessagesAreDroppedWithOneError)
{
    Post(Message(mManager->GetHandle(), INVALID_HANDLE, 4101, 0));
    Post(Message(mManager->GetHandle(), INVALID_HANDLE, 4096, 0));
    Pump();
    EXPECT_EQ(mTrace.Count("too short"), 2);
    EXPECT_EQ(mManager->GetSelectedIndex(), 0);
}

TEST_F(RadioTest, NewSubscribersGetTheSelection)
{
    Send(4096, 4);
    cRecordingObject late("Late", 16);
    Post(Subscription(mManager->GetHandle(), late.GetHandle(), 4104, 4104, true));
    Post(Subscription(mManager->GetHandle(), late.GetHandle(), 4100, 4100, true));
    Post(Subscription(mManager->GetHandle(), late.GetHandle(), 4096, 4096, true));
    Post(Subscription(mManager->GetHandle(), late.GetHandle(), 4098, 4098, true));
    Pump();
    ASSERT_EQ(late.Received(4104).size(), 1u);
    EXPECT_EQ(late.Received(4104)[0].GetDataBufferUBYTE(0), 1);
    EXPECT_EQ(late.Received(4100)[0].GetDataBufferUBYTE(0), 0);
    EXPECT_EQ(late.Received(4096)[0].GetDataBufferUBYTE(0), 4);
    EXPECT_EQ(late.Received(4098)[0].GetDataBufferUBYTE(0), 0);
}

TEST_F(RadioTest, EncoderFunctionPressWithoutPermissionIsRefused)
{
    cRotaryFnRadioSwitchMgr functions("Functions", "Function %02d", 6);
    cRefusingPermissions permissions;
    functions.SetPermissionSource(&permissions);
    cRecordingObject listener("Function Listener", 16);
    Post(Subscription(functions.GetHandle(), listener.GetHandle(), 4102, 4102));
    Post(Subscription(functions.GetHandle(), listener.GetHandle(), 4096, 4096));
    Pump();
    cVQNetMessage press = Message(functions.GetHandle(), INVALID_HANDLE, 4102, 1);
    press.SetDataBufferUBYTE(1, 0);
    Post(press);
    Pump();
    EXPECT_EQ(permissions.mNotices, 1);
    ASSERT_EQ(listener.Received(4102).size(), 1u);
    EXPECT_EQ(listener.Received(4102)[0].GetDataBufferUBYTE(0), 0);
    EXPECT_TRUE(listener.Received(4096).empty());
    EXPECT_EQ(functions.GetSelectedIndex(), 0);
    functions.SetPermissionSource(nullptr);
    Post(press);
    Pump();
    EXPECT_EQ(functions.GetSelectedIndex(), 2);
}

TEST_F(BoardTest, LayerKeyReportsEveryPressButNotItsFirstTick)
{
    cSwitchLEDImage board;
    cLayerSwitchDriver layer("Layer", board, 13, 0x08, 3, 0x04);
    cRecordingObject listener("Listener");
    Post(Subscription(layer.GetAudioObject()->GetHandle(), listener.GetHandle(), 4096, 4096));
    Pump();
    board.SetKeyByte(13, 0xF7);
    Tick();
    EXPECT_TRUE(listener.Received(4096).empty());
    // The press seen by the first tick is still pending and goes out with the next one.
    board.SetKeyByte(13, 0xFF);
    Tick();
    EXPECT_EQ(Bytes(listener.Received(4096)), std::vector<UBYTE>{1});
    board.SetKeyByte(13, 0xF7);
    Tick();
    EXPECT_EQ(Bytes(listener.Received(4096)), (std::vector<UBYTE>{1, 1}));
    EXPECT_EQ(board.GetLedByte(3), 0xFB);
    // Released, it stays on; only a state from outside turns it off.
    board.SetKeyByte(13, 0xFF);
    Tick();
    EXPECT_TRUE(layer.GetState());
    Post(Byte(layer.GetAudioObject()->GetHandle(), 4096, 0));
    Pump();
    EXPECT_FALSE(layer.GetState());
    EXPECT_EQ(board.GetLedByte(3), 0xFF);
}
} // namespace
