// Follow pan: an input's sends to the stereo auxes, FX sends and matrices that the follow-pan
// list names take the input's main pan (mirrored when inverted).
#include "cMixer.h"

#include "DebugTrace.h"
#include "MixerConfigurationSettings.h"
#include "cFollowPanSettingsSource.h"

namespace
{
const UWORD RIGHT_END = 0x4A00;
} // namespace

bool cMixer::IsMixNumberFollowPanOn(UBYTE bus) const
{
    if (!mFollowPanSettings)
        return false;
    for (const sFollowPanSetting& setting : mFollowPanSettings->GetFollowPanSettings())
        if (mMixerConfiguration.GetNumberOfMixChannel(setting.mKey) == bus)
            return setting.mFollow;
    return false;
}

void cMixer::UpdateFollowPan(UBYTE input, const sPanXFade& pan, UWORD frames)
{
    if (!mFollowPanSettings || !IsValidInput(input))
        return;
    const sInputAttributes& record = mRecords[input];
    if (record.mStereo && !record.mLeft)
        return;
    // The pan record may be the input's own, which the setters below do not touch.
    const UWORD source = frames ? pan.mTarget : pan.mCurrent;
    for (const sFollowPanSetting& setting : mFollowPanSettings->GetFollowPanSettings())
    {
        if (!setting.mFollow)
            continue;
        UWORD value = source > RIGHT_END ? RIGHT_END : source;
        if (setting.mInvert)
            value = static_cast<UWORD>(RIGHT_END - value);
        const UBYTE bus = mMixerConfiguration.GetNumberOfMixChannel(setting.mKey);
        if (!IsValidBus(bus))
        {
            DEBUG_ERR("%s - follow-pan mix of type %d number %d does not exist", GetName(),
                      static_cast<int>(setting.mKey.mChannelStripType), setting.mKey.mChannelStripTypeNumber);
            continue;
        }
        switch (setting.mKey.mChannelStripType)
        {
        case STEREO_AUX_CHANNEL:
        case STEREO_FX_SEND_CHANNEL:
            if (SetAuxPan(mRecords, input, bus, value, frames, false))
                InformObjectsOfNewAuxPanSetting(input, bus, mRecords[input].mAuxPan[bus], frames);
            break;
        case STEREO_MATRIX_CHANNEL:
            if (SetMatrixPan(mRecords, input, bus, value, frames, false))
                InformObjectsOfNewMatrixPanSetting(input, bus, mRecords[input].mMatrixPan[bus], frames);
            break;
        default:
            DEBUG_ERR("Unexpected mix type");
            break;
        }
    }
}

void cMixer::SyncFollowPans(UWORD frames, UBYTE count)
{
    for (UBYTE input = 0; input < count && IsValidInput(input); ++input)
        UpdateFollowPan(input, mRecords[input].mImageControl1, frames);
}
