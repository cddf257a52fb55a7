// The application's choice of event logger: the file logger over the program's event log
// folder, log file name and export folder.
#include "cBaseEventLogger.h"
#include "cEventLoggerController.h"
#include "cFileEventLogger.h"
#include "cFileLocations.h"

cBaseEventLogger* cBaseEventLogger::CreateEventLogger()
{
    return new cFileEventLogger(QDir(cFileLocations::EventLogDirectory()), cFileLocations::EventLogFileName(),
                                QDir(cFileLocations::EventExportDirectory()));
}

cEventLoggerController* cEventLoggerController::InitEventLogger()
{
    return InitEventLogger(cBaseEventLogger::CreateEventLogger());
}
