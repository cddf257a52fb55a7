#include "cRoravAzuSceneSafesOrRecallFilter.h"

#include "DebugTrace.h"

#include <cstddef>
#include <cstring>

namespace
{
const sInputSceneSafeRecallFilter NO_INPUT_FILTERS;
const sInputSceneSafeRecallFilterBase NO_BASE_FILTERS;
const sMixSceneSafeRecallFilter NO_MIX_FILTERS = {};
} // namespace

cRoravAzuSceneSafesOrRecallFilter::cRoravAzuSceneSafesOrRecallFilter()
{
    Reset();
}

const sInputSceneSafeRecallFilterBase& cRoravAzuSceneSafesOrRecallFilter::GetInputFilter(UBYTE input) const
{
    if (input >= NUMBER_OF_INPUTS)
        return NO_BASE_FILTERS;
    return mInputs[input].mBase;
}

sInputSceneSafeRecallFilterBase* cRoravAzuSceneSafesOrRecallFilter::GetInputFilterForChange(UBYTE input)
{
    sInputSceneSafeRecallFilter* filter = GetInputChannelFilterForChange(input);
    return filter ? &filter->mBase : nullptr;
}

const sInputSceneSafeRecallFilter& cRoravAzuSceneSafesOrRecallFilter::GetInputChannelFilter(UBYTE input) const
{
    if (input >= NUMBER_OF_INPUTS)
        return NO_INPUT_FILTERS;
    return mInputs[input];
}

sInputSceneSafeRecallFilter* cRoravAzuSceneSafesOrRecallFilter::GetInputChannelFilterForChange(UBYTE input)
{
    if (input >= NUMBER_OF_INPUTS)
    {
        DEBUG_ERR("Input %d out of range", input);
        return nullptr;
    }
    return &mInputs[input];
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
        return NO_MIX_FILTERS;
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

sFXSceneSafeRecallFilter* cRoravAzuSceneSafesOrRecallFilter::GetFXFilterForChange(UBYTE fx)
{
    if (fx >= NUMBER_OF_FX_UNITS)
    {
        DEBUG_ERR("FX %d out of range", fx);
        return nullptr;
    }
    return &mFX[fx];
}

sFXSendSceneSafeRecallFilter* cRoravAzuSceneSafesOrRecallFilter::GetFXSendFilterForChange(UBYTE fxSend)
{
    if (fxSend >= NUMBER_OF_FX_SENDS)
    {
        DEBUG_ERR("FX Send %d out of range", fxSend);
        return nullptr;
    }
    return &mFXSends[fxSend];
}

sInputSceneSafeRecallFilterBase* cRoravAzuSceneSafesOrRecallFilter::GetFXReturnFilterForChange(UBYTE fxReturn)
{
    if (fxReturn >= NUMBER_OF_FX_RETURNS)
    {
        DEBUG_ERR("FX Return %d out of range", fxReturn);
        return nullptr;
    }
    return &mFXReturns[fxReturn];
}

const sFXSendSceneSafeRecallFilter& cRoravAzuSceneSafesOrRecallFilter::GetFXSendFilter(UBYTE fxSend) const
{
    static const sFXSendSceneSafeRecallFilter NO_FX_SEND_FILTERS;
    return fxSend < NUMBER_OF_FX_SENDS ? mFXSends[fxSend] : NO_FX_SEND_FILTERS;
}

const sInputSceneSafeRecallFilterBase& cRoravAzuSceneSafesOrRecallFilter::GetFXReturnFilter(UBYTE fxReturn) const
{
    if (fxReturn >= NUMBER_OF_FX_RETURNS)
        return NO_BASE_FILTERS;
    return mFXReturns[fxReturn];
}

namespace
{
// The two runs of flag bytes around the embedded configuration.
size_t ConfigurationStart() { return sizeof(sInputSceneSafeRecallFilter) * cRoravAzuSceneSafesOrRecallFilter::NUMBER_OF_INPUTS; }
size_t ConfigurationEnd() { return ConfigurationStart() + sizeof(sMixerConfigurationSettings); }
bool IsFlagByte(size_t i) { return i < ConfigurationStart() || i >= ConfigurationEnd(); }
} // namespace

void cRoravAzuSceneSafesOrRecallFilter::Reset()
{
    UBYTE* bytes = reinterpret_cast<UBYTE*>(this);
    memset(bytes, 0, ConfigurationStart());
    memset(bytes + ConfigurationEnd(), 0, sizeof(*this) - ConfigurationEnd());
}

void cRoravAzuSceneSafesOrRecallFilter::Or(const cRoravAzuSceneSafesOrRecallFilter& other)
{
    UBYTE* mine = reinterpret_cast<UBYTE*>(this);
    const UBYTE* theirs = reinterpret_cast<const UBYTE*>(&other);
    for (size_t i = 0; i < sizeof(*this); ++i)
        if (IsFlagByte(i))
            mine[i] = (mine[i] != 0 || theirs[i] != 0) ? 1 : 0;
}

bool cRoravAzuSceneSafesOrRecallFilter::operator==(const cRoravAzuSceneSafesOrRecallFilter& other) const
{
    if (mMixerConfiguration != other.mMixerConfiguration)
        return false;
    const UBYTE* mine = reinterpret_cast<const UBYTE*>(this);
    const UBYTE* theirs = reinterpret_cast<const UBYTE*>(&other);
    for (size_t i = 0; i < sizeof(*this); ++i)
        if (IsFlagByte(i) && (mine[i] != 0) != (theirs[i] != 0))
            return false;
    return true;
}

bool cRoravAzuSceneSafesOrRecallFilter::AreAnyFlagsSet() const
{
    const UBYTE* mine = reinterpret_cast<const UBYTE*>(this);
    for (size_t i = 0; i < sizeof(*this); ++i)
        if (IsFlagByte(i) && mine[i] != 0)
            return true;
    return false;
}
