#include "cSurfaceSwitchManager.h"

#include "DebugTrace.h"
#include "NetObjectSend.h"
#include "cAudioDriver.h"

#include <algorithm>

namespace
{
const char* const KEY_OBJECT_NAMES[] = {
    "Control Surface Copy Switch",  "Control Surface Paste Switch",
    "Control Surface Reset Switch", "Control Surface Safes Switch",
    "Control Surface Freeze In Layers Switch",
};
} // namespace

cSurfaceSwitchManager::cSurfaceSwitchManager(const char* name)
    : cNetObject(name, NUMBER_OF_SWITCH_TYPES, false, false)
{
    CreateAssignments();
}

cSurfaceSwitchManager::~cSurfaceSwitchManager()
{
    Unregister();
    mPressed.clear();
}

const char* cSurfaceSwitchManager::KeyObjectName(eSurfaceSwitchType type)
{
    if (type < SST_COPY || type > SST_FREEZE_IN_LAYERS)
        return "";
    return KEY_OBJECT_NAMES[type - 1];
}

void cSurfaceSwitchManager::CreateAssignments()
{
    for (int kind = SST_COPY; kind <= SST_FREEZE_IN_LAYERS; ++kind)
    {
        const eSurfaceSwitchType type = static_cast<eSurfaceSwitchType>(kind);
        // The reset key also follows this object, so its LED shows a press that was let go
        // here.
        cAudioDriver::AddLinkCommand(KeyObjectName(type), PARAMETER_BASE, GetName(), ParameterOf(type), 0, 0,
                                     type == SST_RESET);
    }
}

void cSurfaceSwitchManager::EntrypointMessage(cVQNetMessage& message)
{
    if (message.mMethod < ParameterOf(SST_COPY) || message.mMethod > ParameterOf(SST_FREEZE_IN_LAYERS))
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (message.GetLength() < 1)
    {
        DEBUG_ERR("Message too short for \"%s\": method %d, length %d, needs 1", GetName(), message.mMethod,
                  message.GetLength());
        return;
    }
    HandleEntrypointMessage(message, static_cast<eSurfaceSwitchType>(message.mMethod - (PARAMETER_BASE - 1)));
}

bool cSurfaceSwitchManager::CurrentlyPressedSwitchesContains(eSurfaceSwitchType type) const
{
    return std::find(mPressed.begin(), mPressed.end(), type) != mPressed.end();
}

bool cSurfaceSwitchManager::SwitchIsAllowedWithCurrenlyPressedSwitches(eSurfaceSwitchType type) const
{
    if (mPressed.empty())
        return true;
    return (type == SST_SAFES || type == SST_FREEZE_IN_LAYERS) && mPressed.size() == 1 && mPressed[0] == SST_RESET;
}

void cSurfaceSwitchManager::HandleEntrypointMessage(cVQNetMessage& message, eSurfaceSwitchType type)
{
    const bool pressed = message.GetDataBufferUBYTE(0) != 0;
    const bool held = CurrentlyPressedSwitchesContains(type);
    if (pressed)
    {
        if (held)
            return;
        if (!SwitchIsAllowedWithCurrenlyPressedSwitches(type))
        {
            // Everybody, the key that sent the press included, is told the key is not in
            // its mode, so no copy of it stays lit.
            InformState(type, 0);
            return;
        }
        mPressed.push_back(type);
        InformOtherObjects(message);
        return;
    }
    if (!held)
        return;
    mPressed.erase(std::remove(mPressed.begin(), mPressed.end(), type), mPressed.end());
    InformOtherObjects(message);
}

void cSurfaceSwitchManager::ReleaseCurrentSwitches()
{
    while (!mPressed.empty())
    {
        const eSurfaceSwitchType type = mPressed.front();
        mPressed.erase(std::remove(mPressed.begin(), mPressed.end(), type), mPressed.end());
        InformState(type, 0);
    }
}

void cSurfaceSwitchManager::InformState(eSurfaceSwitchType type, UBYTE state)
{
    cVQNetMessage message(1);
    message.mMethod = ParameterOf(type);
    message.SetDataBufferUBYTE(state, 0);
    InformAllSubscribers(*this, message);
}

void cSurfaceSwitchManager::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                            UWORD sourceMethod)
{
    if (sourceMethod < ParameterOf(SST_COPY) || sourceMethod > ParameterOf(SST_FREEZE_IN_LAYERS))
    {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    cVQNetMessage message(1);
    message.mMethod = sourceMethod;
    message.SetDataBufferUBYTE(
        CurrentlyPressedSwitchesContains(static_cast<eSurfaceSwitchType>(sourceMethod - (PARAMETER_BASE - 1))) ? 1 : 0,
        0);
    SendToSubscriber(*this, message, connectionId, handle, destinationMethod);
}
