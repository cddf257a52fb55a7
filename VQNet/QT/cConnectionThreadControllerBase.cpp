#include "cConnectionThreadControllerBase.h"

cConnectionThreadControllerBase::cConnectionThreadControllerBase(cConnectionThreadWorkerBase* worker,
                                                                 QThread::Priority priority)
    : cThreadController(priority)
    , mWorker(worker)
{
    connect(mWorker, &cConnectionThreadWorkerBase::ConnectionThreadDisconnected, this,
            &cConnectionThreadControllerBase::ConnectionThreadDisconnected);
}

cConnectionThreadControllerBase::~cConnectionThreadControllerBase() = default;

void cConnectionThreadControllerBase::Start()
{
    SetThreadWorkerAndStartThread(mWorker);
}

void cConnectionThreadControllerBase::Quit()
{
    GetThread()->quit();
}

void cConnectionThreadControllerBase::Wait()
{
    GetThread()->wait();
}
