#pragma once
// A fixture with the master MIDI strip matcher and a strip that subscribes to its value
// parameters, with setting messages built from bytes.
#include "../../../Common/MIDI/MIDIMatch/MIDIMatchTestSupport.h"
#include "NetTestSupport.h"
#include "cMasterMIDIStripMatcher.h"

#include <cstring>

class MIDIStripMatcherTestBase : public NetTest
{
protected:
    static const UWORD SETTING = cMIDIStripMatcher::P_SETTING_BASE;
    static constexpr UWORD VALUE = cMIDIStripMatcher::P_VALUE_BASE;

    // A setting message: the count (the number of bytes unless given), then the bytes.
    static cVQNetMessage Setting(UWORD destination, UWORD source, int identifier, const tMatchBytes& bytes,
                                 int count = -1)
    {
        cVQNetMessage message = Message(destination, source, static_cast<UWORD>(SETTING + identifier),
                                        static_cast<UWORD>(bytes.size() + 1));
        message.SetDataBufferUBYTE(static_cast<UBYTE>(count < 0 ? bytes.size() : count), 0);
        if (!bytes.empty())
            std::memcpy(message.GetDataBuffer() + 1, bytes.data(), bytes.size());
        return message;
    }
    static tMatchBytes Payload(const cVQNetMessage& message)
    {
        return tMatchBytes(message.GetDataBuffer(), message.GetDataBuffer() + message.GetLength());
    }
    static std::vector<tMatchBytes> Payloads(const std::vector<cVQNetMessage>& messages)
    {
        std::vector<tMatchBytes> payloads;
        for (const cVQNetMessage& message : messages)
            payloads.push_back(Payload(message));
        return payloads;
    }
};
