#pragma once
// Holds the surface's one discovery object. Connect, the destructor and DeleteInstance take
// the registry's poll lock themselves; call them from outside the message thread.
#include "cSurfaceDiscoveryObject.h"

#include <QMutex>
#include <QObject>

class cSurfaceDiscovery : public QObject
{
    Q_OBJECT
public:
    static const ULONG MOST_SEEK_ATTEMPTS = 150;
    static cSurfaceDiscovery* Instance();
    static void DeleteInstance();
    // An empty host name connects to the surface objects of this process.
    void Connect(const char* hostName, cApplicationSurfaceInterface* application, eEnableLocalObjects localObjects);
    cSurfaceDiscoveryObject* GetSurfaceDiscoveryObject() const { return mDiscoveryObject; }
    ~cSurfaceDiscovery() override;

private:
    cSurfaceDiscovery() = default;
    cSurfaceDiscoveryObject* mDiscoveryObject = nullptr;
    static cSurfaceDiscovery* sInstance;
    static QMutex sMutex;
};
