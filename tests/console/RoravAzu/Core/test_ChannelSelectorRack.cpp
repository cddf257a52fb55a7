// The channel selectors in the offline rack engine: the manager's slots, the mapper's patch
// changes, and a selected channel end to end.
#include "AudioCoreTestSupport.h"
#include "ChannelMapperTestSupport.h"
#include "MeteringNames.h"
#include "cAudioCoreDM.h"
#include "cChannelMapper.h"
#include "cChannelSelectorManager.h"
#include "cMeteringRepeater.h"

#include <algorithm>

namespace
{
class ChannelSelectorRackTest : public AudioCoreTest
{
protected:
    void TearDown() override
    {
        mClient.reset();
        if (mBox)
            Stop(mBox);
        AudioCoreTest::TearDown();
    }
    void StartRack(bool everyEndBuilt)
    {
        if (!everyEndBuilt)
            cProcessingObjectCatalog::Clear();
        mBox = Start();
        mManager = mBox->GetAudioCore()->GetChannelSelectorManager();
        ASSERT_NE(mManager, nullptr);
        mClient = std::make_unique<cRecordingObject>("Selector Rack Client", 4);
    }
    void SettleLinks()
    {
        for (int i = 0; i < 2000 && gSystemBuilder->IsBusy(); ++i)
            Tick();
        ASSERT_FALSE(gSystemBuilder->IsBusy());
    }
    void Send(UWORD handle, UWORD method, const std::vector<UBYTE>& payload)
    {
        cVQNetMessage message = Message(handle, mClient->GetHandle(), method, static_cast<UWORD>(payload.size()));
        for (size_t i = 0; i < payload.size(); ++i)
            message.SetDataBufferUBYTE(payload[i], static_cast<int>(i));
        Post(message);
        Pump();
    }
    // A slot request as a client's discovery object makes it: a synchronised subscription
    // to the manager's 4096; returns the answer.
    UBYTE RequestSlot(cRecordingObject& client)
    {
        client.mReceived.clear();
        Post(Subscription(mManager->GetHandle(), client.GetHandle(), 4212, 4096, true));
        Pump();
        const std::vector<cVQNetMessage> answers = client.Received(4212);
        return answers.size() == 1 ? answers[0].GetDataBufferUBYTE(0) : 0xEE;
    }

    std::unique_ptr<cKZBox> mBox;
    cChannelSelectorManager* mManager = nullptr;
    std::unique_ptr<cRecordingObject> mClient;
};
} // namespace

TEST_F(ChannelSelectorRackTest, TheCoreBuildsTheManagerWithSelectorsOneAndTwoAndRegistersItWithTheMapper)
{
    StartRack(true);
    EXPECT_TRUE(Exists("Channel Selector Manager"));
    EXPECT_TRUE(Exists("Control Surface Channel Selector 01"));
    EXPECT_TRUE(Exists("Control Surface Channel Selector 02"));
    EXPECT_FALSE(Exists("Control Surface Channel Selector 03"));
    EXPECT_TRUE(cProcessingObjectCatalog::IsBuilt("Control Surface Channel Selector 02"));
    for (UBYTE slot = 0; slot < cChannelSelectorManager::NUMBER_OF_SLOTS; ++slot)
        EXPECT_EQ(mManager->GetSlotConnection(slot), INVALID_CONNECTION_ID);
    EXPECT_EQ(mManager->GetSelector(0)->GetLinksQueued(), 12705u);
    Stop(mBox);
    EXPECT_FALSE(Exists("Channel Selector Manager"));
    EXPECT_FALSE(Exists("Control Surface Channel Selector 01"));
}

TEST_F(ChannelSelectorRackTest, SlotsGoToTheFirstFreeAndComeBackWhenTheirConnectionEnds)
{
    StartRack(false);
    EXPECT_EQ(RequestSlot(*mClient), 0);
    EXPECT_EQ(mManager->GetSlotConnection(0), 0);
    cRecordingObject second("Second Selector Client", 4);
    EXPECT_EQ(RequestSlot(second), 1);
    // A third client comes over its own connection; the answer goes back over it.
    mManager->UpdateNewObject(2, 7, 4212, 4096);
    EXPECT_EQ(mManager->GetSlotConnection(2), 2);
    EXPECT_TRUE(Exists("Control Surface Channel Selector 03"));
    EXPECT_EQ(mManager->GetSelector(2)->GetLinksQueued() + mManager->GetSelector(2)->GetLinksSkipped(), 12705u);
    cChannelSelector* first = mManager->GetSelector(0);
    // The local connection ends: both local clients' slots go free.
    mManager->ConnectionTerminated(0, false);
    EXPECT_EQ(mManager->GetSlotConnection(0), INVALID_CONNECTION_ID);
    EXPECT_EQ(mManager->GetSlotConnection(1), INVALID_CONNECTION_ID);
    EXPECT_EQ(RequestSlot(*mClient), 0);
    EXPECT_EQ(mManager->GetSelector(0), first);
    EXPECT_FALSE(Exists("Control Surface Channel Selector 04"));
    for (UWORD connection = 3; connection <= 8; ++connection)
        mManager->UpdateNewObject(connection, 7, 4212, 4096);
    EXPECT_TRUE(Exists("Control Surface Channel Selector 08"));
    mTrace.Clear();
    cRecordingObject ninth("Ninth Selector Client", 4);
    EXPECT_EQ(RequestSlot(ninth), cChannelSelectorManager::NO_SLOT);
    EXPECT_EQ(mTrace.Count("no rack configuration"), 0);
    Stop(mBox);
    EXPECT_FALSE(Exists("Control Surface Channel Selector 08"));
    EXPECT_FALSE(cProcessingObjectCatalog::IsBuilt("Control Surface Channel Selector 08"));
}

TEST_F(ChannelSelectorRackTest, APatchChangeThroughTheMapperRelinksTheSocketOfEverySelector)
{
    StartRack(true);
    std::vector<UBYTE> table;
    for (UBYTE i = 0; i < 96; ++i)
    {
        const UWORD number = i == 7 ? 8 : i % 14;
        table.insert(table.end(), {SOURCE_LOCAL_INPUT, 0, static_cast<UBYTE>(number)});
    }
    Send(mBox->GetAudioCore()->GetChannelMapper()->GetHandle(), cChannelMapper::P_INPUT_SOURCES, table);
    // No socket is built here: the commands wait in the builder's queue.
    const std::vector<sParameterLinkingCommand> links = gSystemBuilder->GetPendingLinks();
    auto find = [&](const std::string& source, UWORD sourceParameter, const std::string& destination,
                    UWORD destinationParameter, bool remove, size_t from) {
        for (size_t i = from; i < links.size(); ++i)
            if (source == links[i].mSourcePath && sourceParameter == links[i].mSourceParam
                && destination == links[i].mDestinationPath && destinationParameter == links[i].mDestParam
                && (links[i].mRemove != 0) == remove)
                return i;
        return links.size();
    };
    const std::string old = "RoravAzu Analogue Input, Number 08";
    const std::string now = "RoravAzu Analogue Input, Number 09";
    for (const char* selector : {"Control Surface Channel Selector 01", "Control Surface Channel Selector 02"})
    {
        // Taken down first (three socket links and the compensation), then made on the new socket.
        const size_t removed = find(old, 4097, selector, 5022, true, 0);
        ASSERT_LT(removed, links.size()) << selector;
        EXPECT_EQ(find(old, 4099, selector, 5118, true, removed), removed + 1);
        EXPECT_EQ(find(old, 4100, selector, 5406, true, removed), removed + 2);
        EXPECT_EQ(find(old, 4101, "Digital Attenuator Input Channel 08", 256, true, removed), removed + 3);
        const size_t made = find(now, 4097, selector, 5022, false, 0);
        ASSERT_LT(made, links.size()) << selector;
        EXPECT_GT(made, removed);
        EXPECT_EQ(find(now, 4099, selector, 5118, false, made), made + 1);
        EXPECT_EQ(find(now, 4100, selector, 5406, false, made), made + 2);
        EXPECT_EQ(find(now, 4101, "Digital Attenuator Input Channel 08", 256, false, made), made + 3);
        EXPECT_NE(links[made].mBidirect, 0);
        EXPECT_NE(links[made].mSync, 0);
    }
}

TEST_F(ChannelSelectorRackTest, ASelectedInputReachesItsCompressorAndTheMeteringRepeaterFollowsSelectorOne)
{
    StartRack(false);
    SettleLinks();
    cChannelSelector* selector = mManager->GetSelector(0);
    cNetObject* compressor = gRegistryRouter->FindObjectByName("Compressor, Input Channel 05 - Intermediate");
    ASSERT_NE(compressor, nullptr);
    cRecordingObject listener("Compressor Listener", 4);
    Post(Subscription(compressor->GetHandle(), listener.GetHandle(), 4096, 4096));
    Post(Subscription(selector->GetHandle(), mClient->GetHandle(), 4177, 4177));
    Pump();
    Send(selector->GetHandle(), 4241, {INPUT_CHANNEL, 5, 4});
    mClient->mReceived.clear();
    Send(selector->GetHandle(), 4177, {0x90, 0x00});
    for (int i = 0; i < 20; ++i)
        Tick();
    ASSERT_FALSE(listener.Received(4096).empty());
    EXPECT_EQ(listener.Received(4096).back().GetDataBufferUWORD(0), 0x9000);
    EXPECT_EQ(selector->GetStoredValue(13583 + 4), 0x9000u);
    // The compressor's own announcement comes back on the control.
    mClient->mReceived.clear();
    cVQNetMessage announce = Message(compressor->GetHandle(), listener.GetHandle(), 4096, 2);
    announce.SetDataBufferUWORD(0x8800, 0);
    Post(announce);
    Pump();
    ASSERT_FALSE(mClient->Received(4177).empty());
    EXPECT_EQ(mClient->Received(4177).back().GetDataBufferUWORD(0), 0x8800);

    cNetObject* repeater = gRegistryRouter->FindObjectByName(nMeteringNames::METERING_REPEATER);
    ASSERT_NE(repeater, nullptr);
    Send(selector->GetHandle(), 4241, {MONO_AUX_CHANNEL, 3, 13});
    const cMeteringRepeater::sSelectedChannelStrip& selection =
        static_cast<const cMeteringRepeater*>(repeater)->GetSelection(0);
    EXPECT_EQ(selection.mStripType, MONO_AUX_CHANNEL);
    EXPECT_TRUE(selection.mIsMix);
    EXPECT_EQ(selection.mChannelNumber, 13);
}

TEST_F(ChannelSelectorRackTest, ConfigurationChangesReachEverySelector)
{
    StartRack(true);
    sIPStereoConfigurationData pairs;
    pairs.mInputPairIsStereo[4] = 1;
    SendInputStereoConfiguration(pairs);
    EXPECT_EQ(mManager->GetSelector(0)->GetInputConfiguration().mInputPairIsStereo[4], 1);
    EXPECT_EQ(mManager->GetSelector(1)->GetInputConfiguration().mInputPairIsStereo[4], 1);
    sMixerConfigurationSettings mixes = gKZIdentification->GetMixerConfiguration();
    mixes.mMonoGroups = 12;
    mixes.UpdateCache();
    SendMixerConfiguration(mixes);
    EXPECT_EQ(mManager->GetSelector(1)->GetMixerConfiguration().mMonoGroups, 12);
}

TEST(ChannelSelectorManagerEditor, WithoutARackEngineOnlySelectorsOneAndTwoAreHandedOut)
{
    InitialiseSyscall(CTB_REMOVE_UNIT_LINKS, false);
    {
        cTraceCapture trace;
        cTestChannelMapper mapper;
        sChannelSelectorReferences references;
        references.mMapper = &mapper;
        ASSERT_EQ(gKZIdentification, nullptr);
        cSyscallPollLocker lock;
        cChannelSelectorManager manager("Desk/", references, DefaultMixerConfiguration(), sIPStereoConfigurationData());
        EXPECT_EQ(mapper.mManager, &manager);
        manager.UpdateNewObject(1, 7, 4212, 4096);
        manager.UpdateNewObject(2, 7, 4212, 4096);
        EXPECT_EQ(manager.GetSlotConnection(0), 1);
        EXPECT_EQ(manager.GetSlotConnection(1), 2);
        manager.UpdateNewObject(3, 7, 4212, 4096);
        EXPECT_EQ(manager.GetSlotConnection(2), INVALID_CONNECTION_ID);
        EXPECT_EQ(manager.GetSelector(2), nullptr);
        EXPECT_EQ(trace.Count("no rack configuration"), 1);
    }
    UninitialiseSyscall();
}
