#include "ImageBlock.h"

#include "DebugTrace.h"

UBYTE* AllocateImageBlock(cNonVolatileStorageManager& store, size_t size, std::vector<UBYTE>& fallback,
                          const char* name, bool& fresh)
{
    fresh = false;
    if (UBYTE* block = store.AllocateBBSRAM(size))
        return block;
    DEBUG_ERR("%s - no memory-image block; settings are not kept", name);
    fallback.assign(size, 0);
    fresh = true;
    return fallback.data();
}
