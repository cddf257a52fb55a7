#include "cSceneData.h"

#include "cVQNetMessage.h"

#include <algorithm>
#include <cstring>

namespace
{
UWORD ReadUWORD(const UBYTE* bytes) { return static_cast<UWORD>((bytes[0] << 8) | bytes[1]); }
void WriteUWORD(UBYTE* bytes, UWORD value)
{
    bytes[0] = static_cast<UBYTE>(value >> 8);
    bytes[1] = static_cast<UBYTE>(value & 0xFF);
}
} // namespace

cSceneData::cSceneData()
    : mBuffer(new UBYTE[CAPACITY])
    , mLength(0)
{
}

cSceneData::cSceneData(const cSceneData& other)
    : mBuffer(new UBYTE[CAPACITY])
    , mLength(0)
{
    Copy(other);
}

cSceneData& cSceneData::operator=(const cSceneData& other)
{
    Copy(other);
    return *this;
}

cSceneData::~cSceneData() = default;

void cSceneData::Copy(const cSceneData& other)
{
    if (&other == this)
        return;
    mLength = other.mLength;
    memcpy(mBuffer.get(), other.mBuffer.get(), mLength);
}

bool cSceneData::operator==(const cSceneData& other) const
{
    return mLength == other.mLength && memcmp(mBuffer.get(), other.mBuffer.get(), mLength) == 0;
}

bool cSceneData::SetLength(ULONG length)
{
    if (length >= CAPACITY)
        return false;
    mLength = length;
    return true;
}

void cSceneData::CreateVQNetMessage(cVQNetMessage& message, ULONG& position) const
{
    const ULONG count = position < mLength ? std::min(mLength - position, CHUNK_SIZE) : 0;
    message.SetLength(static_cast<UWORD>(count));
    if (count)
        memcpy(message.GetDataBuffer(), mBuffer.get() + position, count);
    position += count;
}

bool cSceneData::UnpackVQNetMessage(const cVQNetMessage& message, ULONG& position)
{
    const ULONG count = message.GetLength();
    if (position > mLength || count > mLength - position)
        return false;
    if (count)
        memcpy(mBuffer.get() + position, message.GetDataBuffer(), count);
    position += count;
    return true;
}

bool cSceneData::GetEntry(ULONG offset, sEntry& entry) const
{
    if (offset >= mLength || mLength - offset < 2)
        return false;
    const ULONG entryLength = ReadUWORD(mBuffer.get() + offset);
    const ULONG bodyOffset = offset + 2;
    if (entryLength > mLength - bodyOffset)
        return false;
    const char* name = reinterpret_cast<const char*>(mBuffer.get() + bodyOffset);
    const ULONG searchLength = std::min<ULONG>(entryLength, MAX_OBJECT_NAME_LENGTH + 1);
    const void* nul = memchr(name, 0, searchLength);
    if (!nul)
        return false;
    const ULONG nameLength = static_cast<ULONG>(static_cast<const char*>(nul) - name);
    // At least one status byte: the status block always starts with its version.
    if (entryLength < nameLength + 2)
        return false;
    entry.mOffset = offset;
    entry.mNextOffset = bodyOffset + entryLength;
    entry.mName = name;
    entry.mStatus = mBuffer.get() + bodyOffset + nameLength + 1;
    entry.mStatusLength = entryLength - nameLength - 1;
    return true;
}

bool cSceneData::AreEntriesValid() const
{
    ULONG offset = 0;
    sEntry entry;
    while (offset < mLength)
    {
        if (!GetEntry(offset, entry))
            return false;
        offset = entry.mNextOffset;
    }
    return offset == mLength;
}

ULONG cSceneData::FindEntry(const char* name, ULONG start) const
{
    // Entries are found only by walking from the first: `start` may lie inside an entry.
    sEntry entry;
    for (ULONG offset = 0; GetEntry(offset, entry); offset = entry.mNextOffset)
        if (offset >= start && strcmp(entry.mName, name) == 0)
            return offset;
    return NOT_FOUND;
}

int cSceneData::CountEntries(const char* name) const
{
    int count = 0;
    for (ULONG offset = FindEntry(name); offset != NOT_FOUND; offset = FindEntry(name, offset + 1))
        ++count;
    return count;
}

bool cSceneData::AppendEntry(const char* name, const UBYTE* status, ULONG statusLength)
{
    const size_t nameLength = strnlen(name, MAX_OBJECT_NAME_LENGTH);
    const ULONG size = EntrySize(nameLength, statusLength);
    if (size - 2 > 0xFFFF || size > MAX_DATA_LENGTH - mLength)
        return false;
    UBYTE* out = mBuffer.get() + mLength;
    WriteUWORD(out, static_cast<UWORD>(size - 2));
    memcpy(out + 2, name, nameLength);
    out[2 + nameLength] = 0;
    if (statusLength)
        memcpy(out + 3 + nameLength, status, statusLength);
    mLength += size;
    return true;
}

bool cSceneData::ReplaceEntryStatus(ULONG offset, const UBYTE* status, ULONG statusLength)
{
    sEntry entry;
    if (!GetEntry(offset, entry))
        return false;
    const ULONG nameLength = static_cast<ULONG>(strlen(entry.mName));
    const ULONG oldSize = entry.mNextOffset - offset;
    const ULONG newSize = EntrySize(nameLength, statusLength);
    if (newSize - 2 > 0xFFFF || mLength - oldSize + newSize > MAX_DATA_LENGTH)
        return false;
    UBYTE* base = mBuffer.get();
    const ULONG statusOffset = offset + 3 + nameLength;
    // Move the tail first when the size changes.
    memmove(base + offset + newSize, base + entry.mNextOffset, mLength - entry.mNextOffset);
    if (statusLength)
        memcpy(base + statusOffset, status, statusLength);
    WriteUWORD(base + offset, static_cast<UWORD>(newSize - 2));
    mLength = mLength - oldSize + newSize;
    return true;
}

void cSceneData::RemoveEntryAt(ULONG offset)
{
    sEntry entry;
    if (!GetEntry(offset, entry))
        return;
    memmove(mBuffer.get() + offset, mBuffer.get() + entry.mNextOffset, mLength - entry.mNextOffset);
    mLength -= entry.mNextOffset - offset;
}

int cSceneData::RemoveEntriesNamed(const char* name)
{
    int removed = 0;
    for (ULONG offset = FindEntry(name); offset != NOT_FOUND; offset = FindEntry(name, offset))
    {
        RemoveEntryAt(offset);
        ++removed;
    }
    return removed;
}

void cSceneData::RemoveAllEntriesExcept(const char* name)
{
    ULONG write = 0;
    sEntry entry;
    for (ULONG offset = 0; GetEntry(offset, entry); offset = entry.mNextOffset)
    {
        if (strcmp(entry.mName, name) != 0)
            continue;
        const ULONG size = entry.mNextOffset - offset;
        memmove(mBuffer.get() + write, mBuffer.get() + offset, size);
        write += size;
    }
    mLength = write;
}
