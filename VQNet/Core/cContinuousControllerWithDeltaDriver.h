#pragma once
// A continuous controller driver that also carries relative steps (an endless encoder):
// its controller has a fifth parameter, 4100, the delta.
//
// Thread rules: as cContinuousControllerDriver; ReadControllerDelta and WriteControllerDelta
// are called on the message thread.
#include "cContinuousControllerDriver.h"

class cContinuousControllerWithDelta;

class cContinuousControllerWithDeltaDriver : public cContinuousControllerDriver
{
public:
    static constexpr UWORD NUMBER_OF_DELTA_CONTROLLER_PARAMETERS = 5;

    cContinuousControllerWithDeltaDriver(const char* name, UWORD minimum, UWORD maximum, bool levelType,
                                         bool createObject);
    ~cContinuousControllerWithDeltaDriver() override;

    // The steps accumulated since the last read (consumed by the read).
    virtual SWORD ReadControllerDelta() = 0;
    // Applies steps that arrived from the network.
    virtual void WriteControllerDelta(SWORD delta) = 0;

    void ReverseLinkDelta(const char* name, UWORD parameter, UBYTE remove, bool bidirectional);
    // Steps then leave at most every second tick, two ticks' worth at a time.
    void UseSlowDeltaGeneration();

    cContinuousControllerWithDelta* GetDeltaController() const;
};
