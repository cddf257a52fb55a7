#include "cMasterMIDIStripMatcher.h"

#include "NetObjectSend.h"

#include <cstring>

cMasterMIDIStripMatcher::cMasterMIDIStripMatcher() : cMIDIStripMatcher(NAME)
{
}

void cMasterMIDIStripMatcher::MIDISettingMessageReceived(int identifier, cVQNetMessage& message)
{
    if (!IsIdentifier(identifier))
    {
        // The base logs the refusal; nothing is stored.
        cMIDIStripMatcher::MIDISettingMessageReceived(identifier, message);
        return;
    }
    std::vector<UBYTE> bytes;
    if (!ReadSettingBytes(message, bytes))
        return;
    mMIDISettings[identifier] = bytes;
    cMIDIStripMatcher::MIDISettingMessageReceived(identifier, message);
}

void cMasterMIDIStripMatcher::PackMIDISettingMessage(int identifier, cVQNetMessage& message)
{
    const std::vector<UBYTE>& bytes = mMIDISettings[identifier];
    // Settings come from a one-byte count, so they never hold more than 255 bytes.
    const UBYTE count = static_cast<UBYTE>(bytes.size());
    message.SetLength(static_cast<UWORD>(count + 1));
    message.SetDataBufferUBYTE(count, 0);
    if (count)
        std::memcpy(message.GetDataBuffer() + 1, bytes.data(), count);
}

void cMasterMIDIStripMatcher::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                              UWORD sourceMethod)
{
    if (sourceMethod < P_SETTING_BASE || sourceMethod >= P_VALUE_BASE)
    {
        cMIDIStripMatcher::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    cVQNetMessage message;
    PackMIDISettingMessage(sourceMethod - P_SETTING_BASE, message);
    SendToSubscriber(*this, message, connectionId, handle, destinationMethod);
}
