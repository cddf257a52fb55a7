#pragma once
// What the QML item for external control attaches to: one per touch-screen position. It
// is a continuous controller ("Left External Control" / "Right External Control", range
// 0 to 65535) whose value QML copies to and from the touched control, and it lights the
// screen's TFT LED while the screen's external controller manager holds a widget.
//
// The connect and disconnect slots do nothing: no connection is ever made through them,
// so the LED follows only the screen's external controller manager.
//
// Thread rules: GUI thread; the drivers' net objects run on the message thread.
#include "TouchScreenPosition.h"
#include "cQtSignalSlotContinuousControllerDriver.h"

#include <QJSValue>
#include <QPointer>

class cExternalControllerManagerBase;
class cQtBooleanSwitchDriver;

class cExternalControl : public cQtSignalSlotContinuousControllerDriver
{
    Q_OBJECT

public:
    cExternalControl(nTouchScreen::ePosition position, QObject* parent = nullptr);
    ~cExternalControl() override;

    // The screen's manager whose current widget the LED shows; the screen's root hands it
    // over once it has one.
    void SetExternalControllerManager(cExternalControllerManagerBase* manager);
    void updateLED();
    void DestroyDrivers();

    cQtBooleanSwitchDriver* GetLEDDriver() const { return mLEDDriver; }
    nTouchScreen::ePosition GetPosition() const { return mPosition; }

public slots:
    void connectControl(UWORD Value, UWORD Min, UWORD Max, bool LevelType, QJSValue disconnectCallback);
    void connectDeltaControl(UWORD Value, UWORD Min, UWORD Max, bool LevelType, QJSValue disconnectCallback);
    void disconnectControl();

private:
    cQtBooleanSwitchDriver* mLEDDriver;
    nTouchScreen::ePosition mPosition;
    QPointer<cExternalControllerManagerBase> mManager;
};
