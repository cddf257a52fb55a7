#pragma once
// "External Device %03d": one slot of the external device manager, showing one wireless
// device and up to four of its receiver channels as 72 parameters (4096 to 4167).
// Identity, names and channel assignments live in the memory image; live values (levels,
// battery, connected, model name) restart from fixed values. An empty node name resets the
// slot and announces every value. Gain and mute requests (4148 + c, 4152 + c) and the
// locate indication go to the manager; the locate indication ends on the 151st tick.
//
// Thread rules: a net object; messages, ticks and new-subscriber answers on the message
// thread only. The manager's worker side never touches it; it posts messages instead.
#include "AudioSource.h"
#include "ExternalDeviceTypes.h"
#include "cNetObject.h"

class cExternalDeviceManager;
class cNonVolatileStorageManager;

class cExternalDevice : public cNetObject
{
public:
    static constexpr UWORD SENTINEL_BEGINNING = 0x45A7;
    static constexpr UWORD SENTINEL_END = 0x4343;
    static constexpr UWORD NUMBER_OF_PARAMETERS = 72;
    static constexpr UBYTE LOCATE_TICKS = 150;

    enum eParameter : UWORD
    {
        P_NODE_NAME = 4096,
        P_DEVICE_CATEGORY = 4097,
        P_CONNECTED = 4098,
        P_LOCATE_ON = 4099,
        P_MODEL_NAME = 4100,
        P_DEVICE_NAME = 4101,
        P_CHANNEL_COUNT = 4102,
        P_QUADVERSITY_MODE = 4103,
        P_AUDIO_SOURCE = 4104,
        P_CHANNEL_VALIDITY = 4108,
        P_CHANNEL_NAME = 4112,
        P_BATTERY_BARS = 4116,
        P_RF_LEVEL = 4120,
        P_RMS_LEVEL = 4124,
        P_PEAK_LEVEL = 4128,
        P_GAIN = 4132,
        P_MUTE = 4136,
        P_CLIP = 4140,
        P_FREQUENCY = 4144,
        P_GAIN_REQUEST = 4148,
        P_MUTE_REQUEST = 4152,
        P_BATTERY_TYPE = 4156,
        P_BATTERY_MINUTES = 4160,
        P_POWER_SOURCE = 4164,
    };

    cExternalDevice(cExternalDeviceManager* manager, const char* name, cNonVolatileStorageManager& store);
    ~cExternalDevice() override;

    void EntrypointMessage(cVQNetMessage& message) override;
    void ActionTick() override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    const char* GetNodeName() const { return mImage.mNodeName; }
    DevCategory_t GetDeviceCategory() const { return *mImage.mCategory; }
    UBYTE GetChannelCount() const { return *mImage.mChannelCount; }
    UBYTE GetQuadversityMode() const { return *mImage.mQuadversityMode; }
    // Null-safe: a channel beyond 3 reads as unassigned.
    sAudioSource GetAudioSource(int channel) const;
    bool IsNodeNameSetWithAssignments() const;
    bool IsChannelValid(int channel) const { return channel >= 0 && channel < 4 && mValidity[channel]; }

    void ResetAll();
    void ResetVolatiles();
    void ResetAllInformOtherObjects();
    void DetermineChannelValidity();
    void SetLocateOn(bool on);
    void SetDeviceCategory(DevCategory_t category) { *mImage.mCategory = category; }
    void SetChannelCount(UBYTE count) { *mImage.mChannelCount = count; }
    void SetChannelValidity(int channel, bool valid);

private:
    struct sImage
    {
        UWORD* mStartSentinel;
        char* mNodeName;
        DevCategory_t* mCategory;
        UBYTE* mChannelCount;
        UBYTE* mQuadversityMode;
        char* mDeviceName;
        char* mChannelName[4];
        sAudioSource* mAudioSource[4];
        UWORD* mEndSentinel;
    };
    struct sChannelValues
    {
        UBYTE mBatteryBars;
        UBYTE mBatteryType;
        UWORD mBatteryMinutes;
        UBYTE mPowerSource;
        SWORD mRFLevel;
        SLONG mRMSLevel;
        SLONG mPeakLevel;
        SBYTE mGain;
        UBYTE mMute;
        UBYTE mClip;
        ULONG mFrequency;
    };

    void AllocateImage(cNonVolatileStorageManager& store);
    // Handles a value message; false when the method is none of the slot's values.
    bool StoreValue(cVQNetMessage& message, UWORD method, int channel, UWORD base);
    // Writes the current value of a parameter into `message` (length set); false when the
    // parameter has no value of its own.
    bool FillValue(cVQNetMessage& message, UWORD parameter) const;
    void InformAll(UWORD parameter);
    void ChannelLayout();

    cExternalDeviceManager* mManager;
    sImage mImage;
    char mModelName[nExternalDevices::LONG_NAME_LENGTH + 1];
    bool mConnected;
    bool mLocateOn;
    UBYTE mLocateCountdown;
    bool mValidity[4];
    sChannelValues mChannels[4];
};
