#include "SceneNumbers.h"
#include "SceneText.h"
#include "TraceCapture.h"
#include "cSceneData.h"
#include "cSceneHeader.h"
#include "cVQNetMessage.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace
{
std::vector<UBYTE> Status(size_t length)
{
    std::vector<UBYTE> status(length, 0x5A);
    status[0] = 1;
    return status;
}
} // namespace

TEST(SceneNumberTest, DefaultMeansNoScene)
{
    EXPECT_EQ(sSceneNumber().mNumber, 0xFFFF);
    EXPECT_TRUE(nSceneNumbers::IsStoredScene(0));
    EXPECT_TRUE(nSceneNumbers::IsStoredScene(501));
    EXPECT_TRUE(nSceneNumbers::IsStoredScene(0xFFFC));
    EXPECT_FALSE(nSceneNumbers::IsStoredScene(500));
    EXPECT_FALSE(nSceneNumbers::IsStoredScene(0xFFFD));
}

TEST(SceneTextTest, CutsOnCharacterBoundaries)
{
    struct sCase
    {
        std::string mText;
        size_t mMax;
        std::string mExpected;
    };
    const std::string e = "\xC3\xA9"; // two bytes
    const std::string euro = "\xE2\x82\xAC"; // three bytes
    const sCase cases[] = {
        {"short", 20, "short"},
        {std::string(30, 'x'), 20, std::string(20, 'x')},
        {"a" + e + e + e + e + e + e + e + e + e + e, 20, "a" + e + e + e + e + e + e + e + e + e},
        {std::string(18, 'x') + euro, 20, std::string(18, 'x')},
        {std::string(17, 'x') + euro, 20, std::string(17, 'x') + euro},
    };
    for (const sCase& c : cases)
        EXPECT_EQ(CutUtf8(c.mText, c.mMax), c.mExpected) << c.mText;
}

TEST(SceneHeaderTest, MessageFormLaysOutEveryField)
{
    cSceneHeader header;
    header.SetName(std::string(20, 'N'));
    header.SetDescription(std::string(300, 'D'));
    header.mCrossFadeTime = 512;
    header.mLocked = true;
    header.mHasFilters = true;
    cVQNetMessage message;
    header.CreateVQNetMessage(message);
    ASSERT_EQ(message.GetLength(), 328);
    EXPECT_EQ(message.GetDataBufferUBYTE(19), 'N');
    EXPECT_EQ(message.GetDataBufferUBYTE(20), 0);
    EXPECT_EQ(message.GetDataBufferUBYTE(21), 'D');
    EXPECT_EQ(message.GetDataBufferUBYTE(320), 'D');
    EXPECT_EQ(message.GetDataBufferUBYTE(321), 0);
    EXPECT_EQ(message.GetDataBufferUBYTE(322), 0x02);
    EXPECT_EQ(message.GetDataBufferUBYTE(323), 0x00);
    EXPECT_EQ(message.GetDataBufferUBYTE(324), 1);
    EXPECT_EQ(message.GetDataBufferUBYTE(325), 0);
    EXPECT_EQ(message.GetDataBufferUBYTE(326), 1);
    EXPECT_EQ(message.GetDataBufferUBYTE(327), 0);

    cSceneHeader copy;
    ASSERT_TRUE(copy.UnpackVQNetMessage(message));
    EXPECT_EQ(copy, header);
}

TEST(SceneHeaderTest, LongTextsAreCutWhenSetAndWhenUnpacked)
{
    cSceneHeader header;
    header.SetName(std::string(30, 'n'));
    header.SetDescription(std::string(400, 'd'));
    EXPECT_EQ(header.GetName().size(), 20u);
    EXPECT_EQ(header.GetDescription().size(), 300u);

    // A sender that leaves no NUL in the fields.
    cVQNetMessage message(328);
    memset(message.GetDataBuffer(), 'z', 328);
    cTraceCapture trace;
    ASSERT_TRUE(header.UnpackVQNetMessage(message));
    EXPECT_EQ(header.GetName(), std::string(20, 'z'));
    EXPECT_EQ(header.GetDescription(), std::string(300, 'z'));
    EXPECT_TRUE(header.mLocked); // any byte other than 0 is true
}

TEST(SceneHeaderTest, ShortMessageIsRefused)
{
    cTraceCapture trace;
    cSceneHeader header;
    header.SetName("Kept");
    cVQNetMessage message(327);
    EXPECT_FALSE(header.UnpackVQNetMessage(message));
    EXPECT_EQ(header.GetName(), "Kept");
    EXPECT_EQ(trace.Count("Scene header message too short"), 1);
}

TEST(SceneDataTest, MessageFormGoesInChunksOf35000)
{
    struct sCase
    {
        ULONG mLength;
        std::vector<UWORD> mChunks;
    };
    const sCase cases[] = {{70000, {35000, 35000}}, {35001, {35000, 1}}, {70001, {35000, 35000, 1}}, {0, {}}};
    for (const sCase& c : cases)
    {
        cSceneData data;
        ASSERT_TRUE(data.SetLength(c.mLength));
        for (ULONG i = 0; i < c.mLength; ++i)
            data.GetWritableData()[i] = static_cast<UBYTE>(i * 13);
        std::vector<UWORD> chunks;
        cSceneData copy;
        copy.SetLength(c.mLength);
        ULONG position = 0;
        ULONG received = 0;
        while (position < c.mLength)
        {
            cVQNetMessage message;
            data.CreateVQNetMessage(message, position);
            chunks.push_back(message.GetLength());
            ASSERT_TRUE(copy.UnpackVQNetMessage(message, received));
        }
        EXPECT_EQ(chunks, c.mChunks) << c.mLength;
        EXPECT_EQ(copy, data);
    }
}

TEST(SceneDataTest, UnpackPastTheAnnouncedLengthIsRefused)
{
    cSceneData data;
    data.SetLength(10);
    cVQNetMessage chunk(11);
    ULONG position = 0;
    EXPECT_FALSE(data.UnpackVQNetMessage(chunk, position));
    EXPECT_EQ(position, 0u);
    EXPECT_FALSE(data.SetLength(cSceneData::CAPACITY));
    EXPECT_TRUE(data.SetLength(cSceneData::MAX_DATA_LENGTH));
}

TEST(SceneDataTest, EntriesAreAddedReplacedAndRemoved)
{
    cSceneData data;
    const std::vector<UBYTE> a = Status(5);
    const std::vector<UBYTE> b = Status(9);
    ASSERT_TRUE(data.AppendEntry("Alpha", a.data(), a.size()));
    ASSERT_TRUE(data.AppendEntry("Embedded Scene Recall", a.data(), a.size()));
    ASSERT_TRUE(data.AppendEntry("Beta", b.data(), b.size()));
    EXPECT_EQ(data.GetLength(), (2 + 6 + 5) + (2 + 22 + 5) + (2 + 5 + 9));
    EXPECT_TRUE(data.AreEntriesValid());

    const ULONG alpha = data.FindEntry("Alpha");
    ASSERT_EQ(alpha, 0u);
    ASSERT_TRUE(data.ReplaceEntryStatus(alpha, b.data(), b.size()));
    cSceneData::sEntry entry;
    ASSERT_TRUE(data.GetEntry(data.FindEntry("Beta"), entry));
    EXPECT_EQ(entry.mStatusLength, 9u);
    ASSERT_TRUE(data.GetEntry(0, entry));
    EXPECT_EQ(entry.mStatusLength, 9u);
    EXPECT_TRUE(data.AreEntriesValid());

    ASSERT_TRUE(data.AppendEntry("Embedded Scene Recall", b.data(), b.size()));
    EXPECT_EQ(data.CountEntries("Embedded Scene Recall"), 2);
    EXPECT_EQ(data.RemoveEntriesNamed("Embedded Scene Recall"), 2);
    ASSERT_TRUE(data.AppendEntry("Embedded Scene Recall", a.data(), a.size()));

    data.RemoveAllEntriesExcept("Embedded Scene Recall");
    ASSERT_TRUE(data.GetEntry(0, entry));
    EXPECT_STREQ(entry.mName, "Embedded Scene Recall");
    EXPECT_EQ(entry.mNextOffset, data.GetLength());
    EXPECT_EQ(data.RemoveEntriesNamed("Embedded Scene Recall"), 1);
    EXPECT_EQ(data.GetLength(), 0u);
}

TEST(SceneDataTest, DataNeverReaches450000Bytes)
{
    cSceneData data;
    // Fill with 60,000-byte statuses, then top up to exactly 449,999.
    const std::vector<UBYTE> big = Status(60000);
    for (int i = 0; i < 7; ++i)
        ASSERT_TRUE(data.AppendEntry("Big", big.data(), big.size()));
    const ULONG remaining = cSceneData::MAX_DATA_LENGTH - data.GetLength();
    const std::vector<UBYTE> tooBig = Status(remaining - 6 + 1);
    const std::vector<UBYTE> fits = Status(remaining - 6);
    EXPECT_FALSE(data.AppendEntry("Top", tooBig.data(), tooBig.size()));
    ASSERT_TRUE(data.AppendEntry("Top", fits.data(), fits.size()));
    EXPECT_EQ(data.GetLength(), cSceneData::MAX_DATA_LENGTH);
    EXPECT_FALSE(data.ReplaceEntryStatus(0, tooBig.data(), 60001));
}

TEST(SceneDataTest, MalformedEntriesAreFound)
{
    struct sCase
    {
        const char* mWhat;
        std::vector<UBYTE> mBytes;
    };
    std::vector<UBYTE> longName = {0, 70};
    longName.insert(longName.end(), 70, 'x');
    const sCase cases[] = {
        {"entry past the end", {0, 10, 'A', 0, 1}},
        {"no status byte", {0, 2, 'A', 0}},
        {"name without NUL", {0, 3, 'A', 'B', 'C'}},
        {"name longer than 63", longName},
        {"stray byte", {0, 3, 'A', 0, 1, 9}},
        {"length field cut", {0}},
    };
    for (const sCase& c : cases)
    {
        cSceneData data;
        data.SetLength(static_cast<ULONG>(c.mBytes.size()));
        memcpy(data.GetWritableData(), c.mBytes.data(), c.mBytes.size());
        EXPECT_FALSE(data.AreEntriesValid()) << c.mWhat;
    }
    cSceneData good;
    const std::vector<UBYTE> bytes = {0, 3, 'A', 0, 1};
    good.SetLength(5);
    memcpy(good.GetWritableData(), bytes.data(), 5);
    EXPECT_TRUE(good.AreEntriesValid());
}
