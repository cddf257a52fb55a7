// The surface's copy of the channel mapper: its links to the rack's mapper, the tables it
// takes, the hooks around each change, the hardware questions, and the surface model's
// relinking of strips and channel selectors.
#include "SurfaceStripTestSupport.h"
#include "TraceCapture.h"
#include "cChannelSelectorManager.h"
#include "cPortBSocketType.h"
#include "cQV7300ChannelMapperDiscovery.h"
#include "cSurfacePreAmpLinks.h"
#include "cZerodBInput.h"

#include <memory>
#include <string>
#include <vector>

namespace
{
using tBytes = std::vector<UBYTE>;

// Records each call with the copy's source of the channel at that moment.
class cRecordingPreAmpLinks : public cSurfacePreAmpLinks
{
public:
    struct sCall
    {
        std::string mWhat;
        UBYTE mNumber;
        UBYTE mRemove;
        sAudioSource mSource;
        size_t mPendingLinks;
    };
    void LinkInputPreAmp(UBYTE input, UBYTE remove) override { Record("input", input, remove); }
    void LinkExternalInput(UBYTE mix, UBYTE remove) override { Record("external", mix, remove); }
    void UpdateInputPreAmps() override { Record("update all", 0, 0); }
    void UpdateInputPreAmp(UBYTE input) override { Record("update", input, 0); }

    const cChannelMapperBase* mCopy = nullptr;
    std::vector<sCall> mCalls;

private:
    void Record(const char* what, UBYTE number, UBYTE remove)
    {
        const sAudioSource source = mCopy && std::string(what) == "input" ? mCopy->GetInputChannelSource(number)
                                                                          : sAudioSource();
        mCalls.push_back({what, number, remove, source, gSystemBuilder->GetPendingLinks().size()});
    }
};

class cTestQV7300Copy : public cQV7300ChannelMapperDiscovery
{
public:
    cTestQV7300Copy(const cRoravAzuDiscoveryObjectBase* rack, const cPortBSocketType* const socketTypes[2],
                    const cExpanderInputCards* cards)
        : cQV7300ChannelMapperDiscovery(OBJECT_NAME, rack, cards, nullptr, socketTypes, nullptr)
    {
        mLinks.mCopy = this;
    }
    ~cTestQV7300Copy() override { Unregister(); }

    // The hooks of the base, as the table messages call them.
    void AboutToChangeSource(ePatchEvent event, UWORD index, eChannelStripType strip) override
    {
        mHooks.push_back("about " + std::to_string(event) + " " + std::to_string(index) + " " + std::to_string(strip));
        cQV7300ChannelMapperDiscovery::AboutToChangeSource(event, index, strip);
    }
    void HaveChangedSource(ePatchEvent event, UWORD index, eChannelStripType strip) override
    {
        mHooks.push_back("have " + std::to_string(event) + " " + std::to_string(index) + " " + std::to_string(strip));
        cQV7300ChannelMapperDiscovery::HaveChangedSource(event, index, strip);
    }
    cSurfacePreAmpLinks* SurfaceChannels() const override { return mWithStrips ? &mLinks : nullptr; }

    mutable cRecordingPreAmpLinks mLinks;
    bool mWithStrips = true;
    std::vector<std::string> mHooks;
};

class cTestCards : public cExpanderInputCards
{
public:
    bool IsAnalogueInputCard(const sAudioSource& source) const override { return source.mSourceNumber < 8; }
    bool IsDigitalInputCard(const sAudioSource& source) const override { return source.mSourceNumber >= 8; }
};

class ChannelMapperDiscoveryTest : public StripTest
{
protected:
    void SetUp() override
    {
        StripTest::SetUp();
        cSyscallPollLocker lock;
        mSocketTypes[0] = std::make_unique<cPortBSocketType>("Test Port B Socket Type, 01");
        mSocketTypes[1] = std::make_unique<cPortBSocketType>("Test Port B Socket Type, 02");
        const cPortBSocketType* types[2] = {mSocketTypes[0].get(), mSocketTypes[1].get()};
        mCopy = std::make_unique<cTestQV7300Copy>(mRack.get(), types, &mCards);
        mClient = std::make_unique<cRecordingObject>("Copy Client", 4);
    }
    void TearDown() override
    {
        {
            cSyscallPollLocker lock;
            mManager.reset();
            mCopy.reset();
            mSocketTypes[0].reset();
            mSocketTypes[1].reset();
        }
        mClient.reset();
        StripTest::TearDown();
    }
    void Send(UWORD method, const tBytes& payload)
    {
        cVQNetMessage message = Message(mCopy->GetHandle(), mClient->GetHandle(), method,
                                        static_cast<UWORD>(payload.size()));
        for (size_t i = 0; i < payload.size(); ++i)
            message.SetDataBufferUBYTE(payload[i], static_cast<int>(i));
        Post(message);
        Pump();
    }
    static tBytes Table(size_t entries, const std::vector<std::pair<size_t, sAudioSource>>& set = {})
    {
        tBytes bytes(entries * 3, 0);
        for (size_t i = 0; i < entries; ++i)
            bytes[3 * i] = SOURCE_MUTED_CHANNEL;
        for (const auto& entry : set)
        {
            bytes[3 * entry.first] = static_cast<UBYTE>(entry.second.mSourceType);
            bytes[3 * entry.first + 1] = static_cast<UBYTE>(entry.second.mSourceNumber >> 8);
            bytes[3 * entry.first + 2] = static_cast<UBYTE>(entry.second.mSourceNumber);
        }
        return bytes;
    }
    void Listen(UWORD parameter)
    {
        Post(Subscription(mCopy->GetHandle(), mClient->GetHandle(), parameter, parameter));
        Pump();
    }

    std::unique_ptr<cPortBSocketType> mSocketTypes[2];
    cTestCards mCards;
    std::unique_ptr<cTestQV7300Copy> mCopy;
    std::unique_ptr<cChannelSelectorManager> mManager;
    std::unique_ptr<cRecordingObject> mClient;
};
} // namespace

TEST_F(ChannelMapperDiscoveryTest, ItLinksEveryTableOfTheRacksMapperSynchronisedBothWays)
{
    const size_t before = Links().size();
    mCopy->CreateAssignments();
    std::vector<sParameterLinkingCommand> links = Links();
    links.erase(links.begin(), links.begin() + static_cast<long>(before));
    ASSERT_EQ(links.size(), 122u);
    const std::vector<std::pair<UWORD, UWORD>> some = {
        {4096, 4096}, {4099, 4099}, {4102, 4100}, {4197, 4195}, {4198, 4196}, {4201, 4198}, {4202, 4199},
        {4200, 4197}, {4205, 4202}, {4206, 4203}, {4214, 4204}, {4220, 4210}, {4207, 4211}, {4213, 4217},
        {4203, 4200}, {4204, 4201}};
    const size_t at[] = {0, 3, 4, 99, 100, 101, 102, 103, 104, 105, 106, 112, 113, 119, 120, 121};
    for (size_t i = 0; i < some.size(); ++i)
    {
        EXPECT_STREQ(links[at[i]].mSourcePath, "Channel Mapper");
        EXPECT_STREQ(links[at[i]].mDestinationPath, "Channel Mapper Discovery");
        EXPECT_EQ(links[at[i]].mSourceParam, some[i].first) << i;
        EXPECT_EQ(links[at[i]].mDestParam, some[i].second) << i;
        EXPECT_NE(links[at[i]].mSync, 0);
        EXPECT_NE(links[at[i]].mBidirect, 0);
    }
    // Without a rack mapper in this process nothing is queued.
    cProcessingObjectCatalog::Clear();
    const size_t now = Links().size();
    mCopy->CreateAssignments();
    EXPECT_EQ(Links().size(), now);
}

TEST_F(ChannelMapperDiscoveryTest, AChangedEntryCallsTheHooksOnceAndEveryTableIsPassedOn)
{
    mCopy->mWithStrips = false;
    cRecordingObject listener("Copy Listener", 4);
    Post(Subscription(mCopy->GetHandle(), listener.GetHandle(), 4096, 4096));
    Pump();
    const tBytes table = Table(96, {{5, sAudioSource(SOURCE_IO_PORT_1_INPUT, 3)}});
    Send(4096, table);
    EXPECT_EQ(mCopy->mHooks, (std::vector<std::string>{"about 0 5 0", "have 0 5 0"}));
    EXPECT_EQ(mCopy->GetInputChannelSource(5), sAudioSource(SOURCE_IO_PORT_1_INPUT, 3));
    mCopy->mHooks.clear();
    Send(4096, table);
    EXPECT_TRUE(mCopy->mHooks.empty());
    EXPECT_EQ(listener.Received(4096).size(), 2u);
    // A short table changes nothing and goes nowhere.
    mTrace.Clear();
    tBytes shortTable = Table(96, {{5, sAudioSource(SOURCE_LOCAL_INPUT, 1)}});
    shortTable.pop_back();
    Send(4096, shortTable);
    EXPECT_EQ(mCopy->GetInputChannelSource(5), sAudioSource(SOURCE_IO_PORT_1_INPUT, 3));
    EXPECT_EQ(listener.Received(4096).size(), 2u);
    EXPECT_EQ(mTrace.Count("too short"), 1);
}

TEST_F(ChannelMapperDiscoveryTest, TablesByTable)
{
    mCopy->mWithStrips = false;
    struct sCase
    {
        UWORD mParameter;
        size_t mEntries;
        size_t mIndex;
        std::string mHook; // empty: no hooks
    };
    const sCase cases[] = {
        {4197, 16, 3, "have 4 3 0"},   {4198, 96, 9, "have 2 9 0"},   {4199, 96, 9, "have 3 9 0"},
        {4200, 128, 7, ""},            {4201, 128, 7, ""},            {4202, 128, 1, "have 7 1 0"},
        {4203, 40, 39, "have 8 39 0"}, {4204, 56, 2, "have 5 2 2"},   {4208, 6, 5, "have 5 5 8"},
        {4210, 28, 1, "have 5 1 10"},  {4211, 56, 0, "have 6 0 2"},   {4215, 6, 5, "have 6 5 8"},
        {4097, 96 + 128, 95, "have 1 95 0"},
    };
    for (const sCase& c : cases)
    {
        mCopy->mHooks.clear();
        Send(c.mParameter, Table(c.mEntries, {{c.mIndex, sAudioSource(SOURCE_LOCAL_INPUT, 2)}}));
        if (c.mHook.empty())
            EXPECT_TRUE(mCopy->mHooks.empty()) << c.mParameter;
        else
        {
            ASSERT_EQ(mCopy->mHooks.size(), 2u) << c.mParameter;
            EXPECT_EQ(mCopy->mHooks[1], c.mHook);
        }
    }
    EXPECT_EQ(mCopy->GetTables().mIOPort2Outputs[7], sAudioSource(SOURCE_LOCAL_INPUT, 2));
    EXPECT_EQ(mCopy->GetTables().mMixInsertReturns[cChannelMapperBase::MK_MAIN][5], sAudioSource(SOURCE_LOCAL_INPUT, 2));
}

TEST_F(ChannelMapperDiscoveryTest, VirtualSoundCheckValuesAndTheirHooks)
{
    Send(4098, {0, 1});
    EXPECT_EQ(*mCopy->GetTables().mVirtualRangeStart, 0);
    Send(4099, {0, 96});
    EXPECT_EQ(*mCopy->GetTables().mVirtualRangeEnd, 96);
    Send(4100 + 7, {0});
    EXPECT_FALSE(mCopy->GetTables().mVirtualInputActive[7]);
    Send(4196, {VirtualSoundCheckOn});
    EXPECT_EQ(*mCopy->GetTables().mVirtualSoundCheckMode, VirtualSoundCheckOn);
    std::vector<std::string> calls;
    for (const auto& call : mCopy->mLinks.mCalls)
        calls.push_back(call.mWhat + " " + std::to_string(call.mNumber));
    EXPECT_EQ(calls, (std::vector<std::string>{"update all 0", "update all 0", "update 7", "update all 0"}));
}

TEST_F(ChannelMapperDiscoveryTest, PreampTrimAndConverterQuestions)
{
    mSocketTypes[0]->SetInputSocketType(4, INPUT_SOCKET_PREAMP);
    mSocketTypes[0]->SetInputSocketType(5, INPUT_SOCKET_DIGITAL);
    mSocketTypes[1]->SetInputSocketType(4, INPUT_SOCKET_DELUXE_PREAMP);
    struct sCase
    {
        sAudioSource mSource;
        bool mMicPre;
        bool mTrim;
        bool mSRCBypass;
    };
    const sCase cases[] = {
        {sAudioSource(SOURCE_LOCAL_INPUT, 11), true, true, false},
        {sAudioSource(SOURCE_LOCAL_INPUT, 12), false, true, false},
        {sAudioSource(SOURCE_IO_PORT_1_INPUT, 4), true, true, false},
        {sAudioSource(SOURCE_IO_PORT_1_INPUT, 5), false, true, true},
        {sAudioSource(SOURCE_IO_PORT_2_INPUT, 4), true, true, false},
        {sAudioSource(SOURCE_NPATH_INPUT, 3), true, true, false},
        {sAudioSource(SOURCE_NPATH_INPUT, 9), false, true, true},
        {sAudioSource(SOURCE_MUTED_CHANNEL, 0), false, false, false},
        {sAudioSource(SOURCE_MONO_GROUP_OUTPUT, 1), false, true, false},
    };
    for (const sCase& c : cases)
    {
        EXPECT_EQ(mCopy->HasAudioSourceGotMicPre(c.mSource), c.mMicPre) << int(c.mSource.mSourceType);
        EXPECT_EQ(mCopy->HasAudioSourceGotTrim(c.mSource), c.mTrim) << int(c.mSource.mSourceType);
        EXPECT_EQ(mCopy->HasAudioSourceGotSRCBypass(c.mSource), c.mSRCBypass) << int(c.mSource.mSourceType);
    }
    mCopy->mWithStrips = false;
    Send(4096, Table(96, {{3, sAudioSource(SOURCE_LOCAL_INPUT, 2)}}));
    EXPECT_TRUE(mCopy->HasChannelGotMicPre(AUDIO_CHANNEL_INPUT, 3));
    // Playing back its virtual source, the channel has no preamp to show.
    Send(4097, Table(96 + 128, {{3, sAudioSource(SOURCE_VIRTUAL_SOUND_CHECK_INPUT, 3)}}));
    Send(4196, {VirtualSoundCheckOn});
    EXPECT_FALSE(mCopy->HasChannelGotMicPre(AUDIO_CHANNEL_INPUT, 3));
    EXPECT_FALSE(mCopy->HasChannelGotMicPre(AUDIO_CHANNEL_FX_RETURN, 3));
    // No source, its virtual source set, the flag clear: it has a trim.
    EXPECT_FALSE(mCopy->HasChannelGotTrim(AUDIO_CHANNEL_INPUT, 4));
    Send(4097, Table(96 + 128, {{4, sAudioSource(SOURCE_VIRTUAL_SOUND_CHECK_INPUT, 4)}}));
    Send(4100 + 4, {0});
    EXPECT_TRUE(mCopy->HasChannelGotTrim(AUDIO_CHANNEL_INPUT, 4));
}

TEST_F(ChannelMapperDiscoveryTest, SettingAnInputSourceSendsTheWholeInputTable)
{
    Listen(4096);
    mCopy->SetInputChannelSource(2, sAudioSource(SOURCE_NPATH_INPUT, 7));
    Pump();
    ASSERT_EQ(mClient->Received(4096).size(), 1u);
    const cVQNetMessage sent = mClient->Received(4096)[0];
    EXPECT_EQ(sent.GetLength(), 288);
    EXPECT_EQ(sent.GetDataBufferUBYTE(6), SOURCE_NPATH_INPUT);
    EXPECT_EQ(sent.GetDataBufferUWORD(7), 7);
    EXPECT_EQ(sent.GetDataBufferUBYTE(9), SOURCE_MUTED_CHANNEL);
}

TEST_F(ChannelMapperDiscoveryTest, AnInputsNewSourceRelinksTheStripThenTheSelectorsAroundTheStore)
{
    Send(4096, Table(96, {{10, sAudioSource(SOURCE_LOCAL_INPUT, 10)}}));
    mCopy->mLinks.mCalls.clear();
    {
        cSyscallPollLocker lock;
        sChannelSelectorReferences references;
        references.mMapper = mCopy.get();
        mManager = std::make_unique<cChannelSelectorManager>("", references, RackDefaults(), sIPStereoConfigurationData());
    }
    EXPECT_EQ(mCopy->GetChannelSelectorManager(), mManager.get());
    const size_t before = Links().size();
    Send(4096, Table(96, {{10, sAudioSource(SOURCE_IO_PORT_1_INPUT, 4)}}));
    const auto& calls = mCopy->mLinks.mCalls;
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].mWhat, "input");
    EXPECT_EQ(calls[0].mNumber, 10);
    EXPECT_EQ(calls[0].mRemove, 1);
    EXPECT_EQ(calls[0].mSource, sAudioSource(SOURCE_LOCAL_INPUT, 10));
    EXPECT_EQ(calls[0].mPendingLinks, before);
    EXPECT_EQ(calls[1].mRemove, 0);
    EXPECT_EQ(calls[1].mSource, sAudioSource(SOURCE_IO_PORT_1_INPUT, 4));
    // Between the strip's two calls the two selectors took down the old socket's links (three
    // and the compensation each); after the second they made the new socket's.
    EXPECT_EQ(calls[1].mPendingLinks, before + 8);
    const std::vector<sParameterLinkingCommand> links = Links();
    ASSERT_EQ(links.size(), before + 8 + 10);
    EXPECT_STREQ(links[before].mSourcePath, "RoravAzu Analogue Input, Number 11");
    EXPECT_NE(links[before].mRemove, 0);
    EXPECT_STREQ(links[before + 8].mSourcePath, "RoravAzu Port B Analogue Input, Slot 1, Number 05");
    EXPECT_EQ(links[before + 8].mRemove, 0);
}

TEST_F(ChannelMapperDiscoveryTest, AStereoMixsExternalInputRelinksBothMixesAndOtherTablesRelinkNothing)
{
    sMixerConfigurationSettings mixes = RackDefaults();
    mixes.mMonoAuxes = 0;
    mixes.mStereoAuxes = 2;
    mixes.UpdateCache();
    SetMixerConfiguration(mixes);
    mCopy->NewMixerConfiguration();
    const UBYTE m = mixes.GetNumberOfMixChannel(STEREO_AUX_CHANNEL, 0);
    Send(4214, Table(28, {{0, sAudioSource(SOURCE_LOCAL_INPUT, 6)}}));
    std::vector<std::string> calls;
    for (const auto& call : mCopy->mLinks.mCalls)
        calls.push_back(call.mWhat + " " + std::to_string(call.mNumber) + " " + std::to_string(call.mRemove));
    const std::string left = std::to_string(m);
    const std::string right = std::to_string(m + 1);
    EXPECT_EQ(calls, (std::vector<std::string>{"external " + left + " 1", "external " + right + " 1",
                                               "external " + left + " 0", "external " + right + " 0"}));
    // An entry the configuration does not have relinks nothing.
    mCopy->mLinks.mCalls.clear();
    Send(4214, Table(28, {{0, sAudioSource(SOURCE_LOCAL_INPUT, 6)}, {5, sAudioSource(SOURCE_LOCAL_INPUT, 7)}}));
    EXPECT_TRUE(mCopy->mLinks.mCalls.empty());
    for (UWORD parameter : {4197, 4198, 4207})
        Send(parameter, Table(parameter == 4197 ? 16 : parameter == 4207 ? 28 : 96, {{0, sAudioSource(SOURCE_LOCAL_INPUT, 1)}}));
    EXPECT_TRUE(mCopy->mLinks.mCalls.empty());
}

TEST_F(ChannelMapperDiscoveryTest, UnknownPatchEventsAreLoggedAndIgnored)
{
    mTrace.Clear();
    mCopy->AboutToChangeSource(static_cast<ePatchEvent>(9), 0, UNUSED_CHANNEL);
    mCopy->HaveChangedSource(static_cast<ePatchEvent>(9), 0, UNUSED_CHANNEL);
    EXPECT_EQ(mTrace.Count("Unknown patching event!"), 2);
    EXPECT_EQ(mTrace.Count("Event = 9"), 1);
    EXPECT_TRUE(mCopy->mLinks.mCalls.empty());
}

TEST_F(ChannelMapperDiscoveryTest, TheSurfacesZeroDBInputHoldsItsValues)
{
    cNetObject* zero = gRegistryRouter->FindObjectByName(cQV7300ChannelMapperDiscovery::ZERO_DB_INPUT);
    ASSERT_NE(zero, nullptr);
    for (UWORD parameter = 4096; parameter <= 4100; ++parameter)
    {
        Post(Subscription(zero->GetHandle(), mClient->GetHandle(), parameter, parameter, true));
        Pump();
    }
    const tBytes expected[] = {{0x94, 0x00}, {0}, {1}, {0x80, 0x00}, {0, 0}};
    for (UWORD parameter = 4096; parameter <= 4100; ++parameter)
    {
        ASSERT_EQ(mClient->Received(parameter).size(), 1u) << parameter;
        const cVQNetMessage value = mClient->Received(parameter)[0];
        EXPECT_EQ(tBytes(value.GetDataBuffer(), value.GetDataBuffer() + value.GetLength()),
                  expected[parameter - 4096]);
    }
    // A write of another value is answered with the fixed one; the same value changes nothing.
    cVQNetMessage write = Message(zero->GetHandle(), mClient->GetHandle(), 4098, 1);
    write.SetDataBufferUBYTE(0, 0);
    Post(write);
    Pump();
    ASSERT_EQ(mClient->Received(4098).size(), 2u);
    EXPECT_EQ(mClient->Received(4098)[1].GetDataBufferUBYTE(0), 1);
    write.SetDataBufferUBYTE(1, 0);
    Post(write);
    Pump();
    EXPECT_EQ(mClient->Received(4098).size(), 2u);
}
