#include "cContinuousControllerWithDeltaAndInformWatch.h"

#include "NetObjectSend.h"

cContinuousControllerWithDeltaAndInformWatch::cContinuousControllerWithDeltaAndInformWatch(
    const char* name, cContinuousControllerWithDeltaDriver* driver)
    : cContinuousControllerWithDelta(name, driver, NUMBER_OF_PARAMETERS), mSubscribers(0)
{
}

cContinuousControllerWithDeltaAndInformWatch::~cContinuousControllerWithDeltaAndInformWatch()
{
    Unregister();
}

void cContinuousControllerWithDeltaAndInformWatch::ActionTick()
{
    cContinuousControllerWithDelta::ActionTick();
    const int subscribers = GetNumberOfInformListItems(PARAMETER_BASE) +
                            GetNumberOfInformListItems(M_CONTINUOUS_CONTROLLER_DELTA);
    if (subscribers == mSubscribers)
        return;
    mSubscribers = subscribers;
    cVQNetMessage watch(1);
    watch.mMethod = P_WATCH;
    watch.SetDataBufferUBYTE(subscribers != 0 ? 1 : 0, 0);
    InformAllSubscribers(*this, watch);
}

cContinuousControllerWithDeltaAndInformWatchDriver::cContinuousControllerWithDeltaAndInformWatchDriver(
    const char* name, UWORD minimum, UWORD maximum, bool levelType)
    : cContinuousControllerWithDeltaDriver(name, minimum, maximum, levelType, false)
{
    if (name)
        mAudioObject = new cContinuousControllerWithDeltaAndInformWatch(name, this);
}

cContinuousControllerWithDeltaAndInformWatchDriver::~cContinuousControllerWithDeltaAndInformWatchDriver() = default;
