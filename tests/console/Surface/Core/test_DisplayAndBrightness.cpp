// The channel display driver (what it passes on and what a new subscriber gets), LED
// brightness (duties, balance, status block, scenes, restart, board commands) and the
// event-log echo.
#include "NetTestSupport.h"
#include "cCaptureUSBDevice.h"
#include "cDisplayADriver.h"
#include "cEventLogEcho.h"
#include "cLEDBrightnessNetObject.h"
#include "cLEDBrightnessUSBDriver.h"
#include "cNonVolatileStorageManager.h"
#include "cUSBManager.h"

#include <QTemporaryDir>

#include <cstring>
#include <memory>
#include <vector>

namespace
{
using tBytes = std::vector<UBYTE>;

tBytes Payload(const cVQNetMessage& message)
{
    const UBYTE* data = message.GetDataBuffer();
    return tBytes(data, data + message.GetLength());
}

class SurfaceObjectTest : public NetTest
{
protected:
    static void Send(const cNetObject& object, UWORD method, const tBytes& bytes, UWORD source = INVALID_HANDLE)
    {
        cVQNetMessage message = Message(object.GetHandle(), source, method, static_cast<UWORD>(bytes.size()));
        if (!bytes.empty())
            std::memcpy(message.GetDataBuffer(), bytes.data(), bytes.size());
        Post(message);
        Pump();
    }
    // A subscriber that asked for the present value of `parameter`.
    static void SyncSubscribe(const cNetObject& object, const cNetObject& subscriber, UWORD parameter)
    {
        Post(Subscription(object.GetHandle(), subscriber.GetHandle(), parameter, parameter, true));
        Pump();
    }
    static std::vector<tBytes> Payloads(const cRecordingObject& recorder, UWORD method)
    {
        std::vector<tBytes> payloads;
        for (const cVQNetMessage& message : recorder.Received(method))
            payloads.push_back(Payload(message));
        return payloads;
    }
};

class DisplayTest : public SurfaceObjectTest
{
protected:
    void SetUp() override
    {
        SurfaceObjectTest::SetUp();
        cSyscallPollLocker lock;
        mDisplay = std::make_unique<cDisplayADriver>("LCD Driver NetObject 0");
        mScreen = std::make_unique<cRecordingObject>("Test Display Simulation", 17);
    }
    void TearDown() override
    {
        {
            cSyscallPollLocker lock;
            mScreen.reset();
            mDisplay.reset();
        }
        SurfaceObjectTest::TearDown();
    }
    std::unique_ptr<cDisplayADriver> mDisplay;
    std::unique_ptr<cRecordingObject> mScreen;
};
} // namespace

TEST_F(DisplayTest, OnlyTheStripRangeAndColourAreSentOnChange)
{
    for (UWORD parameter = PARAMETER_BASE; parameter < PARAMETER_BASE + 16; ++parameter)
        SubscribeTo(*mDisplay, *mScreen, parameter);
    mDisplay->SetRotaryColour(RGB_LED_BLUE);
    mDisplay->SetRotaryColour(RGB_LED_BLUE);
    mDisplay->SetOnIcon(true);
    mDisplay->SetOnIcon(true);
    mDisplay->SetChannelStrip(sChannelStripKey(INPUT_CHANNEL, 3));
    mDisplay->SetChannelStrip(sChannelStripKey(INPUT_CHANNEL, 3));
    mDisplay->SetMixChannelStrip(sChannelStripKey(MAIN_CHANNEL, 0));
    mDisplay->SetMixChannelStrip(sChannelStripKey(MAIN_CHANNEL, 0));
    mDisplay->SetRotaryValue(0x8000);
    mDisplay->SetRotaryTypeAndRange(nChannelLCD::ROTARY_TYPE_LEVEL, 0x5800, 0x8A00);
    mDisplay->SetRotaryTypeAndRange(nChannelLCD::ROTARY_TYPE_LEVEL, 0x5800, 0x8A00);
    mDisplay->SetLeftMeter(-3, 7);
    mDisplay->SetChannelPeakLEDLeft(true);
    Pump();
    EXPECT_EQ(Payloads(*mScreen, cDisplayADriver::P_ROTARY_COLOUR), (std::vector<tBytes>{{4}}));
    EXPECT_EQ(Payloads(*mScreen, cDisplayADriver::P_ON_ICON), (std::vector<tBytes>{{1}, {1}}));
    EXPECT_EQ(Payloads(*mScreen, cDisplayADriver::P_CHANNEL_STRIP), (std::vector<tBytes>{{INPUT_CHANNEL, 3}}));
    EXPECT_EQ(Payloads(*mScreen, cDisplayADriver::P_MIX_CHANNEL_STRIP).size(), 2u);
    EXPECT_EQ(Payloads(*mScreen, cDisplayADriver::P_ROTARY_TYPE_AND_RANGE),
              (std::vector<tBytes>{{0x09, 0x58, 0x00, 0x8A, 0x00, 0x80, 0x00}}));
    EXPECT_EQ(Payloads(*mScreen, cDisplayADriver::P_LEFT_METER), (std::vector<tBytes>{{0xFF, 0xFD, 0x00, 0x07}}));
    EXPECT_EQ(Payloads(*mScreen, cDisplayADriver::P_PEAK_LEFT), (std::vector<tBytes>{{1}}));
}

TEST_F(DisplayTest, ANewSubscriberGetsWhatIsKeptAndDarkPeakLamps)
{
    mDisplay->SetChannelPeakLEDLeft(true);
    mDisplay->SetFaderValue(0x1234);
    mDisplay->SetDCA(true);
    struct sCase
    {
        UWORD mParameter;
        tBytes mExpected;
    };
    for (const sCase& c : {sCase{cDisplayADriver::P_GEQ_BAND, {28}}, sCase{cDisplayADriver::P_PEAK_LEFT, {0}},
                           sCase{cDisplayADriver::P_PEAK_RIGHT, {0}}, sCase{cDisplayADriver::P_CHANNEL_STRIP, {0, 0}},
                           sCase{cDisplayADriver::P_FADER_VALUE, {0x12, 0x34}}, sCase{cDisplayADriver::P_DCA, {1}},
                           sCase{cDisplayADriver::P_ROTARY_TYPE_AND_RANGE, {0, 0, 0, 0xFF, 0xFF, 0, 0}}})
    {
        mScreen->mReceived.clear();
        SyncSubscribe(*mDisplay, *mScreen, c.mParameter);
        EXPECT_EQ(Payloads(*mScreen, c.mParameter), (std::vector<tBytes>{c.mExpected})) << c.mParameter;
    }
    // The meters are passed on, not kept: the base's answer.
    mScreen->mReceived.clear();
    SyncSubscribe(*mDisplay, *mScreen, cDisplayADriver::P_LEFT_METER);
    EXPECT_TRUE(mScreen->Received(cDisplayADriver::P_LEFT_METER).empty());
}

namespace
{
class BrightnessTest : public SurfaceObjectTest
{
protected:
    void SetUp() override
    {
        SurfaceObjectTest::SetUp();
        ASSERT_TRUE(mDir.isValid());
        Open();
    }
    void TearDown() override
    {
        Close();
        SurfaceObjectTest::TearDown();
    }
    void Open(cUSBDevice* device = nullptr)
    {
        mStorage = std::make_unique<cNonVolatileStorageManager>(mDir.filePath("Surface SRAM"), 4096, false, true);
        mManager = std::make_unique<cUSBManager>("/dev/vq_processing", "Version 1.0", device);
        cSyscallPollLocker lock;
        mDriver = std::make_unique<cLEDBrightnessUSBDriver>(mManager.get(), *mStorage);
        mScreen = std::make_unique<cRecordingObject>("Test Brightness Setup", 8);
    }
    void Close()
    {
        {
            cSyscallPollLocker lock;
            mScreen.reset();
            mDriver.reset();
        }
        mManager.reset();
        mStorage.reset();
    }
    cLEDBrightnessNetObject& Object() { return *mDriver->GetNetObject(); }
    std::vector<UWORD> Duties() const
    {
        std::vector<UWORD> duties;
        for (UBYTE line = 0; line < 6; ++line)
            duties.push_back(mDriver->GetDuty(line));
        return duties;
    }
    void Set(UWORD parameter, UWORD value)
    {
        Send(Object(), parameter, {static_cast<UBYTE>(value >> 8), static_cast<UBYTE>(value & 0xFF)});
    }
    // Sends a status request from the test screen and returns its answers.
    std::vector<cVQNetMessage> Ask(UWORD method)
    {
        mScreen->mReceived.clear();
        Send(Object(), method, {}, mScreen->GetHandle());
        return mScreen->mReceived;
    }

    QTemporaryDir mDir;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    std::unique_ptr<cUSBManager> mManager;
    std::unique_ptr<cLEDBrightnessUSBDriver> mDriver;
    std::unique_ptr<cRecordingObject> mScreen;
};
} // namespace

TEST_F(BrightnessTest, TheDefaultsGiveTheirDutiesAndEachLineFollowsItsValue)
{
    EXPECT_EQ(Duties(), (std::vector<UWORD>{333, 333, 85, 333, 20, 333}));
    struct sCase
    {
        UWORD mParameter;
        UWORD mValue;
        UBYTE mLine;
        UWORD mDuty;
    };
    // 333 after 512: the line's value changed although it equals the old duty.
    for (const sCase& c : {sCase{4096, 900, 0, 900}, sCase{4096, 1100, 1, 1024}, sCase{4096, 512, 0, 333},
                           sCase{4096, 333, 0, 143}, sCase{4097, 20, 4, 20}, sCase{4097, 300, 4, 300},
                           sCase{4098, 0, 5, 0}})
    {
        Set(c.mParameter, c.mValue);
        EXPECT_EQ(mDriver->GetDuty(c.mLine), c.mDuty) << c.mParameter << " " << c.mValue;
    }
}

TEST_F(BrightnessTest, TheBalanceTakesTheStripDownOnOneSide)
{
    struct sCase
    {
        UWORD mBalance;
        UWORD mLine2;
        UWORD mLine3;
    };
    Set(4099, 512);
    for (const sCase& c : {sCase{2048, 512, 0}, sCase{1024, 512, 512}, sCase{0, 0, 512}, sCase{4000, 512, 0}})
    {
        Set(4100, c.mBalance);
        EXPECT_EQ(Object().GetLineValue(2), c.mLine2) << c.mBalance;
        EXPECT_EQ(Object().GetLineValue(3), c.mLine3) << c.mBalance;
    }
}

TEST_F(BrightnessTest, TheStatusBlockIsThirteenBytesAndASetTakesVersionOneOnly)
{
    std::vector<cVQNetMessage> answers = Ask(M_ALL_GET_CURRENT_STORE);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].mMethod, M_REPLY_OK);
    EXPECT_EQ(Payload(answers[0]), (tBytes{1, 2, 0, 0, 0x14, 2, 0, 2, 0, 2, 0, 0, 0}));
    for (UWORD parameter = 4096; parameter <= 4101; ++parameter)
        SubscribeTo(Object(), *mScreen, parameter);
    mScreen->mReceived.clear();
    Send(Object(), M_ALL_SET_CURRENT_STORE, {1, 0x03, 0x84, 0, 0x14, 2, 0, 2, 0, 2, 0});
    EXPECT_EQ(Object().GetSetting(0), 900);
    EXPECT_EQ(mDriver->GetDuty(0), 900);
    // Only the setting that changed is informed.
    EXPECT_EQ(Payloads(*mScreen, 4096), (std::vector<tBytes>{{0x03, 0x84}}));
    EXPECT_TRUE(mScreen->Received(4097).empty());
    Send(Object(), M_ALL_SET_CURRENT_STORE, {2, 0, 4, 0, 4, 0, 4, 0, 4, 0, 4});
    EXPECT_EQ(mTrace.Count("Version mismatch"), 1);
    EXPECT_EQ(Object().GetSetting(0), 900);
    // A block too short for the five settings is dropped with one error.
    Send(Object(), M_ALL_SET_CURRENT_STORE, {1, 0, 4, 0, 4, 0, 4, 0, 4, 0});
    EXPECT_EQ(mTrace.Count("too short"), 1);
    EXPECT_EQ(Object().GetSetting(4), 512);
}

TEST_F(BrightnessTest, ARecallUnderTheFilterIsIgnoredAndTrackingAnswersWhetherItChanged)
{
    mDriver->SetRecallFilter(true);
    Send(Object(), M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, {1, 0, 4, 0, 4, 0, 4, 0, 4, 0, 4});
    EXPECT_EQ(Object().GetSetting(0), 512);
    mDriver->SetRecallFilter(false);
    Send(Object(), M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, {1, 0, 4, 0, 4, 0, 4, 0, 4, 0, 4});
    EXPECT_EQ(Object().GetSetting(0), 4);
    Send(Object(), M_CURRENT_STORE_TRACKING_CHANGES, {1});
    std::vector<cVQNetMessage> answers = Ask(M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].mMethod, M_REPLY_FAIL);
    Set(4097, 30);
    answers = Ask(M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].mMethod, M_REPLY_OK);
    EXPECT_EQ(answers[0].GetLength(), 13);
}

TEST_F(BrightnessTest, DisablingThePWMZeroesTheDutiesAndEnablingRecomputesThem)
{
    SyncSubscribe(Object(), *mScreen, 4101);
    EXPECT_EQ(Payloads(*mScreen, 4101), (std::vector<tBytes>{{1}}));
    Send(Object(), 4101, {0});
    EXPECT_EQ(Duties(), (std::vector<UWORD>(6, 0)));
    EXPECT_FALSE(mDriver->IsPWMEnabled());
    Send(Object(), 4101, {1});
    EXPECT_EQ(Duties(), (std::vector<UWORD>{333, 333, 85, 333, 20, 333}));
    EXPECT_TRUE(mDriver->IsPWMEnabled());
}

TEST_F(BrightnessTest, ShortMessagesAreDroppedWithOneError)
{
    Send(Object(), 4096, {0x03});
    Send(Object(), 4101, {});
    EXPECT_EQ(mTrace.Count("too short"), 2);
    EXPECT_EQ(Object().GetSetting(0), 512);
    EXPECT_TRUE(mDriver->IsPWMEnabled());
}

TEST_F(BrightnessTest, ASettingSurvivesARestartBetweenItsSentinels)
{
    Set(4096, 900);
    const UWORD* start = reinterpret_cast<const UWORD*>(mStorage->GetStartAddress());
    EXPECT_EQ(start[0], cLEDBrightnessNetObject::START_SENTINEL);
    EXPECT_EQ(start[48 / 2], cLEDBrightnessNetObject::END_SENTINEL);
    Close();
    Open();
    EXPECT_EQ(Object().GetSetting(0), 900);
    EXPECT_EQ(mDriver->GetDuty(0), 900);
}

TEST_F(BrightnessTest, WithADeviceTheDutiesAndTheEnableGoToTheBoard)
{
    Close();
    cCaptureUSBDevice device;
    Open(&device);
    const std::vector<tBytes> expected = {{0x00, 0x06, 0x0D, 0x00, 0x01, 0x4D}, {0x00, 0x04, 0x13, 0x01}};
    for (const tBytes& packet : expected)
        EXPECT_NE(std::find(device.mPackets.begin(), device.mPackets.end(), packet), device.mPackets.end());
    device.mPackets.clear();
    Set(4098, 900);
    EXPECT_EQ(device.mPackets, (std::vector<tBytes>{{0x00, 0x06, 0x0D, 0x05, 0x03, 0x84}}));
    device.mFailWrites = true;
    Set(4098, 100);
    // The manager's error and the driver's.
    EXPECT_EQ(mTrace.Count("Error Tx File"), 2);
    device.mFailWrites = false;
    device.mPackets.clear();
    Close();
    EXPECT_EQ(device.mPackets, (std::vector<tBytes>{{0x00, 0x04, 0x13, 0x00}}));
}

TEST_F(BrightnessTest, ALineBeyondFiveIsRefused)
{
    mDriver->SetGenBrightness(6, 100);
    EXPECT_EQ(mTrace.Count("Error: PWMLine value 6 out of range"), 1);
    mDriver->SetGenBrightness(4, 100);
    EXPECT_EQ(mDriver->GetDuty(4), 100);
    mDriver->SetGenBrightness(0, 100);
    EXPECT_EQ(mDriver->GetDuty(0), 15);
}

TEST_F(SurfaceObjectTest, TheEventLogEchoRelaysAndAsksForAResendForANewSubscriber)
{
    std::unique_ptr<cEventLogEcho> echo;
    std::unique_ptr<cRecordingObject> first;
    std::unique_ptr<cRecordingObject> second;
    {
        cSyscallPollLocker lock;
        echo = std::make_unique<cEventLogEcho>("Test Event Log Echo");
        first = std::make_unique<cRecordingObject>("Test First Log", 12);
        second = std::make_unique<cRecordingObject>("Test Second Log", 12);
    }
    for (UWORD parameter = 4096; parameter <= 4103; ++parameter)
    {
        SubscribeTo(*echo, *first, parameter);
        SubscribeTo(*echo, *second, parameter);
    }
    Send(*echo, 4101, {7, 8}, first->GetHandle());
    EXPECT_TRUE(first->Received(4101).empty());
    EXPECT_EQ(Payloads(*second, 4101), (std::vector<tBytes>{{7, 8}}));
    std::unique_ptr<cRecordingObject> newcomer;
    {
        cSyscallPollLocker lock;
        newcomer = std::make_unique<cRecordingObject>("Test New Log", 12);
    }
    SyncSubscribe(*echo, *newcomer, 4097);
    EXPECT_EQ(Payloads(*first, 4100), (std::vector<tBytes>{{}}));
    EXPECT_EQ(Payloads(*second, 4100), (std::vector<tBytes>{{}}));
    SyncSubscribe(*echo, *newcomer, 4099);
    EXPECT_EQ(mTrace.Count("UpdateNewObject method undefined"), 1);
    cSyscallPollLocker lock;
    newcomer.reset();
    second.reset();
    first.reset();
    echo.reset();
}
