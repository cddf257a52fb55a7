#pragma once
// A small ring of names already found (name -> connection id and handle), so that
// repeated lookups of the same servers skip the registry. The oldest write is replaced
// first; a hit search starts at the last hit.
#include "VQTypes.h"

#include <vector>

struct sObjectHandleCacheItem
{
    char mName[128];
    UWORD mConnectionId;
    UWORD mHandle;
    UBYTE mState; // 0 empty, 10 filled
};

class cObjectHandleCache
{
public:
    static const UBYTE ITEM_EMPTY = 0;
    static const UBYTE ITEM_FILLED = 10;

    explicit cObjectHandleCache(UWORD size);

    void AddObjectToCache(const char* name, UWORD connectionId, UWORD handle);
    bool TryCacheFind(const char* name, UWORD& connectionId, UWORD& handle);
    // 0xFFFF empties every entry; any other value the entries of that connection.
    void ClearObjectCache(UWORD connectionId);
    // Empties the entries holding exactly this name, connection id and handle.
    void RemoveObjectFromCache(const char* name, UWORD connectionId, UWORD handle);

private:
    void Empty(sObjectHandleCacheItem& item);

    std::vector<sObjectHandleCacheItem> mItems;
    UWORD mNextWrite;
    UWORD mLastHit;
};
