#include "NetTestSupport.h"

namespace
{
const UWORD PARAM0 = PARAMETER_BASE;
const UWORD PARAM1 = PARAMETER_BASE + 1;
} // namespace

TEST_F(NetTest, SubscriptionIsUniquePerSubscriberAndDestinationMethod)
{
    cRecordingObject source("Source");
    cRecordingObject subscriber("Subscriber");
    Post(Subscription(source.GetHandle(), subscriber.GetHandle(), 300, PARAM0));
    Post(Subscription(source.GetHandle(), subscriber.GetHandle(), 300, PARAM0));
    Post(Subscription(source.GetHandle(), subscriber.GetHandle(), 301, PARAM0));
    Pump();
    EXPECT_EQ(source.GetNumberOfInformListItems(PARAM0), 2);
    // One method 8 per new entry; the subscriber counts both in one delete-list entry.
    EXPECT_EQ(subscriber.Received(M_OBJECT_ADD_TO_DELETE_LIST).size(), 2u);
    EXPECT_EQ(subscriber.GetNumberOfDeleteListItems(), 1);
}

TEST_F(NetTest, SubscriptionOutsideTheParametersIsRefused)
{
    cRecordingObject source("Source", 2);
    cRecordingObject none("No Parameters", 0);
    for (UWORD method : {UWORD(PARAMETER_BASE - 1), UWORD(PARAMETER_BASE + 2)})
        Post(Subscription(source.GetHandle(), 99, 300, method));
    Post(Subscription(none.GetHandle(), 99, 300, PARAM0));
    Pump();
    EXPECT_EQ(mTrace.Count("Add Parameter out of range"), 3);
    EXPECT_EQ(mTrace.Count("ConnectionId: 0, Handle: 99"), 3);
    EXPECT_EQ(source.GetNumberOfInformListItems(PARAM0) + source.GetNumberOfInformListItems(PARAM1), 0);
}

// An object told of its own setting would set it again and pass it on for ever; the same
// object on another of its parameters, or a peer with its handle on a link, is kept.
TEST_F(NetTest, SubscriptionOfAnObjectToItsOwnParameterIsRefused)
{
    cRecordingObject source("Source");
    cRecordingObject peer("Peer");
    Post(Subscription(source.GetHandle(), source.GetHandle(), PARAM0, PARAM0));
    Post(Subscription(source.GetHandle(), source.GetHandle(), PARAM1, PARAM0));
    Post(Subscription(source.GetHandle(), peer.GetHandle(), PARAM0, PARAM0));
    Pump();
    EXPECT_EQ(mTrace.Count("Subscription of \"Source\" to its own parameter 0 refused"), 1);
    EXPECT_EQ(source.GetNumberOfInformListItems(PARAM0), 2);

    cVQNetMessage change = Message(source.GetHandle(), peer.GetHandle(), PARAM0, 1);
    change.SetDataBufferUBYTE(7, 0);
    Post(change);
    for (int poll = 0; poll < 3; ++poll)
        Pump();
    EXPECT_EQ(source.Received(PARAM0).size(), 1u);
    EXPECT_EQ(source.Received(PARAM1).size(), 1u);
    EXPECT_TRUE(peer.Received(PARAM0).empty());
    EXPECT_EQ(gRegistryRouter->GetNumberOfMessagesInBuffer(), 0u);
}

TEST_F(NetTest, ShortSubscriptionIsDroppedWithoutReadingPastItsEnd)
{
    cRecordingObject source("Source");
    cVQNetMessage shortMessage = Message(source.GetHandle(), 9, M_OBJECT_ADD_TO_INFORM_LIST, 4);
    shortMessage.SetDataBufferULONG(0, 0);
    Post(shortMessage);
    Pump();
    EXPECT_EQ(mTrace.Count("Subscription too short"), 1);
    EXPECT_EQ(source.GetNumberOfInformListItems(PARAM0), 0);
}

TEST_F(NetTest, ChangeGoesToEverySubscriberButItsSender)
{
    cRecordingObject owner("Owner");
    cRecordingObject a("A"), b("B"), c("C");
    for (cRecordingObject* subscriber : {&a, &b, &c})
        Post(Subscription(owner.GetHandle(), subscriber->GetHandle(), PARAM1, PARAM0));
    Pump();

    cVQNetMessage change = Message(owner.GetHandle(), a.GetHandle(), PARAM0, 2);
    change.SetDataBufferUWORD(0x1234, 0);
    Post(change);
    Pump();
    EXPECT_TRUE(a.Received(PARAM1).empty());
    for (cRecordingObject* other : {&b, &c})
    {
        const auto received = other->Received(PARAM1);
        ASSERT_EQ(received.size(), 1u);
        EXPECT_EQ(received[0].mSource, owner.GetHandle());
        EXPECT_EQ(received[0].GetDataBufferUWORD(0), 0x1234);
    }

    // A change the owner makes itself reaches all three.
    cVQNetMessage own = Message(INVALID_HANDLE, owner.GetHandle(), PARAM0, 2, INVALID_CONNECTION_ID);
    own.SetDataBufferUWORD(1, 0);
    owner.InformOtherObjects(own);
    Pump();
    EXPECT_EQ(a.Received(PARAM1).size(), 1u);
    EXPECT_EQ(b.Received(PARAM1).size(), 2u);
}

TEST_F(NetTest, UnsubscribeRemovesOneEntryAndReleasesTheDeleteList)
{
    cRecordingObject owner("Owner");
    cRecordingObject subscriber("Subscriber");
    Post(Subscription(owner.GetHandle(), subscriber.GetHandle(), 300, PARAM0));
    Post(Subscription(owner.GetHandle(), subscriber.GetHandle(), 300, PARAM1));
    Pump();
    EXPECT_EQ(subscriber.GetNumberOfDeleteListItems(), 1);
    Post(Subscription(owner.GetHandle(), subscriber.GetHandle(), 300, PARAM0, false, M_OBJECT_REMOVE_FROM_INFORM_LIST));
    Pump();
    EXPECT_EQ(owner.GetNumberOfInformListItems(PARAM0), 0);
    EXPECT_EQ(owner.GetNumberOfInformListItems(PARAM1), 1);
    EXPECT_EQ(subscriber.GetNumberOfDeleteListItems(), 1); // one reference left
    Post(Subscription(owner.GetHandle(), subscriber.GetHandle(), 300, PARAM1, false, M_OBJECT_REMOVE_FROM_INFORM_LIST));
    Pump();
    EXPECT_EQ(subscriber.GetNumberOfDeleteListItems(), 0);
}

TEST_F(NetTest, SyncWithoutOverrideLogsThreeTexts)
{
    cRecordingObject owner("Owner");
    Post(Subscription(owner.GetHandle(), 77, 300, PARAM1, true));
    Pump();
    EXPECT_EQ(mTrace.Count("UpdateNewObject needs overloading to enable sync-up"), 1);
    EXPECT_EQ(mTrace.Count("Object Name: \"Owner\" SourceMethod: 0x1001, Destination Handle: 0x4D  ConnectionId: 0"), 1);
    EXPECT_EQ(mTrace.Count("PARAMETER_BASE Adjusted SourceMethod: 1,"), 1);
}

TEST_F(NetTest, DeletedObjectAndTerminatedConnectionDropTheirSubscribers)
{
    cRecordingObject owner("Owner");
    struct
    {
        UWORD mConnectionId;
        UWORD mHandle;
    } const subscribers[] = {{0, 17}, {2, 17}, {3, 17}, {4, 18}};
    for (const auto& s : subscribers)
    {
        cVQNetMessage message = Subscription(owner.GetHandle(), s.mHandle, 300, PARAM0);
        message.SetDataBufferUWORD(s.mConnectionId, 0);
        owner.EntrypointMessage(message);
    }
    EXPECT_EQ(owner.GetNumberOfInformListItems(PARAM0), 4);

    cVQNetMessage deleted = Message(owner.GetHandle(), 17, M_OBJECT_DELETED, 0, 2);
    owner.EntrypointMessage(deleted);
    EXPECT_EQ(owner.GetNumberOfInformListItems(PARAM0), 3);

    owner.ConnectionTerminated(3, false);
    EXPECT_EQ(owner.GetNumberOfInformListItems(PARAM0), 2); // connections 0 and 4 remain
}

TEST_F(NetTest, UnregisterTellsTheObjectsItSubscribedTo)
{
    cRecordingObject owner("Owner");
    auto subscriber = std::make_unique<cRecordingObject>("Subscriber");
    Post(Subscription(owner.GetHandle(), subscriber->GetHandle(), 300, PARAM0));
    Pump();
    ASSERT_EQ(owner.GetNumberOfInformListItems(PARAM0), 1);
    subscriber.reset();
    Pump();
    EXPECT_EQ(owner.Received(M_OBJECT_DELETED).size(), 1u);
    EXPECT_EQ(owner.GetNumberOfInformListItems(PARAM0), 0);
}

TEST_F(NetTest, GenericMethodsWithoutImplementationReplyFail)
{
    cRecordingObject owner("Owner");
    cRecordingObject asker("Asker");
    Post(Message(owner.GetHandle(), asker.GetHandle(), M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE));
    Post(Message(owner.GetHandle(), asker.GetHandle(), 999));
    Pump();
    EXPECT_EQ(asker.Received(M_REPLY_FAIL).size(), 1u);
    EXPECT_EQ(mTrace.Count("NYI - M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE for Owner"), 1);
    EXPECT_EQ(mTrace.Count("Unknown Method: 999"), 1);
}

namespace
{
class cForgetfulObject : public cNetObject
{
public:
    explicit cForgetfulObject(const char* name)
        : cNetObject(name, 1, true, true)
    {
    }
    void ActionTick() override {}
    void ActionTock() override {}
};
} // namespace

TEST_F(NetTest, DestroyedButRegisteredObjectIsNeverCalledAgain)
{
    auto forgetful = std::make_unique<cForgetfulObject>("Forgetful");
    const UWORD handle = forgetful->GetHandle();
    Post(Message(handle, 0, PARAMETER_BASE));
    forgetful.reset(); // its owner forgot Unregister
    EXPECT_EQ(mTrace.Count("This object (Forgetful) should have been unregistered by now"), 1);
    EXPECT_EQ(gRegistryRouter->GetObject(handle), nullptr);
    EXPECT_EQ(gRegistryRouter->FindObjectByName("Forgetful"), nullptr);
    Post(Message(REGISTRY_HANDLE, 0, M_REG_TICK));
    Pump(); // the queued message and the tick must not reach the destroyed object
}
