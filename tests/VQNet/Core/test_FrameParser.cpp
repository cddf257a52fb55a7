#include "VQNetMethods.h"
#include "cConnectionBase.h"

#include "TraceCapture.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace
{
class cTestConnection : public cConnectionBase
{
public:
    bool SendMessage(const cVQNetMessage&) override { return true; }
    bool SendMessage(const UBYTE*, UWORD) override { return true; }
    void VQNetMessageReceived(cVQNetMessage& message) override { mMessages.push_back(message); }
    void UtilMessageReceived(UBYTE*, UWORD) override {}
    void CheckDisconnectMessage(UBYTE* data, UWORD length) override
    {
        mUtilities.emplace_back(data, data + length);
    }

    std::vector<cVQNetMessage> mMessages;
    std::vector<std::vector<UBYTE>> mUtilities;
};

cVQNetMessage MakeMessage(UWORD length)
{
    cVQNetMessage message(length);
    message.mConnectionId = 0x0102;
    message.mDestination = 0x0304;
    message.mSource = 0x0506;
    message.mMethod = 0x1007;
    for (UWORD i = 0; i < length; ++i)
        message.SetDataBufferUBYTE(static_cast<UBYTE>(i * 7), i);
    return message;
}

std::vector<UBYTE> Frame(const cVQNetMessage& message)
{
    cTestConnection codec;
    const UWORD length = codec.PackageMessage(message);
    return std::vector<UBYTE>(codec.GetTransmitBuffer(), codec.GetTransmitBuffer() + length);
}

void ExpectSame(const cVQNetMessage& a, const cVQNetMessage& b)
{
    EXPECT_EQ(a.mConnectionId, b.mConnectionId);
    EXPECT_EQ(a.mDestination, b.mDestination);
    EXPECT_EQ(a.mSource, b.mSource);
    EXPECT_EQ(a.mMethod, b.mMethod);
    ASSERT_EQ(a.GetLength(), b.GetLength());
    for (UWORD i = 0; i < a.GetLength(); ++i)
        ASSERT_EQ(a.GetDataBufferUBYTE(i), b.GetDataBufferUBYTE(i)) << "byte " << i;
}
} // namespace

TEST(FrameCodec, EmptyMessageFramesAsTwelveBytes)
{
    const std::vector<UBYTE> frame = Frame(MakeMessage(0));
    const std::vector<UBYTE> expected = {0xF0, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x10, 0x07, 0x00, 0x00, 0xF7};
    EXPECT_EQ(frame, expected);
}

TEST(FrameCodec, FrameSplitAfterEveryByteIsDeliveredOnce)
{
    const cVQNetMessage original = MakeMessage(20);
    const std::vector<UBYTE> frame = Frame(original);
    for (size_t split = 0; split <= frame.size(); ++split)
    {
        cTestConnection codec;
        codec.MessageReceived(frame.data(), static_cast<ULONG>(split));
        codec.MessageReceived(frame.data() + split, static_cast<ULONG>(frame.size() - split));
        ASSERT_EQ(codec.mMessages.size(), 1u) << "split at " << split;
        ExpectSame(codec.mMessages[0], original);
    }
    // One byte per call.
    cTestConnection codec;
    for (UBYTE byte : frame)
        codec.MessageReceived(&byte, 1);
    ASSERT_EQ(codec.mMessages.size(), 1u);
    EXPECT_EQ(codec.GetNumberOfFramesReceived(), 1u);
}

TEST(FrameCodec, StrayBytesAreCountedAndTheFrameStillArrives)
{
    std::vector<UBYTE> stream = {0x11, 0x22, 0x33};
    const std::vector<UBYTE> frame = Frame(MakeMessage(4));
    stream.insert(stream.end(), frame.begin(), frame.end());
    cTestConnection codec;
    codec.MessageReceived(stream.data(), static_cast<ULONG>(stream.size()));
    EXPECT_EQ(codec.GetNumberOfBytesDiscarded(), 3);
    EXPECT_EQ(codec.mMessages.size(), 1u);
}

TEST(FrameCodec, MissingEndByteIsLoggedAndTheNextFrameStillArrives)
{
    cTraceCapture capture;
    std::vector<UBYTE> broken = Frame(MakeMessage(3));
    broken.pop_back(); // the F7 is missing: the next frame's F0 stands in its place
    const std::vector<UBYTE> good = Frame(MakeMessage(5));
    std::vector<UBYTE> stream = broken;
    stream.insert(stream.end(), good.begin(), good.end());

    cTestConnection codec;
    codec.SetConnectionId(7);
    codec.MessageReceived(stream.data(), static_cast<ULONG>(stream.size()));
    ASSERT_EQ(codec.mMessages.size(), 1u);
    EXPECT_EQ(codec.mMessages[0].GetLength(), 5);
    EXPECT_EQ(capture.Count("ERROR - Invalid VQNetMessage Data Packet! - No message delimiter mConnectionId = 7"), 1);
}

TEST(FrameCodec, UtilityFramesAndMixedStreams)
{
    cTraceCapture capture;
    const std::vector<UBYTE> hello = {0xE0, 0x00, 0x04, 0x01, 0x03, 0xC8, 0xFC, 0xE7};
    const std::vector<UBYTE> frame = Frame(MakeMessage(2));
    std::vector<UBYTE> stream = hello;
    stream.insert(stream.end(), frame.begin(), frame.end());
    stream.insert(stream.end(), {0xE0, 0x00, 0x01, 0x03, 0x00}); // bad end byte
    stream.insert(stream.end(), hello.begin(), hello.end());

    cTestConnection codec;
    codec.MessageReceived(stream.data(), static_cast<ULONG>(stream.size()));
    ASSERT_EQ(codec.mUtilities.size(), 2u);
    EXPECT_EQ(codec.mUtilities[0], (std::vector<UBYTE>{0x01, 0x03, 0xC8, 0xFC}));
    EXPECT_EQ(codec.mMessages.size(), 1u);
    EXPECT_EQ(capture.Count("Invalid Util Data Packet"), 1);
}

TEST(FrameCodec, LargestPayloadFramesAndOversizedIsRefused)
{
    cTraceCapture capture;
    const cVQNetMessage largest = MakeMessage(MAX_LINK_PAYLOAD_LENGTH);
    const std::vector<UBYTE> frame = Frame(largest);
    ASSERT_EQ(frame.size(), 65535u);
    cTestConnection codec;
    codec.MessageReceived(frame.data(), static_cast<ULONG>(frame.size()));
    ASSERT_EQ(codec.mMessages.size(), 1u);
    ExpectSame(codec.mMessages[0], largest);

    cTestConnection sender;
    EXPECT_EQ(sender.PackageMessage(MakeMessage(MAX_LINK_PAYLOAD_LENGTH + 1)), 0);
    EXPECT_EQ(capture.Count("too long to frame"), 1);
}

TEST(FrameCodec, RandomAndTruncatedInputNeverDeliversAWrongLength)
{
    std::mt19937 random(1234);
    std::uniform_int_distribution<int> byteDist(0, 255);
    std::uniform_int_distribution<int> lengthDist(0, 300);
    cTraceCapture capture;
    for (int round = 0; round < 300; ++round)
    {
        std::vector<UBYTE> stream;
        const int pieces = 1 + round % 5;
        for (int p = 0; p < pieces; ++p)
        {
            std::vector<UBYTE> piece;
            if (byteDist(random) < 128)
            {
                piece = Frame(MakeMessage(static_cast<UWORD>(lengthDist(random))));
                if (byteDist(random) < 64)
                    piece.resize(piece.size() - 1 - static_cast<size_t>(byteDist(random)) % piece.size() / 2);
            }
            else
            {
                piece.resize(static_cast<size_t>(lengthDist(random)));
                for (UBYTE& b : piece)
                    b = static_cast<UBYTE>(byteDist(random));
            }
            stream.insert(stream.end(), piece.begin(), piece.end());
        }
        cTestConnection codec;
        size_t offset = 0;
        while (offset < stream.size())
        {
            const size_t chunk = std::min(stream.size() - offset, static_cast<size_t>(1 + byteDist(random) % 40));
            codec.MessageReceived(stream.data() + offset, static_cast<ULONG>(chunk));
            offset += chunk;
        }
        for (const cVQNetMessage& message : codec.mMessages)
            ASSERT_LE(message.GetLength(), message.GetCapacity());
    }
}
