#pragma once
// The identifier bytes of this console's system exclusive messages, the same in both
// directions: F0, the maker identifier in its three-byte form, the family identifier, the
// major and minor version. Fixed constants of the protocol: MIDI devices that talk to the
// console are set up with them.
#include "VQTypes.h"

namespace nMIDISystemExclusive
{
const UBYTE START = 0xF0;
const UBYTE END = 0xF7;
const UBYTE MANUFACTURER_ID[3] = {0x00, 0x00, 0x5A};
const UBYTE FAMILY_ID[2] = {0x4B, 0x54};
const UBYTE MAJOR_VERSION = 1;
const UBYTE MINOR_VERSION = 0;
// Bytes 0 to 7: start, maker, family, versions.
const UWORD HEADER_LENGTH = 8;
const UWORD CHANNEL_OFFSET = 8;
const UWORD COMMAND_OFFSET = 9;
const UWORD DATA_OFFSET = 10;

enum eCommand : UBYTE
{
    GET_NAME = 1,
    NAME = 2,
    SET_NAME = 3,
    GET_COLOUR = 4,
    COLOUR = 5,
    SET_COLOUR = 6,
    GET_PREAMP_PAD = 7,
    PREAMP_PAD = 8,
    SET_PREAMP_PAD = 9,
    GET_PHANTOM_POWER = 10,
    PHANTOM_POWER = 11,
    SET_PHANTOM_POWER = 12,
    SEND_LEVEL = 13,
};

// Writes the header into `bytes` (at least HEADER_LENGTH long).
inline void WriteHeader(UBYTE* bytes)
{
    bytes[0] = START;
    bytes[1] = MANUFACTURER_ID[0];
    bytes[2] = MANUFACTURER_ID[1];
    bytes[3] = MANUFACTURER_ID[2];
    bytes[4] = FAMILY_ID[0];
    bytes[5] = FAMILY_ID[1];
    bytes[6] = MAJOR_VERSION;
    bytes[7] = MINOR_VERSION;
}
} // namespace nMIDISystemExclusive
