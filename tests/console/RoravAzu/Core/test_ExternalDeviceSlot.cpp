// One external device slot: channel validity, clip, the read-only clip, locate and the
// reset that an empty node name causes.
#include "ExternalDeviceTestSupport.h"

#include <QSignalSpy>

namespace
{
struct sValidityCase
{
    UBYTE category;
    UBYTE count;
    UBYTE mode;
    std::array<bool, 4> valid;
};
} // namespace

TEST_F(ExternalDeviceTest, ChannelValidityFollowsFamilyCountAndQuadversity)
{
    const sValidityCase cases[] = {
        {4, 1, 0, {true, false, false, false}}, {4, 4, 0, {true, true, true, true}},
        {5, 4, 1, {true, true, false, false}},  {5, 4, 0, {true, true, true, true}},
        {0, 4, 0, {false, false, false, false}},
    };
    for (const sValidityCase& test : cases)
    {
        Send(Slot(3), *mA, 4097, {test.category});
        Send(Slot(3), *mA, 4102, {test.count});
        Send(Slot(3), *mA, 4103, {test.mode});
        for (int c = 0; c < 4; ++c)
            EXPECT_EQ(Slot(3).IsChannelValid(c), test.valid[c]) << int(test.category) << "/" << c;
    }
}

TEST_F(ExternalDeviceTest, TwoChannelFamiliesSetTheirCount)
{
    Subscribe(Slot(3), *mB, 4102);
    Send(Slot(3), *mA, 4097, {1});
    ASSERT_EQ(mB->Received(4102).size(), 1u);
    EXPECT_EQ(Bytes(mB->Received(4102)[0]), (std::vector<UBYTE>{2}));
    Send(Slot(3), *mA, 4097, {3});
    EXPECT_EQ(Slot(3).GetChannelCount(), 2);
    EXPECT_EQ(mB->Received(4102).size(), 1u);
}

TEST_F(ExternalDeviceTest, PeakLevelsDriveTheClipFlagWhichIsReadOnly)
{
    Subscribe(Slot(3), *mB, 4141);
    Send(Slot(3), *mA, 4129, {0, 0, 0, 0});
    Send(Slot(3), *mA, 4129, {0, 0, 0, 5});
    Send(Slot(3), *mA, 4129, {0xFF, 0xFF, 0xFF, 0xFF});
    const auto clips = mB->Received(4141);
    ASSERT_EQ(clips.size(), 2u);
    EXPECT_EQ(Bytes(clips[0]), (std::vector<UBYTE>{1}));
    EXPECT_EQ(Bytes(clips[1]), (std::vector<UBYTE>{0}));
    Send(Slot(3), *mA, 4140, {1});
    EXPECT_EQ(mTrace.Count("Not allowed to set R/O property: 4140"), 1);
    EXPECT_EQ(mB->Received(4141).size(), 2u);
}

TEST_F(ExternalDeviceTest, LocateSendsOneRequestAndEndsOnThe151stTick)
{
    QSignalSpy locate(mManager.get(), &cExternalDeviceManager::DeviceLocateRequested);
    Subscribe(Slot(50), *mB, 4099);
    Send(Slot(50), *mA, 4099, {1});
    Send(Slot(50), *mA, 4099, {1});
    Send(Slot(50), *mA, 4099, {0});
    EXPECT_EQ(locate.count(), 1);
    ASSERT_EQ(mB->Received(4099).size(), 1u);
    for (int tick = 1; tick <= 150; ++tick)
        Slot(50).ActionTick();
    Pump();
    EXPECT_EQ(mB->Received(4099).size(), 1u);
    Slot(50).ActionTick();
    Pump();
    ASSERT_EQ(mB->Received(4099).size(), 2u);
    EXPECT_EQ(Bytes(mB->Received(4099)[1]), (std::vector<UBYTE>{0}));
}

TEST_F(ExternalDeviceTest, AnEmptyNameResetsAndInformsEveryValueInOrder)
{
    for (UWORD parameter = 4096; parameter <= 4167; ++parameter)
    {
        Subscribe(Slot(7), *mA, parameter);
        Subscribe(Slot(7), *mB, parameter);
    }
    Send(Slot(7), *mA, 4096, Text("ABCDEFGHIJKL"));
    EXPECT_STREQ(Slot(7).GetNodeName(), "ABCDEFGH");
    Send(Slot(7), *mA, 4104, {0, 0, 1});
    ClearReceived();
    Send(Slot(7), *mA, 4096, {0});
    std::vector<UWORD> expected = {4096, 4097, 4099, 4098, 4102, 4103, 4100, 4101};
    for (UWORD c = 0; c < 4; ++c)
        for (UWORD base : {4108, 4112, 4104, 4116, 4156, 4160, 4164, 4120, 4124, 4128, 4132, 4136, 4140, 4144})
            expected.push_back(static_cast<UWORD>(base + c));
    for (cRecordingObject* who : {mA.get(), mB.get()})
    {
        std::vector<UWORD> methods;
        for (const cVQNetMessage& message : who->mReceived)
            methods.push_back(message.mMethod);
        EXPECT_EQ(methods, expected);
    }
    EXPECT_EQ(Slot(7).GetAudioSource(0), sAudioSource(SOURCE_MUTED_CHANNEL, 0));
}

TEST_F(ExternalDeviceTest, ShortMessagesAreDroppedWithOneError)
{
    Subscribe(Slot(5), *mB, 4120);
    ClearReceived();
    Send(Slot(5), *mA, 4120, {0x01});
    Send(Slot(5), *mA, 4104, {0x01, 0x00});
    EXPECT_TRUE(mB->mReceived.empty());
    EXPECT_EQ(mTrace.Count("too short"), 2);
    EXPECT_EQ(Slot(5).GetAudioSource(0), sAudioSource(SOURCE_MUTED_CHANNEL, 0));
    // A text without its NUL stops at the payload end and is cut to its width.
    Send(Slot(5), *mA, 4096, {'A', 'B', 'C'});
    EXPECT_STREQ(Slot(5).GetNodeName(), "ABC");
}
