#pragma once
// Stand-ins for the widget library's user control and for a screen's concrete external
// controller manager, so the binding can be tested without widgets.
#include "cExternalControllerManagerBase.h"

#include <QObject>

// Has what the binding relies on: the three request signals, the two slots the manager
// drives, and the "ControlConnected" property.
class cTestControl : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool ControlConnected READ IsControlConnected)

public:
    bool IsControlConnected() const { return mConnected; }

signals:
    void ToggleConnection();
    void ConnectionRequested();
    void DisconnectionRequested();

public slots:
    void ConnectedToExternalControl()
    {
        mConnected = true;
        ++mConnectedCalls;
    }
    void DisconnectedFromExternalControl()
    {
        mConnected = false;
        ++mDisconnectedCalls;
    }

public:
    bool mConnected = false;
    int mConnectedCalls = 0;
    int mDisconnectedCalls = 0;
};

class cTestExternalControllerManager : public cExternalControllerManagerBase
{
    Q_OBJECT

public:
    const char* GetExternalControlNetObjectName() override { return "Control Surface Left TFT Rotary"; }
    void InitialEnquiryComplete() override {}
};
