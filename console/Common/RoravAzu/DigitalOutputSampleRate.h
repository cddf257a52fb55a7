#pragma once
// The sample rate of a digital output; one byte in messages and status blocks.
#include "VQTypes.h"

enum eDigitalOutputSampleRate : SLONG
{
    DIGITAL_OUTPUT_OFF = 0,
    DIGITAL_OUTPUT_44K1 = 1,
    DIGITAL_OUTPUT_48K = 2,
    DIGITAL_OUTPUT_96K = 3,
    NUMBER_OF_DIGITAL_OUTPUT_SAMPLE_RATES = 4,
};

// "Off", "44.1kHz", "48kHz", "96kHz"; null beyond.
const char* DigitalOutputSampleRateText(SLONG rate);
