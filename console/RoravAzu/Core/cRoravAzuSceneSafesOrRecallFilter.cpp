#include "cRoravAzuSceneSafesOrRecallFilter.h"

#include "DebugTrace.h"

const sInputSceneSafeRecallFilterBase& cRoravAzuSceneSafesOrRecallFilter::GetInputFilter(UBYTE input) const
{
    if (input >= NUMBER_OF_INPUTS)
        return mNoFilters;
    return mInputs[input];
}

sInputSceneSafeRecallFilterBase* cRoravAzuSceneSafesOrRecallFilter::GetInputFilterForChange(UBYTE input)
{
    if (input >= NUMBER_OF_INPUTS)
    {
        DEBUG_ERR("Input %d out of range", input);
        return nullptr;
    }
    return &mInputs[input];
}

void cRoravAzuSceneSafesOrRecallFilter::Reset()
{
    for (sInputSceneSafeRecallFilterBase& input : mInputs)
        input.Reset();
}
