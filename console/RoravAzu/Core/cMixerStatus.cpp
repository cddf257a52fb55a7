// The status block, change tracking and the absolute and relative scene updates. Updates
// always work on copies of the records: the live state is never touched by them.
#include "cMixer.h"

#include "DebugTrace.h"
#include "MixerSceneUpdate.h"
#include "MixerStatusLayout.h"
#include "MixerConfigurationSettings.h"
#include "cRoravAzuSceneSafesOrRecallFilter.h"

#include <algorithm>

using namespace nMixerStatus;

namespace
{
const sInputSceneSafeRecallFilterBase NO_FILTERS;
} // namespace

int cMixer::GetStatusLength(const sMixerConfigurationSettings& configuration) const
{
    return 1 + sMixerConfigurationSettings::MESSAGE_LENGTH + mNumberOfInputs * EntryLength(configuration);
}

void cMixer::SetTrackingChanges(const cVQNetMessage& message)
{
    if (message.GetLength() < 1)
    {
        DEBUG_ERR("%s - tracking message too short: %d", GetName(), message.GetLength());
        return;
    }
    mTrackingChanges = message.GetDataBufferUBYTE(0) != 0;
    for (sInputSceneSafeRecallFilterBase& filter : mChangedSettings)
        filter.Reset();
}

bool cMixer::GetDirty() const
{
    for (const sInputSceneSafeRecallFilterBase& filter : mChangedSettings)
        if (filter.AreAnyFiltersSet())
            return true;
    return false;
}

const sInputSceneSafeRecallFilterBase& cMixer::GetInputSceneSafeRecallFilterBase(bool recall, UBYTE input) const
{
    if (!IsValidInput(input))
        return NO_FILTERS;
    if (!recall)
        return GetSceneSafesRecallFilters(mRecallFilter, input);
    if (mTrackingChanges)
        return mChangedSettings[input];
    return GetSceneSafesRecallFilters(mUpdateFilter, input);
}

void cMixer::GetStatus(const sInputAttributes* records, const cVQNetMessage& request)
{
    const int length = GetStatusLength(mMixerConfiguration);
    cVQNetMessage& reply = mOutMessage;
    reply.SetLength(static_cast<UWORD>(length));
    reply.SetDataBufferUBYTE(STATUS_VERSION, 0);
    int pos = mMixerConfiguration.PackVQNetMessage(reply, 1);
    for (UBYTE input = 0; input < mNumberOfInputs; ++input)
    {
        const sInputAttributes& r = records[input];
        for (int kind = 0; kind < NUMBER_OF_KINDS; ++kind)
            for (int k = 0; k < KindCount(mMixerConfiguration, kind); ++k)
            {
                const int bus = KindBus(mMixerConfiguration, kind, k);
                UBYTE bytes[5] = {0, 0, 0, 0, 0};
                if (bus >= 0)
                {
                    const bool matrix = kind >= KIND_MONO_MATRIX;
                    const bool on = kind <= KIND_STEREO_GROUP ? r.mGroupOn[bus]
                                    : matrix                   ? r.mMatrixOn[bus]
                                                               : r.mAuxOn[bus];
                    const SWORD gain = matrix ? r.mMatrixGain[bus].mCurrent : r.mAuxGain[bus].mCurrent;
                    bytes[0] = on ? 1 : 0;
                    bytes[1] = (matrix ? r.mMatrixPre[bus] : r.mAuxPre[bus]) ? 1 : 0;
                    bytes[2] = static_cast<UBYTE>(static_cast<UWORD>(gain) >> 8);
                    bytes[3] = static_cast<UBYTE>(gain);
                    bytes[4] = (matrix ? r.mMatrixPan[bus] : r.mAuxPan[bus]).GetPosition();
                }
                for (int b = 0; b < KIND_BYTES[kind]; ++b)
                    reply.SetDataBufferUBYTE(bytes[b], pos++);
            }
        reply.SetDataBufferUBYTE(r.mMainOn ? 1 : 0, pos++);
        reply.SetDataBufferUBYTE(r.mMainMonoOn ? 1 : 0, pos++);
        reply.SetDataBufferUBYTE(r.mMute ? 1 : 0, pos++);
        reply.SetDataBufferSWORD(r.mMainGain.mCurrent, pos);
        pos += 2;
        reply.SetDataBufferUBYTE(r.mImageControl1.GetPosition(), pos++);
        reply.SetDataBufferUBYTE(r.mImageControl2.GetPosition(), pos++);
        reply.SetDataBufferUBYTE(static_cast<UBYTE>(r.mLCRMode), pos++);
        reply.SetDataBufferUBYTE(static_cast<UBYTE>(r.mDivergence >> 8), pos++);
        reply.SetDataBufferSWORD(r.mMainLFESend, pos);
        pos += 2;
        reply.SetDataBufferSWORD(r.mNonLFELevel, pos);
        pos += 2;
        reply.SetDataBufferUBYTE(r.mWedgeOn ? 1 : 0, pos++);
        reply.SetDataBufferUBYTE(r.mIEMOn ? 1 : 0, pos++);
        for (UBYTE dca = 0; dca < NUMBER_OF_DCAS; ++dca)
            reply.SetDataBufferUBYTE(r.mDCAAssign[dca] ? 1 : 0, pos++);
    }
    reply.mConnectionId = request.mConnectionId;
    reply.mDestination = request.mSource;
    reply.mSource = GetHandle();
    reply.mMethod = M_REPLY_OK;
    SendMessage(reply);
}

int cMixer::SetStatus(sInputAttributes* records, const cVQNetMessage& message, bool toCopy, bool ignoreFilters,
                      int offset)
{
    if (toCopy)
        gCrossFadeTimeInFrames = 0;
    const int headerLength = 1 + sMixerConfigurationSettings::MESSAGE_LENGTH;
    if (offset < 0 || offset + headerLength > message.GetLength())
    {
        DEBUG_ERR("%s - status block too short: length %d, offset %d", GetName(), message.GetLength(), offset);
        return 0;
    }
    if (message.GetDataBufferUBYTE(offset) != STATUS_VERSION)
    {
        DEBUG_ERR("Version number mismatch");
        return 0;
    }
    if (sMixerConfigurationSettings::GetVQNetMessageLength() != sMixerConfigurationSettings::MESSAGE_LENGTH)
    {
        DEBUG_ERR("Unexpected change in mixer configuration settings message length");
        return 0;
    }
    sMixerConfigurationSettings block;
    block.UnpackVQNetMessage(message, static_cast<UWORD>(offset + 1));
    const int entryLength = EntryLength(block);
    const int end = offset + headerLength + mNumberOfInputs * entryLength;
    if (end > message.GetLength())
    {
        DEBUG_ERR("%s - status block too short: length %d, needed %d", GetName(), message.GetLength(), end);
        return 0;
    }
    int pos = offset + headerLength;
    for (UBYTE input = 0; input < mNumberOfInputs; ++input, pos += entryLength)
        ApplyStatusEntry(records, input, block, message, pos, toCopy, ignoreFilters);
    if (!toCopy)
        SyncFollowPans(gCrossFadeTimeInFrames);
    return end;
}

void cMixer::CopyLiveRecords(tRecords& copy) const
{
    copy.assign(mRecords, mRecords + mNumberOfInputs);
}

bool cMixer::RefuseWhenNothingTracked(const cVQNetMessage& request)
{
    if (!nMixerSceneUpdate::HasNothingToTake(mTrackingChanges, GetDirty()))
        return false;
    SendReply(request, M_REPLY_FAIL);
    return true;
}

void cMixer::UpdateAbsoluteStatus(const cVQNetMessage& message)
{
    if (RefuseWhenNothingTracked(message))
        return;
    tRecords copy;
    CopyLiveRecords(copy);
    mUpdatingScene = true;
    SetStatus(copy.data(), message, true, false, 0);
    mUpdatingScene = false;
    GetStatus(copy.data(), message);
}

void cMixer::UpdateRelativeStatus(const cVQNetMessage& message)
{
    if (RefuseWhenNothingTracked(message))
        return;
    tRecords reference(mNumberOfInputs);
    tRecords scene(mNumberOfInputs);
    tRecords result;
    CopyLiveRecords(result);
    mUpdatingScene = true;
    const auto apply = [&](sInputAttributes* records, bool force, int offset) {
        return SetStatus(records, message, true, force, offset);
    };
    // A block that cannot be read leaves the reply at the live values.
    if (nMixerSceneUpdate::ReadRelativeBlocks(reference.data(), scene.data(), result.data(), apply))
        PerformRelativeSceneUpdate(reference.data(), scene.data(), result.data());
    mUpdatingScene = false;
    GetStatus(result.data(), message);
}

SWORD cMixer::AddRelativeGain(SWORD first, SWORD second, int third)
{
    const int OFF_AS = -25344;
    auto operand = [&](int value) { return value <= OFF ? OFF_AS : value; };
    const int result = operand(second) - operand(first) + operand(third);
    if (result > 2560)
        return 2560;
    if (result < -25600)
        return OFF;
    return static_cast<SWORD>(result);
}

void cMixer::PerformRelativeSceneUpdate(const sInputAttributes* reference, const sInputAttributes* scene,
                                        sInputAttributes* result)
{
    for (UBYTE input = 0; input < mNumberOfInputs; ++input)
    {
        const sInputSceneSafeRecallFilterBase& filter = GetInputSceneSafeRecallFilterBase(true, input);
        const sInputAttributes& live = mRecords[input];
        sInputAttributes& out = result[input];
        for (UBYTE bus = 0; bus < NUMBER_OF_MIXES; ++bus)
        {
            if (filter.mSendLevel[bus])
                out.mAuxGain[bus].mCurrent =
                    AddRelativeGain(reference[input].mAuxGain[bus].mCurrent, live.mAuxGain[bus].mCurrent,
                                    scene[input].mAuxGain[bus].mCurrent);
            if (filter.mMatrixLevel[bus])
                out.mMatrixGain[bus].mCurrent =
                    AddRelativeGain(reference[input].mMatrixGain[bus].mCurrent, live.mMatrixGain[bus].mCurrent,
                                    scene[input].mMatrixGain[bus].mCurrent);
        }
        if (filter.mLevel)
            out.mMainGain.mCurrent = AddRelativeGain(reference[input].mMainGain.mCurrent, live.mMainGain.mCurrent,
                                                     scene[input].mMainGain.mCurrent);
    }
}
