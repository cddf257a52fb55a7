#pragma once
// Follows the control surface's Pre/Post key: while it is on, QML shows the pre/post
// overlays on the sends (`overlaysVisible`).
//
// Thread rules: GUI thread; the switch driver's net object is driven by the message
// thread's tick, and the driver's valueChanged reaches QML on the GUI thread (queued).
#include <QObject>

class cQtBooleanSwitchDriver;

class cPrePostSwitchManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool overlaysVisible READ GetOverlaysVisible NOTIFY overlaysVisibleChanged)

public:
    static const char* const DRIVER_NAME;

    explicit cPrePostSwitchManager(QObject* parent = nullptr);

    bool GetOverlaysVisible() const;
    void DestroyDrivers();
    cQtBooleanSwitchDriver* GetDriver() const { return mDriver; }

signals:
    void overlaysVisibleChanged(bool OverlaysVisible);

private:
    cQtBooleanSwitchDriver* mDriver;
};
