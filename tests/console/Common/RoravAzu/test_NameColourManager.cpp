// The name and colour manager: memory image, parameters, status block, recall filters and
// change tracking.
#include "NetTestSupport.h"
#include "cNameColourManager.h"
#include "cNonVolatileStorageManager.h"

#include <QTemporaryDir>

#include <cstring>
#include <memory>

namespace
{
const UBYTE CHANNELS = 4;

class NameColourManagerTest : public NetTest
{
protected:
    void SetUp() override
    {
        NetTest::SetUp();
        ASSERT_TRUE(mDirectory.isValid());
        Open();
    }
    void TearDown() override
    {
        mManager.reset();
        mListener.reset();
        mStore.reset();
        NetTest::TearDown();
    }
    void Open()
    {
        mManager.reset();
        mStore.reset();
        mStore = std::make_unique<cNonVolatileStorageManager>(mDirectory.filePath("image"), 0x10000, false, true);
        mManager = std::make_unique<cNameColourManager>("Test Name Colour Manager", CHANNELS, RGB_LED_GREEN, "", *mStore, 1);
        if (!mListener)
            mListener = std::make_unique<cRecordingObject>("Listener", 4);
    }
    void Subscribe(UWORD parameter, cRecordingObject& subscriber)
    {
        Post(Subscription(mManager->GetHandle(), subscriber.GetHandle(), parameter, parameter));
        Pump();
    }
    cVQNetMessage StatusRequest(UWORD method, const std::vector<std::string>& names, const std::vector<UBYTE>& colours)
    {
        cVQNetMessage message = Message(mManager->GetHandle(), mListener->GetHandle(), method, mManager->GetStatusLength());
        memset(message.GetDataBuffer(), 0, message.GetLength());
        message.SetDataBufferUBYTE(1, 0);
        for (size_t i = 0; i < names.size(); ++i)
            strncpy(reinterpret_cast<char*>(message.GetDataBuffer()) + 1 + 9 * i, names[i].c_str(), 8);
        for (size_t i = 0; i < colours.size(); ++i)
            message.SetDataBufferUBYTE(colours[i], static_cast<int>(1 + 9 * CHANNELS + i));
        return message;
    }

    QTemporaryDir mDirectory;
    std::unique_ptr<cNonVolatileStorageManager> mStore;
    std::unique_ptr<cNameColourManager> mManager;
    std::unique_ptr<cRecordingObject> mListener;
};

TEST_F(NameColourManagerTest, FreshImageGivesNumberedNamesAndTheDefaultColour)
{
    for (UBYTE i = 0; i < CHANNELS; ++i)
    {
        EXPECT_STREQ(mManager->GetChannelName(i), std::to_string(i + 1).c_str());
        EXPECT_EQ(mManager->GetChannelColour(i), RGB_LED_GREEN);
    }
    EXPECT_EQ(mManager->GetNumberOfParameters(), 2 * CHANNELS);
    EXPECT_EQ(mManager->GetColourParameterBase(), PARAMETER_BASE + CHANNELS);
}

TEST_F(NameColourManagerTest, NamesAndColoursSurviveARestart)
{
    mManager->SetChannelName(2, "Vocals");
    mManager->SetChannelColour(3, RGB_LED_BLUE);
    Open();
    EXPECT_STREQ(mManager->GetChannelName(2), "Vocals");
    EXPECT_EQ(mManager->GetChannelColour(3), RGB_LED_BLUE);
}

TEST_F(NameColourManagerTest, StatusBlockHasOneVersionByteAndTenBytesPerChannel)
{
    cVQNetMessage ask = Message(mManager->GetHandle(), mListener->GetHandle(), M_ALL_GET_CURRENT_STORE);
    Post(ask);
    Pump();
    const std::vector<cVQNetMessage> replies = mListener->Received(M_REPLY_OK);
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(replies[0].GetLength(), 1 + 10 * CHANNELS);
    EXPECT_EQ(replies[0].GetDataBufferUBYTE(0), 1);
    EXPECT_STREQ(replies[0].GetDataBufferString(1 + 9 * 3), "4");
    EXPECT_EQ(replies[0].GetDataBufferUBYTE(1 + 9 * CHANNELS + 3), RGB_LED_GREEN);
}

TEST_F(NameColourManagerTest, SettingTheSameNameInformsNobody)
{
    Subscribe(PARAMETER_BASE + 1, *mListener);
    mManager->SetChannelName(1, "2");
    mManager->SetChannelName(1, "Drums");
    mManager->SetChannelName(1, "Drums");
    mManager->SetChannelName(1, "DrumsLeftOver"); // the first 8 characters differ
    mManager->SetChannelName(1, "DrumsLefXX");    // they do not
    Pump();
    const std::vector<cVQNetMessage> names = mListener->Received(PARAMETER_BASE + 1);
    ASSERT_EQ(names.size(), 2u);
    EXPECT_STREQ(names[0].GetDataBufferString(0), "Drums");
    EXPECT_STREQ(names[1].GetDataBufferString(0), "DrumsLef");
    EXPECT_EQ(names[1].GetLength(), 9);
}

TEST_F(NameColourManagerTest, NameMessageIsEchoedToEveryoneButItsSender)
{
    cRecordingObject other("Other", 4);
    Subscribe(PARAMETER_BASE + 0, *mListener);
    Subscribe(PARAMETER_BASE + 0, other);
    cVQNetMessage name = Message(mManager->GetHandle(), mListener->GetHandle(), PARAMETER_BASE + 0, 3);
    name.SetDataBufferString("Gt", 0);
    Post(name);
    Pump();
    EXPECT_STREQ(mManager->GetChannelName(0), "Gt");
    EXPECT_TRUE(mListener->Received(PARAMETER_BASE + 0).empty());
    ASSERT_EQ(other.Received(PARAMETER_BASE + 0).size(), 1u);
    EXPECT_STREQ(other.Received(PARAMETER_BASE + 0)[0].GetDataBufferString(0), "Gt");
}

TEST_F(NameColourManagerTest, ColourBeyondThePaletteIsRefusedAndTheStoredColourAnnounced)
{
    const UWORD colour0 = mManager->GetColourParameterBase();
    Subscribe(colour0, *mListener);
    cVQNetMessage bad = Message(mManager->GetHandle(), mListener->GetHandle(), colour0, 1);
    bad.SetDataBufferUBYTE(8, 0);
    Post(bad);
    Pump();
    EXPECT_EQ(mManager->GetChannelColour(0), RGB_LED_GREEN);
    const std::vector<cVQNetMessage> heard = mListener->Received(colour0);
    ASSERT_EQ(heard.size(), 1u) << "the sender too is told the colour kept";
    EXPECT_EQ(heard[0].GetDataBufferUBYTE(0), RGB_LED_GREEN);
    EXPECT_EQ(mTrace.Count("Colour 8 out of range"), 1);
    EXPECT_FALSE(mManager->GetDirty());

    mManager->SetChannelColour(0, 200);
    Pump();
    EXPECT_EQ(mManager->GetChannelColour(0), RGB_LED_GREEN);
    EXPECT_EQ(mListener->Received(colour0).size(), 2u);
}

TEST_F(NameColourManagerTest, ShortOrWrongVersionStatusBlocksAreRefusedWhole)
{
    cVQNetMessage block = StatusRequest(M_ALL_SET_CURRENT_STORE, {"A", "B", "C", "D"}, {1, 1, 1, 1});
    cVQNetMessage shortBlock = block;
    shortBlock.SetLength(static_cast<UWORD>(block.GetLength() - 1));
    Post(shortBlock);
    cVQNetMessage wrongVersion = block;
    wrongVersion.SetDataBufferUBYTE(2, 0);
    Post(wrongVersion);
    Pump();
    EXPECT_STREQ(mManager->GetChannelName(0), "1");
    EXPECT_EQ(mManager->GetChannelColour(0), RGB_LED_GREEN);
    EXPECT_EQ(mTrace.Count("status block too short"), 1);
    EXPECT_EQ(mTrace.Count("Bad version number in NameColourManager message, Version = 2"), 1);
}

TEST_F(NameColourManagerTest, RecallFilterProtectsAChannelFromSetStatus14Only)
{
    mManager->SetChannelRecallFilter(1, true);
    mManager->SetChannelRecallFilter(CHANNELS, true); // out of range: ignored
    Post(StatusRequest(M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, {"A", "B", "C", "D"}, {1, 1, 1, 1}));
    Pump();
    EXPECT_STREQ(mManager->GetChannelName(0), "A");
    EXPECT_STREQ(mManager->GetChannelName(1), "2");
    EXPECT_EQ(mManager->GetChannelColour(1), RGB_LED_GREEN);
    Post(StatusRequest(M_ALL_SET_CURRENT_STORE, {"A", "B", "C", "D"}, {1, 1, 1, 1}));
    Pump();
    EXPECT_STREQ(mManager->GetChannelName(1), "B");
    EXPECT_EQ(mManager->GetChannelColour(1), RGB_LED_RED);
}

TEST_F(NameColourManagerTest, AbsoluteUpdateWhileTracking)
{
    cVQNetMessage trackingOn = Message(mManager->GetHandle(), mListener->GetHandle(), M_CURRENT_STORE_TRACKING_CHANGES, 1);
    trackingOn.SetDataBufferUBYTE(1, 0);
    mManager->SetChannelName(0, "Dirty");
    EXPECT_TRUE(mManager->GetDirty());
    Post(trackingOn);
    Pump();
    EXPECT_FALSE(mManager->GetDirty()) << "switching tracking clears the flags";

    const cVQNetMessage stored = StatusRequest(M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, {"s1", "s2", "s3", "s4"}, {5, 5, 5, 5});
    Post(stored);
    Pump();
    EXPECT_EQ(mListener->Received(M_REPLY_FAIL).size(), 1u) << "nothing changed: nothing to update";

    mManager->SetChannelColour(2, RGB_LED_WHITE);
    Post(stored);
    Pump();
    const std::vector<cVQNetMessage> replies = mListener->Received(M_REPLY_OK);
    ASSERT_EQ(replies.size(), 1u);
    for (UBYTE i = 0; i < CHANNELS; ++i)
    {
        EXPECT_STREQ(replies[0].GetDataBufferString(1 + 9 * i), ("s" + std::to_string(i + 1)).c_str());
        EXPECT_EQ(replies[0].GetDataBufferUBYTE(1 + 9 * CHANNELS + i), i == 2 ? RGB_LED_WHITE : 5);
    }
    EXPECT_STREQ(mManager->GetChannelName(0), "Dirty") << "the live values are not touched";
}

TEST_F(NameColourManagerTest, NewSubscriberGetsTheCurrentNameOrColour)
{
    mManager->SetChannelName(3, "Bass");
    Post(Subscription(mManager->GetHandle(), mListener->GetHandle(), PARAMETER_BASE + 3, PARAMETER_BASE + 3, true));
    Post(Subscription(mManager->GetHandle(), mListener->GetHandle(), PARAMETER_BASE + 9, PARAMETER_BASE + 7, true));
    Pump();
    ASSERT_EQ(mListener->Received(PARAMETER_BASE + 3).size(), 1u);
    EXPECT_STREQ(mListener->Received(PARAMETER_BASE + 3)[0].GetDataBufferString(0), "Bass");
    ASSERT_EQ(mListener->Received(PARAMETER_BASE + 9).size(), 1u);
    EXPECT_EQ(mListener->Received(PARAMETER_BASE + 9)[0].GetDataBufferUBYTE(0), RGB_LED_GREEN);
}
} // namespace
