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

const sInputSceneSafeRecallFilterBase& cRoravAzuSceneSafesOrRecallFilter::GetFXReturnFilter(UBYTE channel) const
{
    if (channel >= NUMBER_OF_FX_RETURN_CHANNELS)
        return mNoFilters;
    return mFXReturns[channel];
}

sInputSceneSafeRecallFilterBase* cRoravAzuSceneSafesOrRecallFilter::GetFXReturnFilterForChange(UBYTE channel)
{
    if (channel >= NUMBER_OF_FX_RETURN_CHANNELS)
    {
        DEBUG_ERR("FX return channel %d out of range", channel);
        return nullptr;
    }
    return &mFXReturns[channel];
}

sDCASceneSafeRecallFilter cRoravAzuSceneSafesOrRecallFilter::GetDCAFilter(UBYTE dca) const
{
    if (dca >= NUMBER_OF_DCAS)
        return sDCASceneSafeRecallFilter{0, 0, 0};
    return mDCAs[dca];
}

sDCASceneSafeRecallFilter* cRoravAzuSceneSafesOrRecallFilter::GetDCAFilterForChange(UBYTE dca)
{
    if (dca >= NUMBER_OF_DCAS)
    {
        DEBUG_ERR("DCA %d out of range", dca);
        return nullptr;
    }
    return &mDCAs[dca];
}

const sMixSceneSafeRecallFilter& cRoravAzuSceneSafesOrRecallFilter::GetMixFilter(UBYTE mix) const
{
    if (mix >= NUMBER_OF_MIXES)
        return mNoMixFilters;
    return mMixes[mix];
}

sMixSceneSafeRecallFilter* cRoravAzuSceneSafesOrRecallFilter::GetMixFilterForChange(UBYTE mix)
{
    if (mix >= NUMBER_OF_MIXES)
    {
        DEBUG_ERR("Mix %d out of range", mix);
        return nullptr;
    }
    return &mMixes[mix];
}

void cRoravAzuSceneSafesOrRecallFilter::Reset()
{
    for (sInputSceneSafeRecallFilterBase& input : mInputs)
        input.Reset();
    for (sInputSceneSafeRecallFilterBase& channel : mFXReturns)
        channel.Reset();
    for (sDCASceneSafeRecallFilter& dca : mDCAs)
        dca.Reset();
    for (sMixSceneSafeRecallFilter& mix : mMixes)
        mix.Reset();
}
