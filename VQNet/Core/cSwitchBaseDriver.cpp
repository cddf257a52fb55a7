#include "cSwitchBaseDriver.h"

#include "cSwitchObject.h"

cSwitchBaseDriver::cSwitchBaseDriver(const char* name, bool tick)
{
    if (name)
        mAudioObject = new cSwitchObject(name, this, tick);
}

cSwitchBaseDriver::~cSwitchBaseDriver()
{
    DestroyAudioObject();
}

cSwitchObject* cSwitchBaseDriver::GetSwitchObject() const
{
    return static_cast<cSwitchObject*>(mAudioObject);
}

void cSwitchBaseDriver::Link(const char* name, UWORD parameter, UBYTE remove, UBYTE sync, bool bidirectional)
{
    if (mAudioObject)
        AddLinkCommand(name, parameter, mAudioObject->GetName(), M_SWITCH_STATE, remove, sync, bidirectional);
}

void cSwitchBaseDriver::ReverseLink(const char* name, UWORD parameter, UBYTE remove, UBYTE sync, bool bidirectional)
{
    if (mAudioObject)
        AddLinkCommand(mAudioObject->GetName(), M_SWITCH_STATE, name, parameter, remove, sync, bidirectional);
}

void cSwitchBaseDriver::WriteSwitchDelta(SWORD)
{
}
