#include "VQStrlcpy.h"
#include "cVQNetMessage.h"

#include <cstring>
#include <gtest/gtest.h>
#include <vector>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KT_TEST_ADDRESS_SANITIZER 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) && !defined(KT_TEST_ADDRESS_SANITIZER)
#define KT_TEST_ADDRESS_SANITIZER 1
#endif
#ifdef KT_TEST_ADDRESS_SANITIZER
#include <sanitizer/asan_interface.h>
#endif

TEST(Message, ConstructionDefaults)
{
    cVQNetMessage empty;
    EXPECT_EQ(empty.GetLength(), 0);
    EXPECT_EQ(empty.GetCapacity(), 0);
    EXPECT_EQ(empty.GetDataBuffer(), nullptr);
    EXPECT_EQ(empty.mConnectionId, 0xFFFF);
    EXPECT_EQ(empty.mDestination, 0xFFFF);
    EXPECT_EQ(empty.mSource, 0);
    EXPECT_EQ(empty.mMethod, 0);

    cVQNetMessage sized(5);
    EXPECT_EQ(sized.GetLength(), 5);
    EXPECT_EQ(sized.GetCapacity(), 5);
}

TEST(Message, BigEndianAccessorsAndSignExtension)
{
    cVQNetMessage message(10);
    message.SetDataBufferUWORD(0x1234, 0);
    message.SetDataBufferULONG(0xA1B2C3D4, 2);
    const UBYTE* data = message.GetDataBuffer();
    EXPECT_EQ(data[0], 0x12);
    EXPECT_EQ(data[1], 0x34);
    EXPECT_EQ(data[2], 0xA1);
    EXPECT_EQ(data[5], 0xD4);
    EXPECT_EQ(message.GetDataBufferULONG(2), 0xA1B2C3D4u);
    EXPECT_EQ(message.GetDataBufferSLONG(2), static_cast<SLONG>(0xA1B2C3D4u));

    message.SetDataBufferUBYTE(0xFF, 6);
    message.SetDataBufferUBYTE(0xFE, 7);
    EXPECT_EQ(message.GetDataBufferSWORD(6), -2);
    EXPECT_EQ(message.GetDataBufferUWORD(6), 65534);
    message.SetDataBufferSBYTE(-3, 8);
    EXPECT_EQ(message.GetDataBufferSBYTE(8), -3);
    EXPECT_EQ(message.GetDataBufferUBYTE(8), 0xFD);
}

TEST(Message, SetLengthGrowingDropsContentsShrinkingKeepsThem)
{
    cVQNetMessage message(4);
    message.SetDataBufferULONG(0x01020304, 0);
    message.SetLength(2);
    EXPECT_EQ(message.GetCapacity(), 4);
    EXPECT_EQ(message.GetDataBufferUWORD(0), 0x0102);
    message.SetLength(4);
    EXPECT_EQ(message.GetCapacity(), 4);
    EXPECT_EQ(message.GetDataBufferULONG(0), 0x01020304u);
    const UBYTE* before = message.GetDataBuffer();
    message.SetLength(100);
    EXPECT_EQ(message.GetCapacity(), 100);
    EXPECT_NE(message.GetDataBuffer(), before);
}

// A sender that fills only some bytes of a sized message sends zeros in the others: a
// solo-in-place safe list with one entry set once read the heap's old bytes as set entries.
TEST(Message, BytesNeverWrittenReadAsZero)
{
    std::vector<UBYTE*> garbage;
    for (int i = 0; i < 16; ++i)
    {
        garbage.push_back(new UBYTE[97]);
        memset(garbage.back(), 0xA5, 97);
    }
    for (UBYTE* block : garbage)
        delete[] block;

    cVQNetMessage sized(97);
    cVQNetMessage grown(2);
    grown.SetLength(97);
    cVQNetMessage reserved;
    reserved.Reserve(97);
    reserved.SetLength(97);
    for (const cVQNetMessage* message : {&sized, &grown, &reserved})
        for (int offset = 0; offset < 97; ++offset)
            ASSERT_EQ(message->GetDataBufferUBYTE(offset), 0) << "offset " << offset;
}

TEST(Message, CopyAndAssignmentCopyHeaderAndPayload)
{
    cVQNetMessage source(3);
    source.mConnectionId = 1;
    source.mDestination = 2;
    source.mSource = 3;
    source.mMethod = 4100;
    source.SetDataBufferUBYTE(9, 2);

    cVQNetMessage copy(source);
    EXPECT_EQ(copy.GetCapacity(), 3);
    EXPECT_EQ(copy.mMethod, 4100);
    EXPECT_EQ(copy.GetDataBufferUBYTE(2), 9);

    cVQNetMessage big(50);
    big = source;
    EXPECT_EQ(big.GetLength(), 3);
    EXPECT_EQ(big.GetCapacity(), 50); // large enough: buffer kept
    EXPECT_EQ(big.mDestination, 2);
    EXPECT_EQ(big.GetDataBufferUBYTE(2), 9);
}

// The registry's pooled messages are larger than most payloads: a handler reading past its
// payload must still be reported under AddressSanitizer.
TEST(Message, BytesBeyondThePayloadAreUnreadableUnderAddressSanitizer)
{
#ifndef KT_TEST_ADDRESS_SANITIZER
    GTEST_SKIP() << "only checked in a build with AddressSanitizer";
#else
    cVQNetMessage message(64);
    message.SetLength(8);
    const UBYTE* data = message.GetDataBuffer();
    EXPECT_FALSE(__asan_address_is_poisoned(data + 7));
    EXPECT_TRUE(__asan_address_is_poisoned(data + 8));
    EXPECT_TRUE(__asan_address_is_poisoned(data + 63));

    message.SetLength(16);
    EXPECT_FALSE(__asan_address_is_poisoned(data + 15));
    EXPECT_TRUE(__asan_address_is_poisoned(data + 16));

    cVQNetMessage small(3);
    message = small;
    EXPECT_EQ(message.GetDataBuffer(), data);
    EXPECT_FALSE(__asan_address_is_poisoned(data + 2));
    EXPECT_TRUE(__asan_address_is_poisoned(data + 3));

    message.Reserve(128);
    const UBYTE* reserved = message.GetDataBuffer();
    EXPECT_FALSE(__asan_address_is_poisoned(reserved + 2));
    EXPECT_TRUE(__asan_address_is_poisoned(reserved + 3));
    EXPECT_TRUE(__asan_address_is_poisoned(reserved + 127));

    EXPECT_DEATH(
        {
            volatile UBYTE beyond = message.GetDataBufferUBYTE(5);
            (void)beyond;
        },
        "use-after-poison");
#endif
}

TEST(Message, StringsAndQStrings)
{
    EXPECT_EQ(cVQNetMessage::GetQStringLength(QString(QChar(0x00E9))), 3);
    cVQNetMessage message(3);
    message.SetDataBufferQString(QString(QChar(0x00E9)), 0);
    EXPECT_EQ(message.GetDataBufferUBYTE(0), 0xC3);
    EXPECT_EQ(message.GetDataBufferUBYTE(1), 0xA9);
    EXPECT_EQ(message.GetDataBufferUBYTE(2), 0x00);

    cVQNetMessage text(6);
    text.SetDataBufferString("Mixer", 0);
    EXPECT_STREQ(text.GetDataBufferString(0), "Mixer");
    EXPECT_TRUE(text.IsStringTerminated(0));
    text.SetDataBufferUBYTE('x', 5);
    EXPECT_FALSE(text.IsStringTerminated(0));
    EXPECT_FALSE(text.IsStringTerminated(6));
}

TEST(Strlcpy, CutsTerminatesAndReportsFullLength)
{
    char buffer[4] = {'z', 'z', 'z', 'z'};
    EXPECT_EQ(strlcpy(buffer, "abcdef", sizeof(buffer)), 6u);
    EXPECT_STREQ(buffer, "abc");
    EXPECT_EQ(strlcpy(buffer, "xyz", 0), 3u);
    EXPECT_STREQ(buffer, "abc");

    char joined[8] = "ab";
    EXPECT_EQ(strlcat(joined, "cdefghij", sizeof(joined)), 10u);
    EXPECT_STREQ(joined, "abcdefg");
}
