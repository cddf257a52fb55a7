// Panning on the mix side: the two image controls with the LR, LCR, LCR+ and 5.1 laws, the
// LCR mode and divergence, the LFE send and non-LFE level, the pans of aux and matrix
// sends, and the output balance of a stereo mix. Pans become gains only here, when they
// change; the gain law adds the stored gains.
#include "cMixMixer.h"

#include "DebugTrace.h"
#include "MainMixMode.h"
#include "MixerAnnouncements.h"
#include "MixerConfigurationSettings.h"
#include "VQConvert.h"
#include "cMixer.h"
#include "cPanLookup.h"

namespace
{
const cPanLookup PAN_LOOKUP;
const UWORD LAST_POSITION = cPanLookup::NUMBER_OF_POSITIONS - 1;
const UWORD WORD_LENGTH = 2;
// Position now, target position, crossfade length in frames.
const UWORD RAMP_LENGTH = 6;

SWORD Add(SWORD a, SWORD b)
{
    return cMixer::AddGains(a, b);
}

struct sPair
{
    SWORD mLeft;
    SWORD mRight;
};

// A position beyond the table is logged by the lookup and leaves `start` as it was.
sPair Pan(UBYTE position, sPair start)
{
    PAN_LOOKUP.GetPanGains(start.mLeft, start.mRight, position);
    return start;
}

sPair Balance(UBYTE position, sPair start)
{
    PAN_LOOKUP.GetBalanceGains(start.mLeft, start.mRight, position);
    return start;
}

// A front channel combined with its front or back share and the non-LFE level.
SWORD Surround(SWORD channel, SWORD share, SWORD nonLFELevel)
{
    const SWORD t = Add(channel, share);
    if (t <= cMixMixer::OFF || t < -32766 || nonLFELevel <= cMixMixer::OFF)
        return cMixMixer::OFF;
    return Add(nonLFELevel, t);
}
} // namespace

bool cMixMixer::IsStereoLeftIn(const sMixAttributes* records, UBYTE mix) const
{
    return mix + 1 < NUMBER_OF_MIXES && records[mix].IsStereoLeft();
}

void cMixMixer::SetPlainMainPanGains(sMixAttributes& record, bool stereo)
{
    const UBYTE position = record.mImageControl1.GetPosition();
    const sPair start{record.mMainPanGain[sMixAttributes::MAIN_GAIN_LEFT],
                      record.mMainPanGain[sMixAttributes::MAIN_GAIN_RIGHT]};
    const sPair gains = stereo ? Balance(position, start) : Pan(position, start);
    record.mMainPanGain[sMixAttributes::MAIN_GAIN_LEFT] = gains.mLeft;
    record.mMainPanGain[sMixAttributes::MAIN_GAIN_RIGHT] = gains.mRight;
    record.mPAFLPanGainL = gains.mLeft;
    record.mPAFLPanGainR = gains.mRight;
}

void cMixMixer::SetLCRPanGains(sMixAttributes& record, bool stereo)
{
    const UBYTE position = record.mImageControl1.GetPosition();
    SWORD* main = record.mMainPanGain;
    if (stereo)
    {
        const sPair gains = Balance(position, {main[sMixAttributes::MAIN_GAIN_LEFT], main[sMixAttributes::MAIN_GAIN_RIGHT]});
        main[sMixAttributes::MAIN_GAIN_LEFT] = gains.mLeft;
        main[sMixAttributes::MAIN_GAIN_RIGHT] = gains.mRight;
        main[sMixAttributes::MAIN_GAIN_CENTRE] = OFF;
        record.mPAFLPanGainL = gains.mLeft;
        record.mPAFLPanGainR = gains.mRight;
        return;
    }
    SWORD left = main[sMixAttributes::MAIN_GAIN_LEFT];
    SWORD centre = main[sMixAttributes::MAIN_GAIN_CENTRE];
    SWORD right = main[sMixAttributes::MAIN_GAIN_RIGHT];
    LCRShares(record.mImageControl1.mCurrent, left, centre, right);
    main[sMixAttributes::MAIN_GAIN_LEFT] = left;
    main[sMixAttributes::MAIN_GAIN_CENTRE] = centre;
    main[sMixAttributes::MAIN_GAIN_RIGHT] = right;
    const sPair pafl = Pan(position, {record.mPAFLPanGainL, record.mPAFLPanGainR});
    record.mPAFLPanGainL = pafl.mLeft;
    record.mPAFLPanGainR = pafl.mRight;
}

void cMixMixer::LCRShares(UWORD value, SWORD& left, SWORD& centre, SWORD& right)
{
    // The value in half positions runs across left-centre, then centre-right.
    const int halfPositions = value / 128;
    if (value < sPanXFade::CENTRE)
    {
        sPair gains = Pan(static_cast<UBYTE>(halfPositions), {left, centre});
        left = gains.mLeft;
        centre = gains.mRight;
        right = OFF;
        return;
    }
    const int position = halfPositions - 74;
    sPair gains = Pan(static_cast<UBYTE>(position > 255 ? 255 : position), {centre, right});
    centre = gains.mLeft;
    right = gains.mRight;
    left = OFF;
}

cMixMixer::sLCRGains cMixMixer::GetLCRByMode(const sMixAttributes& record, bool stereo) const
{
    sLCRGains g{record.mMainPanGain[sMixAttributes::MAIN_GAIN_LEFT], record.mMainPanGain[sMixAttributes::MAIN_GAIN_CENTRE],
                record.mMainPanGain[sMixAttributes::MAIN_GAIN_RIGHT], OFF};
    const UBYTE position = record.mImageControl1.GetPosition();
    switch (record.mLCRMode)
    {
    case LCR_MODE_L_C_R:
        LCRShares(record.mImageControl1.mCurrent, g.mLeft, g.mCentre, g.mRight);
        break;
    case LCR_MODE_L_C_R_PLUS:
    {
        const sPair divergence = Pan(static_cast<UBYTE>(record.mDivergence >> 8), {g.mCentre, OFF});
        g.mCentre = divergence.mLeft;
        g.mDivergence = divergence.mRight;
        const sPair sides = stereo ? Balance(position, {g.mLeft, g.mRight}) : Pan(position, {g.mLeft, g.mRight});
        g.mLeft = sides.mLeft;
        g.mRight = sides.mRight;
        break;
    }
    default:
    {
        const sPair sides = stereo ? Balance(position, {g.mLeft, g.mRight}) : Pan(position, {g.mLeft, g.mRight});
        g.mLeft = sides.mLeft;
        g.mRight = sides.mRight;
        g.mCentre = OFF;
        break;
    }
    }
    return g;
}

void cMixMixer::CopyImageGainsToRight(sMixAttributes* records, UBYTE mix)
{
    if (!IsStereoLeftIn(records, mix))
        return;
    sMixAttributes& left = records[mix];
    sMixAttributes& right = records[mix + 1];
    std::copy(std::begin(left.mMainPanGain), std::end(left.mMainPanGain), std::begin(right.mMainPanGain));
    right.mPAFLPanGainL = left.mPAFLPanGainL;
    right.mPAFLPanGainR = left.mPAFLPanGainR;
}

void cMixMixer::Calculate5P1Surround(sMixAttributes* records, UBYTE mix)
{
    if (!IsValidMix(mix))
        return;
    sMixAttributes& record = records[mix];
    const bool stereo = IsStereoLeftIn(records, mix);
    sLCRGains g = GetLCRByMode(record, stereo);
    const sPair share = Pan(record.mImageControl2.GetPosition(), {OFF, OFF});
    if (record.mLCRMode == LCR_MODE_L_C_R_PLUS)
    {
        g.mLeft = Add(g.mLeft, g.mDivergence);
        g.mRight = Add(g.mRight, g.mDivergence);
    }
    SWORD* main = record.mMainPanGain;
    main[sMixAttributes::MAIN_GAIN_LEFT] = Surround(g.mLeft, share.mLeft, record.mNonLFELevel);
    main[sMixAttributes::MAIN_GAIN_RIGHT] = Surround(g.mRight, share.mLeft, record.mNonLFELevel);
    main[sMixAttributes::MAIN_GAIN_CENTRE] = Surround(g.mCentre, share.mLeft, record.mNonLFELevel);
    const UBYTE position = record.mImageControl1.GetPosition();
    const sPair sides = stereo ? Balance(position, {record.mPAFLPanGainL, record.mPAFLPanGainR})
                               : Pan(position, {record.mPAFLPanGainL, record.mPAFLPanGainR});
    main[sMixAttributes::MAIN_GAIN_LEFT_SURROUND] = Surround(sides.mLeft, share.mRight, record.mNonLFELevel);
    main[sMixAttributes::MAIN_GAIN_RIGHT_SURROUND] = Surround(sides.mRight, share.mRight, record.mNonLFELevel);
    record.mPAFLPanGainL = sides.mLeft;
    record.mPAFLPanGainR = sides.mRight;
    CopyImageGainsToRight(records, mix);
}

void cMixMixer::CalculateLCRPlus(sMixAttributes* records, UBYTE mix)
{
    if (!IsValidMix(mix))
        return;
    sMixAttributes& record = records[mix];
    const bool stereo = IsStereoLeftIn(records, mix);
    const sLCRGains g = GetLCRByMode(record, stereo);
    const bool plus = record.mLCRMode == LCR_MODE_L_C_R_PLUS;
    SWORD* main = record.mMainPanGain;
    main[sMixAttributes::MAIN_GAIN_LEFT] = plus ? Add(g.mLeft, g.mDivergence) : g.mLeft;
    main[sMixAttributes::MAIN_GAIN_RIGHT] = plus ? Add(g.mRight, g.mDivergence) : g.mRight;
    main[sMixAttributes::MAIN_GAIN_CENTRE] = g.mCentre;
    record.mPAFLPanGainL = g.mLeft;
    record.mPAFLPanGainR = g.mRight;
    if (stereo)
    {
        sMixAttributes& right = records[mix + 1];
        for (int c : {sMixAttributes::MAIN_GAIN_LEFT, sMixAttributes::MAIN_GAIN_RIGHT, sMixAttributes::MAIN_GAIN_CENTRE})
            right.mMainPanGain[c] = main[c];
        right.mPAFLPanGainL = record.mPAFLPanGainL;
        right.mPAFLPanGainR = record.mPAFLPanGainR;
    }
}

void cMixMixer::SetImageControlGains(sMixAttributes* records, UBYTE mix, bool stereo)
{
    if (!IsValidMix(mix))
        return;
    const bool right = stereo && mix + 1 < NUMBER_OF_MIXES;
    switch (mMixerConfiguration.mMainMixMode)
    {
    case nMixerConfig::NONE:
        return;
    case nMixerConfig::LR:
    case nMixerConfig::LRM_SUM:
    case nMixerConfig::LRM:
        SetPlainMainPanGains(records[mix], stereo);
        if (right)
            SetPlainMainPanGains(records[mix + 1], true);
        return;
    case nMixerConfig::LCR:
        SetLCRPanGains(records[mix], stereo);
        if (right)
            SetLCRPanGains(records[mix + 1], true);
        return;
    case nMixerConfig::SURR_5P1:
        Calculate5P1Surround(records, mix);
        return;
    case nMixerConfig::LCR_PLUS:
        CalculateLCRPlus(records, mix);
        return;
    default:
        DEBUG_ERR("Unknown Main Mix Mode");
        return;
    }
}

void cMixMixer::SetImageControl(sMixAttributes* records, UBYTE mix, bool second, UWORD value, UWORD frames)
{
    if (!IsValidMix(mix))
        return;
    sPanXFade sMixAttributes::*field = second ? &sMixAttributes::mImageControl2 : &sMixAttributes::mImageControl1;
    const bool stereo = IsStereoLeftIn(records, mix);
    (records[mix].*field).mTarget = value;
    MarkAlways(mix, sMixSceneSafeRecallFilter::PAN);
    if (stereo)
        (records[mix + 1].*field).mTarget = value;
    if (frames)
    {
        (records[mix].*field).CalculateFrameDelta(frames);
        mCrossFadeActive = true;
        return;
    }
    (records[mix].*field).mCurrent = value;
    if (stereo)
        (records[mix + 1].*field).mCurrent = value;
    SetImageControlGains(records, mix, stereo);
}

bool cMixMixer::ReadPanPayload(cVQNetMessage& message, UWORD& value, UWORD& frames, bool rampAllowed)
{
    if (!HasPayloadLength(message, WORD_LENGTH))
        return false;
    const bool sixBytes = message.GetLength() >= RAMP_LENGTH;
    const UWORD position = message.GetDataBufferUWORD(sixBytes ? 2 : 0);
    if (position > LAST_POSITION || (sixBytes && message.GetDataBufferUWORD(0) > LAST_POSITION))
    {
        DEBUG_ERR("%s - pan position %d out of range on %d", GetName(), position, message.mMethod);
        AnnounceCurrentValue(message.mMethod);
        return false;
    }
    value = static_cast<UWORD>(position << 8);
    frames = sixBytes && rampAllowed ? message.GetDataBufferUWORD(4) : 0;
    return true;
}

void cMixMixer::ReceiveImageControl(cVQNetMessage& message, bool second)
{
    const UWORD base = second ? P_IMAGE_CONTROL_2 : P_IMAGE_CONTROL_1;
    const UBYTE mix = static_cast<UBYTE>(message.mMethod - base);
    UWORD value = 0;
    UWORD frames = 0;
    if (!ReadPanPayload(message, value, frames, true))
        return;
    SetImageControl(mRecords, mix, second, value, frames);
    SetThisMixsGains(mix);
    if (!second)
        UpdateFollowPan(mix, mRecords[mix].mImageControl1, frames);
    ForEachGangMember(mix, &sChannelGang::sAttributes::gangedPans, [&](UBYTE member) {
        SetImageControl(mRecords, member, second, value, 0);
        SetThisMixsGains(member);
        AnnounceWord(static_cast<UWORD>(base + member), static_cast<UWORD>(value >> 8));
        if (!second)
            UpdateFollowPan(member, mRecords[member].mImageControl1, 0);
    });
    InformOtherObjects(message);
}

void cMixMixer::SetLCRMode(sMixAttributes* records, UBYTE mix, eLCRMode mode)
{
    if (!IsValidMix(mix))
        return;
    const bool stereo = IsStereoLeftIn(records, mix);
    records[mix].mLCRMode = mode;
    if (stereo)
        records[mix + 1].mLCRMode = mode;
    Mark(mix, sMixSceneSafeRecallFilter::PAN);
    SetImageControlGains(records, mix, stereo);
}

void cMixMixer::SetMainDivergence(sMixAttributes* records, UBYTE mix, UWORD value)
{
    if (!IsValidMix(mix))
        return;
    const bool stereo = IsStereoLeftIn(records, mix);
    records[mix].mDivergence = value;
    if (stereo)
        records[mix + 1].mDivergence = value;
    Mark(mix, sMixSceneSafeRecallFilter::PAN);
    SetImageControlGains(records, mix, stereo);
}

void cMixMixer::ReceiveLCRMode(cVQNetMessage& message)
{
    if (!HasPayloadLength(message, 1))
        return;
    const UBYTE mix = static_cast<UBYTE>(message.mMethod - P_LCR_MODE);
    const UBYTE mode = message.GetDataBufferUBYTE(0);
    if (mode > LCR_MODE_L_C_R_PLUS)
    {
        DEBUG_ERR("%s - LCR mode %d out of range for mix %d", GetName(), mode, mix);
        AnnounceCurrentValue(message.mMethod);
        return;
    }
    SetLCRMode(mRecords, mix, static_cast<eLCRMode>(mode));
    SetThisMixsGains(mix);
    InformOtherObjects(message);
}

void cMixMixer::ReceiveDivergence(cVQNetMessage& message)
{
    const UBYTE mix = static_cast<UBYTE>(message.mMethod - P_DIVERGENCE);
    UWORD value = 0;
    UWORD frames = 0;
    if (!ReadPanPayload(message, value, frames, false))
        return;
    const UWORD received = message.GetDataBufferUWORD(0);
    SetMainDivergence(mRecords, mix, value);
    SetThisMixsGains(mix);
    ForEachGangMember(mix, &sChannelGang::sAttributes::gangedPans, [&](UBYTE member) {
        SetMainDivergence(mRecords, member, value);
        SetThisMixsGains(member);
        AnnounceWord(static_cast<UWORD>(P_DIVERGENCE + member), received);
    });
    InformOtherObjects(message);
}

void cMixMixer::SetMainLFESend(UBYTE mix, SWORD gain)
{
    if (!IsValidMix(mix))
        return;
    mRecords[mix].mMainLFESend = gain;
    if (IsStereoLeft(mix))
        mRecords[mix + 1].mMainLFESend = gain;
    Mark(mix, sMixSceneSafeRecallFilter::LEVEL);
    SetThisMixsGains(mix);
}

void cMixMixer::SetMainNonLFELevel(UBYTE mix, SWORD gain)
{
    if (!IsValidMix(mix))
        return;
    mRecords[mix].mNonLFELevel = gain;
    if (IsStereoLeft(mix))
        mRecords[mix + 1].mNonLFELevel = gain;
    Mark(mix, sMixSceneSafeRecallFilter::LEVEL);
    if (mMixerConfiguration.mMainMixMode == nMixerConfig::SURR_5P1)
        Calculate5P1Surround(mRecords, mix);
    SetThisMixsGains(mix);
}

void cMixMixer::ReceiveSurroundLevel(cVQNetMessage& message, bool nonLFE)
{
    if (!HasPayloadLength(message, WORD_LENGTH))
        return;
    const UWORD base = nonLFE ? P_NON_LFE_LEVEL : P_LFE_SEND;
    const UBYTE mix = static_cast<UBYTE>(message.mMethod - base);
    const UWORD received = message.GetDataBufferUWORD(0);
    const SWORD gain = UWORDToGain(received);
    const auto apply = [&](UBYTE m) {
        if (nonLFE)
            SetMainNonLFELevel(m, gain);
        else
            SetMainLFESend(m, gain);
    };
    apply(mix);
    ForEachGangMember(mix, &sChannelGang::sAttributes::gangedRouting, [&](UBYTE member) {
        apply(member);
        AnnounceWord(static_cast<UWORD>(base + member), received);
    });
    InformOtherObjects(message);
}

bool cMixMixer::IsStereoMatrixSource(UBYTE mix) const
{
    const eMixType type = GetMixType(mix);
    if (mix + 1 >= NUMBER_OF_MIXES)
        return false;
    return type == MT_STEREO_GROUP_LEFT || type == MT_STEREO_AUX_LEFT ||
           ((type == MT_MAIN_LEFT || type == MT_MAIN_LEFT_SURROUND) && mMixerConfiguration.mMainStereo);
}

void cMixMixer::StoreSendPanGains(sMixAttributes& record, SWORD (sMixAttributes::*gainsL)[NUMBER_OF_MIXES],
                                  SWORD (sMixAttributes::*gainsR)[NUMBER_OF_MIXES], UBYTE destination, sPanGains gains)
{
    // The gain law reads each destination half at its own mix number: the right half of a
    // stereo destination gets the same pair as the left.
    (record.*gainsL)[destination] = gains.mLeft;
    (record.*gainsR)[destination] = gains.mRight;
    if (destination + 1 < NUMBER_OF_MIXES)
    {
        (record.*gainsL)[destination + 1] = gains.mLeft;
        (record.*gainsR)[destination + 1] = gains.mRight;
    }
}

cMixMixer::sPanGains cMixMixer::SendPanGains(UWORD value, bool stereo, SWORD left, SWORD right)
{
    const sPair start{left, right};
    const sPair gains = stereo ? Balance(static_cast<UBYTE>(value >> 8), start) : Pan(static_cast<UBYTE>(value >> 8), start);
    return {gains.mLeft, gains.mRight};
}

void cMixMixer::SetAuxPan(sMixAttributes* records, UBYTE mix, UBYTE destination, UWORD value, UWORD frames)
{
    if (!IsValidMix(mix) || !IsValidMix(destination))
        return;
    sMixAttributes& record = records[mix];
    record.mAuxPan[destination].mTarget = value;
    MarkAlways(mix, sMixSceneSafeRecallFilter::AUX_PAN + destination);
    if (frames)
    {
        record.mAuxPan[destination].CalculateFrameDelta(frames);
        mCrossFadeActive = true;
        return;
    }
    record.mAuxPan[destination].mCurrent = value;
    const bool stereo = IsStereoLeftIn(records, mix);
    const sPanGains gains =
        SendPanGains(value, stereo, record.mAuxPanGainL[destination], record.mAuxPanGainR[destination]);
    StoreSendPanGains(record, &sMixAttributes::mAuxPanGainL, &sMixAttributes::mAuxPanGainR, destination, gains);
    if (stereo)
        StoreSendPanGains(records[mix + 1], &sMixAttributes::mAuxPanGainL, &sMixAttributes::mAuxPanGainR,
                          destination, gains);
    if (records == mRecords)
        SetThisMixsGains(mix);
}

void cMixMixer::SetMatrixPan(sMixAttributes* records, UBYTE mix, UBYTE matrix, UWORD value, UWORD frames)
{
    if (!IsValidMix(mix) || !IsValidMix(matrix))
        return;
    const bool stereo = IsStereoMatrixSource(mix);
    const auto target = [&](UBYTE m) {
        records[m].mMatrixPan[matrix].mTarget = value;
        MarkAlways(m, sMixSceneSafeRecallFilter::MATRIX_PAN + matrix);
    };
    target(mix);
    if (stereo)
        target(static_cast<UBYTE>(mix + 1));
    if (frames)
    {
        records[mix].mMatrixPan[matrix].CalculateFrameDelta(frames);
        mCrossFadeActive = true;
        return;
    }
    sMixAttributes& record = records[mix];
    record.mMatrixPan[matrix].mCurrent = value;
    if (stereo)
        records[mix + 1].mMatrixPan[matrix].mCurrent = value;
    const sPanGains gains =
        SendPanGains(value, stereo, record.mMatrixPanGainL[matrix], record.mMatrixPanGainR[matrix]);
    StoreSendPanGains(record, &sMixAttributes::mMatrixPanGainL, &sMixAttributes::mMatrixPanGainR, matrix, gains);
    if (stereo)
        StoreSendPanGains(records[mix + 1], &sMixAttributes::mMatrixPanGainL, &sMixAttributes::mMatrixPanGainR,
                          matrix, gains);
    if (records == mRecords)
        SetThisMixsGains(mix);
}

bool cMixMixer::ReceiveSendPan(cVQNetMessage& message, bool matrix)
{
    const UWORD base = matrix ? P_MATRIX_PAN : P_AUX_PAN;
    const unsigned n = message.mMethod - base;
    const UBYTE mix = static_cast<UBYTE>(n / NUMBER_OF_MIXES);
    const UBYTE destination = static_cast<UBYTE>(n % NUMBER_OF_MIXES);
    UWORD value = 0;
    UWORD frames = 0;
    if (!ReadPanPayload(message, value, frames, true))
        return false;
    // A group's send that follows its main pan cannot be panned on its own: every
    // subscriber, the sender included, is told the pan that stays.
    if (IsMixNumberFollowPanOn(mix, destination))
    {
        AnnounceCurrentValue(message.mMethod);
        return false;
    }
    const auto apply = [&](UBYTE m, UWORD f) {
        if (matrix)
            SetMatrixPan(mRecords, m, destination, value, f);
        else
            SetAuxPan(mRecords, m, destination, value, f);
    };
    apply(mix, frames);
    ForEachGangMember(mix, &sChannelGang::sAttributes::gangedPans, [&](UBYTE member) {
        apply(member, 0);
        AnnounceWord(SendParameter(base, member, destination), static_cast<UWORD>(value >> 8));
    });
    InformOtherObjects(message);
    return true;
}

void cMixMixer::SetOutputBalance(sMixAttributes* records, UBYTE mix, UBYTE position)
{
    if (!IsStereoLeftIn(records, mix))
        return;
    records[mix].mBalance = position;
    const sPair gains = Balance(position, {records[mix].mBalanceGainL, records[mix + 1].mBalanceGainR});
    records[mix].mBalanceGainL = gains.mLeft;
    records[mix + 1].mBalanceGainR = gains.mRight;
}

void cMixMixer::ReceiveOutputBalance(cVQNetMessage& message)
{
    if (!HasPayloadLength(message, WORD_LENGTH))
        return;
    const UBYTE mix = static_cast<UBYTE>(message.mMethod - P_BALANCE);
    const UWORD position = message.GetDataBufferUWORD(0) & 0xFF;
    // Balance belongs to the left half of a stereo mix: it writes the right half's gain into
    // the next mix number, which a mono mix or a right half must not touch.
    if (!IsStereoLeft(mix) || position > LAST_POSITION)
    {
        DEBUG_ERR("%s - balance %d for mix %d refused", GetName(), position, mix);
        AnnounceCurrentValue(message.mMethod);
        return;
    }
    SetOutputBalance(mRecords, mix, static_cast<UBYTE>(position));
    SetMixGain(mix);
    SetThisMixsGains(mix);
    SetMixGain(static_cast<UBYTE>(mix + 1));
    SetThisMixsGains(static_cast<UBYTE>(mix + 1));
    InformOtherObjects(message);
}

void cMixMixer::AnnouncePan(UWORD parameter, const sPanXFade& pan, UWORD frames)
{
    if (frames == 0)
    {
        AnnounceWord(parameter, pan.GetPosition());
        return;
    }
    mAnnounceMessage.SetLength(RAMP_LENGTH);
    mAnnounceMessage.SetDataBufferUWORD(pan.GetPosition(), 0);
    mAnnounceMessage.SetDataBufferUWORD(static_cast<UWORD>(pan.mTarget >> 8), 2);
    mAnnounceMessage.SetDataBufferUWORD(frames, 4);
    nMixerAnnouncements::AnnounceFilled(*this, mAnnounceMessage, parameter);
}
