#include "sFXDriverIntermediateScrub.h"

#include "FXUtilityWrites.h"
#include "cFDSPFx.h"

void sFXDriverIntermediateScrub::IntermediateScrubConstIni(sFXDriverData& data)
{
    for (ULONG address = 0; address < cFDSPFx::COEFFICIENTS_PER_CHANNEL; ++address)
        for (UBYTE channel = 0; channel < nFXUtilityWrites::CHANNELS; ++channel)
            nFXUtilityWrites::Write(data, channel, address, 0);
}
