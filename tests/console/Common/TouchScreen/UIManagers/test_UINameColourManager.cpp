// The touch screen's name and colour manager: its links, set operations sent on the tick,
// received values delivered on the GUI thread and passed on, refused input, the stereo
// input rule and the UTF-8 cut of the name message.
#include "NetTestSupport.h"
#include "NameListenerTestSupport.h"
#include "cColourChangeListener.h"
#include "cProcessingObjectCatalog.h"
#include "cProjectConfigurationSource.h"
#include "cProjectUIUtility.h"
#include "cSystemBuilder.h"
#include "cUINameColourManager.h"

#include <QCoreApplication>
#include <QThread>

#include <cstring>

namespace
{
const char* const RACK_NAMES[] = {
    "Input Channel Name Colour Manager",       "Mono Group Channel Name Colour Manager",
    "Stereo Group Channel Name Colour Manager", "Mono Aux Channel Name Colour Manager",
    "Stereo Aux Channel Name Colour Manager",  "Mono FX Send Channel Name Colour Manager",
    "Stereo FX Send Channel Name Colour Manager", "Main Channel Name Colour Manager",
    "Mono Matrix Channel Name Colour Manager", "Stereo Matrix Channel Name Colour Manager",
    "FX Return Channel Name Colour Manager",   "DCA Channel Name Colour Manager",
    "Monitor Channel Name Colour Manager",
};
const char* const MIDI_NAME = "MIDI Strip Name Colour Manager";

struct cColours : cColourChangeListener
{
    void UpdateColour(sChannelStripKey key, eRGBLEDColours colour) override { mCalls.push_back({key, colour}); }
    std::vector<std::pair<sChannelStripKey, eRGBLEDColours>> mCalls;
};

class cFixedConfiguration : public cProjectConfigurationSource
{
public:
    sMixerConfigurationSettings GetMixerConfiguration() const override { return sMixerConfigurationSettings(); }
    sInputConfigurationSettings GetInputConfiguration() const override { return mInputs; }
    sInputConfigurationSettings mInputs;
};

class UINameColourManagerTest : public NetTest
{
protected:
    void SetUp() override
    {
        NetTest::SetUp();
        cProjectUIUtility::SetConfigurationSource(&mConfiguration);
    }
    void TearDown() override
    {
        mManager.reset();
        mPeer.reset();
        mOther.reset();
        for (const char* name : RACK_NAMES)
            cProcessingObjectCatalog::Remove(name);
        cProcessingObjectCatalog::Remove(MIDI_NAME);
        cProjectUIUtility::SetConfigurationSource(nullptr);
        NetTest::TearDown();
    }

    // The link cases record the system builder's queue; nothing runs it here.
    static void WithSystemBuilder()
    {
        UninitialiseSyscall();
        InitialiseSyscall(CTB_REMOVE_UNIT_LINKS, true);
    }

    void Build(bool withMIDI)
    {
        for (const char* name : RACK_NAMES)
            cProcessingObjectCatalog::Add(name);
        if (withMIDI)
            cProcessingObjectCatalog::Add(MIDI_NAME);
        mManager = std::make_unique<cUINameColourManager>(cUINameColourManager::OBJECT_NAME, nullptr);
    }

    std::vector<sParameterLinkingCommand> OwnLinks() const
    {
        std::vector<sParameterLinkingCommand> own;
        for (const sParameterLinkingCommand& command : gSystemBuilder->GetPendingLinks())
            if (std::strcmp(command.mDestinationPath, cUINameColourManager::OBJECT_NAME) == 0)
                own.push_back(command);
        return own;
    }

    // Two peers subscribed to a parameter of the manager (the peer's method is the same).
    void Subscribe(UWORD parameter)
    {
        if (!mPeer)
        {
            mPeer = std::make_unique<cRecordingObject>("Peer", 1000);
            mOther = std::make_unique<cRecordingObject>("Other", 1000);
        }
        Post(Subscription(mManager->GetHandle(), mPeer->GetHandle(), parameter, parameter));
        Post(Subscription(mManager->GetHandle(), mOther->GetHandle(), parameter, parameter));
        Pump();
    }

    cVQNetMessage NameFromPeer(UWORD parameter, const char* bytes, UWORD length)
    {
        cVQNetMessage message = Message(mManager->GetHandle(), mPeer->GetHandle(), parameter, length);
        std::memcpy(message.GetDataBuffer(), bytes, length);
        return message;
    }

    cFixedConfiguration mConfiguration;
    std::unique_ptr<cUINameColourManager> mManager;
    std::unique_ptr<cRecordingObject> mPeer;
    std::unique_ptr<cRecordingObject> mOther;
};
} // namespace

TEST_F(UINameColourManagerTest, QueuesEveryLinkInTableOrderAndOnlyTheMonitorNamesOneWay)
{
    WithSystemBuilder();
    Build(true);
    const std::vector<sParameterLinkingCommand> links = OwnLinks();
    ASSERT_EQ(links.size(), 904u);
    EXPECT_STREQ(links[0].mSourcePath, "Input Channel Name Colour Manager");
    EXPECT_EQ(links[0].mSourceParam, 4096);
    EXPECT_EQ(links[0].mDestParam, 4096);
    EXPECT_EQ(links[1].mSourceParam, 4192);
    EXPECT_EQ(links[1].mDestParam, 4192);
    EXPECT_STREQ(links[192].mSourcePath, "Mono Group Channel Name Colour Manager");
    EXPECT_EQ(links[193].mSourceParam, 4152);
    EXPECT_EQ(links[193].mDestParam, 4344);
    EXPECT_STREQ(links.back().mSourcePath, MIDI_NAME);
    EXPECT_EQ(links.back().mSourceParam, 4128 + 31);
    EXPECT_EQ(links.back().mDestParam, 4968 + 31);
    int oneWay = 0;
    for (const sParameterLinkingCommand& link : links)
    {
        EXPECT_EQ(link.mSync, 1);
        if (!link.mBidirect)
        {
            ++oneWay;
            EXPECT_STREQ(link.mSourcePath, "Monitor Channel Name Colour Manager");
            EXPECT_TRUE((link.mSourceParam == 4096 && link.mDestParam == 4932) ||
                        (link.mSourceParam == 4097 && link.mDestParam == 4933));
        }
    }
    EXPECT_EQ(oneWay, 2);
}

TEST_F(UINameColourManagerTest, LinksNoObjectThatThisProcessDoesNotBuild)
{
    WithSystemBuilder();
    Build(false);
    const std::vector<sParameterLinkingCommand> links = OwnLinks();
    EXPECT_EQ(links.size(), 904u - 64u);
    for (const sParameterLinkingCommand& link : links)
        EXPECT_STRNE(link.mSourcePath, MIDI_NAME);
}

TEST_F(UINameColourManagerTest, FreshManagerReadsDefaults)
{
    Build(true);
    EXPECT_EQ(mManager->GetName(sChannelStripKey(INPUT_CHANNEL, 0)), "NoName");
    EXPECT_EQ(mManager->GetLCDBacklightColour(sChannelStripKey(MIDI_STRIP, 31)), RGB_LED_OFF);
    EXPECT_EQ(mManager->GetName(sChannelStripKey()), "Unused");
    EXPECT_EQ(mManager->GetName(static_cast<eChannelStripType>(16), 0), "NoName");
    EXPECT_EQ(mTrace.Count("Unhandled channel strip type, 16, 0"), 1);
    EXPECT_TRUE(mManager->GetNames(UNUSED_CHANNEL).isEmpty());
    EXPECT_EQ(mManager->GetNames(MONO_AUX_CHANNEL).size(), 56);
}

TEST_F(UINameColourManagerTest, SetNameIsAnnouncedAtOnceAndSentOnTheNextTickCut)
{
    Build(true);
    Subscribe(4096);
    cRecordingNameListener names;
    const sChannelStripKey input0(INPUT_CHANNEL, 0);
    mManager->ListenToNameChanges(&names, input0);
    mManager->ListenToNameChanges(&names, input0);
    EXPECT_EQ(mManager->GetNameListeners(input0).size(), 1);

    mManager->SetName(input0, "Kick");
    ASSERT_EQ(names.mCalls.size(), 1u);
    EXPECT_EQ(names.mCalls[0].second, "Kick");
    Pump();
    EXPECT_TRUE(mPeer->Received(4096).empty());
    mManager->ActionTick();
    Pump();
    ASSERT_EQ(mPeer->Received(4096).size(), 1u);
    const cVQNetMessage sent = mPeer->Received(4096)[0];
    EXPECT_EQ(sent.GetLength(), 9);
    EXPECT_STREQ(reinterpret_cast<const char*>(sent.GetDataBuffer()), "Kick");

    // Equal name: nothing stored, sent or announced.
    mManager->SetName(input0, "Kick");
    mManager->ActionTick();
    Pump();
    EXPECT_EQ(names.mCalls.size(), 1u);
    EXPECT_EQ(mPeer->Received(4096).size(), 1u);

    // Longer than 8 bytes: kept whole here, cut at a character boundary in the message.
    const QString umlauts = QString::fromUtf8("ÄÄÄÄÄ");
    mManager->SetName(input0, umlauts);
    EXPECT_EQ(mManager->GetName(input0), umlauts);
    mManager->SetName(input0, QString::fromUtf8("abcdefgÄ"));
    mManager->ActionTick();
    Pump();
    ASSERT_EQ(mPeer->Received(4096).size(), 3u);
    EXPECT_EQ(QString::fromUtf8(reinterpret_cast<const char*>(mPeer->Received(4096)[1].GetDataBuffer())), "abcdefg");
    EXPECT_EQ(QString::fromUtf8(reinterpret_cast<const char*>(mPeer->Received(4096)[2].GetDataBuffer())), "abcdefg");
}

TEST_F(UINameColourManagerTest, ReceivedNameReachesListenersOnTheGuiThreadAndOthersButIsNeverSentBack)
{
    Build(true);
    Subscribe(4097);
    cRecordingNameListener names;
    const sChannelStripKey input1(INPUT_CHANNEL, 1);
    mManager->ListenToNameChanges(&names, input1);
    // No terminator: read to the payload end.
    Post(NameFromPeer(4097, "Snare", 5));
    Pump();
    EXPECT_EQ(mManager->GetName(input1), "Snare");
    EXPECT_TRUE(names.mCalls.empty());
    QCoreApplication::processEvents();
    ASSERT_EQ(names.mCalls.size(), 1u);
    EXPECT_EQ(names.mCalls[0].second, "Snare");
    EXPECT_TRUE(names.mOnGuiThread);
    EXPECT_EQ(mOther->Received(4097).size(), 1u);
    mManager->ActionTick();
    Pump();
    EXPECT_TRUE(mPeer->Received(4097).empty());

    // The same name again: passed on, not announced.
    Post(NameFromPeer(4097, "Snare\0xyz", 9));
    Pump();
    QCoreApplication::processEvents();
    EXPECT_EQ(names.mCalls.size(), 1u);
    EXPECT_EQ(mOther->Received(4097).size(), 2u);

    // A listener that stops listening before the queued delivery is not called.
    Post(NameFromPeer(4097, "Tom", 4));
    Pump();
    mManager->StopListeningToNameChanges(&names, input1);
    QCoreApplication::processEvents();
    EXPECT_EQ(names.mCalls.size(), 1u);

    // An empty payload is refused.
    Post(NameFromPeer(4097, "", 0));
    Pump();
    EXPECT_EQ(mManager->GetName(input1), "Tom");
}

TEST_F(UINameColourManagerTest, ColourAboveSevenIsRefusedAndTheStoredOneReinformed)
{
    Build(true);
    Subscribe(4192);
    cColours colours;
    const sChannelStripKey input0(INPUT_CHANNEL, 0);
    mManager->ListenToColourChanged(&colours, input0);
    cVQNetMessage green = Message(mManager->GetHandle(), mPeer->GetHandle(), 4192, 1);
    green.SetDataBufferUBYTE(RGB_LED_GREEN, 0);
    Post(green);
    Pump();
    QCoreApplication::processEvents();
    EXPECT_EQ(mManager->GetLCDBacklightColour(input0), RGB_LED_GREEN);
    ASSERT_EQ(colours.mCalls.size(), 1u);

    cVQNetMessage bad = green;
    bad.SetDataBufferUBYTE(9, 0);
    Post(bad);
    Pump();
    QCoreApplication::processEvents();
    EXPECT_EQ(mManager->GetLCDBacklightColour(input0), RGB_LED_GREEN);
    EXPECT_EQ(colours.mCalls.size(), 1u);
    ASSERT_EQ(mPeer->Received(4192).size(), 1u);
    EXPECT_EQ(mPeer->Received(4192)[0].GetDataBufferUBYTE(0), RGB_LED_GREEN);
    EXPECT_EQ(mOther->Received(4192).size(), 2u);

    // A monitor colour can be set and is sent; a monitor name cannot be set.
    mManager->SetColour(sChannelStripKey(MONO_WEDGE_CHANNEL, 0), RGB_LED_BLUE);
    EXPECT_EQ(mManager->GetLCDBacklightColour(MONO_WEDGE_CHANNEL, 0), RGB_LED_BLUE);
    mManager->SetName(sChannelStripKey(MONO_WEDGE_CHANNEL, 0), "Mine");
    EXPECT_EQ(mManager->GetName(MONO_WEDGE_CHANNEL, 0), "NoName");
}

TEST_F(UINameColourManagerTest, StereoInputPairNotifiesBothHalvesWithTheLeftName)
{
    Build(true);
    cRecordingNameListener names;
    for (UBYTE n : {6, 7})
        mManager->ListenToNameChanges(&names, sChannelStripKey(INPUT_CHANNEL, n));
    mManager->SetName(sChannelStripKey(INPUT_CHANNEL, 6), "Mono");
    ASSERT_EQ(names.mCalls.size(), 1u);
    EXPECT_EQ(names.mCalls[0].first.mChannelStripTypeNumber, 6);

    mConfiguration.mInputs.mInputPairIsStereo[3] = 1;
    EXPECT_EQ(mManager->GetName(INPUT_CHANNEL, 7), "NoName");
    mManager->InputConfigurationChanged();
    mManager->SetName(sChannelStripKey(INPUT_CHANNEL, 6), "Keys");
    ASSERT_EQ(names.mCalls.size(), 3u);
    EXPECT_EQ(names.mCalls[1].first.mChannelStripTypeNumber, 6);
    EXPECT_EQ(names.mCalls[2].first.mChannelStripTypeNumber, 7);
    EXPECT_EQ(names.mCalls[2].second, "Keys");
    EXPECT_EQ(mManager->GetName(INPUT_CHANNEL, 7), "Keys");
}

TEST_F(UINameColourManagerTest, ResetAndMuteGroupRefusals)
{
    Build(true);
    const sChannelStripKey aux4(MONO_AUX_CHANNEL, 3);
    mManager->SetName(aux4, "Vox");
    mManager->ResetName(aux4);
    EXPECT_EQ(mManager->GetName(aux4), "4");
    cRecordingNameListener names;
    mManager->ListenToNameChanges(&names, sChannelStripKey(DCA_CHANNEL, 16));
    EXPECT_EQ(mTrace.Count("Cannot Listen to name changes for Mute Groups"), 1);
    // The same key twice before a tick is sent twice.
    mManager->ActionTick();
    Subscribe(4456 + 3);
    mManager->SetName(aux4, "A");
    mManager->SetName(aux4, "B");
    mManager->ActionTick();
    Pump();
    ASSERT_EQ(mPeer->Received(4456 + 3).size(), 2u);
    EXPECT_STREQ(reinterpret_cast<const char*>(mPeer->Received(4456 + 3)[0].GetDataBuffer()), "B");
}
