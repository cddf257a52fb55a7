#include "cNonVolatileStorageManager.h"

#include "DebugTrace.h"

#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <cstdint>
#include <cstring>

#ifdef Q_OS_UNIX
#include <sys/mman.h>
#endif

namespace
{
unsigned long long AsNumber(const void* address)
{
    return static_cast<unsigned long long>(reinterpret_cast<uintptr_t>(address));
}
} // namespace

cNonVolatileStorageManager::cNonVolatileStorageManager(const QString& filePath, qint64 size, bool clearImage,
                                                       bool alignBlocks)
    : mSizeOfSRAM(size)
    , mStartAddress(nullptr)
    , mNextFreeAddress(nullptr)
    , mAlignBlocks(alignBlocks)
    , mSpareSize(0)
    , mNoImageReported(false)
{
    OpenAndMap(filePath, clearImage);
}

void cNonVolatileStorageManager::OpenAndMap(const QString& filePath, bool clearImage)
{
    if (mSizeOfSRAM <= 0)
    {
        DEBUG_ERR("Invalid SRAM size %lld for %s", static_cast<long long>(mSizeOfSRAM), qPrintable(filePath));
        return;
    }
    QDir().mkpath(QFileInfo(filePath).absolutePath());

    mFile = std::make_unique<QFile>(filePath);
    if (!mFile->open(QIODevice::ReadWrite))
    {
        DEBUG_ERR("Could not create SRAM File: %s\n%s", qPrintable(filePath), qPrintable(mFile->errorString()));
        mFile.reset();
        return;
    }
    mFile->flush();
    const qint64 existingSize = mFile->size();
    if (existingSize == 0 || existingSize < mSizeOfSRAM)
    {
        // Mapping past the end of a file that could not be grown would fault on first
        // access, so a failed resize leaves the engines without an image instead.
        if (!mFile->resize(mSizeOfSRAM))
        {
            DEBUG_ERR("Could not resize SRAM file %s to %lld bytes: %s", qPrintable(mFile->fileName()),
                      static_cast<long long>(mSizeOfSRAM), qPrintable(mFile->errorString()));
            mFile.reset();
            return;
        }
        mFile->close();
        if (!mFile->open(QIODevice::ReadWrite))
        {
            DEBUG_ERR("Could not re-open file %s", qPrintable(mFile->fileName()));
            mFile.reset();
            return;
        }
        // Whatever a short file held no longer lines up with any layout.
        clearImage = true;
    }

    uchar* mapping = mFile->map(0, mSizeOfSRAM);
    if (!mapping)
    {
        DEBUG_ERR("SRAM Mapping Failed");
        return;
    }
    mStartAddress = mapping;
    mNextFreeAddress = mapping;
    if (clearImage)
        memset(mStartAddress, 0, MappedSize());
}

cNonVolatileStorageManager::~cNonVolatileStorageManager()
{
    if (mFile)
    {
        Flush();
        mFile->close(); // ends the mapping
        mFile.reset();
    }
    mStartAddress = nullptr;
    mNextFreeAddress = nullptr;
}

bool cNonVolatileStorageManager::Flush()
{
    if (!mFile)
        return false;
    bool flushed = true;
#ifdef Q_OS_UNIX
    // The kernel would write the shared mapping back in its own time; an orderly stop
    // wants it on disk before the process goes.
    if (mStartAddress && msync(mStartAddress, MappedSize(), MS_SYNC) != 0)
    {
        const int error = errno;
        DEBUG_ERR("Failed to flush NonVolatileStorage! Err: %d, - %s - %s", error, strerror(error),
                  qPrintable(mFile->fileName()));
        flushed = false;
    }
#endif
    if (!mFile->flush())
    {
        DEBUG_ERR("Failed to flush NonVolatileStorage! Err: %d, - %s - %s", static_cast<int>(mFile->error()),
                  qPrintable(mFile->errorString()), qPrintable(mFile->fileName()));
        flushed = false;
    }
    return flushed;
}

size_t cNonVolatileStorageManager::MappedSize() const
{
    return mStartAddress ? static_cast<size_t>(mSizeOfSRAM) : 0;
}

size_t cNonVolatileStorageManager::Align(size_t offset) const
{
    return mAlignBlocks ? (offset + BLOCK_ALIGNMENT - 1) / BLOCK_ALIGNMENT * BLOCK_ALIGNMENT : offset;
}

bool cNonVolatileStorageManager::InImage(const UBYTE* address) const
{
    return mStartAddress && address >= mStartAddress && address <= mStartAddress + MappedSize();
}

bool cNonVolatileStorageManager::InSpare(const UBYTE* address) const
{
    return mSpare && address >= mSpare.get() && address <= mSpare.get() + mSpareSize;
}

UBYTE* cNonVolatileStorageManager::AllocateBBSRAM(size_t size)
{
    // Offsets, not pointers, are compared so an oversized request cannot wrap around.
    // Both the mapping (page) and the spare area (new[]) start on a multiple of 8, so an
    // aligned offset is an aligned address.
    if (mStartAddress)
    {
        const size_t limit = MappedSize();
        const size_t current = InImage(mNextFreeAddress) ? static_cast<size_t>(mNextFreeAddress - mStartAddress) : limit;
        const size_t offset = Align(current);
        if (offset < limit && size <= limit - offset)
        {
            mNextFreeAddress = mStartAddress + offset + size;
            return mStartAddress + offset;
        }
        DEBUG_ERR("Alloccation out of range. Size = %zu", size);
        DEBUG_ERR("mNextFreeAddress = %llX, mStartAddress = %llX, mSizeOfSRAM = %llX",
                  AsNumber(mStartAddress) + offset + size, AsNumber(mStartAddress),
                  static_cast<unsigned long long>(mSizeOfSRAM));
    }
    else if (!mNoImageReported)
    {
        mNoImageReported = true;
        DEBUG_ERR("No SRAM image: blocks come from memory and are not kept");
    }
    return AllocateSpare(size);
}

UBYTE* cNonVolatileStorageManager::AllocateSpare(size_t size)
{
    if (!mSpare && mSizeOfSRAM > 0)
    {
        mSpareSize = static_cast<size_t>(mSizeOfSRAM);
        mSpare = std::make_unique<UBYTE[]>(mSpareSize); // zero-filled, like a fresh image
    }
    const size_t current = InSpare(mNextFreeAddress) && !InImage(mNextFreeAddress)
                               ? static_cast<size_t>(mNextFreeAddress - mSpare.get())
                               : 0;
    const size_t offset = Align(current);
    if (!mSpare || offset >= mSpareSize || size > mSpareSize - offset)
    {
        DEBUG_ERR("Allocation of %zu bytes refused: the SRAM image and its spare area are full", size);
        return nullptr;
    }
    mNextFreeAddress = mSpare.get() + offset + size;
    return mSpare.get() + offset;
}

bool cNonVolatileStorageManager::AreSentinelsCorrect(UWORD* startSentinel, UWORD startValue, UWORD* endSentinel,
                                                     UWORD endValue, const char*)
{
    if (!startSentinel || !endSentinel)
        return false;
    // memcpy: without alignment a sentinel may sit on an odd address.
    UWORD start = 0;
    UWORD end = 0;
    memcpy(&start, startSentinel, sizeof(start));
    memcpy(&end, endSentinel, sizeof(end));
    if (start == startValue && end == endValue)
        return true;
    ClearBetween(reinterpret_cast<UBYTE*>(startSentinel), reinterpret_cast<UBYTE*>(endSentinel));
    return false;
}

void cNonVolatileStorageManager::ClearBetween(UBYTE* from, UBYTE* to)
{
    const bool fromInImage = InImage(from);
    const bool toInImage = InImage(to);
    if (fromInImage && toInImage && from <= to)
    {
        memset(from, 0, static_cast<size_t>(to - from));
        return;
    }
    if (InSpare(from) && InSpare(to) && from <= to)
    {
        memset(from, 0, static_cast<size_t>(to - from));
        return;
    }
    // A block that began at the end of the image and went on in the spare area.
    if (fromInImage && InSpare(to))
    {
        memset(from, 0, static_cast<size_t>(mStartAddress + MappedSize() - from));
        memset(mSpare.get(), 0, static_cast<size_t>(to - mSpare.get()));
        return;
    }
    DEBUG_ERR("Sentinels at %llX and %llX do not bound a block of this image; nothing cleared", AsNumber(from),
              AsNumber(to));
}

void cNonVolatileStorageManager::Reset()
{
    if (mStartAddress)
        memset(mStartAddress, 0, MappedSize());
    if (mSpare)
        memset(mSpare.get(), 0, mSpareSize);
}

UBYTE* cNonVolatileStorageManager::GetNextFreeAddress() const
{
    return mNextFreeAddress;
}

void cNonVolatileStorageManager::SetNextFreeAddress(UBYTE* address)
{
    const bool nothingHandedOutYet = !address && !mStartAddress;
    if (nothingHandedOutYet || InImage(address) || InSpare(address))
    {
        mNextFreeAddress = address;
        return;
    }
    DEBUG_ERR("SetNextFreeAddress: %llX is not a position of this SRAM image", AsNumber(address));
}
