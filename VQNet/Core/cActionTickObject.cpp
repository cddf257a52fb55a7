#include "cActionTickObject.h"

#include "DebugTrace.h"
#include "cActionTickDriver.h"

#include <QTimerEvent>

cActionTickObject::cActionTickObject(cActionTickDriver* driver, int periodMs)
    : mDriver(driver)
    , mTimerId(startTimer(periodMs, Qt::PreciseTimer))
{
    if (mTimerId == 0)
        DEBUG_ERR("Action tick timer could not be started");
}

cActionTickObject::~cActionTickObject()
{
    if (mTimerId != 0)
        killTimer(mTimerId);
}

void cActionTickObject::timerEvent(QTimerEvent* event)
{
    if (event->timerId() == mTimerId)
        mDriver->timerEvent(event);
}
