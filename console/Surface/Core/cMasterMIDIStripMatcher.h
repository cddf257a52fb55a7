#pragma once
// The surface's one MIDI strip matcher, "MIDI Strip Matcher". It also keeps each
// identifier's setting as last received (before the running-status fix), so that a new
// subscriber of a setting parameter is told the configured message.
//
// Thread rules: message thread only.
#include "cMIDIStripMatcher.h"

#include <map>
#include <vector>

class cMasterMIDIStripMatcher : public cMIDIStripMatcher
{
public:
    static constexpr const char* NAME = "MIDI Strip Matcher";

    cMasterMIDIStripMatcher();

    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;
    void MIDISettingMessageReceived(int identifier, cVQNetMessage& message) override;

    // Writes the stored setting of the identifier (count, then bytes; one byte 0 when
    // nothing is stored) as the message's payload.
    void PackMIDISettingMessage(int identifier, cVQNetMessage& message);

private:
    std::map<int, std::vector<UBYTE>> mMIDISettings;
};
