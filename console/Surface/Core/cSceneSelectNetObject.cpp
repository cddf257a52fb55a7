#include "cSceneSelectNetObject.h"

#include "SoftControlLinks.h"

cSceneSelectNetObject::cSceneSelectNetObject()
    : cNetObject(OBJECT_NAME, NUMBER_OF_PARAMETERS, false, false)
{
    QueueSoftControlLink(GetName(), SWITCH_MANAGER, SWITCH_MANAGER_RESET, GetName(), P_RESET_HELD, 0, true);
}

cSceneSelectNetObject::~cSceneSelectNetObject() { Unregister(); }

void cSceneSelectNetObject::EntrypointMessage(cVQNetMessage& message)
{
    if (message.mMethod >= PARAMETER_BASE && message.mMethod < PARAMETER_BASE + NUMBER_OF_PARAMETERS)
    {
        InformOtherObjects(message);
        return;
    }
    cNetObject::EntrypointMessage(message);
}
