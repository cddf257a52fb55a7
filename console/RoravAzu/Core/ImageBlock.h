#pragma once
// Typed allocation of one field of a net object's memory-image block. Fields are taken
// one by one in the object's fixed order, so each lands at the same place on every start.
#include "cNonVolatileStorageManager.h"

#include <cstddef>
#include <vector>

template <typename T>
T* AllocateImageField(cNonVolatileStorageManager& store, size_t count = 1)
{
    return reinterpret_cast<T*>(store.AllocateBBSRAM(sizeof(T) * count));
}

// One block for a whole object; when the image has no room left the block comes from
// `fallback` (zeroed, logged under `name`), so the object works for this run but keeps
// nothing. `fresh` tells the caller to write its defaults.
UBYTE* AllocateImageBlock(cNonVolatileStorageManager& store, size_t size, std::vector<UBYTE>& fallback,
                          const char* name, bool& fresh);
