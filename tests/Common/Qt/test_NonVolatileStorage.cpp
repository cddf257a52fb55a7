#include "TraceCapture.h"
#include "cNonVolatileStorageManager.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace
{
const UWORD START_SENTINEL = 0x6255;
const UWORD END_SENTINEL = 0x124F;

// A user of the image as the engines are: start sentinel, data, end sentinel, defaults
// written when the sentinels do not match.
struct sGuardedBlock
{
    explicit sGuardedBlock(cNonVolatileStorageManager& storage, UBYTE defaultValue = 0x5A)
    {
        mStart = reinterpret_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
        mData = storage.AllocateBBSRAM(DATA_SIZE);
        mEnd = reinterpret_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
        mWasKept = storage.AreSentinelsCorrect(mStart, START_SENTINEL, mEnd, END_SENTINEL, "test block");
        if (!mWasKept)
        {
            memset(mData, defaultValue, DATA_SIZE);
            *mStart = START_SENTINEL;
            *mEnd = END_SENTINEL;
        }
    }
    static const size_t DATA_SIZE = 13;
    UWORD* mStart;
    UBYTE* mData;
    UWORD* mEnd;
    bool mWasKept;
};

class StorageTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(mDir.isValid()); }
    QString Path(const char* name = cNonVolatileStorageManager::SURFACE_SRAM_FILE_NAME) const
    {
        return mDir.filePath(QStringLiteral("SRAM/") + QString::fromUtf8(name));
    }
    std::unique_ptr<cNonVolatileStorageManager> Open(qint64 size = 4096, bool clear = false, bool align = true) const
    {
        return std::make_unique<cNonVolatileStorageManager>(Path(), size, clear, align);
    }
    QByteArray FileContents() const
    {
        QFile file(Path());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    void WriteFile(const QByteArray& contents) const
    {
        ASSERT_TRUE(QDir().mkpath(mDir.filePath(QStringLiteral("SRAM"))));
        QFile file(Path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(contents);
    }

    QTemporaryDir mDir;
    cTraceCapture mTrace;
};

TEST_F(StorageTest, ImageConstantsNameTheThreeImages)
{
    EXPECT_STREQ(cNonVolatileStorageManager::AUDIO_CORE_SRAM_FILE_NAME, "Audio Core SRAM");
    EXPECT_STREQ(cNonVolatileStorageManager::SURFACE_SRAM_FILE_NAME, "Surface SRAM");
    EXPECT_STREQ(cNonVolatileStorageManager::TAVRENOR_SRAM_FILE_NAME, "Tavrenor SRAM");
    EXPECT_EQ(cNonVolatileStorageManager::AUDIO_CORE_SRAM_SIZE, 0x200000);
    EXPECT_EQ(cNonVolatileStorageManager::SURFACE_SRAM_SIZE, 0x80000);
    EXPECT_EQ(cNonVolatileStorageManager::TAVRENOR_SRAM_SIZE, 0x80000);
}

TEST_F(StorageTest, MissingFileIsCreatedInItsFolderAtItsSizeZeroFilled)
{
    auto storage = Open(cNonVolatileStorageManager::SURFACE_SRAM_SIZE);
    ASSERT_TRUE(storage->IsMapped());
    const UBYTE* image = storage->GetStartAddress();
    for (qint64 i = 0; i < cNonVolatileStorageManager::SURFACE_SRAM_SIZE; ++i)
        ASSERT_EQ(image[i], 0) << "offset " << i;
    storage.reset();
    const QByteArray contents = FileContents();
    EXPECT_EQ(contents.size(), cNonVolatileStorageManager::SURFACE_SRAM_SIZE);
    EXPECT_EQ(contents.count('\0'), contents.size());
    EXPECT_TRUE(mTrace.Events().empty());
}

TEST_F(StorageTest, AllocationsFollowTheAlignmentFlag)
{
    const struct
    {
        bool mAlign;
        size_t mExpected[5];
    } cases[] = {{true, {0, 8, 16, 24, 32}}, {false, {0, 2, 4, 5, 6}}};
    const size_t sizes[5] = {2, 2, 1, 1, 2};
    for (const auto& c : cases)
    {
        auto storage = Open(4096, false, c.mAlign);
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(static_cast<size_t>(storage->AllocateBBSRAM(sizes[i]) - storage->GetStartAddress()), c.mExpected[i])
                << "align " << c.mAlign << " allocation " << i;
    }
}

TEST_F(StorageTest, KeptFileKeepsItsBlocksAcrossAReopen)
{
    {
        auto storage = Open();
        sGuardedBlock first(*storage);
        sGuardedBlock second(*storage);
        EXPECT_FALSE(first.mWasKept); // a new image fails every check once
        EXPECT_FALSE(second.mWasKept);
        first.mData[0] = 0x11;
        second.mData[sGuardedBlock::DATA_SIZE - 1] = 0x22;
    }
    auto storage = Open();
    sGuardedBlock first(*storage);
    sGuardedBlock second(*storage);
    EXPECT_TRUE(first.mWasKept);
    EXPECT_TRUE(second.mWasKept);
    EXPECT_EQ(first.mData[0], 0x11);
    EXPECT_EQ(first.mData[1], 0x5A);
    EXPECT_EQ(second.mData[sGuardedBlock::DATA_SIZE - 1], 0x22);
}

TEST_F(StorageTest, ClearFlagZeroesAKeptImage)
{
    {
        auto storage = Open();
        sGuardedBlock block(*storage);
    }
    auto storage = Open(4096, true);
    sGuardedBlock block(*storage);
    EXPECT_FALSE(block.mWasKept);
}

TEST_F(StorageTest, MismatchedSentinelsClearTheBlockUpToTheEndSentinel)
{
    auto storage = Open(4096, false, false);
    UBYTE* image = storage->GetStartAddress();
    memset(image, 0xEE, 64);
    auto* start = reinterpret_cast<UWORD*>(storage->AllocateBBSRAM(2));
    UBYTE* data = storage->AllocateBBSRAM(10);
    auto* end = reinterpret_cast<UWORD*>(storage->AllocateBBSRAM(2));
    *end = END_SENTINEL; // only the start word is wrong

    EXPECT_FALSE(storage->AreSentinelsCorrect(start, START_SENTINEL, end, END_SENTINEL, "x"));
    EXPECT_EQ(*start, 0);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(data[i], 0);
    EXPECT_EQ(*end, END_SENTINEL); // the end word is left for the user to write
    EXPECT_EQ(image[14], 0xEE);    // nothing past the block is touched

    *start = START_SENTINEL;
    data[3] = 7;
    EXPECT_TRUE(storage->AreSentinelsCorrect(start, START_SENTINEL, end, END_SENTINEL, "x"));
    EXPECT_EQ(data[3], 7);
}

TEST_F(StorageTest, ChangedLayoutResetsTheBlockToDefaults)
{
    {
        auto storage = Open();
        sGuardedBlock block(*storage);
        block.mData[0] = 0x33;
    }
    auto storage = Open();
    storage->AllocateBBSRAM(2); // a new field in front moves every later block
    sGuardedBlock block(*storage, 0x44);
    EXPECT_FALSE(block.mWasKept);
    EXPECT_EQ(block.mData[0], 0x44);
}

TEST_F(StorageTest, TooShortFileIsGrownAndCleared)
{
    WriteFile(QByteArray(100, '\x7F'));
    {
        auto storage = Open(4096);
        ASSERT_TRUE(storage->IsMapped());
        EXPECT_EQ(storage->GetStartAddress()[0], 0);
        EXPECT_EQ(storage->GetStartAddress()[99], 0);
    }
    const QByteArray contents = FileContents();
    EXPECT_EQ(contents.size(), 4096);
    EXPECT_EQ(contents.count('\0'), 4096);
}

TEST_F(StorageTest, LongerFileIsKeptAndOnlyItsStartIsUsed)
{
    QByteArray contents(8192, '\0');
    contents[0] = '\x01';
    contents[5000] = '\x02';
    WriteFile(contents);
    {
        auto storage = Open(4096);
        EXPECT_EQ(storage->GetStartAddress()[0], 1);
    }
    EXPECT_EQ(FileContents(), contents);
}

TEST_F(StorageTest, ImageIsOnDiskAfterFlushAndAfterDestruction)
{
    auto storage = Open();
    UBYTE* block = storage->AllocateBBSRAM(4);
    memcpy(block, "abcd", 4);
    EXPECT_TRUE(storage->Flush());
    EXPECT_EQ(FileContents().left(4), QByteArray("abcd"));
    memcpy(block, "wxyz", 4);
    storage.reset();
    EXPECT_EQ(FileContents().left(4), QByteArray("wxyz"));
}

TEST_F(StorageTest, AllocationThatDoesNotFitNeverLeavesTheImage)
{
    auto storage = Open(64);
    const UBYTE* begin = storage->GetStartAddress();
    const UBYTE* end = begin + 64;
    UBYTE* inside = storage->AllocateBBSRAM(60);
    EXPECT_EQ(inside, begin);

    UBYTE* spill = storage->AllocateBBSRAM(16); // would run 12 bytes past the end
    ASSERT_NE(spill, nullptr);
    EXPECT_TRUE(spill + 16 <= begin || spill >= end);
    EXPECT_EQ(reinterpret_cast<uintptr_t>(spill) % 8, 0u);
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(spill[i], 0);
    memset(spill, 0xAB, 16); // usable for this run
    EXPECT_EQ(mTrace.Count("Alloccation out of range. Size = 16"), 1);
    EXPECT_EQ(mTrace.Count("mSizeOfSRAM = 40"), 1);

    // Once the spare area is full too the allocation is refused.
    EXPECT_EQ(storage->AllocateBBSRAM(64), nullptr);
    EXPECT_EQ(mTrace.Count("refused"), 1);
    // A huge request cannot wrap around the address space.
    EXPECT_EQ(storage->AllocateBBSRAM(static_cast<size_t>(-4)), nullptr);
}

TEST_F(StorageTest, BlockStraddlingTheImageEndIsClearedInBothParts)
{
    auto storage = Open(16);
    storage->AllocateBBSRAM(8);
    auto* start = reinterpret_cast<UWORD*>(storage->AllocateBBSRAM(2)); // offset 8, in the image
    UBYTE* data = storage->AllocateBBSRAM(8);                            // spare
    auto* end = reinterpret_cast<UWORD*>(storage->AllocateBBSRAM(2));    // spare
    memset(data, 0xCC, 8);
    EXPECT_FALSE(storage->AreSentinelsCorrect(start, START_SENTINEL, end, END_SENTINEL, "x"));
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(data[i], 0);
}

TEST_F(StorageTest, UnopenableFileLeavesWorkingBlocksFromMemory)
{
    // A folder where the file should be: it cannot be opened as a file.
    ASSERT_TRUE(QDir().mkpath(Path()));
    auto storage = Open();
    EXPECT_FALSE(storage->IsMapped());
    EXPECT_EQ(mTrace.Count("Could not create SRAM File"), 1);
    sGuardedBlock block(*storage);
    ASSERT_NE(block.mData, nullptr);
    EXPECT_FALSE(block.mWasKept);
    EXPECT_EQ(block.mData[0], 0x5A);
    EXPECT_FALSE(storage->Flush());
}

TEST_F(StorageTest, NextFreeAddressRewindsToReallocateTheSameBlocks)
{
    auto storage = Open();
    storage->AllocateBBSRAM(3);
    UBYTE* mark = storage->GetNextFreeAddress();
    UBYTE* first = storage->AllocateBBSRAM(10);
    UBYTE* second = storage->AllocateBBSRAM(10);
    UBYTE* end = storage->GetNextFreeAddress();

    storage->SetNextFreeAddress(mark);
    EXPECT_EQ(storage->AllocateBBSRAM(10), first);
    EXPECT_EQ(storage->AllocateBBSRAM(10), second);
    storage->SetNextFreeAddress(end);
    EXPECT_EQ(storage->GetNextFreeAddress(), end);

    // A position that is not part of the image is refused.
    UBYTE foreign[8];
    storage->SetNextFreeAddress(foreign);
    EXPECT_EQ(storage->GetNextFreeAddress(), end);
    EXPECT_EQ(mTrace.Count("is not a position of this SRAM image"), 1);
}

TEST_F(StorageTest, ResetZeroesTheImageButKeepsThePosition)
{
    auto storage = Open();
    UBYTE* block = storage->AllocateBBSRAM(4);
    memset(block, 0xFF, 4);
    UBYTE* position = storage->GetNextFreeAddress();
    storage->Reset();
    EXPECT_EQ(block[0], 0);
    EXPECT_EQ(block[3], 0);
    EXPECT_EQ(storage->GetNextFreeAddress(), position);
}
} // namespace
