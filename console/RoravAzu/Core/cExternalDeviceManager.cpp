#include "cExternalDeviceManager.h"

#include "DebugTrace.h"
#include "ImageBlock.h"
#include "VQConvert.h"
#include "cAudioObject.h"
#include "cExternalDevice.h"
#include "cProcessingObjectCatalog.h"

#include <cstdio>
#include <cstring>

using namespace nExternalDevices;

namespace
{
const UWORD STATE_BLOCK_SIZE = 9;
} // namespace

cExternalDeviceManager::cExternalDeviceManager(cNonVolatileStorageManager& store)
    : QObject(), cNetObject(OBJECT_NAME, NUMBER_OF_PARAMETERS, false, false)
{
    mStartSentinel = AllocateImageField<UWORD>(store);
    mState = AllocateImageField<UBYTE>(store, STATE_BLOCK_SIZE);
    mEndSentinel = AllocateImageField<UWORD>(store);
    if (!store.AreSentinelsCorrect(mStartSentinel, SENTINEL_BEGINNING, mEndSentinel, SENTINEL_END, OBJECT_NAME))
    {
        mState[0] = 0;
        *mStartSentinel = SENTINEL_BEGINNING;
        *mEndSentinel = SENTINEL_END;
    }
    mState[0] = BoolToUBYTE(mState[0] != 0);
    for (int number = 1; number <= NUMBER_OF_SLOTS; ++number)
    {
        char name[32];
        snprintf(name, sizeof(name), SLOT_NAME_FORMAT, number);
        mSlots.push_back(std::make_unique<cExternalDevice>(this, name, store));
        const cExternalDevice& slot = *mSlots.back();
        auto record = std::make_unique<sDeviceKey>();
        record->mIndex = number - 1;
        record->mHandle = slot.GetHandle();
        record->mCategory = slot.GetDeviceCategory();
        record->mChannelCount = slot.GetChannelCount();
        record->mQuadversityMode = slot.GetQuadversityMode();
        CopyBoundedText(slot.GetNodeName(), NODE_NAME_LENGTH, record->mNodeName, NODE_NAME_LENGTH);
        for (int c = 0; c < NUMBER_OF_CHANNELS; ++c)
            record->mSources[c] = slot.GetAudioSource(c);
        (record->mNodeName[0] != '\0' ? mDevices : mFreeDevices).push_back(record.get());
        mRecords.push_back(std::move(record));
    }
    mDevicesRegistered = mPublishedDevicesRegistered = !mDevices.empty();
}

cExternalDeviceManager::~cExternalDeviceManager()
{
    Unregister();
    mSlots.clear();
    mDevices.clear();
    mFreeDevices.clear();
    mRecords.clear();
}

cExternalDevice* cExternalDeviceManager::GetSlot(int number) const
{
    return number >= 1 && number <= NUMBER_OF_SLOTS ? mSlots[number - 1].get() : nullptr;
}

void cExternalDeviceManager::AddNamesToCatalog(bool add) const
{
    auto apply = add ? &cProcessingObjectCatalog::Add : &cProcessingObjectCatalog::Remove;
    apply(OBJECT_NAME);
    for (const auto& slot : mSlots)
        apply(slot->GetName());
}

void cExternalDeviceManager::RequestDeviceLocate(const char* nodeName, bool locate)
{
    emit DeviceLocateRequested(QString::fromLatin1(nodeName), locate);
}

void cExternalDeviceManager::RequestDeviceSetGain(const char* nodeName, UBYTE channel, SBYTE gain)
{
    emit DeviceSetGainRequested(QString::fromLatin1(nodeName), channel, gain);
}

void cExternalDeviceManager::RequestDeviceSetMute(const char* nodeName, UBYTE channel, UBYTE mute)
{
    emit DeviceSetMuteRequested(QString::fromLatin1(nodeName), channel, mute);
}

bool cExternalDeviceManager::UpdateShureSystemActive(bool active)
{
    if (active == IsShureSystemActive())
        return false;
    mState[0] = BoolToUBYTE(active);
    emit SetShureSystemActive(active);
    if (!active)
    {
        emit UnassignAllChannels();
        emit ClearAllUnconnectedAndMutedDevices();
    }
    return true;
}

void cExternalDeviceManager::InformAllActive()
{
    mReplyMessage.SetLength(1);
    mReplyMessage.SetDataBufferUBYTE(mState[0], 0);
    cAudioObject::Address(mReplyMessage, cAudioObject::ANNOUNCE_TO_ALL, cAudioObject::ANNOUNCE_TO_ALL, GetHandle(),
                          P_SHURE_SYSTEM_ACTIVE);
    InformOtherObjects(mReplyMessage);
}

void cExternalDeviceManager::FillMessageWithGetStatus(cVQNetMessage& message) const
{
    std::vector<const cExternalDevice*> listed;
    if (IsShureSystemActive())
        for (const auto& slot : mSlots)
            if (slot->IsNodeNameSetWithAssignments())
                listed.push_back(slot.get());
    message.SetLength(static_cast<UWORD>(STATUS_HEADER_LENGTH + STATUS_RECORD_LENGTH * listed.size()));
    message.SetDataBufferUBYTE(EXTERNAL_DEVICE_MANAGER_VERSION, 0);
    message.SetDataBufferUBYTE(mState[0], 1);
    message.SetDataBufferUBYTE(static_cast<UBYTE>(listed.size()), 2);
    int offset = STATUS_HEADER_LENGTH;
    for (const cExternalDevice* slot : listed)
    {
        UBYTE* name = message.GetDataBuffer() + offset;
        memset(name, 0, NODE_NAME_FIELD);
        memcpy(name, slot->GetNodeName(), strnlen(slot->GetNodeName(), NODE_NAME_LENGTH));
        message.SetDataBufferUBYTE(static_cast<UBYTE>(slot->GetDeviceCategory()), offset + 9);
        message.SetDataBufferUBYTE(slot->GetChannelCount(), offset + 10);
        message.SetDataBufferUBYTE(slot->GetQuadversityMode(), offset + 11);
        for (int c = 0; c < NUMBER_OF_CHANNELS; ++c)
            slot->GetAudioSource(c).Pack(message, offset + 12 + c * sAudioSource::WIRE_LENGTH);
        offset += STATUS_RECORD_LENGTH;
    }
}

void cExternalDeviceManager::GetStatus(const cVQNetMessage& request)
{
    FillMessageWithGetStatus(mReplyMessage);
    AnswerNewSubscriber(mReplyMessage, request.mConnectionId, request.mSource, M_REPLY_OK);
}

// The whole block is checked before anything is applied, so a refused block changes and
// emits nothing.
bool cExternalDeviceManager::SetStatus(const cVQNetMessage& message)
{
    if (!HasPayloadLength(message, STATUS_HEADER_LENGTH))
        return false;
    if (message.GetDataBufferUBYTE(0) != EXTERNAL_DEVICE_MANAGER_VERSION)
    {
        DEBUG_ERR("Mismatched version numbers");
        return false;
    }
    const UBYTE count = message.GetDataBufferUBYTE(2);
    if (count > NUMBER_OF_SLOTS || message.GetLength() < STATUS_HEADER_LENGTH + STATUS_RECORD_LENGTH * count)
    {
        DEBUG_ERR("External device status refused: %d records in %d bytes", count, message.GetLength());
        return false;
    }
    if (UpdateShureSystemActive(UBYTEToBool(message.GetDataBufferUBYTE(1))))
        InformAllActive();
    emit UnassignAllChannels();
    emit ClearAllUnconnectedAndMutedDevices();
    for (int n = 0; n < count; ++n)
    {
        const int offset = STATUS_HEADER_LENGTH + STATUS_RECORD_LENGTH * n;
        char name[NODE_NAME_LENGTH + 1];
        CopyBoundedText(message.GetDataBufferString(offset), NODE_NAME_FIELD, name, NODE_NAME_LENGTH);
        sAudioSource sources[NUMBER_OF_CHANNELS];
        for (int c = 0; c < NUMBER_OF_CHANNELS; ++c)
            sources[c] = sAudioSource::Unpack(message, offset + 12 + c * sAudioSource::WIRE_LENGTH);
        emit DeviceSetAllAudioSourceRequested(QString::fromUtf8(name), message.GetDataBufferUBYTE(offset + 9),
                                              message.GetDataBufferUBYTE(offset + 10),
                                              message.GetDataBufferUBYTE(offset + 11), sources[0], sources[1],
                                              sources[2], sources[3]);
    }
    return true;
}

void cExternalDeviceManager::EntrypointMessage(cVQNetMessage& message)
{
    switch (message.mMethod)
    {
    case M_ALL_SET_CURRENT_STORE:
        if (SetStatus(message))
        {
            cVQNetMessage inform = message;
            cAudioObject::Address(inform, cAudioObject::ANNOUNCE_TO_ALL, cAudioObject::ANNOUNCE_TO_ALL, GetHandle(),
                                  P_STATUS);
            InformOtherObjects(inform);
        }
        return;
    case M_ALL_GET_CURRENT_STORE:
        GetStatus(message);
        return;
    case P_UNASSIGN_ALL_CHANNELS:
        emit UnassignAllChannels();
        InformOtherObjects(message);
        return;
    case P_UNASSIGN_ALL_UNCONNECTED_CHANNELS:
        emit UnassignAllUnconnectedChannels();
        InformOtherObjects(message);
        return;
    case P_CLEAR_ALL_UNCONNECTED_AND_MUTED:
        emit ClearAllUnconnectedAndMutedDevices();
        InformOtherObjects(message);
        return;
    case P_SET_AUDIO_SOURCE:
    {
        if (!HasPayloadLength(message, SET_AUDIO_SOURCE_LENGTH))
            return;
        const UBYTE channel = message.GetDataBufferUBYTE(9);
        if (channel >= NUMBER_OF_CHANNELS)
        {
            DEBUG_ERR("External device audio source refused: channel %d does not exist", channel);
            return;
        }
        char name[NODE_NAME_LENGTH + 1];
        CopyBoundedText(message.GetDataBufferString(0), NODE_NAME_FIELD, name, NODE_NAME_LENGTH);
        emit DeviceSetAudioSourceRequested(QString::fromLatin1(name), channel, sAudioSource::Unpack(message, 10));
        InformOtherObjects(message);
        return;
    }
    case P_STATUS:
        if (SetStatus(message))
            InformOtherObjects(message);
        return;
    case P_DEVICES_REGISTERED:
    case P_DEVICE_CAPACITY_EXCEEDED:
        if (!HasPayloadLength(message, 1))
            return;
        (message.mMethod == P_DEVICES_REGISTERED ? mPublishedDevicesRegistered : mPublishedCapacityExceeded) =
            UBYTEToBool(message.GetDataBufferUBYTE(0));
        InformOtherObjects(message);
        return;
    case P_SHURE_SYSTEM_ACTIVE:
        if (!HasPayloadLength(message, 1))
            return;
        UpdateShureSystemActive(UBYTEToBool(message.GetDataBufferUBYTE(0)));
        InformOtherObjects(message);
        return;
    case P_SET_SHURE_SYSTEM_ACTIVE:
        if (HasPayloadLength(message, 1) && UpdateShureSystemActive(UBYTEToBool(message.GetDataBufferUBYTE(0))))
            InformAllActive();
        return;
    default:
        cNetObject::EntrypointMessage(message);
        return;
    }
}

void cExternalDeviceManager::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                             UWORD sourceMethod)
{
    switch (sourceMethod)
    {
    case P_STATUS:
        FillMessageWithGetStatus(mReplyMessage);
        break;
    case P_DEVICES_REGISTERED:
    case P_DEVICE_CAPACITY_EXCEEDED:
    case P_SHURE_SYSTEM_ACTIVE:
    {
        const bool value = sourceMethod == P_DEVICES_REGISTERED        ? mPublishedDevicesRegistered
                           : sourceMethod == P_DEVICE_CAPACITY_EXCEEDED ? mPublishedCapacityExceeded
                                                                       : IsShureSystemActive();
        mReplyMessage.SetLength(1);
        mReplyMessage.SetDataBufferUBYTE(BoolToUBYTE(value), 0);
        break;
    }
    default:
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    AnswerNewSubscriber(mReplyMessage, connectionId, handle, destinationMethod);
}
