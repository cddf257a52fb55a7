#pragma once
// What every FX program driver function is handed: the slot's driver base (waits, ramps,
// the frequency ramp) and its FX manager (parameter values and flags, the slot's FX DSP).
// Created once by the driver base, which owns it.
class cFXManager;
class cFXManagerDriverBase;

struct sFXDriverData
{
    cFXManagerDriverBase* mFXManagerDriver;
    cFXManager* mFXManager;
};
