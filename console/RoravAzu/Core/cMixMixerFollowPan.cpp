// Follow pan on the mix side: a group's sends to the stereo auxes, FX sends and matrices
// that the follow-pan list names take the group's main pan (mirrored when inverted).
#include "cMixMixer.h"

#include "DebugTrace.h"
#include "MixerConfigurationSettings.h"
#include "cFollowPanSettingsSource.h"

bool cMixMixer::CanSourceMixNumberHaveFollowPan(UBYTE mix) const
{
    const eChannelStripType type = mMixerConfiguration.GetChannelStripTypeFromMixNumber(mix);
    return type == MONO_GROUP_CHANNEL || type == STEREO_GROUP_CHANNEL;
}

bool cMixMixer::IsMixNumberFollowPanOn(UBYTE mix, UBYTE destination) const
{
    if (!mFollowPanSettings || !CanSourceMixNumberHaveFollowPan(mix))
        return false;
    for (const sFollowPanSetting& setting : mFollowPanSettings->GetFollowPanSettings())
        if (mMixerConfiguration.GetNumberOfMixChannel(setting.mKey) == destination)
            return setting.mFollow;
    return false;
}

void cMixMixer::UpdateFollowPan(UBYTE mix, const sPanXFade& pan, UWORD frames)
{
    if (!mFollowPanSettings || !IsValidMix(mix) || !CanSourceMixNumberHaveFollowPan(mix))
        return;
    if (mRecords[mix].mStereo && !mRecords[mix].mLeft)
        return;
    // `pan` may be the mix's own record, which the setters below do not touch.
    const UWORD source = frames ? pan.mTarget : pan.mCurrent;
    for (const sFollowPanSetting& setting : mFollowPanSettings->GetFollowPanSettings())
    {
        if (!setting.mFollow)
            continue;
        UWORD value = source > sPanXFade::FAR_RIGHT ? sPanXFade::FAR_RIGHT : source;
        if (setting.mInvert)
            value = static_cast<UWORD>(sPanXFade::FAR_RIGHT - value);
        const UBYTE destination = mMixerConfiguration.GetNumberOfMixChannel(setting.mKey);
        switch (setting.mKey.mChannelStripType)
        {
        case STEREO_AUX_CHANNEL:
        case STEREO_FX_SEND_CHANNEL:
            if (!IsValidMix(destination))
                break;
            SetAuxPan(mRecords, mix, destination, value, frames);
            AnnouncePan(SendParameter(P_AUX_PAN, mix, destination), mRecords[mix].mAuxPan[destination], frames);
            continue;
        case STEREO_MATRIX_CHANNEL:
            if (!IsValidMix(destination))
                break;
            SetMatrixPan(mRecords, mix, destination, value, frames);
            AnnouncePan(SendParameter(P_MATRIX_PAN, mix, destination), mRecords[mix].mMatrixPan[destination],
                        frames);
            continue;
        default:
            break;
        }
        DEBUG_ERR("Unexpected mix type");
    }
}

void cMixMixer::SyncFollowPans(UWORD frames)
{
    for (UBYTE mix = 0; mix < NUMBER_OF_MIXES; ++mix)
        UpdateFollowPan(mix, mRecords[mix].mImageControl1, frames);
}
