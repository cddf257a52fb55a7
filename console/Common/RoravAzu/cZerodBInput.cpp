#include "cZerodBInput.h"

#include "NetObjectSend.h"

namespace
{
struct sFixed
{
    UWORD mValue;
    bool mWord;
};
const sFixed VALUES[cZerodBInput::NUMBER_OF_PARAMETERS] = {
    {0x9400, true}, // gain
    {0, false},     // phantom power
    {1, false},     // pad
    {0x8000, true},
    {0, true},
};
} // namespace

cZerodBInput::cZerodBInput(const char* name) : cNetObject(name, NUMBER_OF_PARAMETERS) {}

cZerodBInput::~cZerodBInput()
{
    Unregister();
}

void cZerodBInput::BuildValue(cVQNetMessage& message, UWORD parameter)
{
    const sFixed& fixed = VALUES[parameter - PARAMETER_BASE];
    message.SetLength(fixed.mWord ? 2 : 1);
    if (fixed.mWord)
        message.SetDataBufferUWORD(fixed.mValue, 0);
    else
        message.SetDataBufferUBYTE(static_cast<UBYTE>(fixed.mValue), 0);
    message.mMethod = parameter;
}

void cZerodBInput::EntrypointMessage(cVQNetMessage& message)
{
    const UWORD method = message.mMethod;
    if (method < PARAMETER_BASE || method >= PARAMETER_BASE + NUMBER_OF_PARAMETERS)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    const sFixed& fixed = VALUES[method - PARAMETER_BASE];
    if (!HasPayloadLength(message, fixed.mWord ? 2 : 1))
        return;
    const UWORD value = fixed.mWord ? message.GetDataBufferUWORD(0) : message.GetDataBufferUBYTE(0);
    if (value == fixed.mValue)
        return;
    // Whoever tried to change it, the sender included, sees the fixed value again.
    cVQNetMessage answer;
    BuildValue(answer, method);
    InformAllSubscribers(*this, answer);
}

void cZerodBInput::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    if (sourceMethod < PARAMETER_BASE || sourceMethod >= PARAMETER_BASE + NUMBER_OF_PARAMETERS)
    {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    cVQNetMessage answer;
    BuildValue(answer, sourceMethod);
    AnswerNewSubscriber(answer, connectionId, handle, destinationMethod);
}
