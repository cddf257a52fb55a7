#pragma once
// A memory image file standing in for the console's battery-backed memory. Engine objects
// take their blocks once, at construction, always in the same order and with the same
// sizes, and then use them as plain memory; whatever they wrote is in the file at the next
// start. The image has no table of contents: a block is found again only by the order of
// the allocations before it. Each user guards its block with a start and an end sentinel
// word and rewrites its defaults when AreSentinelsCorrect fails.
//
// Blocks never point outside the image: an allocation that does not fit (or any
// allocation when the file could not be mapped) is logged and served from a zero-filled
// spare area of the manager's own, as large as the image, so the caller's defaults still
// work for this run but are not kept. Only when the spare area is full too is the
// allocation refused with a null pointer.
//
// The file path comes from the owner of the engine (the file locations); the three images'
// file names and sizes are the constants below.
//
// Thread rules: no lock of its own. Allocation runs on the thread that builds the engines
// (holding the registry's poll lock when that is not the message thread) and must never
// run on two threads at once; the blocks are then used by their owners on the message
// thread. Destroy the manager after every object that uses its blocks.
#include "VQTypes.h"

#include <QFile>
#include <QString>

#include <cstddef>
#include <memory>

class cNonVolatileStorageManager
{
public:
    static constexpr const char* AUDIO_CORE_SRAM_FILE_NAME = "Audio Core SRAM";
    static constexpr const char* SURFACE_SRAM_FILE_NAME = "Surface SRAM";
    static constexpr const char* TAVRENOR_SRAM_FILE_NAME = "Tavrenor SRAM";
    static constexpr qint64 AUDIO_CORE_SRAM_SIZE = 0x200000;
    static constexpr qint64 SURFACE_SRAM_SIZE = 0x80000;
    static constexpr qint64 TAVRENOR_SRAM_SIZE = 0x80000;
    static constexpr size_t BLOCK_ALIGNMENT = 8;

    // Creates the folder and the file as needed, makes the file at least `size` bytes,
    // maps its first `size` bytes and zeroes them when clearImage is set or the file was
    // new or too short.
    cNonVolatileStorageManager(const QString& filePath, qint64 size, bool clearImage, bool alignBlocks);
    virtual ~cNonVolatileStorageManager();
    cNonVolatileStorageManager(const cNonVolatileStorageManager&) = delete;
    cNonVolatileStorageManager& operator=(const cNonVolatileStorageManager&) = delete;

    // The next block of `size` bytes (starting on a multiple of 8 with alignment). Null only
    // when neither the image nor the spare area has room.
    UBYTE* AllocateBBSRAM(size_t size);
    // True when both words hold their values. Otherwise zeroes every byte from the start
    // sentinel up to, not including, the end sentinel and returns false; the caller then
    // writes its defaults and the two sentinels.
    bool AreSentinelsCorrect(UWORD* startSentinel, UWORD startValue, UWORD* endSentinel, UWORD endValue,
                             const char* name);
    // Zeroes the whole image; the allocation position stays.
    void Reset();
    // Writes the mapped image back to its file now. False when that failed (logged).
    bool Flush();

    // The allocation position, for an owner that re-creates a group of objects and must
    // hand them the same blocks again: note it before the first creation, set it back
    // before re-creating, then restore the noted end. Only positions this manager handed
    // out are accepted.
    UBYTE* GetNextFreeAddress() const;
    void SetNextFreeAddress(UBYTE* address);

    bool IsMapped() const { return mStartAddress != nullptr; }
    UBYTE* GetStartAddress() const { return mStartAddress; }
    qint64 GetSizeOfSRAM() const { return mSizeOfSRAM; }

private:
    void OpenAndMap(const QString& filePath, bool clearImage);
    // Bytes of the image that blocks may come from: 0 without a mapping.
    size_t MappedSize() const;
    size_t Align(size_t offset) const;
    UBYTE* AllocateSpare(size_t size);
    bool InImage(const UBYTE* address) const;
    bool InSpare(const UBYTE* address) const;
    void ClearBetween(UBYTE* from, UBYTE* to);

    qint64 mSizeOfSRAM;
    UBYTE* mStartAddress;
    // Points into the image or into the spare area (once allocations have overflowed).
    UBYTE* mNextFreeAddress;
    std::unique_ptr<QFile> mFile;
    bool mAlignBlocks;
    std::unique_ptr<UBYTE[]> mSpare;
    size_t mSpareSize;
    bool mNoImageReported;
};
