#include "cHomeKeyManager.h"

#include "DebugTrace.h"
#include "NetObjectSend.h"
#include "cAudioDriver.h"

cHomeKeyManager::cHomeKeyManager() : cNetObject("Home Key Manager", 2, false, false)
{
    CreateAssignments();
}

cHomeKeyManager::~cHomeKeyManager()
{
    Unregister();
}

void cHomeKeyManager::CreateAssignments()
{
    cAudioDriver::AddLinkCommand(GetName(), ENCODER_FUNCTION, "Control Surface Encoder Function Switch Manager",
                                 PARAMETER_BASE, 0, 0, false);
}

void cHomeKeyManager::HomeKeyPressed()
{
    cVQNetMessage message(1);
    message.mMethod = ENCODER_FUNCTION;
    message.SetDataBufferUBYTE(0, 0);
    InformAllSubscribers(*this, message);
}

void cHomeKeyManager::EntrypointMessage(cVQNetMessage& message)
{
    if (message.mMethod != HOME_KEY)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (message.GetLength() < 1)
    {
        DEBUG_ERR("Home Key Manager, message %d too short (%d bytes)", message.mMethod, message.GetLength());
        return;
    }
    if (message.GetDataBufferUBYTE(0) != 0)
        HomeKeyPressed();
}
