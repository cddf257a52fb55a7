#include "cExternalDevice.h"

#include "DebugTrace.h"
#include "ImageBlock.h"
#include "ImageRecordValues.h"
#include "VQConvert.h"
#include "cAudioObject.h"
#include "cExternalDeviceManager.h"

#include <cstring>

using namespace nExternalDevices;

namespace
{
const UBYTE INITIAL_BATTERY = 0xFF;
const UWORD INITIAL_BATTERY_MINUTES = 0xFFFF;
const SWORD INITIAL_RF_LEVEL = -120;
const SLONG INITIAL_AUDIO_LEVEL = -90;
const SBYTE INITIAL_GAIN = -18;
const ULONG INITIAL_FREQUENCY = 0xFFFFFFFF;

// The per-channel groups that follow the eight device values, in parameter order.
const UWORD FIRST_CHANNEL_PARAMETER = cExternalDevice::P_AUDIO_SOURCE;
const UWORD LAST_PARAMETER = 4167;

// Per-channel announcements of a reset, in the order clients expect them.
const UWORD RESET_CHANNEL_ORDER[] = {
    cExternalDevice::P_CHANNEL_VALIDITY, cExternalDevice::P_CHANNEL_NAME,    cExternalDevice::P_AUDIO_SOURCE,
    cExternalDevice::P_BATTERY_BARS,     cExternalDevice::P_BATTERY_TYPE,    cExternalDevice::P_BATTERY_MINUTES,
    cExternalDevice::P_POWER_SOURCE,     cExternalDevice::P_RF_LEVEL,        cExternalDevice::P_RMS_LEVEL,
    cExternalDevice::P_PEAK_LEVEL,       cExternalDevice::P_GAIN,            cExternalDevice::P_MUTE,
    cExternalDevice::P_CLIP,             cExternalDevice::P_FREQUENCY};
const UWORD RESET_DEVICE_ORDER[] = {
    cExternalDevice::P_NODE_NAME,     cExternalDevice::P_DEVICE_CATEGORY,   cExternalDevice::P_LOCATE_ON,
    cExternalDevice::P_CONNECTED,     cExternalDevice::P_CHANNEL_COUNT,     cExternalDevice::P_QUADVERSITY_MODE,
    cExternalDevice::P_MODEL_NAME,    cExternalDevice::P_DEVICE_NAME};

void PutText(cVQNetMessage& message, const char* text)
{
    const size_t length = strlen(text);
    message.SetLength(static_cast<UWORD>(length + 1));
    memcpy(message.GetDataBuffer(), text, length + 1);
}
} // namespace

cExternalDevice::cExternalDevice(cExternalDeviceManager* manager, const char* name, cNonVolatileStorageManager& store)
    : cNetObject(name, NUMBER_OF_PARAMETERS, true, false), mManager(manager), mImage(), mModelName(),
      mConnected(false), mLocateOn(false), mLocateCountdown(0), mValidity(), mChannels()
{
    AllocateImage(store);
    if (store.AreSentinelsCorrect(mImage.mStartSentinel, SENTINEL_BEGINNING, mImage.mEndSentinel, SENTINEL_END,
                                  name))
    {
        // A damaged text field must never run past its block.
        mImage.mNodeName[NODE_NAME_LENGTH] = '\0';
        mImage.mDeviceName[LONG_NAME_LENGTH] = '\0';
        for (char* channelName : mImage.mChannelName)
            channelName[CHANNEL_NAME_LENGTH] = '\0';
        if (nImageRecordValues::NormaliseEnum(*mImage.mCategory, DEV_CATEGORY_NONE, DEV_CATEGORY_AD,
                                              DEV_CATEGORY_NONE))
            DEBUG_ERR("%s - the kept device category was unknown; no device is taken", name);
        DetermineChannelValidity();
        ResetVolatiles();
    }
    else
    {
        ResetAll();
        *mImage.mStartSentinel = SENTINEL_BEGINNING;
        *mImage.mEndSentinel = SENTINEL_END;
    }
}

cExternalDevice::~cExternalDevice()
{
    Unregister();
}

void cExternalDevice::AllocateImage(cNonVolatileStorageManager& store)
{
    mImage.mStartSentinel = AllocateImageField<UWORD>(store);
    mImage.mNodeName = AllocateImageField<char>(store, NODE_NAME_LENGTH + 1);
    mImage.mCategory = AllocateImageField<DevCategory_t>(store);
    mImage.mChannelCount = AllocateImageField<UBYTE>(store);
    mImage.mQuadversityMode = AllocateImageField<UBYTE>(store);
    mImage.mDeviceName = AllocateImageField<char>(store, LONG_NAME_LENGTH + 1);
    for (int c = 0; c < NUMBER_OF_CHANNELS; ++c)
    {
        mImage.mChannelName[c] = AllocateImageField<char>(store, CHANNEL_NAME_LENGTH + 1);
        mImage.mAudioSource[c] = AllocateImageField<sAudioSource>(store);
    }
    mImage.mEndSentinel = AllocateImageField<UWORD>(store);
}

sAudioSource cExternalDevice::GetAudioSource(int channel) const
{
    return channel >= 0 && channel < NUMBER_OF_CHANNELS ? *mImage.mAudioSource[channel] : sAudioSource();
}

bool cExternalDevice::IsNodeNameSetWithAssignments() const
{
    if (mImage.mNodeName[0] == '\0')
        return false;
    for (const sAudioSource* source : mImage.mAudioSource)
        if (source->mSourceType != SOURCE_MUTED_CHANNEL)
            return true;
    return false;
}

void cExternalDevice::ResetAll()
{
    mImage.mNodeName[0] = '\0';
    mImage.mDeviceName[0] = '\0';
    for (char* channelName : mImage.mChannelName)
        channelName[0] = '\0';
    *mImage.mCategory = DEV_CATEGORY_NONE;
    *mImage.mChannelCount = 0;
    *mImage.mQuadversityMode = 0;
    for (sAudioSource* source : mImage.mAudioSource)
        *source = sAudioSource(SOURCE_MUTED_CHANNEL, 0);
    DetermineChannelValidity();
    ResetVolatiles();
}

void cExternalDevice::ResetVolatiles()
{
    mModelName[0] = '\0';
    mConnected = false;
    mLocateOn = false;
    mLocateCountdown = 0;
    for (sChannelValues& channel : mChannels)
    {
        channel.mBatteryBars = INITIAL_BATTERY;
        channel.mBatteryType = INITIAL_BATTERY;
        channel.mBatteryMinutes = INITIAL_BATTERY_MINUTES;
        channel.mPowerSource = INITIAL_BATTERY;
        channel.mRFLevel = INITIAL_RF_LEVEL;
        channel.mRMSLevel = INITIAL_AUDIO_LEVEL;
        channel.mPeakLevel = INITIAL_AUDIO_LEVEL;
        channel.mGain = INITIAL_GAIN;
        channel.mMute = 0;
        channel.mClip = 0;
        channel.mFrequency = INITIAL_FREQUENCY;
    }
}

void cExternalDevice::ResetAllInformOtherObjects()
{
    for (UWORD parameter : RESET_DEVICE_ORDER)
        InformAll(parameter);
    for (UWORD c = 0; c < NUMBER_OF_CHANNELS; ++c)
        for (UWORD base : RESET_CHANNEL_ORDER)
            InformAll(static_cast<UWORD>(base + c));
}

void cExternalDevice::DetermineChannelValidity()
{
    int valid;
    const SLONG category = *mImage.mCategory;
    if (category == DEV_CATEGORY_AD)
        valid = *mImage.mQuadversityMode == 1 ? 2 : *mImage.mChannelCount;
    else if (category == DEV_CATEGORY_NONE)
        valid = 0;
    else if (category == DEV_CATEGORY_AXT || category == DEV_CATEGORY_PSM1000)
        valid = 2;
    else
        valid = *mImage.mChannelCount;
    for (int c = 0; c < NUMBER_OF_CHANNELS; ++c)
    {
        if (mValidity[c] == (c < valid))
            continue;
        mValidity[c] = c < valid;
        InformAll(static_cast<UWORD>(P_CHANNEL_VALIDITY + c));
    }
}

void cExternalDevice::SetChannelValidity(int channel, bool valid)
{
    if (channel >= 0 && channel < NUMBER_OF_CHANNELS)
        mValidity[channel] = valid;
}

void cExternalDevice::SetLocateOn(bool on)
{
    if (!on || mLocateOn)
        return;
    mLocateOn = true;
    if (mManager)
        mManager->RequestDeviceLocate(mImage.mNodeName, true);
    mLocateCountdown = LOCATE_TICKS;
    InformAll(P_LOCATE_ON);
}

void cExternalDevice::ActionTick()
{
    if (!mLocateOn)
        return;
    if (mLocateCountdown == 0)
    {
        mLocateOn = false;
        InformAll(P_LOCATE_ON);
        return;
    }
    --mLocateCountdown;
}

void cExternalDevice::ChannelLayout()
{
    const SLONG category = *mImage.mCategory;
    if (category <= DEV_CATEGORY_PSM1000)
    {
        *mImage.mChannelCount = category == DEV_CATEGORY_NONE ? 0 : 2;
        InformAll(P_CHANNEL_COUNT);
    }
    DetermineChannelValidity();
}

void cExternalDevice::InformAll(UWORD parameter)
{
    if (!FillValue(mReplyMessage, parameter))
        return;
    cAudioObject::Address(mReplyMessage, cAudioObject::ANNOUNCE_TO_ALL, cAudioObject::ANNOUNCE_TO_ALL, GetHandle(),
                          parameter);
    InformOtherObjects(mReplyMessage);
}

bool cExternalDevice::FillValue(cVQNetMessage& message, UWORD parameter) const
{
    auto putUBYTE = [&message](UBYTE value) {
        message.SetLength(1);
        message.SetDataBufferUBYTE(value, 0);
    };
    switch (parameter)
    {
    case P_NODE_NAME:
        PutText(message, mImage.mNodeName);
        return true;
    case P_DEVICE_CATEGORY:
        putUBYTE(static_cast<UBYTE>(*mImage.mCategory));
        return true;
    case P_CONNECTED:
        putUBYTE(BoolToUBYTE(mConnected));
        return true;
    case P_LOCATE_ON:
        putUBYTE(BoolToUBYTE(mLocateOn));
        return true;
    case P_MODEL_NAME:
        PutText(message, mModelName);
        return true;
    case P_DEVICE_NAME:
        PutText(message, mImage.mDeviceName);
        return true;
    case P_CHANNEL_COUNT:
        putUBYTE(*mImage.mChannelCount);
        return true;
    case P_QUADVERSITY_MODE:
        putUBYTE(*mImage.mQuadversityMode);
        return true;
    default:
        break;
    }
    if (parameter < FIRST_CHANNEL_PARAMETER || parameter > LAST_PARAMETER)
        return false;
    const int c = (parameter - FIRST_CHANNEL_PARAMETER) % 4;
    const UWORD base = static_cast<UWORD>(parameter - c);
    const sChannelValues& channel = mChannels[c];
    switch (base)
    {
    case P_AUDIO_SOURCE:
        message.SetLength(sAudioSource::WIRE_LENGTH);
        mImage.mAudioSource[c]->Pack(message, 0);
        return true;
    case P_CHANNEL_VALIDITY:
        putUBYTE(BoolToUBYTE(mValidity[c]));
        return true;
    case P_CHANNEL_NAME:
        PutText(message, mImage.mChannelName[c]);
        return true;
    case P_BATTERY_BARS:
        putUBYTE(channel.mBatteryBars);
        return true;
    case P_RF_LEVEL:
        message.SetLength(2);
        message.SetDataBufferSWORD(channel.mRFLevel, 0);
        return true;
    case P_RMS_LEVEL:
        message.SetLength(4);
        message.SetDataBufferSLONG(channel.mRMSLevel, 0);
        return true;
    case P_PEAK_LEVEL:
        message.SetLength(4);
        message.SetDataBufferSLONG(channel.mPeakLevel, 0);
        return true;
    case P_GAIN:
        message.SetLength(1);
        message.SetDataBufferSBYTE(channel.mGain, 0);
        return true;
    case P_MUTE:
        putUBYTE(channel.mMute);
        return true;
    case P_CLIP:
        putUBYTE(channel.mClip);
        return true;
    case P_FREQUENCY:
        message.SetLength(4);
        message.SetDataBufferULONG(channel.mFrequency, 0);
        return true;
    case P_BATTERY_TYPE:
        putUBYTE(channel.mBatteryType);
        return true;
    case P_BATTERY_MINUTES:
        message.SetLength(2);
        message.SetDataBufferUWORD(channel.mBatteryMinutes, 0);
        return true;
    case P_POWER_SOURCE:
        putUBYTE(channel.mPowerSource);
        return true;
    default:
        return false;
    }
}

void cExternalDevice::EntrypointMessage(cVQNetMessage& message)
{
    const UWORD method = message.mMethod;
    bool handled = false;
    if (method >= P_NODE_NAME && method < FIRST_CHANNEL_PARAMETER)
        handled = StoreValue(message, method, 0, method);
    else if (method >= FIRST_CHANNEL_PARAMETER && method <= LAST_PARAMETER)
    {
        const int c = (method - FIRST_CHANNEL_PARAMETER) % 4;
        handled = StoreValue(message, method, c, static_cast<UWORD>(method - c));
    }
    if (!handled)
        cNetObject::EntrypointMessage(message);
}

// Every branch checks the payload before it reads; a short message is dropped (the check
// logs it).
bool cExternalDevice::StoreValue(cVQNetMessage& message, UWORD method, int c, UWORD base)
{
    sChannelValues& channel = mChannels[c];
    auto byteOf = [&](UBYTE& field) {
        if (HasPayloadLength(message, 1))
        {
            field = message.GetDataBufferUBYTE(0);
            InformOtherObjects(message);
        }
    };
    switch (base)
    {
    case P_NODE_NAME:
        if (!HasPayloadLength(message, 1))
            return true;
        ReadBoundedText(message, 0, mImage.mNodeName, NODE_NAME_LENGTH);
        if (mImage.mNodeName[0] != '\0')
            InformOtherObjects(message);
        else
        {
            ResetAll();
            ResetAllInformOtherObjects();
        }
        return true;
    case P_DEVICE_CATEGORY:
    {
        if (!HasPayloadLength(message, 1))
            return true;
        const auto category = static_cast<DevCategory_t>(message.GetDataBufferUBYTE(0));
        if (category == *mImage.mCategory)
            return true;
        *mImage.mCategory = category;
        InformOtherObjects(message);
        ChannelLayout();
        return true;
    }
    case P_CONNECTED:
    {
        if (!HasPayloadLength(message, 1))
            return true;
        const bool connected = UBYTEToBool(message.GetDataBufferUBYTE(0));
        if (connected != mConnected)
        {
            mConnected = connected;
            InformOtherObjects(message);
        }
        return true;
    }
    case P_LOCATE_ON:
        if (HasPayloadLength(message, 1) && message.GetDataBufferUBYTE(0) == 1)
            SetLocateOn(true);
        return true;
    case P_MODEL_NAME:
    case P_DEVICE_NAME:
    case P_CHANNEL_NAME:
        if (!HasPayloadLength(message, 1))
            return true;
        if (base == P_MODEL_NAME)
            ReadBoundedText(message, 0, mModelName, LONG_NAME_LENGTH);
        else if (base == P_DEVICE_NAME)
            ReadBoundedText(message, 0, mImage.mDeviceName, LONG_NAME_LENGTH);
        else
            ReadBoundedText(message, 0, mImage.mChannelName[c], CHANNEL_NAME_LENGTH);
        InformOtherObjects(message);
        return true;
    case P_CHANNEL_COUNT:
    case P_QUADVERSITY_MODE:
        byteOf(base == P_CHANNEL_COUNT ? *mImage.mChannelCount : *mImage.mQuadversityMode);
        DetermineChannelValidity();
        return true;
    case P_AUDIO_SOURCE:
        if (HasPayloadLength(message, sAudioSource::WIRE_LENGTH))
        {
            *mImage.mAudioSource[c] = sAudioSource::Unpack(message, 0);
            InformOtherObjects(message);
        }
        return true;
    case P_CHANNEL_VALIDITY:
        return false;
    case P_BATTERY_BARS:
        byteOf(channel.mBatteryBars);
        return true;
    case P_BATTERY_TYPE:
        byteOf(channel.mBatteryType);
        return true;
    case P_POWER_SOURCE:
        byteOf(channel.mPowerSource);
        return true;
    case P_MUTE:
        byteOf(channel.mMute);
        return true;
    case P_GAIN:
        if (HasPayloadLength(message, 1))
        {
            channel.mGain = message.GetDataBufferSBYTE(0);
            InformOtherObjects(message);
        }
        return true;
    case P_RF_LEVEL:
    case P_BATTERY_MINUTES:
        if (HasPayloadLength(message, 2))
        {
            if (base == P_RF_LEVEL)
                channel.mRFLevel = message.GetDataBufferSWORD(0);
            else
                channel.mBatteryMinutes = message.GetDataBufferUWORD(0);
            InformOtherObjects(message);
        }
        return true;
    case P_RMS_LEVEL:
    case P_FREQUENCY:
        if (HasPayloadLength(message, 4))
        {
            if (base == P_RMS_LEVEL)
                channel.mRMSLevel = message.GetDataBufferSLONG(0);
            else
                channel.mFrequency = message.GetDataBufferULONG(0);
            InformOtherObjects(message);
        }
        return true;
    case P_PEAK_LEVEL:
    {
        if (!HasPayloadLength(message, 4))
            return true;
        channel.mPeakLevel = message.GetDataBufferSLONG(0);
        const UBYTE clip = channel.mPeakLevel >= 0 ? 1 : 0;
        if (clip != channel.mClip)
        {
            channel.mClip = clip;
            InformAll(static_cast<UWORD>(P_CLIP + c));
        }
        InformOtherObjects(message);
        return true;
    }
    case P_CLIP:
        DEBUG_ERR("Not allowed to set R/O property: %d", method);
        return true;
    case P_GAIN_REQUEST:
        if (HasPayloadLength(message, 1) && mManager)
            mManager->RequestDeviceSetGain(mImage.mNodeName, static_cast<UBYTE>(c), message.GetDataBufferSBYTE(0));
        return true;
    case P_MUTE_REQUEST:
        if (HasPayloadLength(message, 1) && mManager)
            mManager->RequestDeviceSetMute(mImage.mNodeName, static_cast<UBYTE>(c), message.GetDataBufferUBYTE(0));
        return true;
    default:
        return false;
    }
}

void cExternalDevice::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    const bool answered = (sourceMethod >= P_NODE_NAME && sourceMethod < P_GAIN_REQUEST) ||
                          (sourceMethod >= P_BATTERY_TYPE && sourceMethod <= LAST_PARAMETER);
    if (!answered || !FillValue(mReplyMessage, sourceMethod))
    {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    AnswerNewSubscriber(mReplyMessage, connectionId, handle, destinationMethod);
}
