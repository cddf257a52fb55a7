#pragma once
// Turns incoming MIDI into values for the surface's MIDI strip controls. Each of the 320
// identifiers (strip index + 32 x control index) holds one configured MIDI message as a
// pattern of the match tree; when that message arrives, its value byte is sent to the
// identifier's value parameter.
//
// Parameters: 4096 + id the setting message of the identifier: a count n (0 to 255),
// then n message bytes, where 0xFF matches any byte and the first 0xFF is the value byte
// (n = 0 clears the identifier); 4416 + id the value byte of the last matching message
// (1 byte, sent by this object; 0 for a message without a value byte).
//
// The incoming stream passes through a running-status fixer, so a message that arrives
// under running status reaches the tree with its status byte in front. The setting's
// bytes pass through a fixer of their own, in which 0xFF counts as a real-time byte.
//
// Thread rules: message thread only (messages, and ProcessByte from the surface's MIDI
// manager).
#include "cMIDIMatchTriggerListener.h"
#include "cMIDIRunningStatusFixer.h"
#include "cNetObject.h"

#include <map>
#include <memory>
#include <vector>

class cMIDIMatchManager;

class cMIDIStripMatcher : public cNetObject, public cMIDIMatchTriggerListener
{
public:
    static const int NUMBER_OF_IDENTIFIERS = 320;
    static const UWORD P_SETTING_BASE = PARAMETER_BASE;
    static const UWORD P_VALUE_BASE = PARAMETER_BASE + NUMBER_OF_IDENTIFIERS;
    static constexpr UWORD NUMBER_OF_PARAMETERS = 2 * NUMBER_OF_IDENTIFIERS;
    // In a setting, the byte that matches any value.
    static const UBYTE ANY_BYTE = 0xFF;

    explicit cMIDIStripMatcher(const char* name);
    ~cMIDIStripMatcher() override;

    void EntrypointMessage(cVQNetMessage& message) override;
    void MIDIMatchTriggered(int identifier, const std::vector<UBYTE>& bytes) override;
    // Configures one identifier from a setting message; an incomplete message or an
    // identifier out of range is logged and changes nothing.
    virtual void MIDISettingMessageReceived(int identifier, cVQNetMessage& message);

    // One byte of the incoming MIDI stream.
    void ProcessByte(UBYTE byte);

    // The index of the value byte in the identifier's fixed message; -1 without one, or
    // when the identifier was never configured.
    int GetValuePosition(int identifier) const;
    const cMIDIMatchManager& GetMIDIMatchManager() const { return *mMIDIMatchManager; }

protected:
    // The message bytes of a setting message; false (logged) when the payload is shorter
    // than its count says.
    bool ReadSettingBytes(const cVQNetMessage& message, std::vector<UBYTE>& bytes) const;
    static bool IsIdentifier(int identifier) { return identifier >= 0 && identifier < NUMBER_OF_IDENTIFIERS; }

private:
    void ApplySetting(int identifier, const std::vector<UBYTE>& bytes);

    std::unique_ptr<cMIDIMatchManager> mMIDIMatchManager;
    std::map<int, int> mValuePositions;
    cMIDIRunningStatusFixer mRunningStatusFixer;
    std::vector<UBYTE> mFixedBytes;
};
