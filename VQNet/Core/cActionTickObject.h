#pragma once
// The timer of the tick driver. It is created inside the driver's run(), so it lives on
// the tick thread and its timer fires there; every timer event goes to the driver's
// posting rule.
//
// Thread rules: created, used and destroyed on the tick thread only.
#include <QObject>

class cActionTickDriver;
class QTimerEvent;

class cActionTickObject : public QObject
{
    Q_OBJECT
public:
    cActionTickObject(cActionTickDriver* driver, int periodMs);
    ~cActionTickObject() override;

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    cActionTickDriver* mDriver;
    int mTimerId;
};
