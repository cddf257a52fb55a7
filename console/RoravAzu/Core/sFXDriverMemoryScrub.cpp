#include "sFXDriverMemoryScrub.h"

#include "FXUtilityWrites.h"

namespace
{
const ULONG SCRUB_CONTROL = 0x000000F0;
const ULONG SCRUB_START = 0x01000000;
} // namespace

void sFXDriverMemoryScrub::MemoryScrubConstIni(sFXDriverData& data)
{
    for (UBYTE channel = 0; channel < nFXUtilityWrites::CHANNELS; ++channel)
    {
        nFXUtilityWrites::Write(data, channel, 2, SCRUB_CONTROL);
        nFXUtilityWrites::Write(data, channel, 1, SCRUB_START);
    }
}
