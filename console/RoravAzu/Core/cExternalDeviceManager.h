#pragma once
// "External Device Manager": the rack's register of external wireless devices. It owns
// the 50 slot objects "External Device 001" to "050", gives each device the wireless
// client reports a slot (keyed by its node name), passes every reported value on to that
// slot, keeps each receiver channel's console audio source, answers the status block and
// turns user requests into queued requests to the external-device worker.
//
// Status block (methods 10/11, parameter 4100), big-endian: version 1, active flag, N
// (0 to 50), then N records of 24 bytes: node name (9, NUL-terminated), category, channel
// count, quadversity mode, four sources (type byte, number word).
//
// Thread rules: two sides that never share data.
// - Message side (message thread only): EntrypointMessage, UpdateNewObject, the Request*
//   operations the slots call, the published flags and the persisted active flag.
// - Worker side (the worker thread, or the wireless client's threads under its one lock):
//   the slot records, both lists and the worker-side flags; it changes the message side
//   only by posting messages to the slots' and its own handle. The message side reaches
//   the worker side only through the queued signals below. The worker reads the active
//   flag once, in the controller's constructor, before either side runs.
#include "AudioSource.h"
#include "ExternalDeviceTypes.h"
#include "cNetObject.h"

#include <QObject>
#include <QString>

#include <deque>
#include <memory>
#include <vector>

class cExternalDevice;
class cNonVolatileStorageManager;

class cExternalDeviceManager : public QObject, public cNetObject
{
    Q_OBJECT
public:
    static constexpr const char* OBJECT_NAME = "External Device Manager";
    static constexpr const char* SLOT_NAME_FORMAT = "External Device %03d";
    static constexpr UWORD SENTINEL_BEGINNING = 0x9365;
    static constexpr UWORD SENTINEL_END = 0xB3A7;
    static constexpr UBYTE EXTERNAL_DEVICE_MANAGER_VERSION = 1;
    static constexpr UWORD NUMBER_OF_PARAMETERS = 9;
    static constexpr UWORD STATUS_HEADER_LENGTH = 3;
    static constexpr UWORD STATUS_RECORD_LENGTH = 24;
    static constexpr UWORD NODE_NAME_FIELD = 9;
    static constexpr UWORD SET_AUDIO_SOURCE_LENGTH = 13;

    enum eParameter : UWORD
    {
        P_UNASSIGN_ALL_CHANNELS = 4096,
        P_UNASSIGN_ALL_UNCONNECTED_CHANNELS = 4097,
        P_CLEAR_ALL_UNCONNECTED_AND_MUTED = 4098,
        P_SET_AUDIO_SOURCE = 4099,
        P_STATUS = 4100,
        P_DEVICES_REGISTERED = 4101,
        P_DEVICE_CAPACITY_EXCEEDED = 4102,
        P_SHURE_SYSTEM_ACTIVE = 4103,
        P_SET_SHURE_SYSTEM_ACTIVE = 4104,
    };

    // One slot's record on the worker side; it caches what it last posted to the slot.
    struct sDeviceKey
    {
        int mIndex = 0;
        UWORD mHandle = 0;
        bool mConnected = false;
        DevCategory_t mCategory = DEV_CATEGORY_NONE;
        UBYTE mChannelCount = 0;
        UBYTE mQuadversityMode = 0;
        char mNodeName[nExternalDevices::NODE_NAME_LENGTH + 1] = {};
        sAudioSource mSources[nExternalDevices::NUMBER_OF_CHANNELS];

        void TransmitString(const char* text, UWORD parameter) const;
        void TransmitUBYTE(UBYTE value, UWORD parameter) const;
        void TransmitSBYTE(SBYTE value, UWORD parameter) const;
        void TransmitUWORD(UWORD value, UWORD parameter) const;
        void TransmitSWORD(SWORD value, UWORD parameter) const;
        void TransmitULONG(ULONG value, UWORD parameter) const;
        void TransmitSLONG(SLONG value, UWORD parameter) const;
        void UpdateDeviceCategory(DevCategory_t category);
        void UpdateConnected(bool connected);
        void UpdateChannelCount(UBYTE count);
        void UpdateQuadversityMode(UBYTE mode);
        // A channel beyond 3 is refused with a logged error.
        void SetAudioSource(const sAudioSource& source, UBYTE channel);
        void SetNodeName(const char* name, DevCategory_t category);
        void Reset();
        void UnassignAllChannels();
        bool IsMuted() const;
        bool IsThisUnconnectedDevice(DevCategory_t category) const { return mCategory == category && !mConnected; }
        bool MatchNodeName(const char* text) const;
        bool MatchNodeNameAsQString(const QString& text) const;
    };

    explicit cExternalDeviceManager(cNonVolatileStorageManager& store);
    ~cExternalDeviceManager() override;

    // Message side.
    void EntrypointMessage(cVQNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;
    bool UpdateShureSystemActive(bool active);
    void GetStatus(const cVQNetMessage& request);
    void FillMessageWithGetStatus(cVQNetMessage& message) const;
    // False (and nothing emitted) for a refused block.
    bool SetStatus(const cVQNetMessage& message);
    void RequestDeviceLocate(const char* nodeName, bool locate);
    void RequestDeviceSetGain(const char* nodeName, UBYTE channel, SBYTE gain);
    void RequestDeviceSetMute(const char* nodeName, UBYTE channel, UBYTE mute);
    bool IsShureSystemActive() const { return mState[0] != 0; }
    bool GetDevicesRegistered() const { return mPublishedDevicesRegistered; }
    bool GetDeviceCapacityExceeded() const { return mPublishedCapacityExceeded; }
    cExternalDevice* GetSlot(int number) const; // 1 to 50, else null
    // Adds (or removes) its own and its slots' names to the processing-object catalog.
    void AddNamesToCatalog(bool add) const;

    // Worker side.
    bool DeviceDiscovered(const char* nodeName, DevCategory_t category, bool connected, bool reportCapacity);
    void DeviceConnectionUpdated(const char* nodeName, bool connected, DevCategory_t category);
    void DeviceModelNameUpdated(const char* nodeName, DevCategory_t category, const char* value);
    void DeviceNameUpdated(const char* nodeName, DevCategory_t category, const char* value);
    void DeviceStringUpdated(const char* nodeName, DevCategory_t category, const char* value, UWORD parameter);
    void ChannelCountUpdated(const char* nodeName, DevCategory_t category, UBYTE value);
    void QuadversityModeUpdated(const char* nodeName, DevCategory_t category, UBYTE value);
    void DeviceChannelNameUpdated(const char* nodeName, DevCategory_t category, const char* value, UBYTE channel);
    void DeviceBatteryBarsUpdated(const char* nodeName, DevCategory_t category, UBYTE value, UBYTE channel);
    void DeviceRFLevelUpdated(const char* nodeName, DevCategory_t category, SWORD value, UBYTE channel);
    void DeviceRMSAudioLevelUpdated(const char* nodeName, DevCategory_t category, SLONG value, UBYTE channel);
    void DevicePeakAudioLevelUpdated(const char* nodeName, DevCategory_t category, SLONG value, UBYTE channel);
    void DeviceGainUpdated(const char* nodeName, DevCategory_t category, SBYTE value, UBYTE channel);
    void DeviceMuteUpdated(const char* nodeName, DevCategory_t category, UBYTE value, UBYTE channel);
    void DeviceFreqUpdated(const char* nodeName, DevCategory_t category, ULONG value, UBYTE channel);
    void DeviceBatteryTypeUpdated(const char* nodeName, DevCategory_t category, UBYTE value, UBYTE channel);
    void DeviceBatteryMinsUpdated(const char* nodeName, DevCategory_t category, UWORD value, UBYTE channel);
    void DevicePowerSourceUpdated(const char* nodeName, DevCategory_t category, UBYTE value, UBYTE channel);
    void ClearingAllUnconnectedAndMutedDevices();
    void UnassigningAllUnconnectedChannels();
    void UnassigningAllChannels();
    void DeviceAudioSourceSet(const QString& nodeName, const sAudioSource& source, UBYTE channel);
    void DeviceAllAudioSourceSet(const QString& nodeName, UBYTE category, UBYTE channelCount, UBYTE quadversityMode,
                                 const sAudioSource& source0, const sAudioSource& source1,
                                 const sAudioSource& source2, const sAudioSource& source3);

signals:
    void DeviceLocateRequested(QString NodeName, bool Locate);
    void DeviceSetGainRequested(QString NodeName, UBYTE ChannelIndex, SBYTE Gain);
    void DeviceSetMuteRequested(QString NodeName, UBYTE ChannelIndex, UBYTE Mute);
    void DeviceSetAudioSourceRequested(QString NodeName, UBYTE ChannelIndex, sAudioSource AudioSource);
    void DeviceSetAllAudioSourceRequested(QString NodeName, UBYTE DeviceCategory, UBYTE ChannelCount,
                                          UBYTE QuadversityMode, sAudioSource AudioSource0,
                                          sAudioSource AudioSource1, sAudioSource AudioSource2,
                                          sAudioSource AudioSource3);
    void ClearAllUnconnectedAndMutedDevices();
    void UnassignAllUnconnectedChannels();
    void UnassignAllChannels();
    void RequestingFullStatusUpdate(QString NodeName);
    void SetShureSystemActive(bool Active);

private:
    sDeviceKey* Find(const char* nodeName) const;
    sDeviceKey* Find(const QString& nodeName) const;
    // The record of a reported device, registering an unknown one (whose value is then
    // dropped); null when there is none or the channel is beyond 3.
    sDeviceKey* ReportedDevice(const char* nodeName, DevCategory_t category, int channel = 0);
    void AttemptToAddDeviceAndForceFullUpdate(const char* nodeName, DevCategory_t category);
    void UpdateDevicesRegistered();
    void SetCapacityExceeded(bool exceeded);
    void PostToSelf(UWORD parameter, UBYTE value) const;
    void InformAllActive();

    std::vector<std::unique_ptr<cExternalDevice>> mSlots;
    std::vector<std::unique_ptr<sDeviceKey>> mRecords;
    std::vector<sDeviceKey*> mDevices;
    std::vector<sDeviceKey*> mFreeDevices; // a stack: the back is the top
    bool mDevicesRegistered = false;
    bool mCapacityExceeded = false;
    bool mPublishedDevicesRegistered = false;
    bool mPublishedCapacityExceeded = false;
    UWORD* mStartSentinel = nullptr;
    UBYTE* mState = nullptr;
    UWORD* mEndSentinel = nullptr;
};
