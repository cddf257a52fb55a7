#include "MIDITCPTestSupport.h"
#include "cMIDIMMCMediatorNetObj.h"

namespace
{
class MIDIOverTCPTest : public MIDITCPTest
{
protected:
    void SetUp() override
    {
        MIDITCPTest::SetUp();
        mRack = std::make_unique<cHookRecordingManager>(nullptr, cSocketMIDISendReceiver::RACK_MIDI_MANAGER);
        StartServer();
    }
    void TearDown() override
    {
        mClients.clear();
        StopServer();
        mRack.reset();
        MIDITCPTest::TearDown();
    }
    std::unique_ptr<cHookRecordingManager> mRack;
};

TEST_F(MIDIOverTCPTest, ClientsTakeTheFirstFreeSlotAndAnEndedClientGivesItsSlotBackAtOnce)
{
    QTcpSocket* first = Connect(0);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(Connect(1), nullptr);
    EXPECT_TRUE(Exists("TCP MIDI Manager 00"));
    EXPECT_TRUE(Exists("TCP MIDI Manager 01"));

    first->disconnectFromHost();
    EXPECT_TRUE(WaitUntil([&] {
        Service();
        return !Exists("TCP MIDI Manager 00");
    }));
    ASSERT_NE(Connect(0), nullptr);
    EXPECT_TRUE(Exists("TCP MIDI Manager 01"));
}

TEST_F(MIDIOverTCPTest, AFifthClientIsClosedAtOnce)
{
    for (int slot = 0; slot < 4; ++slot)
        ASSERT_NE(Connect(slot), nullptr) << slot;
    QTcpSocket* fifth = Connect(-1);
    ASSERT_NE(fifth, nullptr);
    EXPECT_TRUE(WaitUntil([&] {
        fifth->waitForReadyRead(5);
        return fifth->state() == QAbstractSocket::UnconnectedState;
    }));
    EXPECT_FALSE(Exists("TCP MIDI Manager 04"));
}

TEST_F(MIDIOverTCPTest, ThreeThousandBytesTakeThreeTicks)
{
    QTcpSocket* client = Connect(0);
    ASSERT_NE(client, nullptr);
    Write(client, tBytes(3000, 0xF8));
    ASSERT_TRUE(WaitUntil([&] { return PendingReceive("TCP MIDI Manager 00") == 3000; }));
    std::vector<size_t> perTick;
    for (int tick = 0; tick < 4; ++tick)
    {
        const size_t before = mRack->mCalls.size();
        Tick();
        perTick.push_back(mRack->mCalls.size() - before);
    }
    EXPECT_EQ(perTick, (std::vector<size_t>{1024, 1024, 952, 0}));
}

TEST_F(MIDIOverTCPTest, ReadingPausesWhileTooMuchWaitsAndResumesAsTheManagerTakesIt)
{
    QTcpSocket* client = Connect(0);
    ASSERT_NE(client, nullptr);
    Write(client, tBytes(100000, 0x00));
    ASSERT_TRUE(WaitUntil(
        [&] { return PendingReceive("TCP MIDI Manager 00") == cSocketMIDISendReceiver::MAX_PENDING_RECEIVE; }));
    EXPECT_TRUE(WaitUntil([&] {
        Service();
        return PendingReceive("TCP MIDI Manager 00") == 0;
    }));
}

TEST_F(MIDIOverTCPTest, OneClientsMIDIReachesTheRackManagerAndTheOtherClientsButNotItself)
{
    QTcpSocket* a = Connect(0);
    QTcpSocket* b = Connect(1);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    Write(a, {0x9B, 0x05, 0x64});
    EXPECT_EQ(ReadAtLeast(b, 3), (tBytes{0x9B, 0x05, 0x64}));
    EXPECT_EQ(mRack->mCalls, (std::vector<std::string>{"on 0b 05 64"}));
    for (int i = 0; i < 5; ++i)
        Service();
    a->waitForReadyRead(20);
    EXPECT_EQ(a->bytesAvailable(), 0);
}

TEST_F(MIDIOverTCPTest, MachineControlReachesEveryClient)
{
    cMIDIMMCMediatorNetObj mediator;
    sParameterLinkingCommand link;
    link.SetSourcePath(cMIDIMMCMediatorNetObj::NAME);
    link.SetDestinationPath(cSocketMIDISendReceiver::RACK_MIDI_MANAGER);
    link.mSourceParam = cMIDIMMCMediatorNetObj::P_OFF_NODE_MESSAGE;
    link.mDestParam = cMIDIManager::P_MIDI_DATA;
    gSystemBuilder->AddLinkCommandToList(link, false);
    QTcpSocket* a = Connect(0);
    QTcpSocket* b = Connect(1);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    cVQNetMessage play = Message(mediator.GetHandle(), INVALID_HANDLE, cMIDIMMCMediatorNetObj::P_PLAY, 1);
    play.SetDataBufferUBYTE(1, 0);
    Post(play);
    Pump();
    const tBytes expected = {0xF0, 0x7F, 0x00, 0x06, 0x02, 0xF7};
    EXPECT_EQ(ReadAtLeast(a, 6), expected);
    EXPECT_EQ(ReadAtLeast(b, 6), expected);
}

TEST_F(MIDIOverTCPTest, AClientThatDoesNotReadIsEndedInsteadOfStallingTheServer)
{
    QTcpSocket* client = Connect(0);
    ASSERT_NE(client, nullptr);
    const tBytes chunk(60000, 0x40);
    for (int i = 0; i < 400; ++i)
    {
        cSyscallPollLocker lock;
        auto* manager = dynamic_cast<cMIDIManager*>(gRegistryRouter->FindObjectByName("TCP MIDI Manager 00"));
        if (!manager || manager->IsTransportClosed())
            break;
        manager->TxMIDIData(chunk.data(), static_cast<UWORD>(chunk.size()));
    }
    EXPECT_TRUE(WaitUntil([&] {
        Service();
        return !Exists("TCP MIDI Manager 00");
    }));
    EXPECT_EQ(mTrace.Count("bytes unsent, connection ended"), 1);
}

TEST_F(MIDIOverTCPTest, StoppingIsPromptAndLeavesTheRegistryAsItWas)
{
    StopServer();
    const int before = RegisteredObjects();
    StartServer();
    ASSERT_NE(Connect(0), nullptr);
    ASSERT_NE(Connect(1), nullptr);
    EXPECT_EQ(RegisteredObjects(), before + 2);
    StopServer();
    EXPECT_EQ(RegisteredObjects(), before);
}

TEST(MIDIOverTCPSettings, TheDefaultPortIs51325)
{
    cNetworkSettings::Reset();
    EXPECT_EQ(cNetworkSettings::GetMIDIPort(), 51325);
}

TEST_F(MIDIOverTCPTest, APortThatCannotBeBoundIsLogged)
{
    cNetworkSettings::SetMIDIPort(mThread->GetPort());
    cTCPMidiServerThread second(nullptr);
    second.start();
    ASSERT_TRUE(WaitUntil([&] { return second.IsStarted(); }));
    EXPECT_FALSE(second.IsListening());
    second.quit();
    second.wait();
    EXPECT_EQ(mTrace.Count("TCP MIDI server cannot listen"), 1);
}
} // namespace
