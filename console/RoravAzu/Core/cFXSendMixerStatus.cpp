// Status blocks (version 1: per send its current level, mute, wedge, IEM and 24 DCA
// assignments; PAFL selections are not part of it), live recalls with their crossfade,
// scene updates, change tracking and the crossfade tick.
#include "cFXSendMixer.h"

#include "DebugTrace.h"
#include "MixerSceneUpdate.h"
#include "RampTick.h"
#include "SceneCrossFade.h"
#include "VQConvert.h"
#include "cMixer.h"
#include "cRoravAzuSceneSafesOrRecallFilter.h"

namespace
{
const int LAST_FLAG = cFXSendMixer::FF_FIRST_DCA + cFXSendMixer::NUMBER_OF_DCAS - 1;

int RecordOffset(int offset, UBYTE n)
{
    return offset + 1 + cFXSendMixer::STATUS_RECORD_LENGTH * n;
}
} // namespace

const sFXSendSceneSafeRecallFilter& cFXSendMixer::GetFXSendSceneSafeRecallFilter(bool update, UBYTE n) const
{
    static const sFXSendSceneSafeRecallFilter NOTHING_CHANGED;
    if (!update)
        return mRecallFilter.GetFXSendFilter(n);
    if (mTrackingChanges)
        return IsValidSend(n) ? mChanges[n] : NOTHING_CHANGED;
    return mUpdateFilter.GetFXSendFilter(n);
}

bool cFXSendMixer::GetDirty() const
{
    for (const sFXSendSceneSafeRecallFilter& changes : mChanges)
        for (int flag = 0; flag <= LAST_FLAG; ++flag)
            if (GetFilterFlag(changes, flag))
                return true;
    return false;
}

void cFXSendMixer::SetTrackingChanges(const cVQNetMessage& message)
{
    if (!HasPayloadLength(message, 1))
        return;
    mTrackingChanges = message.GetDataBufferUBYTE(0) != 0;
    for (sFXSendSceneSafeRecallFilter& changes : mChanges)
        changes = sFXSendSceneSafeRecallFilter();
}

void cFXSendMixer::WriteStatus(const sFXSendAttributes* records, cVQNetMessage& message) const
{
    message.SetLength(STATUS_LENGTH);
    message.SetDataBufferUBYTE(STATUS_VERSION, 0);
    for (UBYTE n = 0; n < NUMBER_OF_FX_SENDS; ++n)
    {
        const sFXSendAttributes& record = records[n];
        const int at = RecordOffset(0, n);
        message.SetDataBufferUWORD(static_cast<UWORD>(record.mGain.mCurrent), at);
        message.SetDataBufferUBYTE(BoolToUBYTE(record.mMute), at + 2);
        message.SetDataBufferUBYTE(BoolToUBYTE(record.mWedgeOn), at + 3);
        message.SetDataBufferUBYTE(BoolToUBYTE(record.mIEMOn), at + 4);
        for (UBYTE dca = 0; dca < NUMBER_OF_DCAS; ++dca)
            message.SetDataBufferUBYTE(BoolToUBYTE(record.mDCAAssign[dca]), at + 5 + dca);
    }
}

void cFXSendMixer::ReplyWithStatus(const cVQNetMessage& request, const sFXSendAttributes* records)
{
    WriteStatus(records, mAnnounceMessage);
    AnswerNewSubscriber(mAnnounceMessage, request.mConnectionId, request.mSource, M_REPLY_OK);
}

void cFXSendMixer::GetStatus(const cVQNetMessage& request)
{
    ReplyWithStatus(request, mRecords);
}

int cFXSendMixer::SetStatus(sFXSendAttributes* records, const cVQNetMessage& message, bool update,
                            bool ignoreFilter, int offset)
{
    if (offset < 0 || !HasPayloadLength(message, static_cast<UWORD>(offset + 1)))
        return 0;
    if (message.GetDataBufferUBYTE(offset) != STATUS_VERSION)
    {
        DEBUG_ERR("Mismatched version numbers");
        return 0;
    }
    if (!HasPayloadLength(message, static_cast<UWORD>(offset + STATUS_LENGTH)))
        return 0;
    if (update)
        gCrossFadeTimeInFrames = 0;
    const bool live = !update;
    bool assignmentsChanged = false;
    for (UBYTE n = 0; n < NUMBER_OF_FX_SENDS; ++n)
    {
        sFXSendAttributes& record = records[n];
        const sFXSendSceneSafeRecallFilter& filter = GetFXSendSceneSafeRecallFilter(update, n);
        const auto taken = [&](int flag) { return ignoreFilter || !GetFilterFlag(filter, flag); };
        const int at = RecordOffset(offset, n);
        bool changed = false;

        SWORD level = static_cast<SWORD>(message.GetDataBufferUWORD(at));
        if (level < OFF)
            level = OFF;
        const bool fade = gCrossFadeTimeInFrames != 0;
        if (taken(FF_LEVEL) && record.mGain.SetTarget(level, fade))
        {
            changed = true;
            mCrossFadeActive = mCrossFadeActive || fade;
            if (live)
                AnnounceWord(static_cast<UWORD>(P_LEVEL + n), GainToUWORD(level));
        }
        const bool mute = UBYTEToBool(message.GetDataBufferUBYTE(at + 2));
        if (taken(FF_MUTE) && mute != record.mMute)
        {
            record.mMute = mute;
            changed = true;
            if (live)
                AnnounceByte(static_cast<UWORD>(P_MUTE + n), BoolToUBYTE(mute));
        }
        if (taken(FF_WEDGE_AND_IEM))
        {
            const bool wedge = UBYTEToBool(message.GetDataBufferUBYTE(at + 3));
            const bool iem = UBYTEToBool(message.GetDataBufferUBYTE(at + 4));
            if (wedge != record.mWedgeOn)
            {
                record.mWedgeOn = wedge;
                changed = true;
                if (live)
                    AnnounceByte(static_cast<UWORD>(P_WEDGE + n), BoolToUBYTE(wedge));
            }
            if (iem != record.mIEMOn)
            {
                record.mIEMOn = iem;
                changed = true;
                if (live)
                    AnnounceByte(static_cast<UWORD>(P_IEM + n), BoolToUBYTE(iem));
            }
        }
        for (UBYTE dca = 0; dca < NUMBER_OF_DCAS; ++dca)
        {
            const bool on = UBYTEToBool(message.GetDataBufferUBYTE(at + 5 + dca));
            if (!taken(FF_FIRST_DCA + dca) || on == record.mDCAAssign[dca])
                continue;
            record.mDCAAssign[dca] = on;
            changed = true;
            assignmentsChanged = true;
            if (live)
            {
                AnnounceByte(static_cast<UWORD>(P_DCA_ASSIGN + NUMBER_OF_FX_SENDS * dca + n), BoolToUBYTE(on));
                MutedByDCAChanged(n, IsChannelMutedByDCA(n));
            }
        }
        if (live && changed)
            RewriteAllLevels(n);
    }
    // A send that joined or left a listened DCA changes what the bus hears.
    if (live && assignmentsChanged)
        RefreshDCALEDs();
    return offset + STATUS_LENGTH;
}

bool cFXSendMixer::AnswerWhenNothingTracked(const cVQNetMessage& request)
{
    if (!nMixerSceneUpdate::HasNothingToTake(mTrackingChanges, GetDirty()))
        return false;
    SendReply(request, M_REPLY_FAIL);
    return true;
}

void cFXSendMixer::UpdateAbsoluteStatus(const cVQNetMessage& message)
{
    if (AnswerWhenNothingTracked(message))
        return;
    tRecords copy(mRecords, mRecords + NUMBER_OF_FX_SENDS);
    if (SetStatus(copy.data(), message, true, false, 0) == 0)
    {
        // Nothing to offer for a block that could not be read.
        SendReply(message, M_REPLY_FAIL);
        return;
    }
    ReplyWithStatus(message, copy.data());
}

void cFXSendMixer::UpdateRelativeStatus(const cVQNetMessage& message)
{
    if (AnswerWhenNothingTracked(message))
        return;
    tRecords reference(NUMBER_OF_FX_SENDS);
    tRecords scene(NUMBER_OF_FX_SENDS);
    tRecords result(mRecords, mRecords + NUMBER_OF_FX_SENDS);
    const auto apply = [&](sFXSendAttributes* records, bool force, int offset) {
        return SetStatus(records, message, true, force, offset);
    };
    if (!nMixerSceneUpdate::ReadRelativeBlocks(reference.data(), scene.data(), result.data(), apply))
    {
        SendReply(message, M_REPLY_FAIL);
        return;
    }
    for (UBYTE n = 0; n < NUMBER_OF_FX_SENDS; ++n)
    {
        if (!GetFilterFlag(GetFXSendSceneSafeRecallFilter(true, n), FF_LEVEL))
            continue;
        // The live level moves by what the scene's level moved; off counts as -99 dB.
        const SWORD level = cMixer::AddRelativeGain(reference[n].mGain.mCurrent, mRecords[n].mGain.mCurrent,
                                                    scene[n].mGain.mCurrent);
        result[n].mGain.mCurrent = level;
        result[n].mGain.mTarget = level;
    }
    ReplyWithStatus(message, result.data());
}

void cFXSendMixer::ActionTick()
{
    if (!nRampTick::IsStepDue(mCrossFadeActive, mTickDivider))
        return;
    bool moved = false;
    for (UBYTE n = 0; n < NUMBER_OF_FX_SENDS; ++n)
    {
        sGainXFade& gain = mRecords[n].mGain;
        if (gain.mCurrent == gain.mTarget)
            continue;
        gain.RampGain();
        RewriteLevels(n);
        moved = true;
    }
    mCrossFadeActive = moved;
}
