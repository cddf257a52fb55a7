#include "cInputToMatrixProxy.h"

#include "DebugTrace.h"
#include "VQConvert.h"
#include "cInputMixer.h"

namespace
{
const UWORD ANNOUNCE_TO_ALL = 0xFFFF;
const UWORD SWITCH_LENGTH = 1;
const UWORD WORD_LENGTH = 2;
const UWORD RAMP_LENGTH = 6;
const UWORD BLOCK = 56 * 96;
} // namespace

cInputToMatrixProxy::cInputToMatrixProxy(cInputMixer& mixer)
    : cNetObject(OBJECT_NAME, NUMBER_OF_PARAMETERS, false, false), mMixer(mixer)
{
    mOutMessage.Reserve(RAMP_LENGTH);
}

cInputToMatrixProxy::~cInputToMatrixProxy()
{
    Unregister();
}

void cInputToMatrixProxy::EntrypointMessage(cVQNetMessage& message)
{
    const UWORD method = message.mMethod;
    if (method < P_MATRIX_ON || method >= P_MATRIX_ON + 4 * BLOCK)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    const unsigned block = (method - P_MATRIX_ON) / BLOCK;
    const unsigned index = (method - P_MATRIX_ON) % BLOCK;
    const UBYTE input = static_cast<UBYTE>(index / 56);
    const UBYTE mix = static_cast<UBYTE>(index % 56);
    const UWORD needed = block >= 2 ? WORD_LENGTH : SWITCH_LENGTH;
    if (message.GetLength() < needed)
    {
        DEBUG_ERR("%s - message %d too short: %d bytes, %d needed", GetName(), method, message.GetLength(), needed);
        return;
    }
    bool echo = true;
    switch (block)
    {
    case 0:
        mMixer.ReceiveMatrixOn(input, mix, message.GetDataBufferUBYTE(0) != 0);
        break;
    case 1:
        mMixer.ReceiveMatrixPre(input, mix, message.GetDataBufferUBYTE(0) != 0);
        break;
    case 2:
        mMixer.ReceiveMatrixGain(input, mix, message.GetDataBufferUWORD(0));
        break;
    default:
    {
        const bool ramp = message.GetLength() >= RAMP_LENGTH;
        const UWORD position = message.GetDataBufferUWORD(ramp ? 2 : 0);
        if (position > cInputMixer::LAST_PAN_POSITION ||
            (ramp && message.GetDataBufferUWORD(0) > cInputMixer::LAST_PAN_POSITION))
        {
            DEBUG_ERR("%s - pan position %d out of range on %d", GetName(), position, method);
            Announce(method);
            return;
        }
        echo = mMixer.ReceiveMatrixPan(input, mix, position, ramp ? message.GetDataBufferUWORD(4) : 0);
        if (!echo)
            Announce(method);
        break;
    }
    }
    if (echo)
        InformOtherObjects(message);
}

bool cInputToMatrixProxy::GetCurrentValue(UWORD method, cVQNetMessage& message) const
{
    if (method < P_MATRIX_ON || method >= P_MATRIX_ON + 4 * BLOCK)
        return false;
    const unsigned block = (method - P_MATRIX_ON) / BLOCK;
    const unsigned index = (method - P_MATRIX_ON) % BLOCK;
    const cMixer::sInputAttributes* record = mMixer.GetRecord(static_cast<UBYTE>(index / 56));
    if (!record)
        return false;
    const unsigned mix = index % 56;
    switch (block)
    {
    case 0:
    case 1:
        message.SetLength(SWITCH_LENGTH);
        message.SetDataBufferUBYTE(BoolToUBYTE(block == 0 ? record->mMatrixOn[mix] : record->mMatrixPre[mix]), 0);
        return true;
    case 2:
        message.SetLength(WORD_LENGTH);
        message.SetDataBufferUWORD(GainToUWORD(record->mMatrixGain[mix].mCurrent), 0);
        return true;
    default:
        message.SetLength(WORD_LENGTH);
        message.SetDataBufferUWORD(record->mMatrixPan[mix].GetPosition(), 0);
        return true;
    }
}

void cInputToMatrixProxy::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                          UWORD sourceMethod)
{
    if (!GetCurrentValue(sourceMethod, mOutMessage))
    {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    mOutMessage.mConnectionId = connectionId;
    mOutMessage.mDestination = handle;
    mOutMessage.mSource = GetHandle();
    mOutMessage.mMethod = destinationMethod;
    SendMessage(mOutMessage);
}

void cInputToMatrixProxy::Announce(UWORD method)
{
    if (GetCurrentValue(method, mOutMessage))
        SendToAll(method);
}

void cInputToMatrixProxy::AnnounceByte(UWORD method, UBYTE value)
{
    mOutMessage.SetLength(SWITCH_LENGTH);
    mOutMessage.SetDataBufferUBYTE(value, 0);
    SendToAll(method);
}

void cInputToMatrixProxy::AnnounceWord(UWORD method, UWORD value)
{
    mOutMessage.SetLength(WORD_LENGTH);
    mOutMessage.SetDataBufferUWORD(value, 0);
    SendToAll(method);
}

void cInputToMatrixProxy::SendToAll(UWORD method)
{
    mOutMessage.mConnectionId = ANNOUNCE_TO_ALL;
    mOutMessage.mSource = GetHandle();
    mOutMessage.mMethod = method;
    InformOtherObjects(mOutMessage);
}

void cInputToMatrixProxy::InformObjectsOfNewMatrixOnSetting(UBYTE input, UBYTE mix, bool on)
{
    AnnounceByte(Parameter(P_MATRIX_ON, input, mix), BoolToUBYTE(on));
}

void cInputToMatrixProxy::InformObjectsOfNewMatrixPreSetting(UBYTE input, UBYTE mix, bool pre)
{
    AnnounceByte(Parameter(P_MATRIX_PRE, input, mix), BoolToUBYTE(pre));
}

void cInputToMatrixProxy::InformObjectsOfNewMatrixGainSetting(UBYTE input, UBYTE mix, SWORD gain)
{
    AnnounceWord(Parameter(P_MATRIX_GAIN, input, mix), GainToUWORD(gain));
}

void cInputToMatrixProxy::InformObjectsOfNewMatrixPanSetting(UBYTE input, UBYTE mix, const sPanXFade& pan,
                                                             UWORD frames)
{
    const UWORD method = Parameter(P_MATRIX_PAN, input, mix);
    if (frames == 0)
    {
        AnnounceWord(method, pan.GetPosition());
        return;
    }
    mOutMessage.SetLength(RAMP_LENGTH);
    mOutMessage.SetDataBufferUWORD(pan.GetPosition(), 0);
    mOutMessage.SetDataBufferUWORD(static_cast<UWORD>(pan.mTarget >> 8), 2);
    mOutMessage.SetDataBufferUWORD(frames, 4);
    SendToAll(method);
}
