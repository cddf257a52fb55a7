#include "cVirtualSoundCheckIntermediate.h"

#include "DebugTrace.h"
#include "VQConvert.h"

cVirtualSoundCheckIntermediate::cVirtualSoundCheckIntermediate(const char* name, UBYTE input, bool stereo)
    : cIntermediate(name, NUMBER_OF_PARAMETERS, CHANNEL_MAPPER_NAME, nullptr), mInput(input), mState(false),
      mStereo(stereo)
{
    // The mapper's flags end at the last input: a link for a number beyond it would reach the
    // mapper's other parameters (the mode, the port, the output patches).
    if (input == NO_INPUT)
        return;
    if (input >= NUMBER_OF_INPUTS || (stereo && input + 1 >= NUMBER_OF_INPUTS))
    {
        DEBUG_ERR("%s: input %d is not linked to the channel mapper", name, input + 1);
        return;
    }
    LinkFromFirst(MAPPER_FIRST_FLAG + input, P_STATE, true, LINK_SYNC);
    if (stereo)
        LinkFromFirst(MAPPER_FIRST_FLAG + 1 + input, P_RIGHT_STATE, true, LINK_SYNC);
}

void cVirtualSoundCheckIntermediate::Inform(UWORD parameter)
{
    mOutgoing.mConnectionId = INVALID_CONNECTION_ID;
    mOutgoing.mDestination = INVALID_HANDLE;
    mOutgoing.mSource = INVALID_HANDLE;
    mOutgoing.mMethod = parameter;
    mOutgoing.SetLength(1);
    mOutgoing.SetDataBufferUBYTE(BoolToUBYTE(mState), 0);
    InformOtherObjects(mOutgoing);
}

void cVirtualSoundCheckIntermediate::EntrypointMessage(cVQNetMessage& message)
{
    if (message.mMethod != P_STATE && message.mMethod != P_RIGHT_STATE)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (message.GetLength() < 1)
    {
        DEBUG_ERR("%s: parameter %d without data", GetName(), message.mMethod);
        return;
    }
    const UBYTE value = message.GetDataBufferUBYTE(0);
    if (value == BoolToUBYTE(mState))
        return;
    if (message.mMethod == P_STATE)
    {
        mState = UBYTEToBool(value);
        Inform(P_STATE);
    }
    // The right leg is set back to the pair's state; the state never follows it.
    Inform(P_RIGHT_STATE);
}

void cVirtualSoundCheckIntermediate::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                                     UWORD sourceMethod)
{
    if (sourceMethod == P_STATE)
        SendValue(connectionId, handle, destinationMethod, {BoolToUBYTE(mState)});
}
