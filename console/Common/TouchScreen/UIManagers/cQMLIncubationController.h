#pragma once
// Spreads asynchronous QML creation over the event loop: while objects incubate, a zero
// interval coarse timer runs and each tick incubates for at most 2 ms.
//
// Thread rules: GUI thread only (the engine's thread).
#include <QObject>
#include <QQmlIncubationController>

class cQMLIncubationController : public QObject, public QQmlIncubationController
{
    Q_OBJECT
public:
    static const int INCUBATION_SLICE_MS = 2;

    cQMLIncubationController();
    ~cQMLIncubationController() override;

    int GetTimerId() const { return mTimerId; }

protected:
    void timerEvent(QTimerEvent* event) override;
    void incubatingObjectCountChanged(int count) override;

private:
    int mTimerId;
};
