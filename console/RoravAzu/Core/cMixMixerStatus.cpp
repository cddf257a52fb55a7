// The status block: its layout, building it from a set of records, and reading it back
// entry by entry, translated from the configuration it was made under to the current one.
#include "cMixMixer.h"

#include "DebugTrace.h"
#include "MainMixMode.h"
#include "MixerConfigurationSettings.h"
#include "ImageRecordValues.h"
#include "cRoravAzuSceneSafesOrRecallFilter.h"

namespace
{
const sMixSceneSafeRecallFilter NO_FILTERS = {};
} // namespace

int cMixMixer::sStatusLayout::Length() const
{
    const int g = Groups();
    const int m = Matrices();
    return STATUS_HEADER_LENGTH + STATUS_SEND_LENGTH * g * AuxDestinations() +
           (g + Auxes() + mMains) * (STATUS_SEND_LENGTH * m + STATUS_CHANNEL_LENGTH) + STATUS_CHANNEL_LENGTH * m;
}

void cMixMixer::SetSceneFilters(const cRoravAzuSceneSafesOrRecallFilter* recall,
                                const cRoravAzuSceneSafesOrRecallFilter* update)
{
    mRecallFilter = recall;
    mUpdateFilter = update;
}

bool cMixMixer::IsMixTypeStoredOrRecalled(eMixType type)
{
    switch (type)
    {
    case MT_MONO_FX_SEND:
    case MT_STEREO_FX_SEND_LEFT:
    case MT_STEREO_FX_SEND_RIGHT:
    case MT_PAFL_LEFT:
    case MT_PAFL_RIGHT:
    case MT_UNUSED:
        return false;
    default:
        return true;
    }
}

const sMixSceneSafeRecallFilter& cMixMixer::GetStatusFilter(UBYTE mix) const
{
    if (!IsValidMix(mix))
        return NO_FILTERS;
    // A stereo pair is filtered by its left half's record.
    if (mix > 0 && IsStoredRightHalf(mix))
        --mix;
    if (!mUpdatingScene)
        return mRecallFilter ? mRecallFilter->GetMixFilter(mix) : NO_FILTERS;
    if (mTrackingChanges)
        return mTrackedAtUpdate ? mTrackedAtUpdate[mix] : mChangedSettings[mix];
    return mUpdateFilter ? mUpdateFilter->GetMixFilter(mix) : NO_FILTERS;
}

UBYTE cMixMixer::GetNumberOfGetSetStatusMainsChannels(bool bound) const
{
    const bool stereo = mMixerConfiguration.mMainStereo;
    switch (mMixerConfiguration.mMainMixMode)
    {
    case nMixerConfig::NONE:
        return 0;
    case nMixerConfig::LR:
        return stereo ? 1 : 2;
    case nMixerConfig::LRM_SUM:
    case nMixerConfig::LRM:
    case nMixerConfig::LCR:
    case nMixerConfig::LCR_PLUS:
        return bound ? (stereo ? 3 : 4) : (stereo ? 2 : 3);
    case nMixerConfig::SURR_5P1:
        return bound ? 6 : (stereo ? 4 : 6);
    default:
        DEBUG_ERR("%s : Unhandled Main Mix Mode", "GetNumberOfGetSetStatusMainsChannels");
        return 0;
    }
}

SBYTE cMixMixer::TranslateMainMixTypeNumber(UBYTE entry, bool blockMainStereo) const
{
    // A combined block carries L, C or M, LFE and Ls; the pairs' right halves have no entry.
    static const SBYTE FROM_COMBINED[] = {0, 2, 3, 4};
    // Individual mains into combined ones: the right halves are dropped.
    static const SBYTE INTO_COMBINED[] = {0, -1, 2, 3, 4, -1};
    if (blockMainStereo)
    {
        if (entry < sizeof FROM_COMBINED)
            return FROM_COMBINED[entry];
    }
    else if (!mMixerConfiguration.mMainStereo)
        return static_cast<SBYTE>(entry < 6 ? entry : -1);
    else if (entry < sizeof INTO_COMBINED)
        return INTO_COMBINED[entry];
    DEBUG_ERR("Unhandled Main Number %d", entry);
    return -1;
}

eMixType cMixMixer::StoredMixType(UBYTE mix) const
{
    if (!IsValidMix(mix))
        return MT_UNUSED;
    const auto type = StoredEnum(mRecords[mix].mMixType);
    return type >= MT_MONO_GROUP && type <= MT_UNUSED ? static_cast<eMixType>(type) : MT_UNUSED;
}

bool cMixMixer::IsStoredRightHalf(UBYTE mix) const
{
    return IsValidMix(mix) && StoredFlag(mRecords[mix].mStereo) && !StoredFlag(mRecords[mix].mLeft);
}

bool cMixMixer::IsStoredStereoLeft(UBYTE mix) const
{
    return mix + 1 < NUMBER_OF_MIXES && StoredFlag(mRecords[mix].mStereo) && StoredFlag(mRecords[mix].mLeft);
}

cMixMixer::sStatusLayout cMixMixer::CurrentStatusLayout() const
{
    const sMixerConfigurationSettings& c = mMixerConfiguration;
    sStatusLayout layout{{c.mMonoGroups, c.mStereoGroups, c.mMonoFXSends, c.mStereoFXSends, c.mMonoAuxes,
                          c.mStereoAuxes, c.mMonoMatrices, c.mStereoMatrices},
                         GetNumberOfGetSetStatusMainsChannels(false),
                         c.mMainStereo};
    return layout;
}

int cMixMixer::GetStatusLength() const
{
    return CurrentStatusLayout().Length();
}

void cMixMixer::PackSend(const sMixAttributes& record, UBYTE destination, bool matrix, int& pos)
{
    cVQNetMessage& m = mStatusMessage;
    m.SetDataBufferUBYTE(StoredFlag(matrix ? record.mMatrixOn[destination] : record.mAuxOn[destination]), pos);
    m.SetDataBufferUBYTE(StoredFlag(matrix ? record.mMatrixPre[destination] : record.mAuxPre[destination]), pos + 1);
    m.SetDataBufferSWORD((matrix ? record.mMatrixGain : record.mAuxGain)[destination].mCurrent, pos + 2);
    m.SetDataBufferUBYTE((matrix ? record.mMatrixPan : record.mAuxPan)[destination].GetPosition(), pos + 4);
    pos += STATUS_SEND_LENGTH;
}

void cMixMixer::PackChannel(const sMixAttributes& r, int& pos)
{
    cVQNetMessage& m = mStatusMessage;
    m.SetDataBufferUBYTE(StoredFlag(r.mMainOn), pos);
    m.SetDataBufferUBYTE(StoredFlag(r.mMainMonoOn), pos + 1);
    m.SetDataBufferUBYTE(StoredFlag(r.mMute), pos + 2);
    m.SetDataBufferSWORD(r.mMixGain.mCurrent, pos + 3);
    m.SetDataBufferUBYTE(r.mImageControl1.GetPosition(), pos + 5);
    m.SetDataBufferUBYTE(r.mImageControl2.GetPosition(), pos + 6);
    m.SetDataBufferUBYTE(static_cast<UBYTE>(StoredEnum(r.mLCRMode) & 0xFF), pos + 7);
    m.SetDataBufferUBYTE(static_cast<UBYTE>(r.mDivergence >> 8), pos + 8);
    m.SetDataBufferSWORD(r.mMainLFESend, pos + 9);
    m.SetDataBufferSWORD(r.mNonLFELevel, pos + 11);
    m.SetDataBufferUBYTE(r.mBalance, pos + 13);
    m.SetDataBufferUBYTE(StoredFlag(r.mWedgeOn), pos + 14);
    m.SetDataBufferUBYTE(StoredFlag(r.mIEMOn), pos + 15);
    for (UBYTE dca = 0; dca < NUMBER_OF_DCAS; ++dca)
        m.SetDataBufferUBYTE(StoredFlag(r.mDCAAssign[dca]), pos + 16 + dca);
    pos += STATUS_CHANNEL_LENGTH;
}

void cMixMixer::GetStatus(const sMixAttributes* records, const cVQNetMessage& request)
{
    const sStatusLayout layout = CurrentStatusLayout();
    const int length = layout.Length();
    if (length > MAX_LINK_PAYLOAD_LENGTH)
    {
        DEBUG_ERR("%s - status block of %d bytes too long", GetName(), length);
        SendReply(request, M_REPLY_FAIL);
        return;
    }
    cVQNetMessage& m = mStatusMessage;
    m.SetLength(static_cast<UWORD>(length));
    m.SetDataBufferUBYTE(STATUS_VERSION, 0);
    for (int c = 0; c < NUMBER_OF_STATUS_COUNTS; ++c)
        m.SetDataBufferUBYTE(layout.mCounts[c], 1 + c);
    m.SetDataBufferUBYTE(layout.mMains, 9);
    m.SetDataBufferUBYTE(layout.mMainStereo ? 1 : 0, 10);
    int pos = STATUS_HEADER_LENGTH;
    // The destinations in block order: mono FX sends and mono auxes lie together, then the
    // stereo FX sends and stereo auxes; matrices from the first mono matrix on.
    std::vector<UBYTE> auxDestinations;
    std::vector<UBYTE> matrices;
    for (UBYTE d = 0; d < NUMBER_OF_MIXES; ++d)
    {
        const eMixType type = StoredMixType(d);
        if (type == MT_MONO_FX_SEND || type == MT_MONO_AUX || type == MT_STEREO_FX_SEND_LEFT ||
            type == MT_STEREO_AUX_LEFT)
            auxDestinations.push_back(d);
        else if (type == MT_MONO_MATRIX || type == MT_STEREO_MATRIX_LEFT)
            matrices.push_back(d);
    }
    for (UBYTE mix = 0; mix < NUMBER_OF_MIXES && pos < length; ++mix)
    {
        const sMixAttributes& record = records[mix];
        const eMixType type = StoredMixType(mix);
        if (!IsMixTypeStoredOrRecalled(type) || IsStoredRightHalf(mix))
            continue;
        const bool group = type == MT_MONO_GROUP || type == MT_STEREO_GROUP_LEFT;
        const bool matrix = type == MT_MONO_MATRIX || type == MT_STEREO_MATRIX_LEFT;
        if (group)
            for (UBYTE d : auxDestinations)
                PackSend(record, d, false, pos);
        if (!matrix)
            for (UBYTE d : matrices)
                PackSend(record, d, true, pos);
        PackChannel(record, pos);
    }
    if (pos != length)
    {
        DEBUG_ERR("%s - status block laid out as %d bytes, %d written", GetName(), length, pos);
        m.SetLength(static_cast<UWORD>(pos < length ? pos : length));
    }
    AnswerNewSubscriber(m, request.mConnectionId, request.mSource, M_REPLY_OK);
}

int cMixMixer::TranslateEntry(const sStatusLayout& block, int entry, sStatusTarget targets[2]) const
{
    const sMixerConfigurationSettings& c = mMixerConfiguration;
    const auto one = [&](int mix, bool stereo) {
        if (!IsValidMix(static_cast<unsigned>(mix)) || (stereo && !IsValidMix(static_cast<unsigned>(mix + 1))))
            return 0;
        targets[0] = {static_cast<UBYTE>(mix), stereo};
        return 1;
    };
    int k = entry;
    if (k < block.mCounts[COUNT_MONO_GROUPS])
        return k < c.mMonoGroups ? one(k, false) : 0;
    k -= block.mCounts[COUNT_MONO_GROUPS];
    if (k < block.mCounts[COUNT_STEREO_GROUPS])
        return k < c.mStereoGroups ? one(c.mMonoGroups + 2 * k, true) : 0;
    k -= block.mCounts[COUNT_STEREO_GROUPS];
    if (k < block.mCounts[COUNT_MONO_AUXES])
        return k < c.mMonoAuxes ? one(mFirstMonoAux + k, false) : 0;
    k -= block.mCounts[COUNT_MONO_AUXES];
    if (k < block.mCounts[COUNT_STEREO_AUXES])
        return k < c.mStereoAuxes ? one(mFirstStereoAux + 2 * k, true) : 0;
    k -= block.mCounts[COUNT_STEREO_AUXES];
    if (k < block.mMains)
    {
        const SBYTE n = TranslateMainMixTypeNumber(static_cast<UBYTE>(k), block.mMainStereo);
        if (n < 0 || n >= GetNumberOfGetSetStatusMainsChannels(true))
            return 0;
        const int mix = mFirstMain + n;
        if (n != 0 && n != 4)
            return one(mix, false);
        if (c.mMainStereo)
            return one(mix, true);
        int count = one(mix, false);
        if (count == 1 && block.mMainStereo && IsValidMix(static_cast<unsigned>(mix + 1)))
            targets[count++] = {static_cast<UBYTE>(mix + 1), false};
        return count;
    }
    k -= block.mMains;
    if (k < block.mCounts[COUNT_MONO_MATRICES])
        return k < c.mMonoMatrices ? one(mFirstMonoMatrix + k, false) : 0;
    k -= block.mCounts[COUNT_MONO_MATRICES];
    if (k < block.mCounts[COUNT_STEREO_MATRICES])
        return k < c.mStereoMatrices ? one(mFirstMonoMatrix + c.mMonoMatrices + 2 * k, true) : 0;
    return 0;
}

bool cMixMixer::TranslateAuxDestination(const sStatusLayout& block, int j, sStatusTarget& destination) const
{
    const sMixerConfigurationSettings& c = mMixerConfiguration;
    int mix = -1;
    bool stereo = false;
    if (j < block.mCounts[COUNT_MONO_FX_SENDS])
        mix = j < c.mMonoFXSends ? mFirstMonoFXSend + j : -1;
    else if ((j -= block.mCounts[COUNT_MONO_FX_SENDS]) < block.mCounts[COUNT_MONO_AUXES])
        mix = j < c.mMonoAuxes ? mFirstMonoAux + j : -1;
    else if ((j -= block.mCounts[COUNT_MONO_AUXES]) < block.mCounts[COUNT_STEREO_FX_SENDS])
    {
        mix = j < c.mStereoFXSends ? mFirstStereoFXSend + 2 * j : -1;
        stereo = true;
    }
    else if ((j -= block.mCounts[COUNT_STEREO_FX_SENDS]) < block.mCounts[COUNT_STEREO_AUXES])
    {
        mix = j < c.mStereoAuxes ? mFirstStereoAux + 2 * j : -1;
        stereo = true;
    }
    if (mix < 0 || !IsValidMix(static_cast<unsigned>(mix + (stereo ? 1 : 0))))
        return false;
    destination = {static_cast<UBYTE>(mix), stereo};
    return true;
}

bool cMixMixer::TranslateMatrix(const sStatusLayout& block, int j, sStatusTarget& destination) const
{
    const sMixerConfigurationSettings& c = mMixerConfiguration;
    int mix = -1;
    bool stereo = false;
    if (j < block.mCounts[COUNT_MONO_MATRICES])
        mix = j < c.mMonoMatrices ? mFirstMonoMatrix + j : -1;
    else
    {
        const int k = j - block.mCounts[COUNT_MONO_MATRICES];
        mix = k < c.mStereoMatrices ? mFirstMonoMatrix + c.mMonoMatrices + 2 * k : -1;
        stereo = true;
    }
    if (mix < 0 || !IsValidMix(static_cast<unsigned>(mix + (stereo ? 1 : 0))))
        return false;
    destination = {static_cast<UBYTE>(mix), stereo};
    return true;
}

int cMixMixer::SetStatus(sMixAttributes* records, const cVQNetMessage& message, bool force, int offset)
{
    if (offset < 0 || offset + STATUS_HEADER_LENGTH > message.GetLength())
    {
        DEBUG_ERR("%s - status block too short: length %d, offset %d", GetName(), message.GetLength(), offset);
        return 0;
    }
    const UBYTE version = message.GetDataBufferUBYTE(offset);
    if (version > STATUS_VERSION)
    {
        DEBUG_ERR("%s : Version number mismatch: Expected %d, got %d", "SetStatus", STATUS_VERSION, version);
        return 0;
    }
    sStatusLayout block;
    for (int c = 0; c < NUMBER_OF_STATUS_COUNTS; ++c)
        block.mCounts[c] = message.GetDataBufferUBYTE(offset + 1 + c);
    block.mMains = message.GetDataBufferUBYTE(offset + 9);
    block.mMainStereo = message.GetDataBufferUBYTE(offset + 10) != 0;
    // The block is measured against its own counts before anything of it is applied.
    const int end = offset + block.Length();
    if (end > message.GetLength())
    {
        DEBUG_ERR("%s - status block too short for its configuration: length %d, needed %d", GetName(),
                  message.GetLength(), end);
        return 0;
    }
    if (mUpdatingScene)
        gCrossFadeTimeInFrames = 0;

    int pos = offset + STATUS_HEADER_LENGTH;
    const auto readSend = [&]() {
        const sStatusSend send{message.GetDataBufferUBYTE(pos) != 0, message.GetDataBufferUBYTE(pos + 1) != 0,
                               message.GetDataBufferSWORD(pos + 2), message.GetDataBufferUBYTE(pos + 4)};
        pos += STATUS_SEND_LENGTH;
        return send;
    };
    const int entries = block.Groups() + block.Auxes() + block.mMains + block.Matrices();
    for (int entry = 0; entry < entries; ++entry)
    {
        sStatusTarget targets[2];
        const int count = TranslateEntry(block, entry, targets);
        if (entry < block.Groups())
            for (int j = 0; j < block.AuxDestinations(); ++j)
            {
                const sStatusSend send = readSend();
                sStatusTarget destination;
                if (TranslateAuxDestination(block, j, destination))
                    for (int t = 0; t < count; ++t)
                        StoreSendInformation(records, targets[t], destination, send, force, STATUS_AUX_FIELDS);
            }
        if (entry < block.Groups() + block.Auxes() + block.mMains)
            for (int j = 0; j < block.Matrices(); ++j)
            {
                const sStatusSend send = readSend();
                sStatusTarget matrix;
                if (TranslateMatrix(block, j, matrix))
                    for (int t = 0; t < count; ++t)
                        StoreSendInformation(records, targets[t], matrix, send, force, STATUS_MATRIX_FIELDS);
            }
        sStatusChannel channel;
        channel.mMainOn = message.GetDataBufferUBYTE(pos) != 0;
        channel.mMainMonoOn = message.GetDataBufferUBYTE(pos + 1) != 0;
        channel.mMute = message.GetDataBufferUBYTE(pos + 2) != 0;
        channel.mLevel = message.GetDataBufferSWORD(pos + 3);
        channel.mImage1 = message.GetDataBufferUBYTE(pos + 5);
        channel.mImage2 = message.GetDataBufferUBYTE(pos + 6);
        channel.mLCRMode = message.GetDataBufferUBYTE(pos + 7);
        channel.mDivergence = message.GetDataBufferUBYTE(pos + 8);
        channel.mLFESend = message.GetDataBufferSWORD(pos + 9);
        channel.mNonLFELevel = message.GetDataBufferSWORD(pos + 11);
        channel.mBalance = message.GetDataBufferUBYTE(pos + 13);
        channel.mWedge = message.GetDataBufferUBYTE(pos + 14) != 0;
        channel.mIEM = message.GetDataBufferUBYTE(pos + 15) != 0;
        for (UBYTE dca = 0; dca < NUMBER_OF_DCAS; ++dca)
            channel.mDCA[dca] = message.GetDataBufferUBYTE(pos + 16 + dca) != 0;
        pos += STATUS_CHANNEL_LENGTH;
        for (int t = 0; t < count; ++t)
            StoreChannelInformation(records, targets[t], channel, force);
    }

    if (!mUpdatingScene)
    {
        for (UBYTE mix = 0; mix < NUMBER_OF_MIXES; ++mix)
            SetThisMixsGains(mix);
        for (UBYTE mix = 0; mix < NUMBER_OF_MIXES; ++mix)
        {
            const eMixType type = StoredMixType(mix);
            if (type != MT_PAFL_LEFT && type != MT_PAFL_RIGHT)
                SetMixGain(mix);
        }
        // An update works on scratch records: the live follow pans stay as they are.
        SyncFollowPans(gCrossFadeTimeInFrames);
    }
    return end;
}
