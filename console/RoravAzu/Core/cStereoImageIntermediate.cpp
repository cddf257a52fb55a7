#include "cStereoImageIntermediate.h"

#include "DebugTrace.h"
#include "IntermediateNames.h"

cStereoImageIntermediate::cStereoImageIntermediate(const char* name, UBYTE input)
    : cIntermediate(name, NUMBER_OF_PARAMETERS, nIntermediateNames::Numbered(STEREO_IMAGE_OBJECT, input + 1).c_str(),
                    nIntermediateNames::Numbered(STEREO_IMAGE_OBJECT, input + 2).c_str()),
      mInput(input), mWidth(DEFAULT_WIDTH), mMode(0)
{
    LinkFromFirst(4096, P_LEFT_WIDTH, true, LINK_SYNC);
    LinkFromFirst(4097, P_LEFT_MODE, true, LINK_SYNC);
    LinkFromSecond(4096, P_RIGHT_WIDTH, true, LINK_SYNC);
    LinkFromSecond(4097, P_RIGHT_MODE, true, LINK_SYNC);
}

void cStereoImageIntermediate::InformEveryone(UWORD parameter, bool width)
{
    mOutgoing.mConnectionId = INVALID_CONNECTION_ID;
    mOutgoing.mDestination = INVALID_HANDLE;
    mOutgoing.mSource = INVALID_HANDLE;
    mOutgoing.mMethod = parameter;
    if (width)
    {
        mOutgoing.SetLength(2);
        mOutgoing.SetDataBufferUWORD(mWidth, 0);
    }
    else
    {
        mOutgoing.SetLength(1);
        mOutgoing.SetDataBufferUBYTE(mMode, 0);
    }
    InformOtherObjects(mOutgoing);
}

void cStereoImageIntermediate::NewWidth(cVQNetMessage& message, UWORD other)
{
    mWidth = message.GetDataBufferUWORD(0);
    InformEveryone(other, true);
    InformEveryone(P_RIGHT_WIDTH, true);
    InformOtherObjects(message);
}

void cStereoImageIntermediate::NewMode(cVQNetMessage& message, UWORD other)
{
    mMode = message.GetDataBufferUBYTE(0);
    InformEveryone(other, false);
    InformEveryone(P_RIGHT_MODE, false);
    InformOtherObjects(message);
}

void cStereoImageIntermediate::PutRightBack(cVQNetMessage& message, bool width)
{
    const bool differs = width ? message.GetDataBufferUWORD(0) != mWidth : message.GetDataBufferUBYTE(0) != mMode;
    if (differs)
        InformEveryone(message.mMethod, width);
    InformOtherObjects(message);
}

void cStereoImageIntermediate::EntrypointMessage(cVQNetMessage& message)
{
    const bool width = message.mMethod == P_PAIR_WIDTH || message.mMethod == P_LEFT_WIDTH
                       || message.mMethod == P_RIGHT_WIDTH;
    const bool mode = message.mMethod == P_PAIR_MODE || message.mMethod == P_LEFT_MODE
                      || message.mMethod == P_RIGHT_MODE;
    if (!width && !mode)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (message.GetLength() < (width ? 2 : 1))
    {
        DEBUG_ERR("%s: parameter %d too short, Length %d", GetName(), message.mMethod, message.GetLength());
        return;
    }
    switch (message.mMethod)
    {
    case P_PAIR_WIDTH: NewWidth(message, P_LEFT_WIDTH); break;
    case P_LEFT_WIDTH: NewWidth(message, P_PAIR_WIDTH); break;
    case P_PAIR_MODE: NewMode(message, P_LEFT_MODE); break;
    case P_LEFT_MODE: NewMode(message, P_PAIR_MODE); break;
    default: PutRightBack(message, width); break;
    }
}

void cStereoImageIntermediate::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                               UWORD sourceMethod)
{
    if (sourceMethod == P_PAIR_WIDTH)
        SendValue(connectionId, handle, destinationMethod, {static_cast<UBYTE>(mWidth >> 8), static_cast<UBYTE>(mWidth)});
    else if (sourceMethod == P_PAIR_MODE)
        SendValue(connectionId, handle, destinationMethod, {mMode});
    else if (sourceMethod >= P_LEFT_WIDTH && sourceMethod <= P_RIGHT_MODE)
        DEBUG_ERR("No one should sync to this parameter");
    else
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
}
