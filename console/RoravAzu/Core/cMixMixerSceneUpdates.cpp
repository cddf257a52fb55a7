// Scene updates: the absolute and relative updates of a stored scene from the live mix
// settings. They work on scratch record sets, announce nothing and leave the live records,
// gains and change records as they were.
#include "cMixMixer.h"

#include "DebugTrace.h"
#include "MixerConfigurationSettings.h"
#include "MixerSceneUpdate.h"
#include "ImageRecordValues.h"
#include "cMixer.h"

#include <algorithm>

namespace
{
// Holds the updating state for one update call and gives the change records back as they
// were when it began: the pan setters mark them as they work on the scratch records.
class cUpdateScope
{
public:
    cUpdateScope(bool& updating, sMixSceneSafeRecallFilter* changed, const sMixSceneSafeRecallFilter*& tracked)
        : mUpdating(updating), mChanged(changed), mTracked(tracked), mSaved(changed, changed + cMixMixer::NUMBER_OF_MIXES)
    {
        mUpdating = true;
        mTracked = mSaved.data();
    }
    ~cUpdateScope()
    {
        std::copy(mSaved.begin(), mSaved.end(), mChanged);
        mTracked = nullptr;
        mUpdating = false;
    }

private:
    bool& mUpdating;
    sMixSceneSafeRecallFilter* mChanged;
    const sMixSceneSafeRecallFilter*& mTracked;
    std::vector<sMixSceneSafeRecallFilter> mSaved;
};
} // namespace

std::vector<sMixAttributes> cMixMixer::FreshRecords() const
{
    std::vector<sMixAttributes> records(NUMBER_OF_MIXES);
    for (UBYTE mix = 0; mix < NUMBER_OF_MIXES; ++mix)
    {
        sMixAttributes& record = records[mix];
        record.Reset(mMixerConfiguration.mMainMixMode);
        record.mMixType = StoredMixType(mix);
        record.mNumber = mRecords[mix].mNumber;
        record.mStereo = IsStoredRightHalf(mix) || IsStoredStereoLeft(mix);
        record.mLeft = StoredFlag(mRecords[mix].mLeft) != 0;
    }
    return records;
}

void cMixMixer::ReplyWithStatus(const sMixAttributes* records, bool ok, const cVQNetMessage& request)
{
    if (ok)
        GetStatus(records, request);
    else
        SendReply(request, M_REPLY_FAIL);
}

void cMixMixer::UpdateAbsoluteStatus(const cVQNetMessage& message)
{
    if (nMixerSceneUpdate::HasNothingToTake(mTrackingChanges, GetDirty()))
    {
        SendReply(message, M_REPLY_FAIL);
        return;
    }
    std::vector<sMixAttributes> scratch(mRecords, mRecords + NUMBER_OF_MIXES);
    bool ok = false;
    {
        cUpdateScope scope(mUpdatingScene, mChangedSettings, mTrackedAtUpdate);
        ok = SetStatus(scratch.data(), message, false, 0) > 0;
    }
    // A refused block is answered as refused, never with the live values as if merged.
    ReplyWithStatus(scratch.data(), ok, message);
}

void cMixMixer::UpdateRelativeStatus(const cVQNetMessage& message)
{
    if (nMixerSceneUpdate::HasNothingToTake(mTrackingChanges, GetDirty()))
    {
        SendReply(message, M_REPLY_FAIL);
        return;
    }
    std::vector<sMixAttributes> reference = FreshRecords();
    std::vector<sMixAttributes> target = FreshRecords();
    std::vector<sMixAttributes> result(mRecords, mRecords + NUMBER_OF_MIXES);
    bool ok = false;
    {
        cUpdateScope scope(mUpdatingScene, mChangedSettings, mTrackedAtUpdate);
        const auto apply = [&](sMixAttributes* records, bool force, int offset) {
            return SetStatus(records, message, force, offset);
        };
        ok = nMixerSceneUpdate::ReadRelativeBlocks(reference.data(), target.data(), result.data(), apply);
        if (ok)
            PerformRelativeSceneUpdate(reference.data(), target.data(), result.data());
    }
    if (!ok)
        DEBUG_ERR("%s - relative update refused: a block could not be read", GetName());
    ReplyWithStatus(result.data(), ok, message);
}

void cMixMixer::PerformRelativeSceneUpdate(const sMixAttributes* reference, const sMixAttributes* target,
                                           sMixAttributes* result) const
{
    const auto relative = [](SWORD referenceGain, SWORD liveGain, SWORD targetGain) {
        return cMixer::AddRelativeGain(referenceGain, liveGain, targetGain);
    };
    for (UBYTE mix = 0; mix < NUMBER_OF_MIXES; ++mix)
    {
        const sMixSceneSafeRecallFilter& filter = GetStatusFilter(mix);
        const sMixAttributes& live = mRecords[mix];
        sMixAttributes& out = result[mix];
        for (UBYTE d = 0; d < NUMBER_OF_MIXES; ++d)
        {
            if (filter.IsSet(sMixSceneSafeRecallFilter::AUX_LEVEL + d))
                out.mAuxGain[d].mCurrent = relative(reference[mix].mAuxGain[d].mCurrent, live.mAuxGain[d].mCurrent,
                                                    target[mix].mAuxGain[d].mCurrent);
            if (filter.IsSet(sMixSceneSafeRecallFilter::MATRIX_LEVEL + d))
                out.mMatrixGain[d].mCurrent = relative(reference[mix].mMatrixGain[d].mCurrent,
                                                       live.mMatrixGain[d].mCurrent, target[mix].mMatrixGain[d].mCurrent);
        }
        if (filter.IsSet(sMixSceneSafeRecallFilter::LEVEL))
            out.mMixGain.mCurrent =
                relative(reference[mix].mMixGain.mCurrent, live.mMixGain.mCurrent, target[mix].mMixGain.mCurrent);
    }
}
