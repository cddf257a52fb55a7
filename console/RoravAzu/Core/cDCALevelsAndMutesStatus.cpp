// Status blocks (version 1: per DCA its mute, force-to-0-dB flag and current level), live
// recalls with their crossfade, scene updates and change tracking.
#include "cDCALevelsAndMutes.h"

#include "DebugTrace.h"
#include "SceneCrossFade.h"
#include "VQConvert.h"
#include "cRoravAzuSceneSafesOrRecallFilter.h"

#include <algorithm>
#include <vector>

namespace
{
int RecordOffset(int offset, UBYTE dca)
{
    return offset + 1 + 4 * dca;
}
} // namespace

sDCASceneSafeRecallFilter cDCALevelsAndMutes::GetDCASceneSafeRecallFilter(bool update, UBYTE dca) const
{
    if (!update)
        return mRecallFilter.GetDCAFilter(dca);
    if (mTrackingChanges)
        return dca < NUMBER_OF_DCAS ? mChanges[dca] : sDCASceneSafeRecallFilter{0, 0, 0};
    return mUpdateFilter.GetDCAFilter(dca);
}

bool cDCALevelsAndMutes::GetDirty() const
{
    for (const auto& record : mChanges)
        if (record.AreAnyFiltersSet())
            return true;
    return false;
}

void cDCALevelsAndMutes::SetTrackingChanges(bool on)
{
    mTrackingChanges = on;
    for (auto& record : mChanges)
        record.Reset();
}

void cDCALevelsAndMutes::WriteStatus(const sDCAAttributes* records, cVQNetMessage& message) const
{
    message.SetLength(STATUS_LENGTH);
    message.SetDataBufferUBYTE(STATUS_VERSION, 0);
    for (UBYTE dca = 0; dca < NUMBER_OF_DCAS; ++dca)
    {
        const int at = RecordOffset(0, dca);
        message.SetDataBufferUBYTE(records[dca].mMute, at);
        message.SetDataBufferUBYTE(records[dca].mForceToZerodB, at + 1);
        message.SetDataBufferUWORD(static_cast<UWORD>(records[dca].mLevel.mCurrent), at + 2);
    }
}

void cDCALevelsAndMutes::ReplyWithStatus(const cVQNetMessage& request, const sDCAAttributes* records)
{
    cVQNetMessage& reply = mAnnounceMessage;
    WriteStatus(records, reply);
    reply.mConnectionId = request.mConnectionId;
    reply.mDestination = request.mSource;
    reply.mSource = GetHandle();
    reply.mMethod = M_REPLY_OK;
    SendMessage(reply);
}

void cDCALevelsAndMutes::GetStatus(const cVQNetMessage& request)
{
    ReplyWithStatus(request, mRecords);
}

int cDCALevelsAndMutes::SetStatus(sDCAAttributes* records, const cVQNetMessage& message, bool scratch,
                                  bool ignoreFilters, int offset)
{
    if (!HasPayloadLength(message, static_cast<UWORD>(offset + 1)))
        return 0;
    const UBYTE version = message.GetDataBufferUBYTE(offset);
    if (version != STATUS_VERSION)
    {
        DEBUG_ERR("Version number mismatch, Version  = %d", version);
        return 0;
    }
    if (!HasPayloadLength(message, static_cast<UWORD>(offset + STATUS_LENGTH)))
        return 0;
    if (scratch)
        gCrossFadeTimeInFrames = 0;
    const bool live = !scratch;
    for (UBYTE dca = 0; dca < NUMBER_OF_DCAS; ++dca)
    {
        sDCAAttributes& record = records[dca];
        const sDCASceneSafeRecallFilter filter = GetDCASceneSafeRecallFilter(scratch, dca);
        const int at = RecordOffset(offset, dca);
        const UBYTE mute = BoolToUBYTE(UBYTEToBool(message.GetDataBufferUBYTE(at)));
        const UBYTE force = BoolToUBYTE(UBYTEToBool(message.GetDataBufferUBYTE(at + 1)));
        const SWORD level = static_cast<SWORD>(message.GetDataBufferUWORD(at + 2));
        if ((ignoreFilters || !filter.mMute) && mute != record.mMute)
        {
            record.mMute = mute;
            if (live)
            {
                TellMixersMute(dca, mute != 0);
                AnnounceByte(static_cast<UWORD>(P_MUTE + dca), mute);
            }
        }
        const bool levelTaken = ignoreFilters || !filter.mLevel;
        if (levelTaken && force != record.mForceToZerodB)
        {
            record.mForceToZerodB = force;
            if (live)
                AnnounceByte(static_cast<UWORD>(P_FORCE_TO_ZERO_DB + dca), force);
        }
        if (!levelTaken || level == record.mLevel.mTarget)
            continue;
        record.mLevel.mTarget = level;
        if (gCrossFadeTimeInFrames != 0)
        {
            record.mLevel.CalculateFrameDelta(gCrossFadeTimeInFrames);
            mRampRunning = true;
        }
        else
        {
            record.mLevel.mCurrent = level;
            if (live)
                TellMixersGain(dca, level);
        }
        if (live)
            AnnounceWord(static_cast<UWORD>(P_LEVEL + dca), GainToUWORD(level));
    }
    return offset + STATUS_LENGTH;
}

bool cDCALevelsAndMutes::AnswerUnchanged(const cVQNetMessage& request)
{
    if (!mTrackingChanges || GetDirty())
        return false;
    SendReply(request, M_REPLY_FAIL);
    return true;
}

void cDCALevelsAndMutes::UpdateAbsoluteStatus(const cVQNetMessage& message)
{
    if (AnswerUnchanged(message))
        return;
    std::vector<sDCAAttributes> copy(mRecords, mRecords + NUMBER_OF_DCAS);
    if (SetStatus(copy.data(), message, true, false, 0) == 0)
    {
        SendReply(message, M_REPLY_FAIL);
        return;
    }
    ReplyWithStatus(message, copy.data());
}

SWORD cDCALevelsAndMutes::AddRelativeGain(SWORD first, SWORD second, SWORD live)
{
    const auto operand = [](SWORD gain) { return static_cast<SLONG>(gain <= sGainXFade::OFF ? RELATIVE_OFF_VALUE : gain); };
    const SLONG result = operand(live) + operand(second) - operand(first);
    if (result < RELATIVE_MINIMUM)
        return sGainXFade::OFF;
    return static_cast<SWORD>(std::min<SLONG>(result, RELATIVE_MAXIMUM));
}

void cDCALevelsAndMutes::UpdateRelativeStatus(const cVQNetMessage& message)
{
    if (AnswerUnchanged(message))
        return;
    if (!HasPayloadLength(message, 1) || message.GetDataBufferUBYTE(0) != STATUS_VERSION ||
        !HasPayloadLength(message, STATUS_LENGTH))
    {
        if (message.GetLength() >= 1)
            DEBUG_ERR("Version number mismatch, Version  = %d", message.GetDataBufferUBYTE(0));
        SendReply(message, M_REPLY_FAIL);
        return;
    }
    std::vector<sDCAAttributes> copy(mRecords, mRecords + NUMBER_OF_DCAS);
    if (SetStatus(copy.data(), message, true, false, STATUS_LENGTH) == 0)
    {
        SendReply(message, M_REPLY_FAIL);
        return;
    }
    for (UBYTE dca = 0; dca < NUMBER_OF_DCAS; ++dca)
    {
        if (!GetDCASceneSafeRecallFilter(true, dca).mLevel)
            continue;
        const SWORD first = static_cast<SWORD>(message.GetDataBufferUWORD(RecordOffset(0, dca) + 2));
        const SWORD second = static_cast<SWORD>(message.GetDataBufferUWORD(RecordOffset(STATUS_LENGTH, dca) + 2));
        const SWORD result = AddRelativeGain(first, second, mRecords[dca].mLevel.mCurrent);
        copy[dca].mLevel.mCurrent = copy[dca].mLevel.mTarget = result;
    }
    ReplyWithStatus(message, copy.data());
}
