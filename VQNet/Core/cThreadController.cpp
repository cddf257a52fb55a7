#include "cThreadController.h"

cThreadWorker::cThreadWorker(QObject* parent)
    : QObject(parent)
{
}

cThreadWorker::~cThreadWorker() = default;

void cThreadWorker::InitOnThread()
{
}

cThreadController::cThreadController(QThread::Priority priority)
    : mPriority(priority)
{
}

cThreadController::~cThreadController()
{
    mThread.quit();
    mThread.wait();
}

void cThreadController::SetThreadWorkerAndStartThread(cThreadWorker* worker)
{
    worker->moveToThread(&mThread);
    connect(&mThread, &QThread::started, worker, &cThreadWorker::InitOnThread);
    connect(&mThread, &QThread::finished, worker, &QObject::deleteLater);
    mThread.start(mPriority);
}
