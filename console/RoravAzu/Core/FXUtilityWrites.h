#pragma once
// The one write form of the utility programs: a coefficient word to one DSP channel of
// the slot, queued with room for it (first flag set, second clear).
#include "cFXManager.h"
#include "cZorvelFDSPFx.h"
#include "sFXDriverData.h"

namespace nFXUtilityWrites
{
constexpr UBYTE CHANNELS = 2;

inline void Write(sFXDriverData& data, UBYTE channel, ULONG address, ULONG value)
{
    if (data.mFXManager && data.mFXManager->GetFDSPFx())
        data.mFXManager->GetFDSPFx()->WriteFxCoef(data.mFXManager->GetFXNum(), channel, address, value, true, false);
}
} // namespace nFXUtilityWrites
