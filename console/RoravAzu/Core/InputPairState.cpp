#include "InputPairState.h"

#include "InputConfigurationSettings.h"
#include "cKZIdentification.h"

bool IsInputChannelPairStereo(UBYTE channel)
{
    const int pair = channel / 2;
    if (!gKZIdentification || pair >= sIPStereoConfigurationData::NUMBER_OF_INPUT_PAIRS)
        return false;
    return gKZIdentification->GetInputStereoConfiguration().mInputPairIsStereo[pair] != 0;
}
