#include "cMIDIMMCMediatorNetObj.h"

#include "DebugTrace.h"

namespace
{
const UBYTE MAX_CHANNEL = 15;
} // namespace

cMIDIMMCMediatorNetObj::cMIDIMMCMediatorNetObj()
    : cNetObject(NAME, NUMBER_OF_PARAMETERS, false, false), mMIDIChannelNumber(0)
{
}

cMIDIMMCMediatorNetObj::~cMIDIMMCMediatorNetObj()
{
    Unregister();
}

UBYTE cMIDIMMCMediatorNetObj::CommandOf(UWORD method)
{
    static const UBYTE COMMANDS[] = {0x02, 0x09, 0x01, 0x04, 0x05, 0x06};
    if (method < P_PLAY || method > P_RECORD_STROBE)
        return 0;
    return COMMANDS[method - P_PLAY];
}

void cMIDIMMCMediatorNetObj::SetMIDIChannelNumber(UBYTE channel)
{
    if (channel > MAX_CHANNEL)
    {
        DEBUG_ERR("%s : MIDI Channel out of range: %d", "SetMIDIChannelNumber", channel);
        channel = 0;
    }
    mMIDIChannelNumber = channel;
}

void cMIDIMMCMediatorNetObj::SendOffNodeMIDIMessage(UBYTE command)
{
    cVQNetMessage message(MESSAGE_LENGTH);
    message.mConnectionId = INVALID_CONNECTION_ID;
    message.mDestination = INVALID_HANDLE;
    message.mSource = GetHandle();
    message.mMethod = P_OFF_NODE_MESSAGE;
    const UBYTE bytes[MESSAGE_LENGTH] = {0xF0, 0x7F, mMIDIChannelNumber, 0x06, command, 0xF7};
    for (UWORD i = 0; i < MESSAGE_LENGTH; ++i)
        message.SetDataBufferUBYTE(bytes[i], i);
    InformOtherObjects(message);
}

void cMIDIMMCMediatorNetObj::EntrypointMessage(cVQNetMessage& message)
{
    const UWORD method = message.mMethod;
    if (method >= P_PLAY && method <= P_RECORD_STROBE)
    {
        if (message.GetLength() < 1)
        {
            DEBUG_ERR("%s : command %d without a value", GetName(), method);
            return;
        }
        if (message.GetDataBufferUBYTE(0) != 0)
            SendOffNodeMIDIMessage(CommandOf(method));
        InformOtherObjects(message);
    }
    else if (method == P_OFF_NODE_MESSAGE)
    {
        DEBUG_ERR("EM - M_MIDI_MMC_MEDIATOR_OFF_NODE_MESSAGE should not come!");
    }
    else if (method == P_MIDI_CHANNEL)
    {
        if (message.GetLength() < 1)
        {
            DEBUG_ERR("%s : MIDI channel without a value", GetName());
            return;
        }
        SetMIDIChannelNumber(message.GetDataBufferUBYTE(0));
        // A refused channel is passed on as the channel in use.
        message.SetDataBufferUBYTE(mMIDIChannelNumber, 0);
        InformOtherObjects(message);
    }
    else
    {
        cNetObject::EntrypointMessage(message);
    }
}
