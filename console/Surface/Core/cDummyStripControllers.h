#pragma once
// The controllers a physical strip drives when no strip is shown on it: they have no
// rotary or fader state, answer false to every key lamp, and ignore every move. A mute or
// PAFL press is shown back as off, so a pressed key does not stay lit.
//
// Thread rules: message thread only.
#include "cStripListenerFader.h"
#include "cStripListenerRotary.h"
#include "cStripListenerSwitches.h"

class cDummyRotaryController : public cStripListenerRotaryInterface
{
public:
    sRotaryState GetRotaryState(UBYTE) const override { return sRotaryState(); }
    void SurfaceRotaryValue(UBYTE, UWORD, cStripListenerRotary*) override {}
    void NewRotaryMode(UBYTE) override {}
};

class cDummySwitchesController : public cStripListenerSwitchesInterface
{
public:
    bool IsMuted() const override { return false; }
    bool IsPAFLd() const override { return false; }
    bool IsMutedByDCA() const override { return false; }
    bool GetMixLEDOn() const override { return false; }
    bool IsStereo() const override { return false; }
    bool GetOnIcon() const override { return false; }
    bool GetPreIcon() const override { return false; }
    bool GetInDCAGroup() const override { return false; }
    bool GetAMMInputActive() const override { return false; }
    bool GetSafeIcon() const override { return false; }
    void SurfaceMute(bool, cStripListenerSwitches*) override { UpdateMuted(false); }
    void SurfacePAFL(bool, cStripListenerSwitches*) override { UpdatePAFLd(false); }
    void SurfaceMix(bool, cStripListenerSwitches*) override {}
    void SurfaceMixAssign(cStripListenerSwitches*) override {}
};

class cDummyFaderController : public cStripListenerFaderInterface
{
public:
    sFaderState GetFaderState(eFaderType) const override { return sFaderState(); }
    void SurfaceFader(eFaderType, UWORD, UWORD, cStripListenerFader*) override {}
    void NoSendsOnFadersChanged(eFaderType) override {}
    sFaderResetValues ResetValues() const override { return sFaderResetValues(); }
};
