#include "cLostCommsSenderController.h"

cLostCommsSenderController::cLostCommsSenderController()
    : cThreadController(QThread::HighPriority)
{
    cLostCommsSenderWorker* worker = new cLostCommsSenderWorker();
    connect(this, &cLostCommsSenderController::NewUDPConnectionSignal, worker,
            &cLostCommsSenderWorker::NewUDPConnectionSlot);
    connect(this, &cLostCommsSenderController::ConnectionClosedSignal, worker,
            &cLostCommsSenderWorker::ConnectionClosedSlot);
    SetThreadWorkerAndStartThread(worker);
}
