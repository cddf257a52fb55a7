// Validity, equality and the message and stream forms of the mixer configuration record.
#include "MixerConfigurationTestSupport.h"
#include "TraceCapture.h"

#include <QBuffer>

#include <gtest/gtest.h>

namespace
{
struct sValidityCase
{
    const char* mName;
    sMixerConfigurationSettings mConfiguration;
    bool mValid;
};

TEST(MixerConfigurationRecord, IsValidRefusesWhatTheEngineCannotHold)
{
    const sValidityCase cases[] = {
        {"12 FX sends", MakeConfiguration(0, 0, 8, 4, 0, 0, 0, 0, 1, nMixerConfig::LR, true), true},
        {"13 FX sends", MakeConfiguration(0, 0, 9, 4, 0, 0, 0, 0, 1, nMixerConfig::LR, true), false},
        {"42 mixes", MakeConfiguration(20, 0, 0, 0, 18, 0, 0, 0, 1, nMixerConfig::LR, true), true},
        {"43 mixes", MakeConfiguration(20, 0, 0, 0, 18, 0, 1, 0, 1, nMixerConfig::LR, true), false},
        {"300 mixes do not wrap", MakeConfiguration(200, 0, 0, 0, 100, 0, 0, 0, 0, nMixerConfig::NONE, false), false},
        {"2 stereo PAFL", MakeConfiguration(2, 0, 0, 0, 0, 0, 0, 0, 2, nMixerConfig::LR, true), true},
        {"3 stereo PAFL", MakeConfiguration(2, 0, 0, 0, 0, 0, 0, 0, 3, nMixerConfig::LR, true), false},
        {"unknown main mode", MakeConfiguration(2, 0, 0, 0, 0, 0, 0, 0, 1, 7, true), false},
        {"main mode beyond any mode's value", MakeConfiguration(2, 0, 0, 0, 0, 0, 0, 0, 1, 247, true), false},
        {"odd mono groups before stereo groups", MakeConfiguration(1, 1, 0, 0, 0, 0, 0, 0, 0, nMixerConfig::NONE, false),
         false},
        {"odd mono groups before stereo mains", MakeConfiguration(1, 0, 0, 0, 0, 0, 0, 0, 0, nMixerConfig::LR, true),
         false},
        {"odd mono groups before mono mains", MakeConfiguration(1, 0, 0, 0, 0, 0, 0, 0, 0, nMixerConfig::LR, false),
         true},
        {"odd mono FX and auxes balance", MakeConfiguration(0, 0, 1, 1, 1, 0, 0, 0, 1, nMixerConfig::LR, true), true},
        {"odd mono matrices before stereo matrices",
         MakeConfiguration(2, 0, 0, 0, 0, 0, 1, 1, 1, nMixerConfig::LR, true), false},
    };
    for (const sValidityCase& c : cases)
        EXPECT_EQ(c.mConfiguration.IsValid(), c.mValid) << c.mName;
}

// A record from a message or an image may hold any byte as its main mode.
TEST(MixerConfigurationRecord, UnknownMainModeHasNoMainChannels)
{
    cTraceCapture trace;
    const sMixerConfigurationSettings settings = MakeConfiguration(2, 0, 0, 0, 0, 0, 0, 0, 1, 247, true);
    EXPECT_EQ(settings.GetNumberOfMainMixChannels(), 0);
    EXPECT_EQ(settings.GetNumberOfActiveMainMixChannels(), 0);
    EXPECT_EQ(settings.GetNumberOfMixes(), 4);
    EXPECT_EQ(trace.Count("Unknown Main Mix Mode 247"), 1);
}

TEST(MixerConfigurationRecord, EqualityIgnoresTheCache)
{
    sMixerConfigurationSettings a = WorkedConfiguration();
    sMixerConfigurationSettings b = WorkedConfiguration();
    b.mStripNumberCache[3] = 99;
    EXPECT_TRUE(a == b);
    b.mStereoPAFLs = 2;
    EXPECT_TRUE(a != b);
}

TEST(MixerConfigurationRecord, MessageRoundTrip)
{
    cTraceCapture trace;
    const sMixerConfigurationSettings original = MakeConfiguration(1, 2, 3, 4, 5, 6, 7, 8, 2, nMixerConfig::LCR, true);
    cVQNetMessage message(13);
    EXPECT_EQ(original.PackVQNetMessage(message, 2), 13);
    const UBYTE expected[11] = {1, 2, 3, 4, 5, 6, 7, 8, 4, 1, 2};
    for (int i = 0; i < 11; ++i)
        EXPECT_EQ(message.GetDataBufferUBYTE(2 + i), expected[i]) << i;
    sMixerConfigurationSettings read;
    EXPECT_EQ(read.UnpackVQNetMessage(message, 2), 13);
    EXPECT_EQ(read, original);
    EXPECT_EQ(0, memcmp(read.mStripNumberCache, original.mStripNumberCache, sizeof(read.mStripNumberCache)));

    message.SetDataBufferUBYTE(2, 2 + 9);
    read.UnpackVQNetMessage(message, 2);
    EXPECT_TRUE(read.mMainStereo);
    EXPECT_EQ(trace.Count("Bad conversion to boolean"), 1);
}

TEST(MixerConfigurationRecord, ShortMessageLeavesTheRecord)
{
    cTraceCapture trace;
    sMixerConfigurationSettings record = WorkedConfiguration();
    cVQNetMessage message(10);
    record.UnpackVQNetMessage(message, 0);
    EXPECT_EQ(record, WorkedConfiguration());
    EXPECT_EQ(trace.Count("Mixer configuration message too short"), 1);
}

QByteArray Stream(const sMixerConfigurationSettings& settings)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    buffer << settings;
    return buffer.data();
}

sMixerConfigurationSettings ReadStream(const QByteArray& bytes, sMixerConfigurationSettings start)
{
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    buffer >> start;
    return start;
}

TEST(MixerConfigurationRecord, StreamForm)
{
    cTraceCapture trace;
    const sMixerConfigurationSettings original = MakeConfiguration(1, 2, 3, 4, 5, 6, 7, 8, 2, nMixerConfig::LCR, true);
    const QByteArray bytes = Stream(original);
    EXPECT_EQ(bytes, QByteArray::fromHex("01010203040506010408070217"));
    EXPECT_EQ(ReadStream(bytes, sMixerConfigurationSettings()), original);

    QByteArray version2 = bytes;
    version2[0] = 2;
    EXPECT_EQ(ReadStream(version2, WorkedConfiguration()), WorkedConfiguration());
    EXPECT_EQ(trace.Count("Invalid Mixer Configuration Settings Version: 2"), 1);

    QByteArray badSentinel = bytes;
    badSentinel[12] = 5;
    EXPECT_EQ(ReadStream(badSentinel, sMixerConfigurationSettings()), original);
    EXPECT_EQ(trace.Count("Unexpected Mixer Configuration Data sentinel: 5"), 1);

    EXPECT_EQ(ReadStream(bytes.left(8), WorkedConfiguration()), WorkedConfiguration());
    EXPECT_EQ(trace.Count("stream too short"), 1);
    EXPECT_EQ(ReadStream(QByteArray(), WorkedConfiguration()), WorkedConfiguration());
}
} // namespace
