// Reading one input's entry of a status block into a record array, bus kind by bus kind.
#include "cMixer.h"

#include "DebugTrace.h"
#include "MixerStatusLayout.h"

using namespace nMixerStatus;

void cMixer::ApplyStatusEntry(sInputAttributes* records, UBYTE input, const sMixerConfigurationSettings& block,
                              const cVQNetMessage& message, int offset, bool toCopy, bool ignoreFilters)
{
    sInputAttributes& r = records[input];
    // The right side of a pair follows its left side's entry.
    if (r.mStereo && !r.mLeft)
        return;
    sInputAttributes* partner = HasPartner(records, input) ? &records[input + 1] : nullptr;
    const sInputSceneSafeRecallFilterBase& filter = GetInputSceneSafeRecallFilterBase(toCopy, input);
    const bool live = !toCopy;
    const bool fade = gCrossFadeTimeInFrames != 0;
    sInputSceneSafeRecallFilterBase* tracking = live ? GetTrackingFilterForChange(input) : nullptr;
    auto take = [&](bool flag) { return ignoreFilters || !flag; };
    auto track = [&](bool sInputSceneSafeRecallFilterBase::*field) {
        if (tracking)
            tracking->*field = true;
    };
    auto trackBus = [&](bool (sInputSceneSafeRecallFilterBase::*field)[NUMBER_OF_MIXES], UBYTE bus) {
        if (tracking)
            (tracking->*field)[bus] = true;
    };
    auto both = [&](auto apply) {
        apply(r);
        if (partner)
            apply(*partner);
    };

    int pos = offset;
    for (int kind = 0; kind < NUMBER_OF_KINDS; ++kind)
    {
        const int count = std::max(KindCount(block, kind), KindCount(GetMixerConfiguration(), kind));
        for (int k = 0; k < count; ++k)
        {
            const int blockBus = KindBus(block, kind, k);
            const int liveBus = KindBus(GetMixerConfiguration(), kind, k);
            const int at = pos;
            if (k < KindCount(block, kind))
                pos += KIND_BYTES[kind];
            if (blockBus < 0 || liveBus < 0)
                continue;
            const UBYTE bus = static_cast<UBYTE>(liveBus);
            const bool stereoBus = KIND_STEREO[kind];
            const bool on = message.GetDataBufferUBYTE(at) != 0;
            if (kind <= KIND_STEREO_GROUP)
            {
                if (take(filter.mGroupOn[bus]) && r.mGroupOn[bus] != on)
                {
                    both([&](sInputAttributes& a) {
                        a.mGroupOn[bus] = on;
                        if (stereoBus)
                            a.mGroupOn[bus + 1] = on;
                    });
                    trackBus(&sInputSceneSafeRecallFilterBase::mGroupOn, bus);
                    if (live)
                        InformObjectsOfNewGroupOnSetting(input, bus, on);
                }
                continue;
            }
            const bool matrix = kind >= KIND_MONO_MATRIX;
            const bool pre = message.GetDataBufferUBYTE(at + 1) != 0;
            const SWORD gain = message.GetDataBufferSWORD(at + 2);
            if (matrix ? take(filter.mMatrixOn[bus]) : take(filter.mSendOn[bus]))
            {
                bool* onArray = matrix ? r.mMatrixOn : r.mAuxOn;
                if (onArray[bus] != on)
                {
                    both([&](sInputAttributes& a) {
                        bool* target = matrix ? a.mMatrixOn : a.mAuxOn;
                        target[bus] = on;
                        if (stereoBus)
                            target[bus + 1] = on;
                    });
                    trackBus(matrix ? &sInputSceneSafeRecallFilterBase::mMatrixOn
                                    : &sInputSceneSafeRecallFilterBase::mSendOn,
                             bus);
                    if (live)
                        matrix ? InformObjectsOfNewMatrixOnSetting(input, bus, on)
                               : InformObjectsOfNewAuxOnSetting(input, bus, on);
                }
            }
            if (matrix ? take(filter.mMatrixLevel[bus]) : take(filter.mSendLevel[bus]))
            {
                bool* preArray = matrix ? r.mMatrixPre : r.mAuxPre;
                const bool preChanged = preArray[bus] != pre;
                bool gainChanged = false;
                both([&](sInputAttributes& a) {
                    (matrix ? a.mMatrixPre : a.mAuxPre)[bus] = pre;
                    sGainXFade* gains = matrix ? a.mMatrixGain : a.mAuxGain;
                    gainChanged = gains[bus].SetTarget(gain, fade) || gainChanged;
                    if (stereoBus)
                    {
                        (matrix ? a.mMatrixPre : a.mAuxPre)[bus + 1] = pre;
                        gains[bus + 1].SetTarget(gain, fade);
                    }
                });
                if (gainChanged && fade)
                    SetRampsActive();
                if (preChanged || gainChanged)
                    trackBus(matrix ? &sInputSceneSafeRecallFilterBase::mMatrixLevel
                                    : &sInputSceneSafeRecallFilterBase::mSendLevel,
                             bus);
                if (live && preChanged)
                    matrix ? InformObjectsOfNewMatrixPreSetting(input, bus, pre)
                           : InformObjectsOfNewAuxPreSetting(input, bus, pre);
                if (live && gainChanged)
                    matrix ? InformObjectsOfNewMatrixGainSetting(input, bus, gain)
                           : InformObjectsOfNewAuxGainSetting(input, bus, gain);
            }
            if (!stereoBus || !(matrix ? take(filter.mMatrixPan[bus]) : take(filter.mSendPan[bus])))
                continue;
            // A send whose mix follows the main pan keeps the pan it follows.
            if (IsMixNumberFollowPanOn(bus))
                continue;
            const UWORD pan = static_cast<UWORD>(message.GetDataBufferUBYTE(at + 4) << 8);
            const sPanXFade& stored = matrix ? r.mMatrixPan[bus] : r.mAuxPan[bus];
            if (stored.mTarget == pan)
                continue;
            const UWORD frames = fade ? gCrossFadeTimeInFrames : 0;
            if (matrix)
                SetMatrixPan(records, input, bus, pan, frames, true);
            else
                SetAuxPan(records, input, bus, pan, frames, true);
            if (live)
                matrix ? InformObjectsOfNewMatrixPanSetting(input, bus, r.mMatrixPan[bus], frames)
                       : InformObjectsOfNewAuxPanSetting(input, bus, r.mAuxPan[bus], frames);
        }
    }

    const bool mainOn = message.GetDataBufferUBYTE(pos) != 0;
    const bool mainMonoOn = message.GetDataBufferUBYTE(pos + 1) != 0;
    const bool mute = message.GetDataBufferUBYTE(pos + 2) != 0;
    const SWORD mainGain = message.GetDataBufferSWORD(pos + 3);
    const UWORD image1 = static_cast<UWORD>(message.GetDataBufferUBYTE(pos + 5) << 8);
    const UWORD image2 = static_cast<UWORD>(message.GetDataBufferUBYTE(pos + 6) << 8);
    const UBYTE lcrMode = message.GetDataBufferUBYTE(pos + 7);
    const UBYTE divergence = message.GetDataBufferUBYTE(pos + 8);
    const SWORD lfeSend = message.GetDataBufferSWORD(pos + 9);
    const SWORD nonLFELevel = message.GetDataBufferSWORD(pos + 11);
    const bool wedge = message.GetDataBufferUBYTE(pos + 13) != 0;
    const bool iem = message.GetDataBufferUBYTE(pos + 14) != 0;
    const int dcaOffset = pos + 15;

    if (take(filter.mMain))
    {
        if (r.mMainOn != mainOn)
        {
            both([&](sInputAttributes& a) { a.mMainOn = mainOn; });
            track(&sInputSceneSafeRecallFilterBase::mMain);
            if (live)
                InformObjectsOfNewMainOnSetting(input, mainOn);
        }
        if (r.mMainMonoOn != mainMonoOn)
        {
            both([&](sInputAttributes& a) { a.mMainMonoOn = mainMonoOn; });
            track(&sInputSceneSafeRecallFilterBase::mMain);
            if (live)
                InformObjectsOfNewMainMonoOnSetting(input, mainMonoOn);
        }
    }
    if (take(filter.mMute) && r.mMute != mute)
    {
        both([&](sInputAttributes& a) { a.mMute = mute; });
        track(&sInputSceneSafeRecallFilterBase::mMute);
        if (live)
            InformObjectsOfNewMuteSetting(input, mute);
    }
    if (take(filter.mLevel))
    {
        bool changed = false;
        both([&](sInputAttributes& a) { changed = a.mMainGain.SetTarget(mainGain, fade) || changed; });
        if (changed)
        {
            if (fade)
                SetRampsActive();
            track(&sInputSceneSafeRecallFilterBase::mLevel);
            if (live)
                InformObjectsOfNewMainGainSetting(input, mainGain);
        }
        if (r.mMainLFESend != lfeSend)
        {
            both([&](sInputAttributes& a) { a.mMainLFESend = lfeSend; });
            track(&sInputSceneSafeRecallFilterBase::mLevel);
            if (live)
                InformObjectsOfNewLFESendSetting(input, lfeSend);
        }
        if (r.mNonLFELevel != nonLFELevel)
        {
            both([&](sInputAttributes& a) { a.mNonLFELevel = nonLFELevel; });
            track(&sInputSceneSafeRecallFilterBase::mLevel);
            if (GetMixerConfiguration().mMainMixMode == nMixerConfig::SURR_5P1)
                Calculate5P1Surround(records, input);
            if (live)
                InformObjectsOfNewNonLFELevelSetting(input, nonLFELevel);
        }
    }
    if (take(filter.mImageControls))
    {
        bool imageChanged = false;
        auto applyPan = [&](sPanXFade sInputAttributes::*field, UWORD value, int which) {
            if ((r.*field).mTarget == value)
                return;
            both([&](sInputAttributes& a) { (a.*field).SetTarget(value, fade); });
            if (fade)
                SetRampsActive();
            imageChanged = true;
            if (live)
                which == 1 ? InformObjectsOfNewImageControl1Setting(input, r.*field, fade ? gCrossFadeTimeInFrames : 0)
                           : InformObjectsOfNewImageControl2Setting(input, r.*field, fade ? gCrossFadeTimeInFrames : 0);
        };
        applyPan(&sInputAttributes::mImageControl1, image1, 1);
        applyPan(&sInputAttributes::mImageControl2, image2, 2);
        if (lcrMode > LCR_MODE_L_C_R_PLUS)
            DEBUG_ERR("%s - LCR mode %d out of range for input %d", GetName(), lcrMode, input);
        else if (r.mLCRMode != static_cast<eLCRMode>(lcrMode))
        {
            both([&](sInputAttributes& a) { a.mLCRMode = static_cast<eLCRMode>(lcrMode); });
            imageChanged = true;
            if (live)
                InformObjectsOfNewLCRModeSetting(input, r.mLCRMode);
        }
        if ((r.mDivergence >> 8) != divergence)
        {
            both([&](sInputAttributes& a) { a.mDivergence = static_cast<UWORD>(divergence << 8); });
            imageChanged = true;
            if (live)
                InformObjectsOfNewDivergenceSetting(input, r.mDivergence);
        }
        if (imageChanged)
        {
            track(&sInputSceneSafeRecallFilterBase::mImageControls);
            SetImageControlGains(records, input, r.mStereo);
        }
    }
    if (take(filter.mEngineerOns))
    {
        if (r.mWedgeOn != wedge)
        {
            both([&](sInputAttributes& a) { a.mWedgeOn = wedge; });
            track(&sInputSceneSafeRecallFilterBase::mEngineerOns);
            if (live)
                InformObjectsOfNewWedgeSetting(input, wedge);
        }
        if (r.mIEMOn != iem)
        {
            both([&](sInputAttributes& a) { a.mIEMOn = iem; });
            track(&sInputSceneSafeRecallFilterBase::mEngineerOns);
            if (live)
                InformObjectsOfNewIEMSetting(input, iem);
        }
    }
    bool dcaChanged = false;
    for (UBYTE dca = 0; dca < NUMBER_OF_DCAS; ++dca)
    {
        // The filter record has flags for the first 16 DCAs only; the rest are never held back.
        const bool filtered = dca < sInputSceneSafeRecallFilterBase::NUMBER_OF_DCA_FLAGS && filter.mDCA[dca];
        const bool in = message.GetDataBufferUBYTE(dcaOffset + dca) != 0;
        if (!take(filtered) || r.mDCAAssign[dca] == in)
            continue;
        both([&](sInputAttributes& a) { a.mDCAAssign[dca] = in; });
        if (tracking && dca < sInputSceneSafeRecallFilterBase::NUMBER_OF_DCA_FLAGS)
            tracking->mDCA[dca] = true;
        dcaChanged = true;
        if (live)
            InformObjectsOfNewInDCAGroupSetting(input, dca, in);
    }
    if (!live)
        return;
    if (dcaChanged)
    {
        MutedByDCAChanged(input, IsChannelMutedByDCAOrSIP(input));
        if (partner)
            MutedByDCAChanged(input + 1, IsChannelMutedByDCAOrSIP(input + 1));
    }
    SetThisInputsGains(input);
}
