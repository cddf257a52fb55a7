#pragma once
// The rack-engine fuzz target's input form, shared with the seed writer. An input is a
// list of records; each record is one message to one of the engine's objects:
//   kind (1 byte)      bit 7: from a link (connection 1) rather than this process;
//                      bits 0-1: method class (generic, command, parameter, raw word);
//                      0xFF: a registry tick instead of a message (nothing else follows)
//   object (2 bytes)   index into the registered objects, in handle order, modulo count
//   source (2 bytes)   index of the sending object, the same way
//   method (1 or 2)    generic: byte % 20; command: 256 + byte; parameter: 4096 + word
//                      modulo the object's parameters; raw: the word itself
//   length (1 byte)    payload length; 255 means a word follows with the length
//   payload            as many bytes as the length says (fewer at the end of input)
#include <cstdint>
#include <vector>

namespace nRackMessages
{
enum eMethodClass : uint8_t
{
    GENERIC = 0,
    COMMAND = 1,
    PARAMETER = 2,
    RAW = 3,
};
const uint8_t FROM_LINK = 0x80;
const uint8_t TICK = 0xFF;
const uint8_t LONG_LENGTH = 255;

// Appends one record.
inline void Append(std::vector<uint8_t>& out, uint8_t kind, uint16_t object, uint16_t source, uint16_t method,
                   const std::vector<uint8_t>& payload)
{
    out.push_back(kind);
    out.push_back(static_cast<uint8_t>(object >> 8));
    out.push_back(static_cast<uint8_t>(object));
    out.push_back(static_cast<uint8_t>(source >> 8));
    out.push_back(static_cast<uint8_t>(source));
    const uint8_t methodClass = kind & 3;
    if (methodClass == GENERIC || methodClass == COMMAND)
        out.push_back(static_cast<uint8_t>(method));
    else
    {
        out.push_back(static_cast<uint8_t>(method >> 8));
        out.push_back(static_cast<uint8_t>(method));
    }
    if (payload.size() < LONG_LENGTH)
        out.push_back(static_cast<uint8_t>(payload.size()));
    else
    {
        out.push_back(LONG_LENGTH);
        out.push_back(static_cast<uint8_t>(payload.size() >> 8));
        out.push_back(static_cast<uint8_t>(payload.size()));
    }
    out.insert(out.end(), payload.begin(), payload.end());
}
} // namespace nRackMessages
