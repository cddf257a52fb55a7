// The rack MIDI manager's system exclusive commands: names, colours, preamp pad and
// phantom power, send levels. Every reply goes to every MIDI manager linked to this one.
// A command whose end byte comes before the data it needs changes nothing and is passed
// on unconsumed.
#include "MIDISystemExclusive.h"
#include "MixerConfigurationSettings.h"
#include "cAudioCoreDM.h"
#include "cInputDriverBase.h"
#include "cRoravAzuMIDIManager.h"
#include "cRoravAzuMIDIManagerPending.h"

#include <cstring>

using namespace nMIDISystemExclusive;

namespace
{
const UBYTE NAME_LENGTH = 8;
const UBYTE SWITCH_ON = 127;
const UBYTE SWITCH_THRESHOLD = 63;

// Capitals, small letters, the digits 1 to 9 then 0, space and punctuation.
const char NAME_CHARACTERS[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz1234567890"
                               " !\"`%^&*()_-+={}[]:;@'~#\\/|?<>,.";
} // namespace

bool cRoravAzuMIDIManager::IsValidString(const char* text)
{
    for (; *text; ++text)
        if (!std::strchr(NAME_CHARACTERS, *text))
            return false;
    return true;
}

UWORD cRoravAzuMIDIManager::SysexDataAvailable(UWORD position) const
{
    // The last byte is the end byte.
    if (mSysexLength == 0 || position + 1 >= mSysexLength)
        return 0;
    return static_cast<UWORD>(mSysexLength - 1 - position);
}

bool cRoravAzuMIDIManager::ProcessSysex()
{
    if (mSysexLength < DATA_OFFSET + 1 || mSysexBuffer[0] != START || mSysexBuffer[mSysexLength - 1] != END)
        return false;
    if (std::memcmp(mSysexBuffer + 1, MANUFACTURER_ID, sizeof(MANUFACTURER_ID)) != 0 ||
        std::memcmp(mSysexBuffer + 4, FAMILY_ID, sizeof(FAMILY_ID)) != 0)
        return false;
    if (!MIDIChannelIsValid(mSysexBuffer[CHANNEL_OFFSET]))
        return false;
    UWORD position = DATA_OFFSET;
    switch (mSysexBuffer[COMMAND_OFFSET])
    {
    case GET_NAME:
        return GetNameOfChannel(position);
    case SET_NAME:
        return SetNameOfChannel(position);
    case GET_COLOUR:
        return GetColourOfChannel(position);
    case SET_COLOUR:
        return SetColourOfChannel(position);
    case GET_PREAMP_PAD:
        return GetPreampSwitch(position, false);
    case GET_PHANTOM_POWER:
        return GetPreampSwitch(position, true);
    case SET_PREAMP_PAD:
        return SetPreampSwitch(position, false);
    case SET_PHANTOM_POWER:
        return SetPreampSwitch(position, true);
    case SEND_LEVEL:
        return SetSendLevel(position);
    default:
        return false;
    }
}

bool cRoravAzuMIDIManager::AcceptStrip(const sChannelStripKey& key) const
{
    switch (key.mChannelStripType)
    {
    case INPUT_CHANNEL:
        return key.mChannelStripTypeNumber < NUMBER_OF_INPUTS;
    case FX_RETURN_CHANNEL:
        return key.mChannelStripTypeNumber < NUMBER_OF_DCA_SLOTS;
    case DCA_CHANNEL:
        return key.mChannelStripTypeNumber < NUMBER_OF_DCAS;
    default:
        return IsExistingMix(key);
    }
}

bool cRoravAzuMIDIManager::GetNameOfChannel(UWORD& position)
{
    if (SysexDataAvailable(position) < 1 || !mAudioCoreDM)
        return false;
    const UBYTE strip = mSysexBuffer[position++];
    const sChannelStripKey key = GetChannelStripKey(GetMIDIChannel(mSysexBuffer[CHANNEL_OFFSET]), strip);
    if (!AcceptStrip(key))
        return false;
    const char* name = mAudioCoreDM->GetChannelName(key.mChannelStripType, key.mChannelStripTypeNumber);
    if (!name)
        return false;
    UBYTE reply[HEADER_LENGTH + 4 + NAME_LENGTH] = {};
    WriteHeader(reply);
    reply[CHANNEL_OFFSET] = mSysexBuffer[CHANNEL_OFFSET];
    reply[COMMAND_OFFSET] = nMIDISystemExclusive::NAME;
    reply[DATA_OFFSET] = strip;
    for (UBYTE i = 0; i < NAME_LENGTH && name[i]; ++i)
        reply[DATA_OFFSET + 1 + i] = static_cast<UBYTE>(name[i]) & 0x7F;
    reply[sizeof(reply) - 1] = END;
    SendBoth(reply, sizeof(reply));
    return true;
}

bool cRoravAzuMIDIManager::SetNameOfChannel(UWORD& position)
{
    if (SysexDataAvailable(position) < 1)
        return false;
    const UBYTE strip = mSysexBuffer[position++];
    char name[NAME_LENGTH + 1] = {};
    UBYTE length = 0;
    while (length < NAME_LENGTH && SysexDataAvailable(position) > 0)
        name[length++] = static_cast<char>(mSysexBuffer[position++]);
    if (!IsValidString(name))
        return false;
    const sChannelStripKey key = GetChannelStripKey(GetMIDIChannel(mSysexBuffer[CHANNEL_OFFSET]), strip);
    if (AcceptStrip(key) && mAudioCoreDM)
        mAudioCoreDM->SetChannelName(key.mChannelStripType, key.mChannelStripTypeNumber, name);
    return true;
}

bool cRoravAzuMIDIManager::GetColourOfChannel(UWORD& position)
{
    if (SysexDataAvailable(position) < 1 || !mAudioCoreDM)
        return false;
    const UBYTE strip = mSysexBuffer[position++];
    const sChannelStripKey key = GetChannelStripKey(GetMIDIChannel(mSysexBuffer[CHANNEL_OFFSET]), strip);
    if (!AcceptStrip(key))
        return false;
    UBYTE reply[HEADER_LENGTH + 5] = {};
    WriteHeader(reply);
    reply[CHANNEL_OFFSET] = mSysexBuffer[CHANNEL_OFFSET];
    reply[COMMAND_OFFSET] = COLOUR;
    reply[DATA_OFFSET] = strip;
    reply[DATA_OFFSET + 1] =
        static_cast<UBYTE>(mAudioCoreDM->GetChannelColour(key.mChannelStripType, key.mChannelStripTypeNumber)) & 0x7F;
    reply[DATA_OFFSET + 2] = END;
    SendBoth(reply, sizeof(reply));
    return true;
}

bool cRoravAzuMIDIManager::SetColourOfChannel(UWORD& position)
{
    if (SysexDataAvailable(position) < 2 || !mAudioCoreDM)
        return false;
    const UBYTE strip = mSysexBuffer[position++];
    const UBYTE colour = mSysexBuffer[position++];
    const sChannelStripKey key = GetChannelStripKey(GetMIDIChannel(mSysexBuffer[CHANNEL_OFFSET]), strip);
    if (!AcceptStrip(key))
        return false;
    mAudioCoreDM->SetChannelColour(key.mChannelStripType, key.mChannelStripTypeNumber, colour);
    return true;
}

bool cRoravAzuMIDIManager::GetPreampSwitch(UWORD& position, bool phantom)
{
    if (GetMIDIChannel(mSysexBuffer[CHANNEL_OFFSET]) != GetBaseChannel() || SysexDataAvailable(position) < 1)
        return false;
    const UBYTE socket = mSysexBuffer[position++];
    UWORD index = 0;
    const cInputDriverBase* driver = DriverForSocket(socket, index);
    bool on = false;
    if (driver)
        on = phantom ? driver->GetPhantomPower(index) : driver->GetPad(index);
    UBYTE reply[HEADER_LENGTH + 5] = {};
    WriteHeader(reply);
    reply[CHANNEL_OFFSET] = GetBaseChannel();
    reply[COMMAND_OFFSET] = phantom ? PHANTOM_POWER : PREAMP_PAD;
    reply[DATA_OFFSET] = socket;
    reply[DATA_OFFSET + 1] = on ? SWITCH_ON : 0;
    reply[DATA_OFFSET + 2] = END;
    SendBoth(reply, sizeof(reply));
    return true;
}

bool cRoravAzuMIDIManager::SetPreampSwitch(UWORD& position, bool phantom)
{
    if (GetMIDIChannel(mSysexBuffer[CHANNEL_OFFSET]) != GetBaseChannel() || SysexDataAvailable(position) < 2)
        return false;
    const UBYTE socket = mSysexBuffer[position++];
    const bool on = mSysexBuffer[position++] > SWITCH_THRESHOLD;
    if (socket >= NUMBER_OF_RACK_SOCKETS && socket < FIRST_EXPANDER_SOCKET)
        return false;
    UWORD index = 0;
    cInputDriverBase* driver = DriverForSocket(socket, index);
    if (driver && phantom)
        driver->MIDISetPhPwr(index, on);
    else if (driver)
        driver->MIDISetPad(index, on);
    return true;
}

bool cRoravAzuMIDIManager::SetSendLevel(UWORD& position)
{
    if (SysexDataAvailable(position) < 4)
        return false;
    const UBYTE sourceNumber = mSysexBuffer[position++];
    const UBYTE destinationChannel = GetMIDIChannel(mSysexBuffer[position++]);
    const UBYTE destinationNumber = mSysexBuffer[position++];
    const UBYTE level = mSysexBuffer[position++];
    const sChannelStripKey source = GetChannelStripKey(GetMIDIChannel(mSysexBuffer[CHANNEL_OFFSET]), sourceNumber);
    const sChannelStripKey destination = GetChannelStripKey(destinationChannel, destinationNumber);
    const eChannelStripType from = source.mChannelStripType;
    const eChannelStripType to = destination.mChannelStripType;
    sPendingTables& p = *mPending;

    const bool toSend = IsAux(to) || IsFXSend(to);
    const bool toMatrix = IsMatrix(to);
    const bool known = (toSend && (from == INPUT_CHANNEL || from == FX_RETURN_CHANNEL || IsGroup(from))) ||
                       (toMatrix && (IsGroup(from) || IsAux(from) || from == MAIN_CHANNEL));
    if (!known)
        return false;
    // A mix the configuration does not have: ours, but nothing to change.
    if (!IsExistingMix(destination))
        return true;
    const UBYTE destinationMix = MixNumber(destination);
    if (from == INPUT_CHANNEL)
    {
        SetPending(p.mInputSendGain, source.mChannelStripTypeNumber * NUMBER_OF_MIXES + destinationMix, level);
        return true;
    }
    if (from == FX_RETURN_CHANNEL)
    {
        if (source.mChannelStripTypeNumber < NUMBER_OF_FX)
            SetPending(p.mFXReturnSendGain, source.mChannelStripTypeNumber * NUMBER_OF_MIXES + destinationMix, level);
        return true;
    }
    if (IsExistingMix(source))
        SetPendingMix(p.mMixSendGain, source, NUMBER_OF_MIXES, destinationMix, level);
    return true;
}
