#include "SurfaceImageLayout.h"

#include "DebugTrace.h"
#include "cNonVolatileStorageManager.h"

namespace
{
struct sArea
{
    const char* mName;
    size_t mOffset;
    size_t mSize;
};
const sArea AREAS[nSurfaceImageLayout::NUMBER_OF_AREAS] = {
    {"left motor-fader driver", 0x00000, 0x01000},
    {"right motor-fader driver", 0x01000, 0x01000},
    {"Talkback Settings", 0x02000, 0x00100},
    {"LED brightness", 0x02100, 0x00100},
    {"Surface Scene Manager", 0x02200, 0x01E00},
    {"Surface Scene Safe Manager", 0x04000, 0x00400},
    {"MIDI Strip Name Colour Manager", 0x04400, 0x00800},
    {"soft rotary control manager", 0x04C00, 0x00400},
    {"role manager", 0x05000, 0x02000},
    {"Chromatic Meter Settings", 0x07000, 0x00100},
    {"user identification", 0x07100, 0x00F00},
    {"bank switcher manager", 0x08000, 0x08000},
    {"surface soft controls", 0x10000, 0x02000},
    {"scene manager intermediate", 0x12000, 0x02000},
    {"remote-controller holder", 0x14000, 0x40000},
};
} // namespace

namespace nSurfaceImageLayout
{
size_t Offset(eArea area)
{
    return area < NUMBER_OF_AREAS ? AREAS[area].mOffset : 0;
}

size_t Size(eArea area)
{
    return area < NUMBER_OF_AREAS ? AREAS[area].mSize : 0;
}

const char* Name(eArea area)
{
    return area < NUMBER_OF_AREAS ? AREAS[area].mName : "";
}

bool Enter(cNonVolatileStorageManager& storage, eArea area)
{
    if (area >= NUMBER_OF_AREAS || !storage.IsMapped() ||
        static_cast<qint64>(Offset(area) + Size(area)) > storage.GetSizeOfSRAM())
    {
        DEBUG_ERR("Surface image: no place for the %s", Name(area));
        return false;
    }
    storage.SetNextFreeAddress(storage.GetStartAddress() + Offset(area));
    return true;
}

bool Leave(cNonVolatileStorageManager& storage, eArea area)
{
    if (area >= NUMBER_OF_AREAS || !storage.IsMapped())
        return false;
    const UBYTE* end = storage.GetStartAddress() + Offset(area) + Size(area);
    const UBYTE* next = storage.GetNextFreeAddress();
    if (next >= storage.GetStartAddress() && next <= end)
        return true;
    DEBUG_ERR("Surface image: the %s took more than its 0x%zX bytes", Name(area), Size(area));
    return false;
}
} // namespace nSurfaceImageLayout
