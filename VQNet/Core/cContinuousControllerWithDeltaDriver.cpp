#include "cContinuousControllerWithDeltaDriver.h"

#include "DebugTrace.h"
#include "cContinuousControllerWithDelta.h"

cContinuousControllerWithDeltaDriver::cContinuousControllerWithDeltaDriver(const char* name, UWORD minimum,
                                                                           UWORD maximum, bool levelType,
                                                                           bool createObject)
    : cContinuousControllerDriver(sNoController{}, minimum, maximum, levelType)
{
    // A nameless object could not be linked to and would clash with every other nameless
    // one, so a name is required here as for the plain driver.
    if (name && createObject)
        mAudioObject = new cContinuousControllerWithDelta(name, this, NUMBER_OF_DELTA_CONTROLLER_PARAMETERS);
}

cContinuousControllerWithDeltaDriver::~cContinuousControllerWithDeltaDriver()
{
    DestroyAudioObject();
}

cContinuousControllerWithDelta* cContinuousControllerWithDeltaDriver::GetDeltaController() const
{
    return static_cast<cContinuousControllerWithDelta*>(mAudioObject);
}

void cContinuousControllerWithDeltaDriver::ReverseLinkDelta(const char* name, UWORD parameter, UBYTE remove,
                                                            bool bidirectional)
{
    // No sync: a delta has no current value to hand a new subscriber.
    if (const char* controller = ControllerName())
        AddLinkCommand(controller, M_CONTINUOUS_CONTROLLER_DELTA, name, parameter, remove, 0, bidirectional);
}

void cContinuousControllerWithDeltaDriver::UseSlowDeltaGeneration()
{
    cContinuousControllerWithDelta* controller = GetDeltaController();
    if (!controller)
    {
        DEBUG_ERR("Audio object not created!");
        return;
    }
    controller->SetSlowDelta(true);
}
