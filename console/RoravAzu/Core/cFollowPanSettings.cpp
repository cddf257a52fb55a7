#include "cFollowPanSettings.h"

#include "DebugTrace.h"
#include "ImageBlock.h"
#include "cAudioObject.h"
#include "cFollowPanSettingsListener.h"
#include "cKZIdentification.h"

#include <cstring>

namespace
{
// The stereo kinds in list order, each with its count in the configuration.
struct sKind
{
    eChannelStripType mType;
    UBYTE sMixerConfigurationSettings::*mCount;
};
const sKind KINDS[] = {
    {STEREO_AUX_CHANNEL, &sMixerConfigurationSettings::mStereoAuxes},
    {STEREO_FX_SEND_CHANNEL, &sMixerConfigurationSettings::mStereoFXSends},
    {STEREO_MATRIX_CHANNEL, &sMixerConfigurationSettings::mStereoMatrices},
};
// The part of a slot that is ever written.
const size_t WRITTEN_SLOT_BYTES = 10;
} // namespace

cFollowPanSettings::cFollowPanSettings(cNonVolatileStorageManager& store,
                                       const sMixerConfigurationSettings& configuration)
    : cNetObject(OBJECT_NAME, NUMBER_OF_PARAMETERS), mConfiguration(configuration)
{
    mStartSentinel = AllocateImageField<UWORD>(store);
    mSlots = AllocateImageField<sSlot>(store, NUMBER_OF_SLOTS);
    mEndSentinel = AllocateImageField<UWORD>(store);
    if (store.AreSentinelsCorrect(mStartSentinel, SENTINEL_BEGINNING, mEndSentinel, SENTINEL_END, OBJECT_NAME))
    {
        SyncFromNV();
    }
    else
    {
        for (size_t i = 0; i < NUMBER_OF_SLOTS; ++i)
            ClearSlot(mSlots[i]);
        *mStartSentinel = SENTINEL_BEGINNING;
        *mEndSentinel = SENTINEL_END;
    }
    RepopulateUsingMixerConfig(configuration);
}

cFollowPanSettings::~cFollowPanSettings()
{
    Unregister();
}

void cFollowPanSettings::ClearSlot(sSlot& slot)
{
    std::memset(&slot, 0, WRITTEN_SLOT_BYTES);
}

void cFollowPanSettings::EntrypointMessage(cVQNetMessage& message)
{
    if (message.mMethod != SETTINGS_PARAMETER)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    SetFromVQNetMessage(message);
    InformOtherObjectsOfSettingsChange(false, message);
}

void cFollowPanSettings::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                         UWORD sourceMethod)
{
    if (sourceMethod != SETTINGS_PARAMETER)
    {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    PackVQNetMessage(mReplyMessage, mSettings);
    cAudioObject::Address(mReplyMessage, connectionId, handle, GetHandle(), destinationMethod);
    SendMessage(mReplyMessage);
}

void cFollowPanSettings::RegisterListener(cFollowPanSettingsListener* listener)
{
    if (!listener)
    {
        DEBUG_ERR("Listener should not be null");
        return;
    }
    mListeners.push_back(listener);
}

void cFollowPanSettings::InformListeners()
{
    for (cFollowPanSettingsListener* listener : mListeners)
        listener->SyncFollowPans(0);
}

void cFollowPanSettings::NewMixerConfiguration()
{
    if (gKZIdentification)
        RepopulateUsingMixerConfig(gKZIdentification->GetMixerConfiguration());
    cVQNetMessage empty;
    cAudioObject::Address(empty, cAudioObject::ANNOUNCE_TO_ALL, cAudioObject::ANNOUNCE_TO_ALL, 0,
                          SETTINGS_PARAMETER);
    InformOtherObjectsOfSettingsChange(false, empty);
}

void cFollowPanSettings::RepopulateUsingMixerConfig(const sMixerConfigurationSettings& configuration)
{
    mConfiguration = configuration;
    const containerType old = mSettings;
    mSettings.clear();
    auto next = old.begin();
    for (const sKind& kind : KINDS)
    {
        const UBYTE count = configuration.*kind.mCount;
        for (UBYTE j = 0; j < count; ++j)
        {
            // An old entry keeps its place only where the old list holds the kinds in order.
            if (next != old.end() && next->mKey.mChannelStripType == kind.mType)
            {
                mSettings.push_back(*next);
                ++next;
                continue;
            }
            sFollowPanSetting fresh;
            fresh.mKey = sChannelStripKey(kind.mType, j);
            mSettings.push_back(fresh);
        }
        while (next != old.end() && next->mKey.mChannelStripType == kind.mType)
            ++next;
    }
    DropEntriesOutsideConfiguration();
    SyncToNV();
}

void cFollowPanSettings::DropEntriesOutsideConfiguration()
{
    mSettings.remove_if([this](const sFollowPanSetting& setting) {
        const eChannelStripType type = setting.mKey.mChannelStripType;
        const bool stereoKind = type == STEREO_AUX_CHANNEL || type == STEREO_FX_SEND_CHANNEL
                                || type == STEREO_MATRIX_CHANNEL;
        if (stereoKind && mConfiguration.DoesMixChannelExist(setting.mKey))
            return false;
        DEBUG_ERR("Follow pan entry of type %d number %d names no stereo mix: dropped", static_cast<int>(type),
                  setting.mKey.mChannelStripTypeNumber);
        return true;
    });
}

void cFollowPanSettings::SyncToNV()
{
    if (mSettings.size() > NUMBER_OF_SLOTS)
    {
        DEBUG_ERR("Too many settings, not syncing to nv");
        return;
    }
    size_t slot = 0;
    for (const sFollowPanSetting& setting : mSettings)
    {
        sSlot& target = mSlots[slot++];
        target.mType = setting.mKey.mChannelStripType;
        target.mNumber = setting.mKey.mChannelStripTypeNumber;
        target.mFollow = setting.mFollow ? 1 : 0;
        target.mInvert = setting.mInvert ? 1 : 0;
    }
    for (; slot < NUMBER_OF_SLOTS; ++slot)
        ClearSlot(mSlots[slot]);
}

void cFollowPanSettings::SyncFromNV()
{
    mSettings.clear();
    for (size_t i = 0; i < NUMBER_OF_SLOTS; ++i)
    {
        const sSlot& slot = mSlots[i];
        if (slot.mType == UNUSED_CHANNEL)
            continue;
        // A damaged slot could hold any word: only strip types are taken.
        if (slot.mType < 0 || slot.mType >= FIRST_INVALID_TYPE)
        {
            DEBUG_ERR("Invalid channel type %d in slot %d", static_cast<int>(slot.mType), static_cast<int>(i));
            continue;
        }
        sFollowPanSetting setting;
        setting.mKey = sChannelStripKey(static_cast<eChannelStripType>(slot.mType), slot.mNumber);
        setting.mFollow = slot.mFollow != 0;
        setting.mInvert = slot.mInvert != 0;
        mSettings.push_back(setting);
    }
}

void cFollowPanSettings::SetFromVQNetMessage(const cVQNetMessage& message)
{
    if (!UnpackVQNetMessage(mSettings, message))
        return;
    DropEntriesOutsideConfiguration();
    SyncToNV();
    InformListeners();
}

void cFollowPanSettings::InformOtherObjectsOfSettingsChange(bool, const cVQNetMessage& message)
{
    if (message.mSource != 0 && message.mMethod != SETTINGS_PARAMETER)
    {
        DEBUG_ERR("Unexpected message type");
        return;
    }
    // The header stays, so the sender is not told its own change.
    cVQNetMessage copy(message);
    PackVQNetMessage(copy, mSettings);
    copy.mMethod = SETTINGS_PARAMETER;
    InformOtherObjects(copy);
}
