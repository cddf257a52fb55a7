#pragma once
// What the input-side mixers use of the DCA object: the global solo-in-place state and
// bus, and the PAFL book-keeping that spans every mixer. The DCA object implements it; a
// mixer without one behaves as with solo in place off.
//
// Thread rules: message thread only.
#include "eSoloInPlaceState.h"

class cMonitorMixer;

class cDCALevelsAndMutesInterface
{
public:
    virtual ~cDCALevelsAndMutesInterface() = default;

    virtual eSoloInPlaceState GetSoloInPlaceState() const = 0;
    // The PAFL bus (0 or 1) that solo in place uses.
    virtual UBYTE GetSoloInPlacePAFLNumber() const = 0;
    // Clears every PAFL of the bus first unless the bus is in add mode.
    virtual void CancelPAFLs(bool stash, UBYTE bus) = 0;
    // An output-side listen abandons the stash of output-side listens without restoring it.
    virtual void CancelPAFLOverride(UBYTE bus) = 0;
    virtual void SetPAFLActiveLEDS(UBYTE bus) = 0;
    virtual void ControlMonitorChannels(bool wedge, bool iem) = 0;
    // Sets and informs the state and tells every mixer but `caller`.
    virtual void SetSoloInPlaceState(eSoloInPlaceState state, void* caller) = 0;
    virtual bool GetGlobalPAFLActive(UBYTE bus) = 0;
    virtual bool GetGlobalSIPActive() = 0;
    // Whether the PAFL output (0 or 1) carries a PFL listen, so that its PFL trim applies.
    virtual bool IsPFLTrimActive(UBYTE /*pafl*/) const { return false; }
    // The monitor mixer registers itself once built and goes away with null; the wedge and
    // IEM requests and the PFL trims reach it from then on.
    virtual void SetMonitorMixer(cMonitorMixer* /*mixer*/) {}
};
