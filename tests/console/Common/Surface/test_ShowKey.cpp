// Show keys: identity and order, descriptions, and the message forms in both directions,
// including payloads that are short or written elsewhere.
#include "TraceCapture.h"
#include "cVQNetMessage.h"
#include "sShowKey.h"

#include <gtest/gtest.h>

namespace
{
sShowKey Gig(UWORD size = 300)
{
    return sShowKey("Gig", USER_SHOWS, size, "01.02.27  09:05:07PM");
}

sShowKey RoundTrip(const sShowKey& key)
{
    cVQNetMessage message;
    key.PutShowKeyInMessage(message, 256, false);
    return sShowKey::GetShowKeyFromMessage(message);
}
} // namespace

TEST(ShowKeyTest, OnlyTheDefaultKeyIsInvalid)
{
    EXPECT_FALSE(sShowKey().IsValid());
    EXPECT_EQ(sShowKey().Description(), "Invalid: Show:\"InvalidShow\", Size: 0KB, Last Modified: Invalid");
    EXPECT_TRUE(sShowKey("InvalidShow", USER_SHOWS, 0, "").IsValid());
    EXPECT_TRUE(sShowKey("Gig", INVALID_SHOW_LOCATION, 0, "").IsValid());
}

TEST(ShowKeyTest, DescriptionsAndLocations)
{
    EXPECT_EQ(Gig().Description(), "User: Show:\"Gig\", Size: 300KB, Last Modified: 01.02.27  09:05:07PM");
    const struct
    {
        int location;
        const char* text;
    } cases[] = {{0, "Factory"}, {1, "User"}, {2, "USB"}, {3, "Invalid"}, {4, "Internal"}, {7, "Invalid"}};
    for (const auto& c : cases)
        EXPECT_EQ(sShowKey::LocationDescription(static_cast<eShowLocation>(c.location)), c.text) << c.location;
}

TEST(ShowKeyTest, EqualityIgnoresSizeAndDateAndOrderIgnoresCase)
{
    EXPECT_EQ(Gig(10), Gig(20));
    EXPECT_NE(Gig(), sShowKey("gig", USER_SHOWS, 300, ""));
    EXPECT_NE(Gig(), sShowKey("Gig", USB_SHOWS, 300, ""));
    const sShowKey apple("apple", USER_SHOWS, 1, "");
    const sShowKey banana("Banana", USER_SHOWS, 1, "");
    EXPECT_TRUE(sShowKey::CaseInsensitiveShowCompare(apple, banana));
    EXPECT_FALSE(sShowKey::CaseInsensitiveShowCompare(banana, apple));
}

TEST(ShowKeyTest, FlagFormLayout)
{
    cVQNetMessage message;
    Gig().PutShowKeyInMessage(message, 257, true);
    EXPECT_EQ(message.mMethod, 257);
    ASSERT_EQ(message.GetLength(), 42);
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(message.GetDataBuffer()), 4), QByteArray("Gig\0", 4));
    for (int i = 4; i < 17; ++i)
        EXPECT_EQ(message.GetDataBufferUBYTE(i), 0) << "name field is zero-filled at " << i;
    EXPECT_EQ(message.GetDataBufferUBYTE(17), 1);
    EXPECT_EQ(message.GetDataBufferUBYTE(18), 0x01);
    EXPECT_EQ(message.GetDataBufferUBYTE(19), 0x2C);
    EXPECT_EQ(message.GetDataBufferUBYTE(41), 1);
    EXPECT_TRUE(sShowKey::GetLegacyBoolFromMessage(message));

    cVQNetMessage withExtra;
    Gig().PutShowKeyInMessage(withExtra, 257, false, 6);
    EXPECT_EQ(withExtra.GetLength(), 48);
    EXPECT_FALSE(sShowKey::GetLegacyBoolFromMessage(withExtra));
}

TEST(ShowKeyTest, RenameFormCarriesTheNewName)
{
    cVQNetMessage message;
    Gig().PutShowKeyInMessage(message, 260, QString("Evening"));
    ASSERT_EQ(message.GetLength(), 59);
    EXPECT_EQ(sShowKey::GetShowKeyFromMessage(message), Gig());
    EXPECT_EQ(sShowKey::GetNewNameFromMessage(message), "Evening");
}

TEST(ShowKeyTest, LongTextsAreCutOnCharacterBoundaries)
{
    const sShowKey read = RoundTrip(sShowKey("ABCDEFGHIJKLMNOPQRST", USER_SHOWS, 1, "0123456789012345678901234"));
    EXPECT_EQ(read.mName, "ABCDEFGHIJKLMNOP");
    EXPECT_EQ(read.mLastModified, "01234567890123456789");
    EXPECT_EQ(read.mSize, 1);

    // 17 bytes of UTF-8: the sixteenth byte would split the last character, so it goes whole.
    EXPECT_EQ(RoundTrip(sShowKey(QString::fromUtf8("aÉÉÉÉÉÉÉÉ"), USER_SHOWS, 1, "")).mName,
              QString::fromUtf8("aÉÉÉÉÉÉÉ"));

    cVQNetMessage rename;
    Gig().PutShowKeyInMessage(rename, 260, QString::fromUtf8("ÉÉÉÉÉÉÉÉÉ"));
    EXPECT_EQ(sShowKey::GetNewNameFromMessage(rename), QString::fromUtf8("ÉÉÉÉÉÉÉÉ"));
}

TEST(ShowKeyTest, ShortOrUnterminatedPayloadsAreReadSafely)
{
    cVQNetMessage shortMessage(30);
    for (int i = 0; i < 30; ++i)
        shortMessage.SetDataBufferUBYTE('x', i);
    {
        cTraceCapture trace;
        EXPECT_FALSE(sShowKey::GetShowKeyFromMessage(shortMessage).IsValid());
        EXPECT_EQ(trace.Count("too short"), 1);
    }
    EXPECT_FALSE(sShowKey::GetLegacyBoolFromMessage(shortMessage));
    EXPECT_EQ(sShowKey::GetNewNameFromMessage(shortMessage), "");

    // Written elsewhere: no NUL in the name or date fields; each is read within its field.
    cVQNetMessage noNul(41);
    for (int i = 0; i < 41; ++i)
        noNul.SetDataBufferUBYTE('y', i);
    noNul.SetDataBufferUBYTE(1, 17);
    const sShowKey key = sShowKey::GetShowKeyFromMessage(noNul);
    EXPECT_EQ(key.mName, QString(17, 'y'));
    EXPECT_EQ(key.mLastModified, QString(21, 'y'));
    EXPECT_FALSE(sShowKey::GetLegacyBoolFromMessage(noNul)) << "a missing flag byte reads false";
}
