#include "MIDIStripMatcherTestSupport.h"
#include "cMIDIMatchManager.h"

#include <memory>

namespace
{
class MIDIStripMatcherTest : public MIDIStripMatcherTestBase
{
protected:
    void SetUp() override
    {
        NetTest::SetUp();
        mMatcher = std::make_unique<cMasterMIDIStripMatcher>();
        mStrip = std::make_unique<cRecordingObject>("MIDI Strip 00", cMIDIStripMatcher::NUMBER_OF_PARAMETERS);
        mPeer = std::make_unique<cRecordingObject>("MIDI Peer", cMIDIStripMatcher::NUMBER_OF_PARAMETERS);
    }
    void TearDown() override
    {
        mMatcher.reset();
        mStrip.reset();
        mPeer.reset();
        NetTest::TearDown();
    }

    // The strip follows the value parameter of the identifier.
    void Follow(int identifier)
    {
        const UWORD method = static_cast<UWORD>(VALUE + identifier);
        Post(Subscription(mMatcher->GetHandle(), mStrip->GetHandle(), method, method));
        Pump();
    }
    void Configure(int identifier, const tMatchBytes& bytes, int count = -1)
    {
        Post(Setting(mMatcher->GetHandle(), mStrip->GetHandle(), identifier, bytes, count));
        Pump();
    }
    void Stream(const tMatchBytes& bytes)
    {
        for (UBYTE byte : bytes)
            mMatcher->ProcessByte(byte);
        Pump();
    }
    std::vector<tMatchBytes> Values(int identifier) const
    {
        return Payloads(mStrip->Received(static_cast<UWORD>(VALUE + identifier)));
    }
    // What a new subscriber of the identifier's setting parameter is told.
    tMatchBytes NewSubscriberSetting(int identifier)
    {
        const UWORD method = static_cast<UWORD>(SETTING + identifier);
        cRecordingObject subscriber("Setting Subscriber", cMIDIStripMatcher::NUMBER_OF_PARAMETERS);
        Post(Subscription(mMatcher->GetHandle(), subscriber.GetHandle(), method, method, true));
        Pump();
        const std::vector<cVQNetMessage> received = subscriber.Received(method);
        return received.size() == 1 ? Payload(received[0]) : tMatchBytes{0xEE, 0xEE};
    }

    std::unique_ptr<cMasterMIDIStripMatcher> mMatcher;
    std::unique_ptr<cRecordingObject> mStrip;
    std::unique_ptr<cRecordingObject> mPeer;
};

TEST_F(MIDIStripMatcherTest, IsTheMasterMatcherWithItsParameters)
{
    EXPECT_STREQ(mMatcher->GetName(), "MIDI Strip Matcher");
    EXPECT_EQ(mMatcher->GetNumberOfParameters(), 640);
    EXPECT_EQ(VALUE, 4416);
}

TEST_F(MIDIStripMatcherTest, SettingsAndStreams)
{
    struct sCase
    {
        const char* name;
        int identifier;
        tMatchBytes setting;
        tMatchBytes stream;
        std::vector<tMatchBytes> values;
    };
    const std::vector<sCase> cases = {
        {"a control change's value", 5, {0xB0, 0x07, 0xFF}, {0xB0, 0x07, 0x40}, {{0x40}}},
        {"running status: the fixer puts the status back", 5, {0xB0, 0x07, 0xFF}, {0xB0, 0x07, 0x40, 0x07, 0x41},
         {{0x40}, {0x41}}},
        {"another controller", 5, {0xB0, 0x07, 0xFF}, {0xB0, 0x08, 0x40}, {}},
        {"a message without a value byte sends 0", 40, {0x90, 0x3C, 0x7F}, {0x90, 0x3C, 0x7F}, {{0x00}}},
        {"and another velocity sends nothing", 40, {0x90, 0x3C, 0x7F}, {0x90, 0x3C, 0x00}, {}},
        // In the setting the placeholder is no data byte, so the second control change
        // keeps no status of its own, while the fixed stream has one.
        {"a second control change under running status in the setting", 6, {0xB0, 0x07, 0xFF, 0x08, 0xFF},
         {0xB0, 0x07, 0x40, 0x08, 0x41}, {}},
        {"the first placeholder is the value byte", 319, {0xF0, 0x43, 0xFF, 0xFF, 0x01, 0xF7},
         {0xF0, 0x43, 0x11, 0x22, 0x01, 0xF7}, {{0x11}}},
        {"a program change", 0, {0xC3, 0xFF}, {0xC3, 0x05, 0x06}, {{0x05}, {0x06}}},
    };
    for (const sCase& c : cases)
    {
        // A fresh matcher and strip for every case.
        mMatcher.reset();
        mStrip.reset();
        mMatcher = std::make_unique<cMasterMIDIStripMatcher>();
        mStrip = std::make_unique<cRecordingObject>("MIDI Strip 00", cMIDIStripMatcher::NUMBER_OF_PARAMETERS);
        Follow(c.identifier);
        Configure(c.identifier, c.setting);
        Stream(c.stream);
        EXPECT_EQ(Values(c.identifier), c.values) << c.name;
    }
}

TEST_F(MIDIStripMatcherTest, ASecondSettingReplacesTheFirst)
{
    Follow(5);
    Configure(5, {0xB0, 0x07, 0xFF});
    Configure(5, {0xB0, 0x08, 0xFF});
    Stream({0xB0, 0x07, 0x40, 0xB0, 0x08, 0x41});
    EXPECT_EQ(Values(5), (std::vector<tMatchBytes>{{0x41}}));
    EXPECT_EQ(NewSubscriberSetting(5), (tMatchBytes{0x03, 0xB0, 0x08, 0xFF}));
    EXPECT_EQ(mMatcher->GetMIDIMatchManager().GetNumberOfIdentifiers(), 1u);
    EXPECT_EQ(mTrace.Count("alread in use"), 0);
}

TEST_F(MIDIStripMatcherTest, ANewSubscriberOfAnUnsetIdentifierIsToldNothingIsSet)
{
    EXPECT_EQ(NewSubscriberSetting(4), (tMatchBytes{0x00}));
}

TEST_F(MIDIStripMatcherTest, ANewSubscriberGetsTheBytesAsReceivedBeforeTheFix)
{
    Configure(12, {0xB0, 0x07, 0xFF, 0x08, 0xFF});
    EXPECT_EQ(NewSubscriberSetting(12), (tMatchBytes{0x05, 0xB0, 0x07, 0xFF, 0x08, 0xFF}));
    EXPECT_EQ(mMatcher->GetValuePosition(12), 2);
}

TEST_F(MIDIStripMatcherTest, ASettingIsAppliedAndPassedOnToTheOtherSubscribers)
{
    Post(Subscription(mMatcher->GetHandle(), mPeer->GetHandle(), 4200, 4200));
    Post(Subscription(mMatcher->GetHandle(), mStrip->GetHandle(), 4200, 4200));
    Pump();
    Configure(4200 - SETTING, {0x90, 0x40, 0xFF});
    EXPECT_EQ(Payloads(mPeer->Received(4200)), (std::vector<tMatchBytes>{{0x03, 0x90, 0x40, 0xFF}}));
    // Not back to where it came from.
    EXPECT_TRUE(mStrip->Received(4200).empty());
    EXPECT_EQ(mMatcher->GetValuePosition(4200 - SETTING), 2);
}

TEST_F(MIDIStripMatcherTest, ACountLargerThanTheBytesCarriedIsRefusedWhole)
{
    Post(Subscription(mMatcher->GetHandle(), mPeer->GetHandle(), SETTING + 5, SETTING + 5));
    Follow(5);
    Configure(5, {0xB0, 0x07, 0xFF});
    mPeer->mReceived.clear();
    Configure(5, {0xB0, 0x08}, 3);
    EXPECT_EQ(mTrace.Count("count 3, but 2 message bytes"), 1);
    EXPECT_TRUE(mPeer->Received(SETTING + 5).empty());
    EXPECT_EQ(NewSubscriberSetting(5), (tMatchBytes{0x03, 0xB0, 0x07, 0xFF}));
    Stream({0xB0, 0x07, 0x40});
    EXPECT_EQ(Values(5), (std::vector<tMatchBytes>{{0x40}}));
}

TEST_F(MIDIStripMatcherTest, AnEmptySettingMessageIsRefused)
{
    Post(Subscription(mMatcher->GetHandle(), mPeer->GetHandle(), SETTING + 5, SETTING + 5));
    Pump();
    Post(Message(mMatcher->GetHandle(), INVALID_HANDLE, SETTING + 5, 0));
    Pump();
    EXPECT_EQ(mTrace.Count("too short"), 1);
    EXPECT_TRUE(mPeer->Received(SETTING + 5).empty());
    EXPECT_EQ(mMatcher->GetMIDIMatchManager().GetNumberOfIdentifiers(), 0u);
}

TEST_F(MIDIStripMatcherTest, ACountOfZeroClearsTheIdentifier)
{
    Follow(5);
    Configure(5, {0xB0, 0x07, 0xFF});
    Configure(5, {});
    Stream({0xB0, 0x07, 0x40});
    EXPECT_TRUE(Values(5).empty());
    EXPECT_EQ(mMatcher->GetValuePosition(5), -1);
    EXPECT_EQ(NewSubscriberSetting(5), (tMatchBytes{0x00}));
}

TEST_F(MIDIStripMatcherTest, ValueMessagesArePassedOnOnly)
{
    Post(Subscription(mMatcher->GetHandle(), mPeer->GetHandle(), VALUE + 7, VALUE + 7));
    cVQNetMessage value = Message(mMatcher->GetHandle(), INVALID_HANDLE, VALUE + 7, 1);
    value.SetDataBufferUBYTE(0x22, 0);
    Post(value);
    Pump();
    EXPECT_EQ(Payloads(mPeer->Received(VALUE + 7)), (std::vector<tMatchBytes>{{0x22}}));
    EXPECT_EQ(mMatcher->GetMIDIMatchManager().GetNumberOfIdentifiers(), 0u);
}

TEST_F(MIDIStripMatcherTest, AMatchForAnUnknownIdentifierSendsNothing)
{
    Follow(7);
    mMatcher->MIDIMatchTriggered(7, {0xB0, 0x07, 0x40});
    Pump();
    EXPECT_EQ(mTrace.Count("Unknown Identifier 7"), 1);
    EXPECT_TRUE(Values(7).empty());
}

TEST_F(MIDIStripMatcherTest, ASettingCalledDirectlyIsCheckedToo)
{
    cVQNetMessage shortSetting = Setting(mMatcher->GetHandle(), INVALID_HANDLE, 3, {0x90}, 2);
    mMatcher->MIDISettingMessageReceived(3, shortSetting);
    EXPECT_EQ(mTrace.Count("count 2, but 1 message bytes"), 1);
    cVQNetMessage setting = Setting(mMatcher->GetHandle(), INVALID_HANDLE, 3, {0x90});
    mMatcher->MIDISettingMessageReceived(320, setting);
    mMatcher->MIDISettingMessageReceived(-1, setting);
    EXPECT_EQ(mTrace.Count("out of range"), 2);
    EXPECT_EQ(mMatcher->GetMIDIMatchManager().GetNumberOfIdentifiers(), 0u);
    EXPECT_EQ(NewSubscriberSetting(3), (tMatchBytes{0x00}));
}

TEST_F(MIDIStripMatcherTest, OtherMethodsReachTheNetObject)
{
    Post(Subscription(mMatcher->GetHandle(), mPeer->GetHandle(), 4096, 4096));
    Pump();
    EXPECT_EQ(mMatcher->GetNumberOfInformListItems(4096), 1);
}

TEST_F(MIDIStripMatcherTest, APlainMatcherKeepsNoSettingsToReport)
{
    cMIDIStripMatcher matcher("Plain MIDI Strip Matcher");
    cRecordingObject subscriber("Setting Subscriber", cMIDIStripMatcher::NUMBER_OF_PARAMETERS);
    Post(Subscription(matcher.GetHandle(), subscriber.GetHandle(), 4100, 4100, true));
    Pump();
    EXPECT_TRUE(subscriber.Received(4100).empty());
    EXPECT_EQ(mTrace.Count("needs overloading"), 1);
    // It matches all the same.
    cRecordingObject strip("Plain Strip", cMIDIStripMatcher::NUMBER_OF_PARAMETERS);
    Post(Subscription(matcher.GetHandle(), strip.GetHandle(), VALUE + 4, VALUE + 4));
    Post(Setting(matcher.GetHandle(), INVALID_HANDLE, 4, {0xE0, 0x00, 0xFF}));
    Pump();
    for (UBYTE byte : tMatchBytes{0xE0, 0x00, 0x40})
        matcher.ProcessByte(byte);
    Pump();
    EXPECT_EQ(Payloads(strip.Received(VALUE + 4)), (std::vector<tMatchBytes>{{0x40}}));
}
} // namespace
