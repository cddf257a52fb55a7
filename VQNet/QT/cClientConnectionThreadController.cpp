#include "cClientConnectionThreadController.h"

cClientConnectionThreadController::cClientConnectionThreadController(UWORD connectionId, const std::string& hostName)
    : cConnectionThreadControllerBase(new cClientConnectionThreadWorker(connectionId, hostName), QThread::LowPriority)
{
}
