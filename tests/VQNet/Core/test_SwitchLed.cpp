#include "ControllerTestSupport.h"
#include "cLEDBaseDriver.h"
#include "cLEDObject.h"
#include "cSwitchBaseDriver.h"
#include "cSwitchObject.h"
#include "cSystemBuilder.h"

namespace
{
const UWORD IN = PARAMETER_BASE + 1;

class cTestSwitch : public cSwitchBaseDriver
{
public:
    explicit cTestSwitch(const char* name, bool tick = true) : cSwitchBaseDriver(name, tick) {}
    ~cTestSwitch() override { DestroyAudioObject(); }
    UBYTE ReadSwitch() override { return mState; }
    void WriteSwitch(UBYTE state) override
    {
        mState = state;
        ++mWrites;
    }
    UWORD Handle() const { return GetSwitchObject()->GetHandle(); }

    UBYTE mState = 0;
    int mWrites = 0;
};

class cTestLed : public cLEDBaseDriver
{
public:
    explicit cTestLed(const char* name) : cLEDBaseDriver(name) {}
    ~cTestLed() override { DestroyAudioObject(); }
    void WriteLed(UBYTE state) override { mWritten.push_back(state); }
    UWORD Handle() const { return GetLEDObject()->GetHandle(); }

    std::vector<UBYTE> mWritten;
};

std::vector<UBYTE> FirstBytes(const std::vector<cVQNetMessage>& messages)
{
    std::vector<UBYTE> bytes;
    for (const cVQNetMessage& message : messages)
        bytes.push_back(message.GetDataBufferUBYTE(0));
    return bytes;
}
} // namespace

TEST_F(ControllerTest, SwitchFirstTickIsSilentThenChangesReachEverySubscriber)
{
    cTestSwitch key("Mute Key");
    cRecordingObject a("A"), b("B");
    Post(Subscription(key.Handle(), a.GetHandle(), IN, M_SWITCH_STATE));
    Post(Subscription(key.Handle(), b.GetHandle(), IN, M_SWITCH_STATE));
    SubscribeRemote(key.Handle(), IN, M_SWITCH_STATE);
    Pump();
    key.mState = 1;
    Tick();
    EXPECT_TRUE(a.Received(IN).empty());
    key.mState = 0;
    Tick();
    Tick();
    EXPECT_EQ(FirstBytes(a.Received(IN)), std::vector<UBYTE>{0});
    EXPECT_EQ(FirstBytes(b.Received(IN)), std::vector<UBYTE>{0});
    EXPECT_EQ(FirstBytes(mNetwork.Sent(IN)), std::vector<UBYTE>{0});
}

TEST_F(ControllerTest, SwitchStateFromTheNetworkIsNotEchoedNorResent)
{
    cTestSwitch key("Mute Key");
    cRecordingObject sender("Sender"), other("Other");
    Post(Subscription(key.Handle(), sender.GetHandle(), IN, M_SWITCH_STATE));
    Post(Subscription(key.Handle(), other.GetHandle(), IN, M_SWITCH_STATE));
    Pump();
    Tick();
    Post(Bytes(key.Handle(), sender.GetHandle(), M_SWITCH_STATE, {3}));
    Pump();
    Tick();
    Tick();
    EXPECT_EQ(key.mState, 3);
    EXPECT_TRUE(sender.Received(IN).empty());
    EXPECT_EQ(FirstBytes(other.Received(IN)), std::vector<UBYTE>{3});
}

TEST_F(ControllerTest, SwitchWithoutTicksStillSyncsANewSubscriber)
{
    cTestSwitch key("Untick Key", false);
    cRecordingObject subscriber("Subscriber");
    key.mState = 5;
    Tick();
    key.mState = 6;
    Tick();
    Post(Subscription(key.Handle(), subscriber.GetHandle(), IN, M_SWITCH_STATE, true));
    SubscribeRemote(key.Handle(), IN, M_SWITCH_STATE, true);
    Pump();
    // Never ticked: the subscription read the driver itself, once.
    EXPECT_EQ(FirstBytes(subscriber.Received(IN)), std::vector<UBYTE>{6});
    EXPECT_EQ(FirstBytes(mNetwork.Sent(IN)), std::vector<UBYTE>{6});

    Post(Subscription(key.Handle(), subscriber.GetHandle(), IN + 1, M_SWITCH_DELTA, true));
    Pump();
    EXPECT_EQ(mTrace.Count("Method undefined at this level"), 1);
    EXPECT_TRUE(subscriber.Received(IN + 1).empty());
}

TEST_F(ControllerTest, SwitchDeltaAndShortMessagesChangeNothing)
{
    cTestSwitch key("Mute Key");
    cRecordingObject subscriber("Subscriber");
    Post(Subscription(key.Handle(), subscriber.GetHandle(), IN, M_SWITCH_STATE));
    Post(Subscription(key.Handle(), subscriber.GetHandle(), IN + 1, M_SWITCH_DELTA));
    Pump();
    Post(Bytes(key.Handle(), INVALID_HANDLE, M_SWITCH_DELTA, {0xFF, 0xFE}));
    Post(Bytes(key.Handle(), INVALID_HANDLE, M_SWITCH_DELTA, {1}));
    Post(Bytes(key.Handle(), INVALID_HANDLE, M_SWITCH_STATE, {}));
    Pump();
    EXPECT_EQ(key.mWrites, 0);
    EXPECT_TRUE(subscriber.Received(IN).empty());
    EXPECT_TRUE(subscriber.Received(IN + 1).empty());
}

TEST_F(ControllerTest, SwitchSetValueTellsNobody)
{
    cTestSwitch key("Mute Key");
    cRecordingObject subscriber("Subscriber");
    Post(Subscription(key.Handle(), subscriber.GetHandle(), IN, M_SWITCH_STATE));
    Pump();
    Tick();
    key.GetSwitchObject()->SetValue(9);
    Tick();
    EXPECT_EQ(key.mState, 9);
    EXPECT_EQ(key.GetSwitchObject()->GetState(), 9);
    EXPECT_TRUE(subscriber.Received(IN).empty());
}

TEST_F(ControllerTest, SwitchLinksNeedAnObject)
{
    SetSystemBuilder(new cSystemBuilder("VQNet System Builder", 0, 40, CTB_REMOVE_UNIT_LINKS, nullptr));
    cTestSwitch key("Mute Key");
    cTestSwitch nameless(nullptr);
    cRecordingObject target("Target");
    EXPECT_EQ(nameless.GetAudioObject(), nullptr);
    key.mState = 1;
    key.ReverseLink("Target", IN, 0, 1, false);
    nameless.ReverseLink("Target", IN, 0, 1, false);
    for (int i = 0; i < 10 && gSystemBuilder->HasPendingLinks(); ++i)
        Pump();
    EXPECT_EQ(gSystemBuilder->GetRequested(), 1u);
    EXPECT_EQ(FirstBytes(target.Received(IN)), std::vector<UBYTE>{1});
}

TEST_F(ControllerTest, LedStateSetTwiceInformsOnceButWritesTwice)
{
    cTestLed led("Mute LED");
    cRecordingObject a("A"), b("B");
    Post(Subscription(led.Handle(), a.GetHandle(), IN, M_LED_STATE));
    Post(Subscription(led.Handle(), b.GetHandle(), IN, M_LED_STATE));
    Pump();
    Post(Bytes(led.Handle(), a.GetHandle(), M_LED_STATE, {2}));
    Post(Bytes(led.Handle(), INVALID_HANDLE, M_LED_STATE, {2}));
    Pump();
    EXPECT_EQ(led.mWritten, (std::vector<UBYTE>{2, 2}));
    EXPECT_TRUE(a.Received(IN).empty()); // the sender of the change
    EXPECT_EQ(FirstBytes(b.Received(IN)), std::vector<UBYTE>{2});
    EXPECT_EQ(led.GetLEDObject()->GetState(), 2);

    cRecordingObject late("Late");
    Post(Subscription(led.Handle(), late.GetHandle(), IN, M_LED_STATE, true));
    Pump();
    EXPECT_EQ(FirstBytes(late.Received(IN)), std::vector<UBYTE>{2});
}

TEST_F(ControllerTest, DriversUnregisterTheirObjectsWhenDestroyed)
{
    {
        cTestSwitch key("Key");
        cTestLed led("LED");
        ASSERT_NE(gRegistryRouter->FindObjectByName("Key"), nullptr);
        ASSERT_NE(gRegistryRouter->FindObjectByName("LED"), nullptr);
    }
    EXPECT_EQ(gRegistryRouter->FindObjectByName("Key"), nullptr);
    EXPECT_EQ(gRegistryRouter->FindObjectByName("LED"), nullptr);
    Tick();
    EXPECT_EQ(mTrace.Count("should have been"), 0);
}
