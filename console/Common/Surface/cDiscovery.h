#pragma once
// Holds the rack's one discovery object. Connect, the destructor and DeleteInstance take
// the registry's poll lock themselves; call them from outside the message thread.
#include "cRoravAzuDiscoveryObject.h"

#include <QMutex>
#include <QObject>

class cDiscovery : public QObject
{
    Q_OBJECT
public:
    static const ULONG MOST_SEEK_ATTEMPTS = 12;
    static cDiscovery* Instance();
    static void DeleteInstance();
    void Connect(eForceLocalConnection forceLocal, const char* hostName, cApplicationRoravazuInterface* application,
                 bool createChannelSelector, eEnableLocalObjects localObjects);
    cRoravAzuDiscoveryObject* GetRoravAzuDiscoveryObject() const { return mDiscoveryObject; }
    ~cDiscovery() override;

private:
    cDiscovery() = default;
    cRoravAzuDiscoveryObject* mDiscoveryObject = nullptr;
    static cDiscovery* sInstance;
    static QMutex sMutex;
};
