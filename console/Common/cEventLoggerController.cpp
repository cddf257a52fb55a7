#include "cEventLoggerController.h"

#include "cBaseEventLogger.h"

cEventLoggerController::cEventLoggerController()
    : cThreadController(QThread::NormalPriority)
    , mLogger(nullptr)
{
}

cEventLoggerController::~cEventLoggerController() = default;

cEventLoggerController* cEventLoggerController::InitEventLogger(cBaseEventLogger* logger)
{
    cEventLoggerController* controller = new cEventLoggerController();
    controller->mLogger = logger;
    cBaseEventLogger::SetInstance(logger);
    controller->SetThreadWorkerAndStartThread(logger);
    logger->WaitForInitComplete();
    return controller;
}
