#include "ControllerTestSupport.h"
#include "cContinuousController.h"
#include "cContinuousControllerDriver.h"
#include "cContinuousControllerWithDelta.h"
#include "cContinuousControllerWithDeltaDriver.h"
#include "cSystemBuilder.h"

#include <thread>

namespace
{
const UWORD VALUE = M_CONTINUOUS_CONTROLLER_VALUE;
const UWORD TOUCHED = M_CONTINUOUS_CONTROLLER_TOUCHED;
const UWORD RANGE = M_CONTINUOUS_CONTROLLER_RANGE;
const UWORD FADER_NULL = M_CONTINUOUS_CONTROLLER_FADER_NULL;
const UWORD DELTA = M_CONTINUOUS_CONTROLLER_DELTA;
const UWORD IN = PARAMETER_BASE + 1; // the parameter a subscriber is told on

class cTestDriver : public cContinuousControllerDriver
{
public:
    explicit cTestDriver(const char* name, UWORD minimum = 0, UWORD maximum = 1000, bool levelType = false,
                         bool create = true)
        : cContinuousControllerDriver(name, minimum, maximum, levelType, create)
    {
    }
    ~cTestDriver() override { DestroyAudioObject(); }
    bool ReadControllerTouched() override { return mTouched; }
    UWORD ReadControllerValue() override { return mValue; }
    void WriteControllerValue(UWORD value) override { mValue = value; }

    cContinuousController& Controller() { return *GetController(); }
    UWORD Handle() const { return GetController()->GetHandle(); }

    bool mTouched = false;
    UWORD mValue = 0;
};

class cTestDeltaDriver : public cContinuousControllerWithDeltaDriver
{
public:
    explicit cTestDeltaDriver(const char* name) : cContinuousControllerWithDeltaDriver(name, 0, 1000, false, true) {}
    ~cTestDeltaDriver() override { DestroyAudioObject(); }
    bool ReadControllerTouched() override { return false; }
    UWORD ReadControllerValue() override { return 0; }
    void WriteControllerValue(UWORD) override {}
    SWORD ReadControllerDelta() override
    {
        const SWORD delta = mDelta;
        mDelta = 0;
        return delta;
    }
    void WriteControllerDelta(SWORD delta) override { mWritten.push_back(delta); }

    SWORD mDelta = 0;
    std::vector<SWORD> mWritten;
};

std::vector<UWORD> Words(const std::vector<cVQNetMessage>& messages)
{
    std::vector<UWORD> words;
    for (const cVQNetMessage& message : messages)
        words.push_back(message.GetDataBufferUWORD(0));
    return words;
}
} // namespace

TEST_F(ControllerTest, FirstTickSendsNothingAndLaterTicksSendOnlyChanges)
{
    cTestDriver driver("Fader");
    cRecordingObject values("Values"), touches("Touches");
    Post(Subscription(driver.Handle(), values.GetHandle(), IN, VALUE));
    Post(Subscription(driver.Handle(), touches.GetHandle(), IN, TOUCHED));
    Pump();

    driver.mValue = 500; // already set before the first tick
    driver.mTouched = true;
    Tick();
    EXPECT_TRUE(values.Received(IN).empty());
    EXPECT_TRUE(touches.Received(IN).empty());
    Tick();
    EXPECT_TRUE(values.Received(IN).empty());

    driver.mValue = 501;
    Tick();
    EXPECT_EQ(Words(values.Received(IN)), std::vector<UWORD>{501});
    EXPECT_TRUE(touches.Received(IN).empty());

    driver.mTouched = false;
    Tick();
    ASSERT_EQ(touches.Received(IN).size(), 1u);
    EXPECT_EQ(touches.Received(IN)[0].GetLength(), 1);
    EXPECT_EQ(touches.Received(IN)[0].GetDataBufferUBYTE(0), 0);
    EXPECT_EQ(values.Received(IN).size(), 1u);
}

TEST_F(ControllerTest, LocalChangeReachesEverySubscriberLocalAndRemote)
{
    cTestDriver driver("Fader");
    cRecordingObject a("A"), b("B"), c("C");
    for (cRecordingObject* subscriber : {&a, &b, &c})
        Post(Subscription(driver.Handle(), subscriber->GetHandle(), IN, VALUE));
    SubscribeRemote(driver.Handle(), IN, VALUE);
    Pump();
    driver.Controller().ActionTick();
    driver.mValue = 42;
    driver.Controller().ActionTick();
    Pump();
    for (cRecordingObject* subscriber : {&a, &b, &c})
    {
        const auto received = subscriber->Received(IN);
        ASSERT_EQ(received.size(), 1u);
        EXPECT_EQ(received[0].GetDataBufferUWORD(0), 42);
        EXPECT_EQ(received[0].mSource, driver.Handle());
    }
    const auto remote = mNetwork.Sent(IN);
    ASSERT_EQ(remote.size(), 1u);
    EXPECT_EQ(remote[0].mConnectionId, REMOTE_CONNECTION);
    EXPECT_EQ(remote[0].mDestination, REMOTE_HANDLE);
    EXPECT_EQ(remote[0].GetDataBufferUWORD(0), 42);
}

TEST_F(ControllerTest, ValueFromTheNetworkIsNotEchoedNorResent)
{
    cTestDriver driver("Fader");
    cRecordingObject local("Local"), other("Other");
    Post(Subscription(driver.Handle(), local.GetHandle(), IN, VALUE));
    Post(Subscription(driver.Handle(), other.GetHandle(), IN, VALUE));
    SubscribeRemote(driver.Handle(), IN, VALUE);
    Pump();
    driver.Controller().ActionTick();

    // From a local subscriber: the other two get it, the sender does not.
    Post(Word(driver.Handle(), local.GetHandle(), VALUE, 700));
    Pump();
    EXPECT_EQ(driver.mValue, 700);
    EXPECT_TRUE(local.Received(IN).empty());
    EXPECT_EQ(Words(other.Received(IN)), std::vector<UWORD>{700});
    EXPECT_EQ(mNetwork.Sent(IN).size(), 1u);

    // From the remote subscriber: the locals get it, the unit does not get it back.
    PostFromRemote(Word(driver.Handle(), 0, VALUE, 300));
    Pump();
    EXPECT_EQ(driver.mValue, 300);
    EXPECT_EQ(Words(local.Received(IN)), std::vector<UWORD>{300});
    EXPECT_EQ(mNetwork.Sent(IN).size(), 1u);

    // The next ticks have nothing new to send.
    Tick();
    Tick();
    EXPECT_EQ(local.Received(IN).size(), 1u);
    EXPECT_EQ(other.Received(IN).size(), 2u);
    EXPECT_EQ(mNetwork.Sent(IN).size(), 1u);
}

TEST_F(ControllerTest, RangeMessagesSetRangeAndMaybeValueAndArePassedOn)
{
    const struct
    {
        const char* mCase;
        std::initializer_list<UBYTE> mPayload;
        UWORD mMinimum, mMaximum, mValue;
        bool mLevelType;
    } cases[] = {
        {"5 bytes keeps the value, clamped", {0x00, 0x0A, 0x00, 0x14, 0xFF}, 10, 20, 20, true},
        {"7 bytes sets the value", {0x00, 0x0A, 0x00, 0x64, 0x00, 0x00, 0x32}, 10, 100, 50, false},
        {"upper below lower changes nothing", {0x00, 0x64, 0x00, 0x0A, 0x00}, 0, 1000, 500, false},
    };
    for (const auto& c : cases)
    {
        cTestDriver driver("Rotary");
        cRecordingObject ranges("Ranges");
        Post(Subscription(driver.Handle(), ranges.GetHandle(), IN, RANGE));
        Pump();
        driver.mValue = 500;
        driver.Controller().ActionTick();
        Post(Bytes(driver.Handle(), INVALID_HANDLE, RANGE, c.mPayload));
        Pump();
        EXPECT_EQ(driver.GetMinimum(), c.mMinimum) << c.mCase;
        EXPECT_EQ(driver.GetMaximum(), c.mMaximum) << c.mCase;
        EXPECT_EQ(driver.mValue, c.mValue) << c.mCase;
        EXPECT_EQ(driver.IsLevelType(), c.mLevelType) << c.mCase;
        EXPECT_EQ(ranges.Received(IN).size(), 1u) << c.mCase;
    }
    EXPECT_EQ(mTrace.Count("ControllerRangeUpper = 10, is lower than ControllerRangeLower = 100"), 1);
}

TEST_F(ControllerTest, ShortMessagesAreIgnoredAndNotPassedOn)
{
    cTestDriver driver("Fader");
    cRecordingObject subscriber("Subscriber");
    for (UWORD method : {VALUE, RANGE, FADER_NULL})
        Post(Subscription(driver.Handle(), subscriber.GetHandle(), method, method));
    Pump();
    const struct
    {
        UWORD mMethod;
        UWORD mLength;
    } cases[] = {{VALUE, 1}, {RANGE, 4}, {FADER_NULL, 0}};
    for (const auto& c : cases)
    {
        cVQNetMessage message = Message(driver.Handle(), INVALID_HANDLE, c.mMethod, c.mLength);
        for (UWORD i = 0; i < c.mLength; ++i)
            message.SetDataBufferUBYTE(0x7F, i);
        Post(message);
    }
    Pump();
    EXPECT_TRUE(subscriber.mReceived.size() == 3u); // only the three delete-list notices
    EXPECT_EQ(driver.mValue, 0);
    EXPECT_EQ(driver.GetMaximum(), 1000);
}

TEST_F(ControllerTest, FaderNullIsStoredAndTouchedIsReadOnly)
{
    cTestDriver driver("Fader");
    cRecordingObject subscriber("Subscriber");
    Post(Subscription(driver.Handle(), subscriber.GetHandle(), IN, FADER_NULL));
    Post(Subscription(driver.Handle(), subscriber.GetHandle(), IN + 1, TOUCHED));
    Pump();
    Post(Bytes(driver.Handle(), INVALID_HANDLE, FADER_NULL, {2}));
    Post(Bytes(driver.Handle(), INVALID_HANDLE, TOUCHED, {1}));
    Pump();
    EXPECT_TRUE(driver.GetFaderNULL());
    EXPECT_EQ(subscriber.Received(IN).size(), 1u);
    EXPECT_TRUE(subscriber.Received(IN + 1).empty());
    EXPECT_EQ(mTrace.Count("M_CONTINUOUS_CONTROLLER_TOUCHED - is read only"), 1);
}

TEST_F(ControllerTest, SynchronisedSubscriberGetsTheCurrentState)
{
    cTestDriver driver("Fader", 100, 200, true);
    driver.mValue = 150;
    driver.Controller().ActionTick();
    cRecordingObject subscriber("Subscriber");
    Post(Subscription(driver.Handle(), subscriber.GetHandle(), 300, VALUE, true));
    Post(Subscription(driver.Handle(), subscriber.GetHandle(), 301, RANGE, true));
    Post(Subscription(driver.Handle(), subscriber.GetHandle(), 302, FADER_NULL, true));
    SubscribeRemote(driver.Handle(), 303, VALUE, true);
    Pump();
    ASSERT_EQ(subscriber.Received(300).size(), 1u);
    EXPECT_EQ(subscriber.Received(300)[0].GetDataBufferUWORD(0), 150);
    ASSERT_EQ(subscriber.Received(301).size(), 1u);
    const cVQNetMessage range = subscriber.Received(301)[0];
    ASSERT_EQ(range.GetLength(), 5);
    EXPECT_EQ(range.GetDataBufferUWORD(0), 100);
    EXPECT_EQ(range.GetDataBufferUWORD(2), 200);
    EXPECT_EQ(range.GetDataBufferUBYTE(4), 0xFF);
    EXPECT_TRUE(subscriber.Received(302).empty());
    EXPECT_EQ(mTrace.Count("UpdateNewObject needs overloading"), 1);
    ASSERT_EQ(mNetwork.Sent(303).size(), 1u);
    EXPECT_EQ(mNetwork.Sent(303)[0].GetDataBufferUWORD(0), 150);
    EXPECT_EQ(mNetwork.Sent(303)[0].mConnectionId, REMOTE_CONNECTION);
}

TEST_F(ControllerTest, PostsFromAnotherThreadAreClampedAndHandledOnTheMessageThread)
{
    cTestDriver driver("Fader", 10, 100);
    cRecordingObject values("Values"), ranges("Ranges");
    Post(Subscription(driver.Handle(), values.GetHandle(), IN, VALUE));
    Post(Subscription(driver.Handle(), ranges.GetHandle(), IN, RANGE));
    Pump();
    std::thread poster([&] {
        driver.PostContinuousControllerValue(500);
        driver.PostContinuousControllerRangeAndValue(20, 40, 5);
    });
    poster.join();
    EXPECT_EQ(driver.mValue, 0); // nothing happens until the message thread runs
    Pump();
    EXPECT_EQ(Words(values.Received(IN)), (std::vector<UWORD>{100, 20}));
    ASSERT_EQ(ranges.Received(IN).size(), 1u);
    EXPECT_EQ(ranges.Received(IN)[0].GetLength(), 7);
    EXPECT_EQ(ranges.Received(IN)[0].GetDataBufferUWORD(5), 20);
    EXPECT_EQ(driver.GetMinimum(), 20);
    EXPECT_EQ(driver.mValue, 20);
    EXPECT_EQ(mTrace.Count("PostCCValue provided out of range value. Min:10, Max:100, Val:500, \"Fader\""), 1);
    EXPECT_EQ(mTrace.Count("PostContinuousControllerRangeAndValue provided out of range values. Min:20, Max:40, Val:5"),
              1);
}

TEST_F(ControllerTest, DriverMappingsFollowRangeAndLevelType)
{
    cTestDriver level(nullptr, 100, 200, true);
    EXPECT_EQ(level.GetController(), nullptr);
    EXPECT_EQ(level.EncodeLevelTypeValue(100), 0);
    EXPECT_EQ(level.EncodeLevelTypeValue(150), 150);
    EXPECT_EQ(level.DecodeLevelTypeValue(0), 100);
    EXPECT_EQ(level.GetUWORDForFloat(0.0f), 0);
    EXPECT_EQ(level.GetUWORDForFloat(1.0f), 200);
    EXPECT_EQ(level.GetUWORDForFloat(-3.0f), 0);

    const struct
    {
        UWORD mMinimum, mMaximum;
        float mIn;
        UWORD mOut;
    } toWord[] = {{100, 200, 0.0f, 100}, {0, 255, 0.5f, 128}, {0, 255, 2.0f, 255}, {50, 50, 0.7f, 50},
                  {60, 50, 0.7f, 60}};
    for (const auto& c : toWord)
        EXPECT_EQ(cTestDriver(nullptr, c.mMinimum, c.mMaximum).GetUWORDForFloat(c.mIn), c.mOut) << c.mIn;

    const struct
    {
        UWORD mMinimum, mMaximum, mIn;
        float mOut;
    } toFloat[] = {{0, 200, 50, 0.25f}, {0, 200, 999, 1.0f}, {100, 200, 0, 0.0f}, {80, 80, 80, 0.0f}};
    for (const auto& c : toFloat)
        EXPECT_FLOAT_EQ(cTestDriver(nullptr, c.mMinimum, c.mMaximum).GetFloatForUWORD(c.mIn), c.mOut) << c.mIn;

    cTestDriver clamp(nullptr, 10, 20);
    EXPECT_EQ(clamp.ClampValue(-5), 10);
    EXPECT_EQ(clamp.ClampValue(15), 15);
    EXPECT_EQ(clamp.ClampValue(70000), 20);
}

TEST_F(ControllerTest, LinkOperationsMakeTheirLinksAndDoNothingWithoutAController)
{
    SetSystemBuilder(new cSystemBuilder("VQNet System Builder", 0, 40, CTB_REMOVE_UNIT_LINKS, nullptr));
    cTestDriver driver("Fader");
    cTestDriver plain(nullptr);
    cRecordingObject source("Source"), destination("Destination");
    driver.mValue = 9;
    driver.Controller().ActionTick();

    driver.Link("Source", IN, 0, false);                // Source:IN -> Fader:4096
    driver.ReverseLink("Destination", IN, 0, false);    // Fader:4096 -> Destination:IN
    driver.ReverseLinkRange("Destination", IN + 1, 0);  // Fader:4098 -> Destination:IN+1
    plain.Link("Source", IN, 0, false);
    for (int i = 0; i < 10 && gSystemBuilder->HasPendingLinks(); ++i)
        Pump();
    EXPECT_FALSE(gSystemBuilder->HasPendingLinks());
    EXPECT_EQ(gSystemBuilder->GetRequested(), 3u);
    EXPECT_EQ(source.GetNumberOfInformListItems(IN), 1);
    EXPECT_EQ(driver.Controller().GetNumberOfInformListItems(VALUE), 1);
    EXPECT_EQ(driver.Controller().GetNumberOfInformListItems(RANGE), 1);
    // Synchronised: the destination got the current value and range straight away.
    ASSERT_EQ(destination.Received(IN).size(), 1u);
    EXPECT_EQ(destination.Received(IN)[0].GetDataBufferUWORD(0), 9);
    EXPECT_EQ(destination.Received(IN + 1).size(), 1u);
}

TEST_F(ControllerTest, DestroyingTheDriverUnregistersItsController)
{
    auto driver = std::make_unique<cTestDriver>("Fader");
    ASSERT_NE(gRegistryRouter->FindObjectByName("Fader"), nullptr);
    driver.reset();
    EXPECT_EQ(gRegistryRouter->FindObjectByName("Fader"), nullptr);
    Tick(); // the tick list no longer holds it
    EXPECT_EQ(mTrace.Count("should have been"), 0);
    cTestDriver again("Fader"); // the name is free again
    EXPECT_NE(gRegistryRouter->FindObjectByName("Fader"), nullptr);
}

TEST_F(ControllerTest, BaseDriverDestroysAnObjectItsOwnerForgot)
{
    class cForgetfulDriver : public cAudioDriver
    {
    public:
        cForgetfulDriver() { mAudioObject = new cRecordingObject("Forgotten", 1, true); }
    };
    {
        cForgetfulDriver driver;
    }
    EXPECT_EQ(mTrace.Count("ERROR - The audio object should have been destroyed by now"), 1);
    EXPECT_EQ(gRegistryRouter->FindObjectByName("Forgotten"), nullptr);
    Tick();
}

TEST_F(ControllerTest, DeltaStepsAreSentFastOrPairedInSlowMode)
{
    const struct
    {
        const char* mCase;
        bool mSlow;
        std::vector<SWORD> mDeltas; // one per tick
        std::vector<UWORD> mSent;
    } cases[] = {
        {"fast", false, {1, 0, -2}, {1, static_cast<UWORD>(-2)}},
        {"slow pairs", true, {1, 1}, {2}},
        {"slow cancels", true, {1, -1}, {}},
        {"slow holds the first", true, {0, 3, 0, 0}, {3}},
    };
    for (const auto& c : cases)
    {
        cTestDeltaDriver driver("Encoder");
        if (c.mSlow)
            driver.UseSlowDeltaGeneration();
        cRecordingObject subscriber("Subscriber");
        Post(Subscription(driver.GetAudioObject()->GetHandle(), subscriber.GetHandle(), IN, DELTA));
        Pump();
        for (SWORD delta : c.mDeltas)
        {
            driver.mDelta = delta;
            driver.GetAudioObject()->ActionTick();
        }
        Pump();
        EXPECT_EQ(Words(subscriber.Received(IN)), c.mSent) << c.mCase;
    }
}

TEST_F(ControllerTest, DeltaFromTheNetworkGoesToTheDriverAndOn)
{
    cTestDeltaDriver driver("Encoder");
    cRecordingObject a("A"), b("B");
    const UWORD handle = driver.GetAudioObject()->GetHandle();
    Post(Subscription(handle, a.GetHandle(), IN, DELTA));
    Post(Subscription(handle, b.GetHandle(), IN, DELTA));
    Pump();
    Post(Word(handle, a.GetHandle(), DELTA, static_cast<UWORD>(-4)));
    Pump();
    EXPECT_EQ(driver.mWritten, std::vector<SWORD>{-4});
    EXPECT_TRUE(a.Received(IN).empty());
    EXPECT_EQ(b.Received(IN).size(), 1u);

    cTestDeltaDriver nameless(nullptr);
    nameless.UseSlowDeltaGeneration();
    EXPECT_EQ(mTrace.Count("Audio object not created!"), 1);
}
