// Storing one entry of a status block: each field that the filter record leaves free and
// that differs from the stored value (for levels and pans: from the target) is set, or
// ramped while a recall crossfade runs, and announced unless a scene update is computing.
#include "cMixMixer.h"

#include "DebugTrace.h"
#include "MainMixMode.h"
#include "MixerConfigurationSettings.h"
#include "ImageRecordValues.h"
#include "VQConvert.h"
#include "cPanLookup.h"

namespace
{
const UBYTE LAST_POSITION = cPanLookup::NUMBER_OF_POSITIONS - 1;

UWORD PanValue(UBYTE position)
{
    return static_cast<UWORD>(position << 8);
}
} // namespace

const cMixMixer::sStatusSendFields cMixMixer::STATUS_AUX_FIELDS = {
    &sMixAttributes::mAuxOn,          &sMixAttributes::mAuxPre,
    &sMixAttributes::mAuxGain,        &sMixAttributes::mAuxPan,
    sMixSceneSafeRecallFilter::AUX_ON, sMixSceneSafeRecallFilter::AUX_LEVEL,
    sMixSceneSafeRecallFilter::AUX_PAN, P_AUX_ON,
    P_AUX_PRE,                        P_AUX_GAIN,
    P_AUX_PAN,                        false};
const cMixMixer::sStatusSendFields cMixMixer::STATUS_MATRIX_FIELDS = {
    &sMixAttributes::mMatrixOn,          &sMixAttributes::mMatrixPre,
    &sMixAttributes::mMatrixGain,        &sMixAttributes::mMatrixPan,
    sMixSceneSafeRecallFilter::MATRIX_ON, sMixSceneSafeRecallFilter::MATRIX_LEVEL,
    sMixSceneSafeRecallFilter::MATRIX_PAN, P_MATRIX_ON,
    P_MATRIX_PRE,                        P_MATRIX_GAIN,
    P_MATRIX_PAN,                        true};

void cMixMixer::StoreSendInformation(sMixAttributes* records, const sStatusTarget& mix,
                                     const sStatusTarget& destination, const sStatusSend& send, bool force,
                                     const sStatusSendFields& f)
{
    const UBYTE m = mix.mMix;
    const UBYTE d = destination.mMix;
    const sMixSceneSafeRecallFilter& filter = GetStatusFilter(m);
    const auto applies = [&](int flag) { return force || !filter.IsSet(flag + d); };
    const bool live = !mUpdatingScene;
    const bool fade = gCrossFadeTimeInFrames != 0;
    // Every (source half, destination half) a send setting of the pair reaches.
    const auto each = [&](const std::function<void(sMixAttributes&, UBYTE)>& apply) {
        for (int s = 0; s < (mix.mStereo ? 2 : 1); ++s)
            for (int h = 0; h < (destination.mStereo ? 2 : 1); ++h)
                apply(records[m + s], static_cast<UBYTE>(d + h));
    };
    sMixAttributes& record = records[m];

    if (applies(f.mOnFlag) && StoredFlag((record.*f.mOn)[d]) != send.mOn)
    {
        each([&](sMixAttributes& r, UBYTE h) { (r.*f.mOn)[h] = send.mOn; });
        if (live)
            AnnounceByte(SendParameter(f.mOnParameter, m, d), BoolToUBYTE(send.mOn));
    }
    if (applies(f.mLevelFlag))
    {
        if (StoredFlag((record.*f.mPre)[d]) != send.mPre)
        {
            each([&](sMixAttributes& r, UBYTE h) { (r.*f.mPre)[h] = send.mPre; });
            if (live)
                AnnounceByte(SendParameter(f.mPreParameter, m, d), BoolToUBYTE(send.mPre));
        }
        if ((record.*f.mLevel)[d].SetTarget(send.mLevel, fade))
        {
            const sGainXFade level = (record.*f.mLevel)[d];
            each([&](sMixAttributes& r, UBYTE h) { (r.*f.mLevel)[h] = level; });
            if (fade)
                mCrossFadeActive = true;
            if (live)
                AnnounceWord(SendParameter(f.mLevelParameter, m, d), GainToUWORD(send.mLevel));
        }
    }
    // A group's send that follows the main pan keeps the pan it follows.
    if (IsMixNumberFollowPanOn(m, d) || !applies(f.mPanFlag))
        return;
    if (send.mPan > LAST_POSITION)
    {
        DEBUG_ERR("%s - pan position %d out of range for mix %d to mix %d", GetName(), send.mPan, m, d);
        return;
    }
    const sPanXFade& pan = (record.*f.mPan)[d];
    if (pan.mTarget == PanValue(send.mPan))
        return;
    // A mono destination's pan moves no gain: it takes the new position at once.
    const UWORD frames = destination.mStereo ? gCrossFadeTimeInFrames : 0;
    if (f.mMatrix)
        SetMatrixPan(records, m, d, PanValue(send.mPan), frames);
    else
        SetAuxPan(records, m, d, PanValue(send.mPan), frames);
    if (live)
        AnnouncePan(SendParameter(f.mPanParameter, m, d), pan, frames);
}

void cMixMixer::StoreChannelInformation(sMixAttributes* records, const sStatusTarget& mix,
                                        const sStatusChannel& channel, bool force)
{
    const UBYTE m = mix.mMix;
    const sMixSceneSafeRecallFilter& filter = GetStatusFilter(m);
    const auto applies = [&](int flag) { return force || !filter.IsSet(flag); };
    const bool live = !mUpdatingScene;
    const bool fade = gCrossFadeTimeInFrames != 0;
    const auto each = [&](const std::function<void(sMixAttributes&)>& apply) {
        apply(records[m]);
        if (mix.mStereo)
            apply(records[m + 1]);
    };
    sMixAttributes& record = records[m];
    const auto setSwitch = [&](bool sMixAttributes::*field, bool value, UWORD parameter) {
        if (StoredFlag(record.*field) == value)
            return;
        each([&](sMixAttributes& r) { r.*field = value; });
        if (live)
            AnnounceByte(static_cast<UWORD>(parameter + m), BoolToUBYTE(value));
    };

    if (applies(sMixSceneSafeRecallFilter::MAIN_ROUTING))
    {
        setSwitch(&sMixAttributes::mMainOn, channel.mMainOn, P_MAIN_ON);
        setSwitch(&sMixAttributes::mMainMonoOn, channel.mMainMonoOn, P_MAIN_MONO_ON);
    }
    if (applies(sMixSceneSafeRecallFilter::MUTE))
        setSwitch(&sMixAttributes::mMute, channel.mMute, P_MUTE);
    if (applies(sMixSceneSafeRecallFilter::LEVEL) && record.mMixGain.SetTarget(channel.mLevel, fade))
    {
        if (mix.mStereo)
            records[m + 1].mMixGain = record.mMixGain;
        if (fade)
            mCrossFadeActive = true;
        if (live)
            AnnounceWord(static_cast<UWORD>(P_MIX_GAIN + m), GainToUWORD(channel.mLevel));
    }

    bool leftDCAChanged = false;
    bool rightDCAChanged = false;
    for (UBYTE dca = 0; dca < NUMBER_OF_DCAS; ++dca)
    {
        const bool in = channel.mDCA[dca];
        if (!applies(sMixSceneSafeRecallFilter::DCA + dca))
            continue;
        if (StoredFlag(record.mDCAAssign[dca]) != in)
        {
            record.mDCAAssign[dca] = in;
            leftDCAChanged = true;
            if (live)
                AnnounceByte(static_cast<UWORD>(P_DCA_ASSIGN + NUMBER_OF_MIXES * dca + m), BoolToUBYTE(in));
        }
        if (mix.mStereo && StoredFlag(records[m + 1].mDCAAssign[dca]) != in)
        {
            records[m + 1].mDCAAssign[dca] = in;
            rightDCAChanged = true;
        }
    }
    if (live && leftDCAChanged)
        MutedByDCAChanged(m, IsChannelMutedByDCAOrSIP(m));
    if (live && rightDCAChanged)
        MutedByDCAChanged(static_cast<UBYTE>(m + 1), IsChannelMutedByDCAOrSIP(static_cast<UBYTE>(m + 1)));

    const auto monitors = [&]() {
        if (!applies(sMixSceneSafeRecallFilter::MONITOR))
            return;
        setSwitch(&sMixAttributes::mWedgeOn, channel.mWedge, P_WEDGE);
        setSwitch(&sMixAttributes::mIEMOn, channel.mIEM, P_IEM);
    };
    // A stereo mix takes its monitor memberships before its image.
    if (mix.mStereo)
        monitors();

    if (applies(sMixSceneSafeRecallFilter::PAN))
    {
        const UWORD frames = gCrossFadeTimeInFrames;
        const auto image = [&](bool second, UBYTE position) {
            sPanXFade& pan = second ? record.mImageControl2 : record.mImageControl1;
            if (position > LAST_POSITION)
            {
                DEBUG_ERR("%s - image position %d out of range for mix %d", GetName(), position, m);
                return;
            }
            if (pan.mTarget == PanValue(position))
                return;
            SetImageControl(records, m, second, PanValue(position), frames);
            if (live)
                AnnouncePan(static_cast<UWORD>((second ? P_IMAGE_CONTROL_2 : P_IMAGE_CONTROL_1) + m), pan, frames);
        };
        image(false, channel.mImage1);
        image(true, channel.mImage2);

        bool modeChanged = false;
        if (channel.mLCRMode > LCR_MODE_L_C_R_PLUS)
            DEBUG_ERR("%s - LCR mode %d out of range for mix %d", GetName(), channel.mLCRMode, m);
        else if (StoredEnum(record.mLCRMode) != channel.mLCRMode)
        {
            SetLCRMode(records, m, static_cast<eLCRMode>(channel.mLCRMode));
            modeChanged = true;
            if (live)
                AnnounceByte(static_cast<UWORD>(P_LCR_MODE + m), channel.mLCRMode);
        }
        if (channel.mDivergence > LAST_POSITION)
            DEBUG_ERR("%s - divergence %d out of range for mix %d", GetName(), channel.mDivergence, m);
        else if (modeChanged || (record.mDivergence >> 8) != channel.mDivergence)
        {
            SetMainDivergence(records, m, PanValue(channel.mDivergence));
            if (live)
                AnnounceWord(static_cast<UWORD>(P_DIVERGENCE + m), channel.mDivergence);
        }
    }

    if (applies(sMixSceneSafeRecallFilter::LEVEL))
    {
        if (record.mMainLFESend != channel.mLFESend)
        {
            each([&](sMixAttributes& r) { r.mMainLFESend = channel.mLFESend; });
            if (live)
                AnnounceWord(static_cast<UWORD>(P_LFE_SEND + m), GainToUWORD(channel.mLFESend));
        }
        if (record.mNonLFELevel != channel.mNonLFELevel)
        {
            each([&](sMixAttributes& r) { r.mNonLFELevel = channel.mNonLFELevel; });
            if (mMixerConfiguration.mMainMixMode == nMixerConfig::SURR_5P1)
                Calculate5P1Surround(records, m);
            if (live)
                AnnounceWord(static_cast<UWORD>(P_NON_LFE_LEVEL + m), GainToUWORD(channel.mNonLFELevel));
        }
    }
    if (!mix.mStereo)
    {
        // A mono mix has no balance: its byte is ignored.
        monitors();
        return;
    }
    if (!applies(sMixSceneSafeRecallFilter::PAN) || record.mBalance == channel.mBalance)
        return;
    if (channel.mBalance > LAST_POSITION)
    {
        DEBUG_ERR("%s - balance %d out of range for mix %d", GetName(), channel.mBalance, m);
        return;
    }
    SetOutputBalance(records, m, channel.mBalance);
    if (live)
        AnnounceWord(static_cast<UWORD>(P_BALANCE + m), channel.mBalance);
}
