#include "ExternalDeviceTypes.h"

#include <cstring>

namespace nExternalDevices
{
UBYTE DefaultChannelCount(SLONG category)
{
    switch (category)
    {
    case DEV_CATEGORY_AXT:
    case DEV_CATEGORY_PSM1000:
    case DEV_CATEGORY_AD:
        return 2;
    case DEV_CATEGORY_ULXD:
    case DEV_CATEGORY_QLXD:
        return 1;
    default:
        return 0;
    }
}

void CopyBoundedText(const char* text, int available, char* out, int width)
{
    int n = 0;
    while (text && n < width && n < available && text[n] != '\0')
    {
        out[n] = text[n];
        ++n;
    }
    out[n] = '\0';
}

void ReadBoundedText(const cVQNetMessage& message, int offset, char* out, int width)
{
    const int available = message.GetLength() > offset ? message.GetLength() - offset : 0;
    CopyBoundedText(available > 0 ? message.GetDataBufferString(offset) : nullptr, available, out, width);
}
} // namespace nExternalDevices
