#include "NetTestSupport.h"

#include "VQNetwork.h"
#include "cSystemBuilder.h"

namespace
{
const UWORD PARAM0 = PARAMETER_BASE;
const UWORD PARAM1 = PARAMETER_BASE + 1;

class cSyncingObject : public cRecordingObject
{
public:
    using cRecordingObject::cRecordingObject;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD) override
    {
        cVQNetMessage value(2);
        value.mConnectionId = connectionId;
        value.mDestination = handle;
        value.mSource = GetHandle();
        value.mMethod = destinationMethod;
        value.SetDataBufferUWORD(0xBEEF, 0);
        SyscallSendMessage(value);
    }
};

sParameterLinkingCommand Link(const char* source, UWORD sourceParam, const char* destination, UWORD destParam)
{
    sParameterLinkingCommand command;
    command.SetSourcePath(source);
    command.SetDestinationPath(destination);
    command.mSourceParam = sourceParam;
    command.mDestParam = destParam;
    return command;
}

// A builder that counts how often it enters and leaves busy.
class cCountingBuilder : public cSystemBuilder
{
public:
    cCountingBuilder()
        : cSystemBuilder("Test System Builder", 0, 40, CTB_REMOVE_UNIT_LINKS, nullptr)
    {
    }
    void EnterBusy() override
    {
        cSystemBuilder::EnterBusy();
        ++mEntered;
    }
    void ExitBusy() override
    {
        if (IsBusy())
            ++mLeft;
        cSystemBuilder::ExitBusy();
    }
    int mEntered = 0;
    int mLeft = 0;
};
} // namespace

class SystemBuilderTest : public NetTest
{
protected:
    void SetUp() override
    {
        NetTest::SetUp();
        mBuilder = new cCountingBuilder();
        SetSystemBuilder(mBuilder);
    }
    void Tick()
    {
        Post(Message(REGISTRY_HANDLE, INVALID_HANDLE, M_REG_TICK));
        Pump();
    }
    cCountingBuilder* mBuilder = nullptr; // deleted by UninitialiseSyscall
};

TEST_F(SystemBuilderTest, BackToBackCommandsAreMadeInOrderWithOneBusyPeriod)
{
    cSyncingObject source("Source");
    cRecordingObject first("First"), second("Second");
    sParameterLinkingCommand one = Link("Source", PARAM0, "First", PARAM1);
    one.mSync = 1;
    mBuilder->AddLinkCommandToList(one, false);
    mBuilder->AddLinkCommandToList(Link("Source", PARAM1, "Second", PARAM0), false);
    EXPECT_TRUE(mBuilder->IsBusy());
    EXPECT_EQ(mBuilder->GetQueued(), 2);
    Pump();
    EXPECT_FALSE(mBuilder->IsBusy());
    EXPECT_EQ(mBuilder->mEntered, 1);
    EXPECT_EQ(mBuilder->mLeft, 1);
    EXPECT_EQ(mBuilder->GetMade(), 2u);
    EXPECT_EQ(mBuilder->GetQueued(), 0);
    EXPECT_EQ(source.GetNumberOfInformListItems(PARAM0), 1);
    EXPECT_EQ(source.GetNumberOfInformListItems(PARAM1), 1);
    // Sync: the first destination got the current value at once.
    ASSERT_EQ(first.Received(PARAM1).size(), 1u);
    EXPECT_EQ(first.Received(PARAM1)[0].GetDataBufferUWORD(0), 0xBEEF);
}

TEST_F(SystemBuilderTest, BidirectionalLinkSubscribesBothWaysWithoutReverseSync)
{
    cSyncingObject a("A"), b("B");
    sParameterLinkingCommand command = Link("A", PARAM0, "B", PARAM1);
    command.mSync = 1;
    mBuilder->AddLinkCommandToList(command, true);
    Pump();
    EXPECT_EQ(a.GetNumberOfInformListItems(PARAM0), 1);
    EXPECT_EQ(b.GetNumberOfInformListItems(PARAM1), 1);
    EXPECT_EQ(b.Received(PARAM1).size(), 1u); // A synced B
    EXPECT_TRUE(a.Received(PARAM0).empty());  // the reverse link carries no sync

    // A change at B travels back to A, and not to B again.
    cVQNetMessage change = Message(b.GetHandle(), 0xFFFF, PARAM1, 2, INVALID_CONNECTION_ID);
    change.SetDataBufferUWORD(7, 0);
    b.InformOtherObjects(change);
    Pump();
    ASSERT_EQ(a.Received(PARAM0).size(), 1u);
    EXPECT_EQ(a.Received(PARAM0)[0].GetDataBufferUWORD(0), 7);
    EXPECT_EQ(b.Received(PARAM1).size(), 1u);
}

TEST_F(SystemBuilderTest, MissingDestinationIsLoggedOnceAndLinkedWhenItRegisters)
{
    cRecordingObject source("Source");
    mBuilder->AddLinkCommandToList(Link("Source", PARAM0, "Late", PARAM0), false);
    Pump();
    for (int i = 0; i < 5; ++i)
        Tick();
    EXPECT_EQ(mTrace.Count("Can't find = \"Late\""), 1);
    EXPECT_TRUE(mBuilder->IsBusy());
    // Retries wait for a tick or a registration: nothing is left spinning in the queue.
    EXPECT_EQ(gRegistryRouter->GetNumberOfMessagesInBuffer(), 0u);

    cRecordingObject late("Late");
    Pump();
    EXPECT_FALSE(mBuilder->IsBusy());
    EXPECT_EQ(source.GetNumberOfInformListItems(PARAM0), 1);
    EXPECT_EQ(late.GetNumberOfDeleteListItems(), 1);
}

TEST_F(SystemBuilderTest, FailedCommandsAreDroppedAndTheBuilderGoesOn)
{
    cRecordingObject a("A"), b("B");
    int callbacks = 0;
    sParameterLinkingCommand withCallback = Link("Missing", PARAM0, "B", PARAM0);
    withCallback.mCallBack = [&](sParameterLinkingCommand* command) {
        ++callbacks;
        EXPECT_STREQ(command->mSourcePath, "Missing");
    };
    sParameterLinkingCommand removal = Link("Also Missing", PARAM0, "B", PARAM0);
    removal.mRemove = 1;
    mBuilder->AddLinkCommandToList(withCallback, false);
    mBuilder->AddLinkCommandToList(removal, false);
    mBuilder->AddLinkCommandToList(Link("A", PARAM0, "B", PARAM0), false);
    Pump();
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(mTrace.Count("Can't find = \"Missing\""), 0);
    EXPECT_EQ(mTrace.Count("Can't find = \"Also Missing\""), 1);
    EXPECT_EQ(a.GetNumberOfInformListItems(PARAM0), 1);
    EXPECT_FALSE(mBuilder->IsBusy());
    EXPECT_EQ(mBuilder->GetMade(), 3u);
}

TEST_F(SystemBuilderTest, RemoveCommandUndoesALink)
{
    cRecordingObject a("A"), b("B");
    mBuilder->AddLinkCommandToList(Link("A", PARAM0, "B", PARAM1), true);
    Pump();
    sParameterLinkingCommand removal = Link("A", PARAM0, "B", PARAM1);
    removal.mRemove = 1;
    mBuilder->AddLinkCommandToList(removal, true);
    Pump();
    EXPECT_EQ(a.GetNumberOfInformListItems(PARAM0), 0);
    EXPECT_EQ(b.GetNumberOfInformListItems(PARAM1), 0);
    EXPECT_EQ(a.GetNumberOfDeleteListItems() + b.GetNumberOfDeleteListItems(), 0);
}

TEST_F(SystemBuilderTest, FoundReplyWhileIdleLogsActionError)
{
    mBuilder->ProcessEvent(cSystemBuilder::OBJECT_FOUND, 0, 1);
    EXPECT_EQ(mTrace.Count("ACTION_ERROR"), 1);
}

TEST_F(SystemBuilderTest, AbortDropsEverythingWithoutCallbacks)
{
    int callbacks = 0;
    sParameterLinkingCommand command = Link("Nowhere", PARAM0, "Nothing", PARAM0);
    command.mCallBack = [&](sParameterLinkingCommand*) { ++callbacks; };
    mBuilder->AddLinkCommandToList(command, false);
    mBuilder->AddLinkCommandToList(command, false);
    mBuilder->AbortAllLinksAndExitbusy();
    Pump(); // the late reply to the abandoned seek is ignored
    EXPECT_EQ(callbacks, 0);
    EXPECT_FALSE(mBuilder->IsBusy());
    EXPECT_EQ(mBuilder->GetQueued(), 0);
    EXPECT_EQ(mBuilder->GetState(), cSystemBuilder::IDLE);
    EXPECT_EQ(mTrace.Count("ACTION_ERROR"), 0);
}

namespace
{
class cOneUnitNetwork : public cNetworkLayer
{
public:
    void SendNetworkMessage(const cVQNetMessage&) override {}
    void SendNetworkDatagramMessage(const cVQNetMessage&) override {}
    UWORD NetworkFindConnection(const char*) override { return 3; }
    QString NetworkGetHostNameFromConnId(UWORD id) override { return id == 3 ? "surface1" : QString(); }
    int NetworkGetNumberOfConnections() override { return 1; }
};
} // namespace

TEST_F(SystemBuilderTest, EndedConnectionDropsTheCurrentLinkToThatUnit)
{
    cOneUnitNetwork network;
    SetNetworkLayer(&network);
    cRecordingObject local("Local"), other("Other");
    // The find is forwarded to the unit, which never answers before the connection ends.
    mBuilder->AddLinkCommandToList(Link("surface1/Fader", PARAM0, "Local", PARAM0), false);
    mBuilder->AddLinkCommandToList(Link("Local", PARAM0, "Other", PARAM0), false);
    Pump();
    EXPECT_TRUE(mBuilder->IsBusy());
    gRegistryRouter->ConnectionTerminated(3, true);
    Pump();
    SetNetworkLayer(nullptr);
    EXPECT_FALSE(mBuilder->IsBusy());
    EXPECT_EQ(local.GetNumberOfInformListItems(PARAM0), 1);
    EXPECT_EQ(mBuilder->GetMade(), 2u);
}

TEST_F(SystemBuilderTest, RemovingPendingLinksOfDeletedObjectsFreesTheQueue)
{
    cRecordingObject source("Source");
    cRecordingObject destination("Destination");
    // The head waits for an object that never comes; one behind it names it too.
    mBuilder->AddLinkCommandToList(Link("Gone", PARAM0, "Destination", PARAM0), false);
    mBuilder->AddLinkCommandToList(Link("Source", PARAM1, "Gone", PARAM1), false);
    mBuilder->AddLinkCommandToList(Link("Source", PARAM0, "Destination", PARAM0), false);
    Pump();
    Tick();
    EXPECT_EQ(mBuilder->GetPendingLinks().size(), 3u);
    EXPECT_EQ(mBuilder->RemovePendingLinks({"Gone"}), 2u);
    Pump();
    EXPECT_FALSE(mBuilder->HasPendingLinks());
    EXPECT_FALSE(mBuilder->IsBusy());
    EXPECT_EQ(source.GetNumberOfInformListItems(PARAM0), 1);
    EXPECT_EQ(source.GetNumberOfInformListItems(PARAM1), 0);
    EXPECT_EQ(mBuilder->GetQueued(), 0);
}

TEST_F(SystemBuilderTest, AHeadRemovedDuringItsSeekGoesWhenTheSeekAnswers)
{
    cRecordingObject source("Source");
    cRecordingObject destination("Destination");
    mBuilder->AddLinkCommandToList(Link("Gone", PARAM0, "Destination", PARAM0), false);
    mBuilder->AddLinkCommandToList(Link("Source", PARAM0, "Destination", PARAM0), false);
    // The find for "Gone" is in the queue: its answer must not be taken for "Source".
    EXPECT_TRUE(mBuilder->IsSeekInProgress());
    EXPECT_EQ(mBuilder->RemovePendingLinks({"Gone"}), 1u);
    EXPECT_EQ(mBuilder->GetPendingLinks().size(), 2u);
    Pump();
    EXPECT_FALSE(mBuilder->HasPendingLinks());
    EXPECT_EQ(source.GetNumberOfInformListItems(PARAM0), 1);
    EXPECT_EQ(mBuilder->mLeft, 1);
}

TEST_F(SystemBuilderTest, ABurstOfRegistrationsPostsOneRetry)
{
    mBuilder->AddLinkCommandToList(Link("Late", PARAM0, "Also Late", PARAM0), false);
    Pump();
    std::vector<std::unique_ptr<cRecordingObject>> others;
    for (int i = 0; i < 50; ++i)
        others.push_back(std::make_unique<cRecordingObject>(("Other " + std::to_string(i)).c_str()));
    // One retry message, however many objects registered.
    EXPECT_EQ(gRegistryRouter->GetNumberOfMessagesInBuffer(), 1u);
    Pump();
    cRecordingObject late("Late");
    cRecordingObject alsoLate("Also Late");
    for (int i = 0; i < 10 && mBuilder->HasPendingLinks(); ++i)
        Tick();
    EXPECT_FALSE(mBuilder->HasPendingLinks());
    EXPECT_EQ(late.GetNumberOfInformListItems(PARAM0), 1);
}
