#pragma once
// The rack's set of scene filter flags, used both as the scene-safe set and as the recall
// filter set. Holds so far the parts the mixers read: one filter record per input channel,
// per DCA and per mix number; the other sections arrive with the scene store.
//
// Thread rules: owned by the scene side on the message thread; the mixers read it there.
#include "sDCASceneSafeRecallFilter.h"
#include "sInputSceneSafeRecallFilterBase.h"
#include "sMixSceneSafeRecallFilter.h"

class cRoravAzuSceneSafesOrRecallFilter
{
public:
    static constexpr int NUMBER_OF_INPUTS = 96;
    static constexpr int NUMBER_OF_DCAS = 24;
    static constexpr int NUMBER_OF_MIXES = 56;
    static constexpr int NUMBER_OF_FX_RETURN_CHANNELS = 32;

    cRoravAzuSceneSafesOrRecallFilter() = default;

    // An input beyond the set gives a record with no flags set.
    const sInputSceneSafeRecallFilterBase& GetInputFilter(UBYTE input) const;
    sInputSceneSafeRecallFilterBase* GetInputFilterForChange(UBYTE input);
    // FX return channels (two per FX return); one beyond the set gives no flags set.
    const sInputSceneSafeRecallFilterBase& GetFXReturnFilter(UBYTE channel) const;
    sInputSceneSafeRecallFilterBase* GetFXReturnFilterForChange(UBYTE channel);
    // A DCA beyond the set gives a record with no flags set.
    sDCASceneSafeRecallFilter GetDCAFilter(UBYTE dca) const;
    sDCASceneSafeRecallFilter* GetDCAFilterForChange(UBYTE dca);
    // A mix beyond the set gives a record with no flags set.
    const sMixSceneSafeRecallFilter& GetMixFilter(UBYTE mix) const;
    sMixSceneSafeRecallFilter* GetMixFilterForChange(UBYTE mix);
    void Reset();

private:
    sInputSceneSafeRecallFilterBase mInputs[NUMBER_OF_INPUTS];
    sInputSceneSafeRecallFilterBase mFXReturns[NUMBER_OF_FX_RETURN_CHANNELS];
    sInputSceneSafeRecallFilterBase mNoFilters;
    sDCASceneSafeRecallFilter mDCAs[NUMBER_OF_DCAS] = {};
    sMixSceneSafeRecallFilter mMixes[NUMBER_OF_MIXES] = {};
    sMixSceneSafeRecallFilter mNoMixFilters = {};
};
