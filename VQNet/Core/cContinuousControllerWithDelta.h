#pragma once
// A continuous controller that also sends and receives relative steps as parameter 4100.
//
// Thread rules: as cContinuousController (message thread). SetSlowDelta is called by the
// driver's owner while building, before ticks reach the object, or under the poll lock.
#include "cContinuousController.h"

class cContinuousControllerWithDeltaDriver;

class cContinuousControllerWithDelta : public cContinuousController
{
public:
    cContinuousControllerWithDelta(const char* name, cContinuousControllerWithDeltaDriver* driver,
                                   UWORD numberOfParameters);
    ~cContinuousControllerWithDelta() override;

    void EntrypointMessage(cVQNetMessage& message) override;
    void ActionTick() override;

    void ContinuousControllerDelta(cVQNetMessage* message);
    void SlowDeltaGeneration();
    void SetSlowDelta(bool slow) { mSlowDelta = slow; }
    bool IsSlowDelta() const { return mSlowDelta; }

private:
    void SendDelta(SWORD delta);

    cContinuousControllerWithDeltaDriver* mDeltaDriver;
    bool mSlowDelta;
    SWORD mHeldDelta;
    bool mDeltaHeld;
};
