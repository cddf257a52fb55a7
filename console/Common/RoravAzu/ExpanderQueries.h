#pragma once
// What the patch followers (the channel selectors and the surface's copies of the channel
// mapper) need to know of the hardware behind a source: which expander cards hold analogue
// or digital inputs, and which option card sits in each port-B slot. The expander status
// managers and the port-B card manager answer these; where none is given the answer is "no
// card" (false, id 0).
//
// Thread rules: queried on the message thread (or under the registry's poll lock).
#include "AudioChannelType.h"
#include "AudioSource.h"

// Where an expander hangs: the rack's expansion port or one of the two I/O ports.
enum eVorlixLocation : UBYTE
{
    VORLIX_LOCATION_EXPANSION_PORT = 0,
    VORLIX_LOCATION_IO_PORT_1 = 1,
    VORLIX_LOCATION_IO_PORT_2 = 2,
};

class cExpanderInputCards
{
public:
    virtual ~cExpanderInputCards() = default;
    virtual bool IsAnalogueInputCard(const sAudioSource& source) const = 0;
    virtual bool IsDigitalInputCard(const sAudioSource& source) const = 0;
};

class cPortBCardIDs
{
public:
    static constexpr UBYTE NO_CARD = 0;
    virtual ~cPortBCardIDs() = default;
    // The option-card id of port-B slot 0 or 1.
    virtual UBYTE GetCardID(UBYTE slot) const = 0;
};

namespace nExpanderQueries
{
// Whether the source's type belongs to the location: I/O port 1 and 2 inputs to their
// ports, the expansion link's inputs to the expansion port.
bool IsAudioSourcedFromVorlixLocation(eVorlixLocation location, const sAudioSource& source);
bool IsAnalogueInputCard(const cExpanderInputCards* cards, const sAudioSource& source);
bool IsDigitalInputCard(const cExpanderInputCards* cards, const sAudioSource& source);
UBYTE GetCardID(const cPortBCardIDs* cards, UBYTE slot);
} // namespace nExpanderQueries
