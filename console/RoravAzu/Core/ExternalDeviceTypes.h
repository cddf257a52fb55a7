#pragma once
// Shared values of the external (wireless) devices: the device families, the slot and
// channel counts, and the bounded text reader their messages use.
#include "VQTypes.h"
#include "cVQNetMessage.h"

#include <QMetaType>

// The family of an external device; held as 32 bits, sent as its low byte.
enum DevCategory_t : SLONG
{
    DEV_CATEGORY_NONE = 0,
    DEV_CATEGORY_AXT = 1,
    DEV_CATEGORY_PSM1000 = 2,
    DEV_CATEGORY_ULXD = 3,
    DEV_CATEGORY_QLXD = 4,
    DEV_CATEGORY_AD = 5,
};
Q_DECLARE_METATYPE(DevCategory_t)

namespace nExternalDevices
{
constexpr int NUMBER_OF_SLOTS = 50;
constexpr int NUMBER_OF_CHANNELS = 4;
// Significant characters of the texts; the stored fields hold one more for the NUL.
constexpr int NODE_NAME_LENGTH = 8;
constexpr int LONG_NAME_LENGTH = 16;
constexpr int CHANNEL_NAME_LENGTH = 8;

// Only these families take a slot.
inline bool TakesSlot(SLONG category)
{
    return category >= DEV_CATEGORY_ULXD && category <= DEV_CATEGORY_AD;
}
// The channel count a family has when a device reports none.
UBYTE DefaultChannelCount(SLONG category);

// Copies the text at `offset` up to its NUL or the payload end, at most `width`
// characters, into `out` (width + 1 bytes) and terminates it.
void ReadBoundedText(const cVQNetMessage& message, int offset, char* out, int width);
// The same for a plain buffer of `available` bytes.
void CopyBoundedText(const char* text, int available, char* out, int width);
} // namespace nExternalDevices
