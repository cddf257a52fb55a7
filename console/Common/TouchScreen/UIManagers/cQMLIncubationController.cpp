#include "cQMLIncubationController.h"

cQMLIncubationController::cQMLIncubationController()
    : QObject(nullptr)
    , mTimerId(0)
{
}

cQMLIncubationController::~cQMLIncubationController()
{
    if (mTimerId != 0)
        killTimer(mTimerId);
}

void cQMLIncubationController::timerEvent(QTimerEvent*)
{
    incubateFor(INCUBATION_SLICE_MS);
}

void cQMLIncubationController::incubatingObjectCountChanged(int count)
{
    if (count > 0 && mTimerId == 0)
    {
        mTimerId = startTimer(0, Qt::CoarseTimer);
    }
    else if (count <= 0 && mTimerId != 0)
    {
        killTimer(mTimerId);
        mTimerId = 0;
    }
}
