#include "cVQCCExponentSwitcher.h"

#include "DebugTrace.h"
#include "cAudioDriver.h"
#include "cVQCCValueInterpreterQObject.h"

namespace
{
const UBYTE SYNC_SET = 255;
}

cVQCCExponentSwitcher::cVQCCExponentSwitcher(const char* name, cVQCCValueInterpreterQObject* interpreter,
                                             double exponentOff, double exponentOn, QObject* parent)
    : QObject(parent)
    , cNetObject(name, NUMBER_OF_PARAMETERS)
    , mInterpreter(interpreter)
    , mSwitchState(0)
    , mExponentOff(exponentOff)
    , mExponentOn(exponentOn)
{
    if (mInterpreter)
        mInterpreter->SetExponent(mExponentOff);
    else
        DEBUG_ERR("Exponent switcher %s without an interpreter", GetName());
}

cVQCCExponentSwitcher::~cVQCCExponentSwitcher()
{
    Unregister();
}

void cVQCCExponentSwitcher::EntrypointMessage(cVQNetMessage& message)
{
    if (message.mMethod != SWITCH_STATE_PARAMETER)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (message.GetLength() < 1)
    {
        DEBUG_ERR("Short switch state for %s: %d bytes", GetName(), message.GetLength());
        return;
    }
    const UBYTE state = message.GetDataBufferUBYTE(0);
    if (state == mSwitchState)
        return;
    mSwitchState = state;
    if (mInterpreter)
        mInterpreter->SetExponent(mSwitchState != 0 ? mExponentOn : mExponentOff);
}

void cVQCCExponentSwitcher::Link(const char* sourceObjectName, UWORD sourceParameter, UBYTE remove)
{
    cAudioDriver::AddLinkCommand(sourceObjectName, sourceParameter, GetName(), SWITCH_STATE_PARAMETER, remove, SYNC_SET,
                                 false);
}
