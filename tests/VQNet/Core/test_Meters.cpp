#include "ControllerTestSupport.h"
#include "VQConvert.h"
#include "cContinuousController.h"
#include "cMeterDisplayDriverBase.h"
#include "cMeterNet.h"
#include "cMultiCCDriverChild.h"
#include "cMultiContinuousControllerDriverBase.h"

#include <cstdio>
#include <string>

namespace
{
const UWORD IN = PARAMETER_BASE + 1;
const SWORD DB = 256;

class cTestMeter : public cMeterDisplayDriverBase
{
public:
    cTestMeter(SWORD attack, SWORD decay, bool peakHold = false, UBYTE holdTime = 0)
        : cMeterDisplayDriverBase("Meter", attack, decay, peakHold, holdTime)
    {
    }
    ~cTestMeter() override { DestroyAudioObject(); }
    void NewMeterValueLog(SWORD level, SWORD peak) override
    {
        mLevels.push_back(level);
        mPeaks.push_back(peak);
    }
    void SetDisplayStateToggle(bool state) override { mToggles.push_back(state); }
    UWORD Handle() const { return GetMeterNet()->GetHandle(); }

    std::vector<SWORD> mLevels;
    std::vector<SWORD> mPeaks;
    std::vector<bool> mToggles;
};

cVQNetMessage Level(UWORD destination, SWORD level, bool jump = false)
{
    cVQNetMessage message(3);
    message.mConnectionId = LOCAL_CONNECTION_ID;
    message.mDestination = destination;
    message.mSource = INVALID_HANDLE;
    message.mMethod = M_METER_LEVEL;
    message.SetDataBufferSWORD(level, 0);
    message.SetDataBufferUBYTE(jump ? 1 : 0, 2);
    return message;
}

class cTestMultiController : public cMultiContinuousControllerDriverBase
{
public:
    cTestMultiController(const char* name, UBYTE children) : cMultiContinuousControllerDriverBase(name, children, nullptr)
    {
        for (UBYTE index = 0; index < children; ++index)
        {
            char childName[64];
            snprintf(childName, sizeof(childName), "%s - Child %02d", name, index + 1);
            SetChild(index, new cMultiCCDriverChild(this, index, childName));
            SetEnabled(index, true);
        }
    }
    ~cTestMultiController() override
    {
        Unregister();
        DestroyChildren();
    }
    SBYTE GetRotaryDelta() override
    {
        const SBYTE delta = mDelta;
        mDelta = 0;
        return delta;
    }
    UWORD ChildHandle(UBYTE index) const { return GetChild(index)->GetAudioObject()->GetHandle(); }

    SBYTE mDelta = 0;
};
} // namespace

TEST_F(ControllerTest, MeterAttackAndDecayLimitEachUpdate)
{
    const struct
    {
        const char* mCase;
        SWORD mAttack, mDecay;
        std::vector<SWORD> mIn;
        std::vector<SWORD> mShown;
    } cases[] = {
        {"first level shown at once", 1, -1, {-20 * DB}, {-20 * DB}},
        {"attack 1 dB per update", DB, -32767, {-20 * DB, -10 * DB, -10 * DB, -10 * DB}, {-20 * DB, -19 * DB, -18 * DB, -17 * DB}},
        {"attack without limit jumps", 0x7FFF, -32767, {-20 * DB, -10 * DB}, {-20 * DB, -10 * DB}},
        {"decay without limit follows", DB, -32767, {0, -40 * DB}, {0, -40 * DB}},
        {"decay 2 dB per update", DB, -2 * DB, {0, -3 * DB, -3 * DB, -3 * DB}, {0, -2 * DB, -3 * DB, -3 * DB}},
        {"attack never overshoots", 10 * DB, -32767, {0, DB}, {0, DB}},
        {"wrong-signed steps hold still", -DB, DB, {0, 5 * DB, -5 * DB}, {0, 0, 0}},
    };
    for (const auto& c : cases)
    {
        cTestMeter meter(c.mAttack, c.mDecay);
        for (SWORD level : c.mIn)
            Post(Level(meter.Handle(), level));
        Pump();
        EXPECT_EQ(meter.mLevels, c.mShown) << c.mCase;
        EXPECT_EQ(meter.mPeaks, c.mShown) << c.mCase << " (peak hold off: peak follows the display)";
    }
}

TEST_F(ControllerTest, MeterJumpFlagShowsTheLevelAtOnce)
{
    cTestMeter meter(DB, -DB);
    Post(Level(meter.Handle(), -30 * DB));
    Post(Level(meter.Handle(), 0, true));
    Post(Level(meter.Handle(), -30 * DB, true));
    Pump();
    EXPECT_EQ(meter.mLevels, (std::vector<SWORD>{-30 * DB, 0, -30 * DB}));
}

TEST_F(ControllerTest, MeterPeakHoldKeepsAPeakForTheHoldTime)
{
    cTestMeter meter(0x7FFF, -32767, true, 3);
    const SWORD levels[] = {-10 * DB, 0, -5 * DB, -6 * DB, -7 * DB, -8 * DB, -9 * DB};
    for (SWORD level : levels)
        Post(Level(meter.Handle(), level));
    Pump();
    // 0 dB is a new peak: held over two lower updates, the third takes its own level and
    // restarts the countdown.
    EXPECT_EQ(meter.mPeaks, (std::vector<SWORD>{-10 * DB, 0, 0, 0, -7 * DB, -7 * DB, -7 * DB}));
    EXPECT_EQ(meter.mLevels, (std::vector<SWORD>(std::begin(levels), std::end(levels))));
}

TEST_F(ControllerTest, MeterPeakHoldWithoutHoldTimeWaitsForAHigherLevel)
{
    cTestMeter meter(0x7FFF, -32767, true, 0);
    for (SWORD level : {SWORD(-10 * DB), SWORD(-20 * DB), SWORD(-30 * DB), SWORD(-5 * DB)})
        Post(Level(meter.Handle(), level));
    Pump();
    EXPECT_EQ(meter.mPeaks, (std::vector<SWORD>{-10 * DB, -10 * DB, -10 * DB, -5 * DB}));
}

TEST_F(ControllerTest, MeterLevelAndPeakWithoutBallistics)
{
    cTestMeter meter(DB, -DB, true, 3);
    Post(Level(meter.Handle(), -10 * DB));
    Post(Level(meter.Handle(), 0)); // new peak, countdown 3
    cVQNetMessage exact = Message(meter.Handle(), INVALID_HANDLE, M_METER_LEVEL_AND_PEAK, 4);
    exact.SetDataBufferSWORD(-40 * DB, 0);
    exact.SetDataBufferSWORD(-35 * DB, 2);
    Post(exact);
    Pump();
    EXPECT_EQ(meter.mLevels.back(), -40 * DB);
    EXPECT_EQ(meter.mPeaks.back(), -35 * DB);
    EXPECT_EQ(meter.GetMeterNet()->GetHoldCountdown(), 3);
}

TEST_F(ControllerTest, MeterSettingsReachObjectAndDriverAndArePassedOn)
{
    cTestMeter meter(DB, -DB);
    cRecordingObject chained("Chained");
    for (UWORD method = M_METER_LEVEL; method <= M_METER_DISPLAY_STATE_TOGGLE; ++method)
        Post(Subscription(meter.Handle(), chained.GetHandle(), method, method));
    Pump();
    Post(Message(meter.Handle(), INVALID_HANDLE, M_METER_ATTACK_STEP, 2));
    cVQNetMessage attack = Message(meter.Handle(), INVALID_HANDLE, M_METER_ATTACK_STEP, 2);
    attack.SetDataBufferUWORD(GainToUWORD(3 * DB), 0);
    cVQNetMessage decay = Message(meter.Handle(), INVALID_HANDLE, M_METER_DECAY_STEP, 2);
    decay.SetDataBufferUWORD(GainToUWORD(-4 * DB), 0);
    Post(attack);
    Post(decay);
    Post(Bytes(meter.Handle(), INVALID_HANDLE, M_METER_HOLD_TIME, {2}));
    Post(Bytes(meter.Handle(), INVALID_HANDLE, M_METER_PEAK_HOLD, {1}));
    Post(Bytes(meter.Handle(), INVALID_HANDLE, M_METER_DISPLAY_STATE_TOGGLE, {1}));
    // Too short: ignored and not passed on.
    Post(Bytes(meter.Handle(), INVALID_HANDLE, M_METER_LEVEL, {0, 0}));
    Post(Bytes(meter.Handle(), INVALID_HANDLE, M_METER_HOLD_TIME, {}));
    Pump();
    EXPECT_EQ(meter.GetAttackStep(), 3 * DB);
    EXPECT_EQ(meter.GetDecayStep(), -4 * DB);
    EXPECT_EQ(meter.mToggles, std::vector<bool>{true});
    EXPECT_TRUE(meter.mLevels.empty());
    EXPECT_EQ(chained.Received(M_METER_ATTACK_STEP).size(), 2u);
    for (UWORD method : {M_METER_DECAY_STEP, M_METER_HOLD_TIME, M_METER_PEAK_HOLD, M_METER_DISPLAY_STATE_TOGGLE})
        EXPECT_EQ(chained.Received(method).size(), 1u) << method;
    EXPECT_TRUE(chained.Received(M_METER_LEVEL).empty());

    // The new settings rule the next updates: 3 dB up per update, peak held 2 updates.
    Post(Level(meter.Handle(), -20 * DB));
    Post(Level(meter.Handle(), -10 * DB));
    Pump();
    EXPECT_EQ(meter.mLevels, (std::vector<SWORD>{-20 * DB, -17 * DB}));
    EXPECT_EQ(meter.mPeaks, (std::vector<SWORD>{-20 * DB, -10 * DB}));
}

TEST_F(ControllerTest, MultiControllerChildScaleFactorFollowsTheRange)
{
    cTestMultiController multi("Encoder", 1);
    const struct
    {
        UWORD mMaximum;
        UWORD mFactor;
    } cases[] = {{1000, 12}, {10, 1}, {0, 1}, {0xFFFF, 256}, {256, 3}};
    for (const auto& c : cases)
    {
        multi.SetRange(0, 0, c.mMaximum, false);
        EXPECT_EQ(multi.GetChild(0)->GetRotaryScaleFactor(), c.mFactor) << c.mMaximum;
    }
    EXPECT_STREQ(multi.GetChild(0)->GetAudioObject()->GetName(), "Encoder - Child 01");
    multi.SetRange(5, 0, 10, false); // no such child: ignored
}

TEST_F(ControllerTest, MultiControllerStepsMoveOnlyTheSelectedEnabledChild)
{
    cTestMultiController multi("Encoder", 3);
    cRecordingObject subscriber("Subscriber");
    for (UBYTE index = 0; index < 3; ++index)
    {
        multi.SetRange(index, 0, 1000, false);
        multi.GetChild(index)->WriteControllerValue(500);
        Post(Subscription(multi.ChildHandle(index), subscriber.GetHandle(), PARAMETER_BASE + 10 + index,
                          M_CONTINUOUS_CONTROLLER_VALUE));
    }
    Post(Bytes(multi.GetHandle(), subscriber.GetHandle(), M_MULTI_CONTROLLER_ACTIVE_INDEX, {2}));
    Pump();
    EXPECT_EQ(multi.GetActiveIndex(), 2);
    Tick(); // first ticks of the children's controllers

    multi.mDelta = 2;
    Tick();
    EXPECT_EQ(multi.GetChild(0)->GetValue(), 500);
    EXPECT_EQ(multi.GetChild(2)->GetValue(), 524);
    ASSERT_EQ(subscriber.Received(PARAMETER_BASE + 12).size(), 1u); // on the same tick
    EXPECT_EQ(subscriber.Received(PARAMETER_BASE + 12)[0].GetDataBufferUWORD(0), 524);
    EXPECT_TRUE(subscriber.Received(PARAMETER_BASE + 10).empty());

    multi.SetEnabled(2, false);
    multi.mDelta = 5;
    Tick();
    EXPECT_EQ(multi.GetChild(2)->GetValue(), 524);
    EXPECT_EQ(multi.mDelta, 0); // consumed and dropped
    // The selector message is not passed on.
    EXPECT_EQ(multi.GetNumberOfInformListItems(M_MULTI_CONTROLLER_ACTIVE_INDEX), 0);
}

TEST_F(ControllerTest, MultiControllerChildStopsAtItsLimitsAndReadsLevelTypeMinimumAsZero)
{
    cTestMultiController multi("Encoder", 1);
    multi.SetRange(0, 100, 200, true);
    cMultiCCDriverChild* child = multi.GetChild(0);
    child->WriteControllerValue(195);
    multi.mDelta = 10;
    EXPECT_EQ(child->ReadControllerValue(), 200);
    multi.mDelta = -120;
    EXPECT_EQ(child->ReadControllerValue(), 0); // at the minimum of a level type
    EXPECT_EQ(child->GetValue(), 100);
    child->WriteControllerValue(5000);
    EXPECT_EQ(child->GetValue(), 200);
}

TEST_F(ControllerTest, MultiControllerDestroysItsChildrenAndTheirObjects)
{
    {
        cTestMultiController multi("Encoder", 2);
        ASSERT_NE(gRegistryRouter->FindObjectByName("Encoder - Child 02"), nullptr);
        cTestMeter meter(DB, -DB);
    }
    for (const char* name : {"Encoder", "Encoder - Child 01", "Encoder - Child 02", "Meter"})
        EXPECT_EQ(gRegistryRouter->FindObjectByName(name), nullptr) << name;
    Tick();
    EXPECT_EQ(mTrace.Count("should have been"), 0);
}
