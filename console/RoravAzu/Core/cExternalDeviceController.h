#pragma once
// Owns the external-device worker's thread. Every connection from the manager to the
// worker is made here, before the thread starts, so no request emitted after the
// controller exists is lost; the wireless system's stored state is read here too.
//
// Thread rules: made and destroyed on the thread that builds the rack engine, after the
// manager is made and before it is destroyed. Destruction releases a client still waiting
// for its stack, then quits the thread and waits for it.
#include "cThreadController.h"

class cExternalDeviceManager;
class cExternalDeviceWorker;

class cExternalDeviceController : public cThreadController
{
    Q_OBJECT
public:
    explicit cExternalDeviceController(cExternalDeviceManager& manager);
    ~cExternalDeviceController() override;

    cExternalDeviceWorker* GetWorker() const { return mWorker; }
    // The manager's ten requests to the worker's slots of the same names, in their order.
    static void Connect(cExternalDeviceManager& manager, cExternalDeviceWorker& worker, Qt::ConnectionType type);

private:
    cExternalDeviceWorker* mWorker;
};
