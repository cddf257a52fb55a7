#pragma once
// Typed allocation of one field of a net object's memory-image block. Fields are taken
// one by one in the object's fixed order, so each lands at the same place on every start.
#include "cNonVolatileStorageManager.h"

#include <cstddef>

template <typename T>
T* AllocateImageField(cNonVolatileStorageManager& store, size_t count = 1)
{
    return reinterpret_cast<T*>(store.AllocateBBSRAM(sizeof(T) * count));
}
