#pragma once
// The SDRAM test (program 27): sets the test up in both DSP channels of the slot, and
// starts or stops it with its one parameter "SDRAMStart" (0 stopped, 1 running).
//
// Thread rules: the message thread (the FX manager's tick).
#include "VQFXTypes.h"

struct sFXDriverData;

struct sFXDriverSDRAMTest
{
    static constexpr int TYPE_SDRAM_START = 153;

    static void SDRAMTestConstIni(sFXDriverData& data);
    static void ProcessSDRAMTestParams(sFXDriverData& data, const sVQFXCCParameter& parameter);
    static void SDRAMTestSelector(sFXDriverData& data, eVQFXParameterType type);
};
