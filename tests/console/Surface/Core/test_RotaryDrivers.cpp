// The rotary board's driver and its rotaries: the channel rotaries' six functions and
// their scale, steps moving values within their ranges, the soft rotaries' touch pulse and
// slow deltas, disabling, an unknown surface type, and the screen rotary's LED.
#include "RotaryScale.h"
#include "SurfaceStripTestSupport.h"
#include "DiscoveryTypes.h"
#include "cContinuousController.h"
#include "cKWVMultiContinuousControllerDriver.h"
#include "cMultiCCDriverChild.h"
#include "cRotaryDriver.h"
#include "cRotaryUSBDriver.h"
#include "cRotaryWithDeltaAndInformWatchDriver.h"
#include "cRotaryWithDeltaDriver.h"
#include "cSurfaceHardwareDiscoveryBase.h"
#include "cSwitchLEDUSBDriver.h"
#include "cUSBManager.h"

#include <memory>
#include <vector>

namespace
{
class cLayout : public cSurfaceHardwareDiscoveryBase
{
public:
    explicit cLayout(eUnitType type) { SetUnitType(type); }
};

class RotaryDriverTest : public StripTest
{
protected:
    void Build(eUnitType type = UNIT_TYPE_ZORVEL)
    {
        mLayout = std::make_unique<cLayout>(type);
        mManager = std::make_unique<cUSBManager>(nullptr, "Version 1.0");
        cSyscallPollLocker lock;
        mBoard = std::make_unique<cSwitchLEDUSBDriver>(*mLayout, mManager.get());
        mDriver = std::make_unique<cRotaryUSBDriver>(*mLayout, mManager.get(), mBoard.get());
    }
    void TearDown() override
    {
        {
            cSyscallPollLocker lock;
            mListener.reset();
            mDriver.reset();
            mBoard.reset();
        }
        mManager.reset();
        StripTest::TearDown();
    }
    static void Tick()
    {
        Post(Message(REGISTRY_HANDLE, INVALID_HANDLE, M_REG_TICK));
        Pump();
    }
    // A listener on the controller's value, touched and delta parameters; the controller
    // has had its first (reading) tick.
    void Listen(cNetObject* controller)
    {
        ASSERT_NE(controller, nullptr);
        mListener = std::make_unique<cRecordingObject>("Test Rotary Listener", 8);
        for (UWORD parameter : {M_CONTINUOUS_CONTROLLER_VALUE, M_CONTINUOUS_CONTROLLER_TOUCHED,
                                M_CONTINUOUS_CONTROLLER_DELTA})
            if (parameter < PARAMETER_BASE + controller->GetNumberOfParameters())
                SubscribeTo(*controller, *mListener, parameter);
        Tick();
        mListener->mReceived.clear();
    }
    std::vector<int> Values(UWORD method, bool word = true) const
    {
        std::vector<int> values;
        for (const cVQNetMessage& message : mListener->Received(method))
            values.push_back(word ? static_cast<SWORD>(message.GetDataBufferUWORD(0)) : message.GetDataBufferUBYTE(0));
        return values;
    }
    static void Write(cNetObject* controller, UWORD value)
    {
        Post(Value(controller->GetHandle(), M_CONTINUOUS_CONTROLLER_VALUE,
                   {static_cast<UBYTE>(value >> 8), static_cast<UBYTE>(value & 0xFF)}));
        Pump();
    }

    std::unique_ptr<cLayout> mLayout;
    std::unique_ptr<cUSBManager> mManager;
    std::unique_ptr<cSwitchLEDUSBDriver> mBoard;
    std::unique_ptr<cRotaryUSBDriver> mDriver;
    std::unique_ptr<cRecordingObject> mListener;
};
} // namespace

TEST(RotaryScale, ThreeStepsInAHundredAndTwentyEighthOfTheRangeWithinOneAndTwoHundredFiftySix)
{
    struct sCase
    {
        UWORD mSpan;
        UWORD mScale;
    };
    for (const sCase& c : {sCase{0xFFFF, 256}, sCase{74, 1}, sCase{0x3200, 150}, sCase{0x3000, 144}, sCase{0, 1},
                           sCase{41314 - 10699, 256}})
        EXPECT_EQ(nRotaryScale::ScaleFactor(c.mSpan), c.mScale) << c.mSpan;
    EXPECT_EQ(nRotaryScale::Step(0xFFFF - 10, 3, 256, 0, 0xFFFF), 0xFFFF);
    EXPECT_EQ(nRotaryScale::Step(0x5800, -1, 150, 0x5800, 0x8A00), 0x5800);
    EXPECT_EQ(nRotaryScale::Step(0, -128, 256, 0, 0xFFFF), 0);
    EXPECT_EQ(nRotaryScale::Step(0xFFFF, 127, 256, 0, 0xFFFF), 0xFFFF);
}

TEST_F(RotaryDriverTest, ItMakesTheChannelScreenAndSoftRotariesWithTheirRangesAndScales)
{
    Build();
    ASSERT_EQ(mDriver->GetNumberOfChannelRotaries(), 24);
    const UWORD scales[] = {144, 1, 150, 256, 150, 150};
    const bool levelTypes[] = {false, false, true, true, true, true};
    for (UBYTE rotary = 0; rotary < 24; ++rotary)
    {
        cKWVMultiContinuousControllerDriver* channel = mDriver->GetChannelRotary(rotary);
        ASSERT_NE(channel, nullptr);
        EXPECT_EQ(channel->GetRotaryIndex(), 4 + rotary);
        ASSERT_EQ(channel->GetNumberOfChildren(), 6);
        for (UBYTE function = 0; function < 6; ++function)
        {
            EXPECT_EQ(channel->GetChild(function)->GetRotaryScaleFactor(), scales[function]);
            EXPECT_EQ(channel->GetChild(function)->IsLevelType(), levelTypes[function]);
        }
    }
    EXPECT_STREQ(mDriver->GetChannelRotary(23)->GetName(), "Control Surface Channel Rotary 24");
    EXPECT_EQ(mDriver->GetChannelRotary(24), nullptr);
    EXPECT_STREQ(mDriver->GetScreenRotary(false)->GetAudioObject()->GetName(), "Control Surface Left TFT Rotary");
    EXPECT_STREQ(mDriver->GetScreenRotary(true)->GetAudioObject()->GetName(), "Control Surface Right TFT Rotary");
    for (UBYTE soft = 0; soft < 6; ++soft)
        EXPECT_EQ(mDriver->GetSoftRotary(soft)->GetRotaryScaleFactor(), 256);
    EXPECT_STREQ(mDriver->GetSoftRotary(5)->GetAudioObject()->GetName(), "Control Surface Soft Rotary 06");
    // Every rotary is in the catalog of built objects, so the links held back for it go out.
    for (const char* name : {"Control Surface Channel Rotary 01 - Child 06", "Control Surface Left TFT Rotary",
                             "Control Surface Soft Rotary 03"})
    {
        cProcessingObjectCatalog::Remove("");
        EXPECT_TRUE(cProcessingObjectCatalog::IsBuilt(name)) << name;
        cProcessingObjectCatalog::Add("");
    }
    // Each channel rotary follows the encoder-function keys.
    EXPECT_EQ(LinksTo("Control Surface Channel Rotary 01", PARAMETER_BASE).size(), 1u);
    // It takes part in the kicker's cycle at priority 32.
    EXPECT_EQ(mManager->GetDriverCount(), 2);
    EXPECT_EQ(mManager->GetPriority(1), 32);
}

TEST_F(RotaryDriverTest, AChannelRotaryMovesItsActiveFunctionByTheScaledStepsWithinItsRange)
{
    Build();
    cKWVMultiContinuousControllerDriver* rotary = mDriver->GetChannelRotary(0);
    cNetObject* child = rotary->GetChild(0)->GetAudioObject();
    Listen(child);
    Write(child, 0x8000);
    mListener->mReceived.clear();
    mDriver->ReportRotaryDelta(4, 2);
    Tick();
    EXPECT_EQ(Values(M_CONTINUOUS_CONTROLLER_VALUE), (std::vector<int>{static_cast<SWORD>(0x8120)}));
    // A written value outside the range is held to it.
    Write(child, 0x9900);
    EXPECT_EQ(rotary->GetChild(0)->GetValue(), 0x9800);
    // Steps of another function's encoder function are not this child's.
    mListener->mReceived.clear();
    Post(Value(rotary->GetHandle(), M_MULTI_CONTROLLER_ACTIVE_INDEX, {1}));
    Pump();
    mDriver->ReportRotaryDelta(4, 5);
    Tick();
    EXPECT_TRUE(Values(M_CONTINUOUS_CONTROLLER_VALUE).empty());
    EXPECT_EQ(rotary->GetChild(1)->GetValue(), 5);
}

TEST_F(RotaryDriverTest, ASoftRotaryReadsTouchedForOneTickAndPassesItsStepsOnSlowly)
{
    Build();
    cRotaryWithDeltaDriver* soft = mDriver->GetSoftRotary(0);
    cNetObject* controller = soft->GetAudioObject();
    Listen(controller);
    Write(controller, 0xFFF5);
    mListener->mReceived.clear();
    mDriver->ReportRotaryDelta(1, 3);
    Tick();
    EXPECT_EQ(Values(M_CONTINUOUS_CONTROLLER_VALUE), (std::vector<int>{static_cast<SWORD>(0xFFFF)}));
    EXPECT_EQ(Values(M_CONTINUOUS_CONTROLLER_TOUCHED, false), (std::vector<int>{1}));
    EXPECT_TRUE(Values(M_CONTINUOUS_CONTROLLER_DELTA).empty());
    Tick();
    EXPECT_EQ(Values(M_CONTINUOUS_CONTROLLER_TOUCHED, false), (std::vector<int>{1, 0}));
    EXPECT_EQ(Values(M_CONTINUOUS_CONTROLLER_DELTA), (std::vector<int>{3}));
    // Disabled, it drops what is pending and later steps still go out as deltas only.
    mListener->mReceived.clear();
    mDriver->ReportRotaryDelta(1, 4);
    soft->SetEnabled(false);
    EXPECT_EQ(mDriver->GetRotaryDelta(1), 0);
    mDriver->ReportRotaryDelta(1, -2);
    Tick();
    Tick();
    EXPECT_EQ(Values(M_CONTINUOUS_CONTROLLER_DELTA), (std::vector<int>{-2}));
    EXPECT_TRUE(Values(M_CONTINUOUS_CONTROLLER_VALUE).empty());
    EXPECT_TRUE(Values(M_CONTINUOUS_CONTROLLER_TOUCHED, false).empty());
    EXPECT_EQ(soft->GetValue(), 0xFFFF);
}

TEST_F(RotaryDriverTest, TheSlotsTakeStepsOnceAndIgnoreEncodersBeyondThirtyOne)
{
    Build();
    mDriver->ReportRotaryDelta(31, 100);
    mDriver->ReportRotaryDelta(31, 100);
    EXPECT_EQ(mDriver->GetRotaryDelta(31), 127);
    EXPECT_EQ(mDriver->GetRotaryDelta(31), 0);
    mDriver->ReportRotaryDelta(32, 1);
    EXPECT_EQ(mTrace.Count("no such encoder"), 1);
    EXPECT_EQ(mDriver->GetRotaryDelta(32), 0);
    mDriver->ReportRotaryDelta(0, -5);
    mDriver->ResetRotaryDelta(0);
    EXPECT_EQ(mDriver->GetRotaryDelta(0), 0);
    mDriver->ResetRotaryDelta(200);
}

TEST_F(RotaryDriverTest, ALevelTypeRotaryAtItsMinimumReadsZeroAndAPlainRotaryReadsItsOwnSlot)
{
    Build();
    cSyscallPollLocker lock;
    cRotaryDriver plain("Test Plain Rotary", 0x5800, 0x8A00, mDriver.get(), 7, true, 9);
    EXPECT_EQ(plain.GetRotaryScaleFactor(), 150);
    EXPECT_EQ(plain.GetSpare(), 9);
    plain.WriteControllerRange(0x5800, 0x8A00, true);
    plain.WriteControllerValue(0x1000);
    EXPECT_EQ(plain.ReadControllerValue(), 0);
    mDriver->ReportRotaryDelta(7, 1);
    EXPECT_EQ(plain.ReadControllerValue(), 0x5800 + 150);
    EXPECT_EQ(mDriver->GetRotaryDelta(7), 0);
    mDriver->ReportRotaryDelta(7, 1);
    plain.SetEnabled(false);
    EXPECT_EQ(plain.ReadControllerValue(), 0x5800 + 150);
    cRotaryDriver beyond("Test Beyond Rotary", 0, 0xFFFF, mDriver.get(), 40, true, 0);
    EXPECT_EQ(beyond.ReadControllerValue(), 0);
}

TEST_F(RotaryDriverTest, AnUnknownSurfaceTypeGetsNoRotariesAndNoPlaceInTheCycle)
{
    Build(UNIT_TYPE_ZORVEL_UNKNOWN);
    EXPECT_EQ(mTrace.Count("Unknown Surface Type 3"), 1);
    EXPECT_EQ(mDriver->GetChannelRotary(0), nullptr);
    EXPECT_EQ(mDriver->GetScreenRotary(false), nullptr);
    EXPECT_EQ(mDriver->GetSoftRotary(0), nullptr);
    EXPECT_TRUE(mDriver->GetObjectNames().empty());
    EXPECT_EQ(mManager->GetDriverCount(), 1);
}

TEST_F(RotaryDriverTest, TheSurfaceLockIsKept)
{
    Build();
    EXPECT_FALSE(mDriver->GetSurfaceLock());
    mDriver->SetSurfaceLock(true);
    EXPECT_TRUE(mDriver->GetSurfaceLock());
}
