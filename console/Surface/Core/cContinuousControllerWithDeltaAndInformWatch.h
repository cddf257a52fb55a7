#pragma once
// A continuous controller with delta that also reports whether anything listens to it:
// parameter 4101 is 1 while the value (4096) or the delta (4100) has a subscriber and 0
// when neither has, informed on the tick after the count of subscribers changes. A linked
// LED thus lights while any control listens to the rotary.
//
// The driver builds this controller in place of the plain one; a rotary driver derives
// from it and supplies the value and the deltas.
//
// Thread rules: as cContinuousControllerWithDelta (message thread; construction and
// destruction under the poll lock).
#include "cContinuousControllerWithDelta.h"
#include "cContinuousControllerWithDeltaDriver.h"

class cContinuousControllerWithDeltaAndInformWatch : public cContinuousControllerWithDelta
{
public:
    static constexpr UWORD NUMBER_OF_PARAMETERS = 6;
    static constexpr UWORD P_WATCH = PARAMETER_BASE + 5;

    cContinuousControllerWithDeltaAndInformWatch(const char* name, cContinuousControllerWithDeltaDriver* driver);
    ~cContinuousControllerWithDeltaAndInformWatch() override;

    void ActionTick() override;
    int GetWatchedCount() const { return mSubscribers; }

private:
    int mSubscribers;
};

class cContinuousControllerWithDeltaAndInformWatchDriver : public cContinuousControllerWithDeltaDriver
{
public:
    cContinuousControllerWithDeltaAndInformWatchDriver(const char* name, UWORD minimum, UWORD maximum, bool levelType);
    ~cContinuousControllerWithDeltaAndInformWatchDriver() override;
};
