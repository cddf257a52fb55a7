#include "TraceCapture.h"
#include "cSurfaceScene.h"
#include "cSurfaceSceneSafesOrRecallFilter.h"
#include "cVQNetMessage.h"

#include <QBuffer>

#include <gtest/gtest.h>

#include <random>

namespace
{
QByteArray Stream(const cSurfaceSceneSafesOrRecallFilter& filter)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    buffer << filter;
    return buffer.data();
}

cVQNetMessage Message(const cSurfaceSceneSafesOrRecallFilter& filter)
{
    cVQNetMessage message(273);
    int offset = 0;
    filter.AddSceneSafesOrRecallFilterToVQNetMessage(message, offset);
    return message;
}

// Every byte index of `bytes` that is not 0.
std::vector<int> SetBytes(const UBYTE* bytes, int count)
{
    std::vector<int> set;
    for (int i = 0; i < count; ++i)
        if (bytes[i])
            set.push_back(i);
    return set;
}
} // namespace

TEST(SurfaceSceneFilterTest, NewSetStreamsAsVersionZerosAndSentinel)
{
    cSurfaceSceneSafesOrRecallFilter filter;
    QByteArray expected;
    expected.append(char(1)).append(QByteArray(273, 0)).append(char(0x92));
    EXPECT_EQ(Stream(filter), expected);
    EXPECT_FALSE(filter.AreAnyFiltersSet());
    EXPECT_EQ(filter.GetMessageLength(), 273);
}

TEST(SurfaceSceneFilterTest, EachFlagHasItsByteInBothForms)
{
    struct sCase
    {
        const char* mWhat;
        void (*mSet)(cSurfaceSceneSafesOrRecallFilter&);
        int mMessageByte;
        int mStreamByte;
    };
    const sCase cases[] = {
        {"left soft rotary 1", [](cSurfaceSceneSafesOrRecallFilter& f) { f.mSoftRotaries.Left(0) = true; }, 140, 140},
        {"right soft rotary 1", [](cSurfaceSceneSafesOrRecallFilter& f) { f.mSoftRotaries.Right(0) = true; }, 139, 141},
        {"left soft rotary 3", [](cSurfaceSceneSafesOrRecallFilter& f) { f.mSoftRotaries.Left(2) = true; }, 144, 144},
        {"right soft rotary 3", [](cSurfaceSceneSafesOrRecallFilter& f) { f.mSoftRotaries.Right(2) = true; }, 143, 145},
        {"GPIO unit 2 output 8", [](cSurfaceSceneSafesOrRecallFilter& f) { f.mGPIOUnits[1].Output(7) = true; }, 176, 177},
        {"GPIO unit 1 input 1", [](cSurfaceSceneSafesOrRecallFilter& f) { f.mGPIOUnits[0].Input(0) = true; }, 145, 146},
        {"surface illumination",
         [](cSurfaceSceneSafesOrRecallFilter& f) {
             f.mOther.mFlags[sSurfaceOtherSceneSafeRecallFilters::SURFACE_ILLUMINATION] = true;
         },
         2, 3},
        {"soft key 24", [](cSurfaceSceneSafesOrRecallFilter& f) { f.mSoftKeys[23].mFlags[0] = true; }, 26, 27},
        {"MIDI strip 32 name", [](cSurfaceSceneSafesOrRecallFilter& f) { f.mMIDIStrips[31].mFlags[1] = true; }, 90, 91},
        {"KP1 16",
         [](cSurfaceSceneSafesOrRecallFilter& f) { f.mIPControllers.Controller(sIPControllersSceneSafeRecallFilter::KP1, 15) = true; },
         138, 139},
    };
    for (const sCase& c : cases)
    {
        cSurfaceSceneSafesOrRecallFilter filter;
        c.mSet(filter);
        const cVQNetMessage message = Message(filter);
        EXPECT_EQ(SetBytes(message.GetDataBuffer(), 273), std::vector<int>{c.mMessageByte}) << c.mWhat;
        const QByteArray stream = Stream(filter);
        ASSERT_EQ(stream.size(), 275);
        EXPECT_EQ(SetBytes(reinterpret_cast<const UBYTE*>(stream.constData()) + 1, 273),
                  std::vector<int>{c.mStreamByte - 1})
            << c.mWhat;
        EXPECT_TRUE(filter.AreAnyFiltersSet()) << c.mWhat;
    }
}

TEST(SurfaceSceneFilterTest, BothFormsReadBackEqual)
{
    std::mt19937 random(7);
    cSurfaceSceneSafesOrRecallFilter filter;
    for (int round = 0; round < 20; ++round)
    {
        // Set flags at random through the message form.
        cVQNetMessage source(273);
        for (int i = 0; i < 273; ++i)
            source.SetDataBufferUBYTE(random() % 3 == 0 ? 1 : 0, i);
        int offset = 0;
        ASSERT_TRUE(filter.GetSceneSafesOrRecallFilterFromVQNetMessage(source, offset));

        QBuffer buffer;
        buffer.open(QIODevice::ReadWrite);
        buffer << filter;
        buffer.seek(0);
        cSurfaceSceneSafesOrRecallFilter streamed;
        buffer >> streamed;
        EXPECT_EQ(streamed, filter);

        cSurfaceSceneSafesOrRecallFilter messaged;
        const cVQNetMessage message = Message(filter);
        offset = 0;
        ASSERT_TRUE(messaged.GetSceneSafesOrRecallFilterFromVQNetMessage(message, offset));
        EXPECT_EQ(messaged, filter);
        EXPECT_EQ(memcmp(message.GetDataBuffer(), source.GetDataBuffer(), 273), 0);
    }
}

TEST(SurfaceSceneFilterTest, BlockAfterAVersionByteEndsAt274)
{
    cSurfaceSceneSafesOrRecallFilter filter;
    filter.mSoftKeys[0].mFlags[0] = true;
    cVQNetMessage message(274);
    message.SetDataBufferUBYTE(1, 0);
    int offset = 1;
    filter.AddSceneSafesOrRecallFilterToVQNetMessage(message, offset);
    EXPECT_EQ(offset, 274);
    EXPECT_EQ(message.GetDataBufferUBYTE(4), 1);
    cSurfaceSceneSafesOrRecallFilter read;
    offset = 1;
    ASSERT_TRUE(read.GetSceneSafesOrRecallFilterFromVQNetMessage(message, offset));
    EXPECT_EQ(read, filter);
}

TEST(SurfaceSceneFilterTest, ShortMessageIsRefused)
{
    cTraceCapture trace;
    cSurfaceSceneSafesOrRecallFilter filter;
    filter.mSoftRotaries.Right(1) = true;
    const cSurfaceSceneSafesOrRecallFilter before = filter;
    cVQNetMessage message(273);
    int offset = 1;
    EXPECT_FALSE(filter.GetSceneSafesOrRecallFilterFromVQNetMessage(message, offset));
    EXPECT_EQ(offset, 1);
    EXPECT_EQ(filter, before);
    EXPECT_EQ(trace.Count("too short"), 1);
    // Writing past the end is refused too.
    filter.AddSceneSafesOrRecallFilterToVQNetMessage(message, offset);
    EXPECT_EQ(offset, 1);
}

TEST(SurfaceSceneFilterTest, BadStreamsLeaveTheSetOrKeepTheFlags)
{
    cTraceCapture trace;
    cSurfaceSceneSafesOrRecallFilter protectedSet;
    protectedSet.mOther.mFlags[0] = true;
    struct sCase
    {
        const char* mWhat;
        QByteArray mBytes;
        const char* mLog;
        bool mRead;
    };
    QByteArray good = Stream(protectedSet);
    QByteArray badVersion = good;
    badVersion[0] = 2;
    QByteArray badSentinel = good;
    badSentinel[274] = 0x11;
    const sCase cases[] = {
        {"other version", badVersion, "Invalid Surface Scene Safes Or Recall Filter Version: 2", false},
        {"truncated", good.left(200), "Truncated SceneSafesOrRecallFilter", false},
        {"wrong sentinel", badSentinel, "Unexpected Surface Scene Safes Data length: 0", true},
    };
    for (const sCase& c : cases)
    {
        trace.Clear();
        QBuffer buffer(const_cast<QByteArray*>(&c.mBytes));
        buffer.open(QIODevice::ReadOnly);
        cSurfaceSceneSafesOrRecallFilter read;
        read.mGPIOUnits[7].Output(0) = true;
        const bool ok = read.Read(buffer);
        EXPECT_EQ(ok, c.mRead) << c.mWhat;
        EXPECT_EQ(trace.Count(c.mLog), 1) << c.mWhat;
        if (c.mRead)
            EXPECT_EQ(read, protectedSet) << c.mWhat;
        else
            EXPECT_TRUE(read.mGPIOUnits[7].Output(0)) << c.mWhat;
    }
}

TEST(SurfaceSceneFilterTest, OrCombinesAndResetClears)
{
    cSurfaceSceneSafesOrRecallFilter a;
    cSurfaceSceneSafesOrRecallFilter b;
    a.mSoftRotaries.Left(1) = true;
    b.mMIDIStrips[4].mFlags[0] = true;
    a.Or(b);
    EXPECT_TRUE(a.mSoftRotaries.Left(1));
    EXPECT_TRUE(a.mMIDIStrips[4].mFlags[0]);
    EXPECT_FALSE(a.mSoftRotaries.Right(1));
    EXPECT_NE(a, b);
    a.Reset();
    EXPECT_FALSE(a.AreAnyFiltersSet());

    sGPIOControllerSceneSafeRecallFilter unit;
    EXPECT_FALSE(unit.AreAllFiltersSet());
    for (bool& flag : unit.mFlags)
        flag = true;
    EXPECT_TRUE(unit.AreAllFiltersSet());
}

TEST(SurfaceSceneTest, ResetClearsTheFilterToo)
{
    cSurfaceScene scene;
    scene.mHeader.SetName("x");
    scene.mRecallFilter.mSoftKeys[2].mFlags[0] = true;
    scene.Reset();
    EXPECT_TRUE(scene.mHeader.GetName().empty());
    EXPECT_FALSE(scene.mRecallFilter.AreAnyFiltersSet());
}
