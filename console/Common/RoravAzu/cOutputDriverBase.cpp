#include "cOutputDriverBase.h"

#include "DebugTrace.h"
#include "cDigitalOutput.h"

namespace
{
const char* const SAMPLE_RATE_TEXTS[NUMBER_OF_DIGITAL_OUTPUT_SAMPLE_RATES] = {"Off", "44.1kHz", "48kHz", "96kHz"};
} // namespace

const char* DigitalOutputSampleRateText(SLONG rate)
{
    return rate >= 0 && rate < NUMBER_OF_DIGITAL_OUTPUT_SAMPLE_RATES ? SAMPLE_RATE_TEXTS[rate] : nullptr;
}

void cOutputDriverBase::SetDigitalOutputRecallFilter(UWORD output, bool on)
{
    cDigitalOutput* object = GetDigitalOutput(output);
    if (!object)
    {
        DEBUG_ERR("SetDigitalOutputRecallFilter - no digital output %d", output);
        return;
    }
    object->SetRecallFilter(on);
}
