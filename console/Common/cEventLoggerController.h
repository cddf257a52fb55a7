#pragma once
// Runs the process's event logger on a thread of its own (normal priority).
//
// Thread rules: create and delete on the main thread. InitEventLogger blocks the caller
// until the logger has read its old logs and opened its file; deleting the controller
// quits the logger thread, waits for it, and the logger, deleted as its thread ends,
// writes what is still unwritten.
#include "cThreadController.h"

class cBaseEventLogger;

class cEventLoggerController : public cThreadController
{
    Q_OBJECT
public:
    // The program's logger from cBaseEventLogger::CreateEventLogger; provided by the
    // application (console/Editor) together with that factory.
    static cEventLoggerController* InitEventLogger();
    // Takes ownership of `logger`.
    static cEventLoggerController* InitEventLogger(cBaseEventLogger* logger);

    ~cEventLoggerController() override;

    cBaseEventLogger* GetLogger() const { return mLogger; }

private:
    cEventLoggerController();

    cBaseEventLogger* mLogger;
};
