#pragma once
// The packed object statuses of a scene: a sequence of entries, one per object, each a
// big-endian UWORD length, the object's name with its NUL, and the status block exactly as
// the object returned it. The buffer has a fixed capacity allocated once; a scene never
// holds 450,000 bytes or more, and every reader of foreign bytes (files, uploads) checks
// that the entries fill the data exactly before anyone walks them.
//
// Thread rules: a value type, used by one thread at a time.
#include "VQTypes.h"

#include <memory>

class cVQNetMessage;

class cSceneData
{
public:
    static constexpr ULONG CAPACITY = 450000;
    static constexpr ULONG MAX_DATA_LENGTH = CAPACITY - 1;
    static constexpr ULONG CHUNK_SIZE = 35000;
    static constexpr size_t MAX_OBJECT_NAME_LENGTH = 63;
    static constexpr ULONG NOT_FOUND = 0xFFFFFFFF;

    struct sEntry
    {
        ULONG mOffset;         // of the length field
        ULONG mNextOffset;     // of the following entry
        const char* mName;     // NUL-terminated inside the data
        const UBYTE* mStatus;  // the status block
        ULONG mStatusLength;
    };

    cSceneData();
    cSceneData(const cSceneData& other);
    cSceneData& operator=(const cSceneData& other);
    virtual ~cSceneData();

    void Copy(const cSceneData& other);
    void Reset() { mLength = 0; }
    bool operator==(const cSceneData& other) const;

    ULONG GetLength() const { return mLength; }
    const UBYTE* GetData() const { return mBuffer.get(); }
    // Announces the length of incoming bytes; false (nothing changed) at CAPACITY or more.
    bool SetLength(ULONG length);
    UBYTE* GetWritableData() { return mBuffer.get(); }

    // Writes the next min(length - position, 35,000) bytes from `position` as the whole
    // payload and advances `position`.
    void CreateVQNetMessage(cVQNetMessage& message, ULONG& position) const;
    // Copies every payload byte to `position` and advances it; false (nothing copied) when
    // they would reach past the announced length.
    bool UnpackVQNetMessage(const cVQNetMessage& message, ULONG& position);

    // True when the entries fill the data exactly: each at least its name and NUL plus one
    // status byte, its name at most 63 bytes.
    bool AreEntriesValid() const;
    // The entry at `offset`, checked against the data; false at the end or on a bad entry.
    bool GetEntry(ULONG offset, sEntry& entry) const;
    // Offset of the first entry named `name` that begins at or after `start`, or NOT_FOUND.
    ULONG FindEntry(const char* name, ULONG start = 0) const;
    int CountEntries(const char* name) const;

    // Appends an entry; false (nothing changed) when the data would reach 450,000 bytes or
    // the entry its 16-bit length limit.
    bool AppendEntry(const char* name, const UBYTE* status, ULONG statusLength);
    // Replaces the status of the entry at `offset`; false (nothing changed) when too big.
    bool ReplaceEntryStatus(ULONG offset, const UBYTE* status, ULONG statusLength);
    void RemoveEntryAt(ULONG offset);
    // Returns how many entries were removed.
    int RemoveEntriesNamed(const char* name);
    // Removes every entry not named `name`, keeping the others in their order.
    void RemoveAllEntriesExcept(const char* name);

private:
    static ULONG EntrySize(size_t nameLength, ULONG statusLength) { return 2 + static_cast<ULONG>(nameLength) + 1 + statusLength; }

    std::unique_ptr<UBYTE[]> mBuffer;
    ULONG mLength;
};
