#include "ExpanderQueries.h"

namespace nExpanderQueries
{
bool IsAudioSourcedFromVorlixLocation(eVorlixLocation location, const sAudioSource& source)
{
    switch (location)
    {
    case VORLIX_LOCATION_EXPANSION_PORT: return source.mSourceType == SOURCE_NPATH_INPUT;
    case VORLIX_LOCATION_IO_PORT_1: return source.mSourceType == SOURCE_IO_PORT_1_INPUT;
    case VORLIX_LOCATION_IO_PORT_2: return source.mSourceType == SOURCE_IO_PORT_2_INPUT;
    default: return false;
    }
}

bool IsAnalogueInputCard(const cExpanderInputCards* cards, const sAudioSource& source)
{
    return cards && cards->IsAnalogueInputCard(source);
}

bool IsDigitalInputCard(const cExpanderInputCards* cards, const sAudioSource& source)
{
    return cards && cards->IsDigitalInputCard(source);
}

UBYTE GetCardID(const cPortBCardIDs* cards, UBYTE slot)
{
    return cards ? cards->GetCardID(slot) : cPortBCardIDs::NO_CARD;
}
} // namespace nExpanderQueries
