#pragma once
// A rack filter set as the eight section messages that carry it (input, mix, FX, FX send,
// FX return, DCA, other, mixer configuration), for the tests of whoever sends or takes them.
#include "cRoravAzuSceneSafesOrRecallFilter.h"
#include "cVQNetMessage.h"

#include <vector>

// The eight filter sections of a set, as the messages that carry them.
inline std::vector<cVQNetMessage> FilterParts(const cRoravAzuSceneSafesOrRecallFilter& filter)
{
    std::vector<cVQNetMessage> parts(8);
    filter.AddInputSceneSafesOrRecallFilterToVQNetMessage(parts[0]);
    filter.AddMixSceneSafesOrRecallFilterToVQNetMessage(parts[1]);
    filter.AddFXSceneSafesOrRecallFilterToVQNetMessage(parts[2]);
    filter.AddFXSendSceneSafesOrRecallFilterToVQNetMessage(parts[3]);
    filter.AddFXReturnSceneSafesOrRecallFilterToVQNetMessage(parts[4]);
    filter.AddDCASceneSafesOrRecallFilterToVQNetMessage(parts[5]);
    filter.AddOtherSceneSafesOrRecallFilterToVQNetMessage(parts[6]);
    filter.AddSceneSafesOrRecallFilterMixerConfigurationSettingsToVQNetMessage(parts[7]);
    return parts;
}
