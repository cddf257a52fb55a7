#include "cServerConnectionThreadController.h"

cServerConnectionThreadController::cServerConnectionThreadController(UWORD connectionId, qintptr socketDescriptor)
    : cConnectionThreadControllerBase(new cServerConnectionThreadWorker(connectionId, socketDescriptor),
                                      QThread::NormalPriority)
{
}
