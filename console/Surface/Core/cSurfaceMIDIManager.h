#pragma once
// The surface's MIDI manager, "Surface MIDI Manager". It has no transport of its own: MIDI
// arrives as blocks from the rack's "MIDI Manager" and from the surface's MIDI strips.
// Every byte it sees goes to the MIDI strip matcher it owns before the common parsing:
// each byte given to its byte parser, and each byte of a block on 4097. A block on 4098
// (the strips' own output) reaches the common parsing only, so the strips never match
// what they send themselves.
//
// Thread rules: built and destroyed under the poll lock (it creates and deletes the
// matcher's net object); everything else on the message thread.
#include "cMIDIManager.h"

#include <memory>

class cMasterMIDIStripMatcher;

class cSurfaceMIDIManager : public cMIDIManager
{
public:
    static constexpr const char* NAME = "Surface MIDI Manager";

    cSurfaceMIDIManager();
    ~cSurfaceMIDIManager() override;

    bool ProcessMessage(UBYTE byte) override;
    void OffNodeMessage(const cVQNetMessage& message) override;

    cMasterMIDIStripMatcher* GetMIDIStripMatcher() const { return mMIDIStripMatcher.get(); }

private:
    std::unique_ptr<cMasterMIDIStripMatcher> mMIDIStripMatcher;
};
