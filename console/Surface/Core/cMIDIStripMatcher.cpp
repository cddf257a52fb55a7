#include "cMIDIStripMatcher.h"

#include "DebugTrace.h"
#include "NetObjectSend.h"
#include "cMIDIMatchManager.h"

cMIDIStripMatcher::cMIDIStripMatcher(const char* name)
    : cNetObject(name, NUMBER_OF_PARAMETERS, false, false),
      mMIDIMatchManager(std::make_unique<cMIDIMatchManager>(this))
{
}

cMIDIStripMatcher::~cMIDIStripMatcher()
{
    Unregister();
}

int cMIDIStripMatcher::GetValuePosition(int identifier) const
{
    const auto found = mValuePositions.find(identifier);
    return found == mValuePositions.end() ? -1 : found->second;
}

void cMIDIStripMatcher::ProcessByte(UBYTE byte)
{
    mFixedBytes.clear();
    mRunningStatusFixer.FixByte(byte, mFixedBytes);
    for (UBYTE fixed : mFixedBytes)
        mMIDIMatchManager->ProcessByte(fixed);
}

bool cMIDIStripMatcher::ReadSettingBytes(const cVQNetMessage& message, std::vector<UBYTE>& bytes) const
{
    if (!HasPayloadLength(message, 1))
        return false;
    const UBYTE count = message.GetDataBufferUBYTE(0);
    if (message.GetLength() < 1 + count)
    {
        DEBUG_ERR("%s - MIDI setting on %d refused: count %d, but %d message bytes", GetName(), message.mMethod,
                  count, message.GetLength() - 1);
        return false;
    }
    bytes.assign(message.GetDataBuffer() + 1, message.GetDataBuffer() + 1 + count);
    return true;
}

void cMIDIStripMatcher::MIDISettingMessageReceived(int identifier, cVQNetMessage& message)
{
    std::vector<UBYTE> bytes;
    if (!IsIdentifier(identifier))
    {
        DEBUG_ERR("%s - MIDI setting for identifier %d refused: out of range", GetName(), identifier);
        return;
    }
    if (!ReadSettingBytes(message, bytes))
        return;
    ApplySetting(identifier, bytes);
}

void cMIDIStripMatcher::ApplySetting(int identifier, const std::vector<UBYTE>& bytes)
{
    mMIDIMatchManager->RemoveMIDIMatchIdentifierFromTree(identifier);

    // A fresh fixer: the setting stands on its own, and its 0xFF bytes pass in place
    // like real-time bytes without counting as data.
    cMIDIRunningStatusFixer fixer;
    std::vector<UBYTE> fixed;
    fixer.FixRunningStatus(bytes, fixed);

    const sMIDIMatchByteListIdentifier pattern = sMIDIMatchByteListIdentifier::FromBytes(identifier, fixed, ANY_BYTE);
    int valuePosition = -1;
    for (size_t i = 0; i < fixed.size() && valuePosition < 0; ++i)
        if (fixed[i] == ANY_BYTE)
            valuePosition = static_cast<int>(i);
    mValuePositions[identifier] = valuePosition;
    mMIDIMatchManager->AddMIDIMatchNibbleListIdentifierToTree(pattern);
}

void cMIDIStripMatcher::MIDIMatchTriggered(int identifier, const std::vector<UBYTE>& bytes)
{
    const auto found = mValuePositions.find(identifier);
    if (found == mValuePositions.end() || !IsIdentifier(identifier))
    {
        DEBUG_ERR("Unknown Identifier %d", identifier);
        return;
    }
    const int position = found->second;
    const UBYTE value =
        (position >= 0 && static_cast<size_t>(position) < bytes.size()) ? bytes[static_cast<size_t>(position)] : 0;
    cVQNetMessage message(1);
    message.mMethod = static_cast<UWORD>(P_VALUE_BASE + identifier);
    message.SetDataBufferUBYTE(value, 0);
    InformAllSubscribers(*this, message);
}

void cMIDIStripMatcher::EntrypointMessage(cVQNetMessage& message)
{
    const UWORD method = message.mMethod;
    if (method >= P_SETTING_BASE && method < P_VALUE_BASE)
    {
        // An incomplete setting is refused whole: nothing changes and nobody hears of it.
        std::vector<UBYTE> bytes;
        if (!ReadSettingBytes(message, bytes))
            return;
        MIDISettingMessageReceived(method - P_SETTING_BASE, message);
        InformOtherObjects(message);
        return;
    }
    if (method >= P_VALUE_BASE && method < P_VALUE_BASE + NUMBER_OF_IDENTIFIERS)
    {
        InformOtherObjects(message);
        return;
    }
    cNetObject::EntrypointMessage(message);
}
