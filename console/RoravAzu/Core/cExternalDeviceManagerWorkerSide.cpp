// The manager's worker side: registration, reported values and the requests the worker
// carries out. Runs on the worker thread or under the wireless client's lock.
#include "DebugTrace.h"
#include "Syscall.h"
#include "cExternalDevice.h"
#include "cExternalDeviceManager.h"

#include <algorithm>

using namespace nExternalDevices;

cExternalDeviceManager::sDeviceKey* cExternalDeviceManager::Find(const char* nodeName) const
{
    for (sDeviceKey* record : mDevices)
        if (record->MatchNodeName(nodeName))
            return record;
    return nullptr;
}

cExternalDeviceManager::sDeviceKey* cExternalDeviceManager::Find(const QString& nodeName) const
{
    for (sDeviceKey* record : mDevices)
        if (record->MatchNodeNameAsQString(nodeName))
            return record;
    return nullptr;
}

void cExternalDeviceManager::PostToSelf(UWORD parameter, UBYTE value) const
{
    cVQNetMessage message;
    message.mConnectionId = 0;
    message.mDestination = GetHandle();
    message.mSource = GetHandle();
    message.mMethod = parameter;
    message.SetLength(1);
    message.SetDataBufferUBYTE(value, 0);
    SyscallSendMessage(message);
}

void cExternalDeviceManager::UpdateDevicesRegistered()
{
    const bool registered = !mDevices.empty();
    if (registered == mDevicesRegistered)
        return;
    mDevicesRegistered = registered;
    PostToSelf(P_DEVICES_REGISTERED, registered ? 1 : 0);
}

void cExternalDeviceManager::SetCapacityExceeded(bool exceeded)
{
    if (exceeded == mCapacityExceeded)
        return;
    mCapacityExceeded = exceeded;
    PostToSelf(P_DEVICE_CAPACITY_EXCEEDED, exceeded ? 1 : 0);
}

bool cExternalDeviceManager::DeviceDiscovered(const char* nodeName, DevCategory_t category, bool connected,
                                              bool reportCapacity)
{
    if (!TakesSlot(category))
        return false;
    if (sDeviceKey* record = Find(nodeName))
    {
        record->UpdateDeviceCategory(category);
        if (connected)
            record->UpdateConnected(true);
        return true;
    }
    if (!mFreeDevices.empty())
    {
        sDeviceKey* record = mFreeDevices.back();
        mFreeDevices.pop_back();
        record->SetNodeName(nodeName, category);
        if (connected)
            record->UpdateConnected(true);
        mDevices.push_back(record);
        UpdateDevicesRegistered();
        SetCapacityExceeded(false);
        return true;
    }
    for (sDeviceKey* record : mDevices)
    {
        if (record->mConnected || !record->IsMuted())
            continue;
        // The empty name posted by the reset clears what the old device left in the slot.
        record->Reset();
        record->SetNodeName(nodeName, category);
        if (connected)
            record->UpdateConnected(true);
        SetCapacityExceeded(false);
        return true;
    }
    if (connected || reportCapacity)
        SetCapacityExceeded(true);
    return false;
}

void cExternalDeviceManager::DeviceConnectionUpdated(const char* nodeName, bool connected, DevCategory_t category)
{
    if (sDeviceKey* record = Find(nodeName))
        record->UpdateConnected(connected);
    else if (connected && !mFreeDevices.empty())
        DeviceDiscovered(nodeName, category, true, false);
}

void cExternalDeviceManager::AttemptToAddDeviceAndForceFullUpdate(const char* nodeName, DevCategory_t category)
{
    if (DeviceDiscovered(nodeName, category, true, false))
        emit RequestingFullStatusUpdate(QString::fromLatin1(nodeName));
}

cExternalDeviceManager::sDeviceKey* cExternalDeviceManager::ReportedDevice(const char* nodeName,
                                                                           DevCategory_t category, int channel)
{
    if (channel < 0 || channel >= NUMBER_OF_CHANNELS)
    {
        DEBUG_ERR("External device \"%s\": channel %d does not exist", nodeName ? nodeName : "", channel);
        return nullptr;
    }
    if (sDeviceKey* record = Find(nodeName))
        return record;
    AttemptToAddDeviceAndForceFullUpdate(nodeName, category);
    return nullptr;
}

void cExternalDeviceManager::DeviceModelNameUpdated(const char* nodeName, DevCategory_t category, const char* value)
{
    if (sDeviceKey* record = ReportedDevice(nodeName, category))
        record->TransmitString(value, cExternalDevice::P_MODEL_NAME);
}

void cExternalDeviceManager::DeviceNameUpdated(const char* nodeName, DevCategory_t category, const char* value)
{
    if (sDeviceKey* record = ReportedDevice(nodeName, category))
        record->TransmitString(value, cExternalDevice::P_DEVICE_NAME);
}

void cExternalDeviceManager::DeviceStringUpdated(const char* nodeName, DevCategory_t category, const char* value,
                                                 UWORD parameter)
{
    if (sDeviceKey* record = ReportedDevice(nodeName, category))
        record->TransmitString(value, parameter);
}

void cExternalDeviceManager::ChannelCountUpdated(const char* nodeName, DevCategory_t category, UBYTE value)
{
    if (sDeviceKey* record = ReportedDevice(nodeName, category))
        record->UpdateChannelCount(value);
}

void cExternalDeviceManager::QuadversityModeUpdated(const char* nodeName, DevCategory_t category, UBYTE value)
{
    if (sDeviceKey* record = ReportedDevice(nodeName, category))
        record->UpdateQuadversityMode(value);
}

#define KT_CHANNEL_VALUE_UPDATE(operation, type, kind, base)                                                      \
    void cExternalDeviceManager::operation(const char* nodeName, DevCategory_t category, type value, UBYTE channel) \
    {                                                                                                              \
        if (sDeviceKey* record = ReportedDevice(nodeName, category, channel))                                     \
            record->Transmit##kind(value, static_cast<UWORD>(cExternalDevice::base + channel));                    \
    }

KT_CHANNEL_VALUE_UPDATE(DeviceChannelNameUpdated, const char*, String, P_CHANNEL_NAME)
KT_CHANNEL_VALUE_UPDATE(DeviceBatteryBarsUpdated, UBYTE, UBYTE, P_BATTERY_BARS)
KT_CHANNEL_VALUE_UPDATE(DeviceRFLevelUpdated, SWORD, SWORD, P_RF_LEVEL)
KT_CHANNEL_VALUE_UPDATE(DeviceRMSAudioLevelUpdated, SLONG, SLONG, P_RMS_LEVEL)
KT_CHANNEL_VALUE_UPDATE(DevicePeakAudioLevelUpdated, SLONG, SLONG, P_PEAK_LEVEL)
KT_CHANNEL_VALUE_UPDATE(DeviceGainUpdated, SBYTE, SBYTE, P_GAIN)
KT_CHANNEL_VALUE_UPDATE(DeviceMuteUpdated, UBYTE, UBYTE, P_MUTE)
KT_CHANNEL_VALUE_UPDATE(DeviceFreqUpdated, ULONG, ULONG, P_FREQUENCY)
KT_CHANNEL_VALUE_UPDATE(DeviceBatteryTypeUpdated, UBYTE, UBYTE, P_BATTERY_TYPE)
KT_CHANNEL_VALUE_UPDATE(DeviceBatteryMinsUpdated, UWORD, UWORD, P_BATTERY_MINUTES)
KT_CHANNEL_VALUE_UPDATE(DevicePowerSourceUpdated, UBYTE, UBYTE, P_POWER_SOURCE)
#undef KT_CHANNEL_VALUE_UPDATE

void cExternalDeviceManager::ClearingAllUnconnectedAndMutedDevices()
{
    auto keep = mDevices.begin();
    for (sDeviceKey* record : mDevices)
    {
        if (!record->mConnected && record->IsMuted())
        {
            record->Reset();
            mFreeDevices.push_back(record);
        }
        else
            *keep++ = record;
    }
    mDevices.erase(keep, mDevices.end());
    UpdateDevicesRegistered();
    if (!mFreeDevices.empty() && mCapacityExceeded)
        SetCapacityExceeded(false);
}

void cExternalDeviceManager::UnassigningAllUnconnectedChannels()
{
    for (sDeviceKey* record : mDevices)
        if (!record->mConnected)
            record->UnassignAllChannels();
}

void cExternalDeviceManager::UnassigningAllChannels()
{
    for (sDeviceKey* record : mDevices)
        record->UnassignAllChannels();
}

void cExternalDeviceManager::DeviceAudioSourceSet(const QString& nodeName, const sAudioSource& source, UBYTE channel)
{
    if (channel >= NUMBER_OF_CHANNELS)
    {
        DEBUG_ERR("External device \"%s\": channel %d does not exist", qPrintable(nodeName), channel);
        return;
    }
    if (sDeviceKey* record = Find(nodeName))
        record->SetAudioSource(source, channel);
}

void cExternalDeviceManager::DeviceAllAudioSourceSet(const QString& nodeName, UBYTE category, UBYTE channelCount,
                                                     UBYTE quadversityMode, const sAudioSource& source0,
                                                     const sAudioSource& source1, const sAudioSource& source2,
                                                     const sAudioSource& source3)
{
    const sAudioSource sources[NUMBER_OF_CHANNELS] = {source0, source1, source2, source3};
    auto restore = [&](sDeviceKey* record) {
        if (record->IsThisUnconnectedDevice(static_cast<DevCategory_t>(category)))
        {
            record->UpdateChannelCount(channelCount);
            record->UpdateQuadversityMode(quadversityMode);
        }
        for (UBYTE c = 0; c < NUMBER_OF_CHANNELS; ++c)
            record->SetAudioSource(sources[c], c);
    };
    if (sDeviceKey* record = Find(nodeName))
    {
        restore(record);
        return;
    }
    const QByteArray name = nodeName.toLocal8Bit().left(NODE_NAME_LENGTH);
    if (!DeviceDiscovered(name.constData(), static_cast<DevCategory_t>(category), false, false))
    {
        DEBUG_ERR("Could not restore External RF Device: \"%s\", could not register device", name.constData());
        return;
    }
    if (sDeviceKey* record = Find(nodeName))
        restore(record);
    else
        DEBUG_ERR("Could not restore External RF Device: \"%s\", failed to update sources", name.constData());
}
