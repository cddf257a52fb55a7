#pragma once
// The rack's identity object, "KZ Box Identification": answers what the unit is (box type,
// version, name, DSP version, boot status, jumpers, input audio board, network settings)
// and keeps the two records that shape the whole rack engine, the mixer configuration
// (parameter 4098) and the input stereo configuration (4099), in the memory image. A new
// configuration arrives as a command (264, 265) or as a parameter message; it is
// length-checked before anything is applied, a mixer configuration is also checked with
// IsValid, and every subscriber ends up with the configuration actually kept.
//
// Every rack object reads the current records in place through gKZIdentification.
//
// Thread rules: a net object; messages run on the message thread, construction and
// destruction on the thread that builds the engine, under the registry's poll lock.
#include "InputConfigurationSettings.h"
#include "MixerConfigurationSettings.h"
#include "cKZBoxIdentificationBase.h"

class QString;
class cAudioCoreDM;
class cKZBox;
class cNonVolatileStorageManager;

enum eUnitType : int
{
    UNIT_TYPE_UNKNOWN = 0,
    UNIT_TYPE_ZORVEL = 1,
};

class cKZIdentification : public cKZBoxIdentificationBase
{
public:
    static constexpr const char* OBJECT_NAME = "KZ Box Identification";
    static const UWORD NUMBER_OF_PARAMETERS = 7;

    static const UWORD R_GET_DSP_VERSION = 263;
    static const UWORD R_SET_MIXER_CONFIGURATION = 264;
    static const UWORD R_SET_INPUT_STEREO_CONFIGURATION = 265;
    static const UWORD R_SYNC_FS = 272;
    static const UWORD R_LOAD_OFFLINE_VORLIX_DEVICE = 273;
    static const UWORD R_GET_JUMPER_SETTINGS = 274;
    static const UWORD R_GET_INPUT_AUDIO_BOARD_ID = 275;
    static const UWORD P_MIXER_CONFIGURATION = PARAMETER_BASE + 2;
    static const UWORD P_INPUT_STEREO_CONFIGURATION = PARAMETER_BASE + 3;
    static const UWORD P_AUDIO_CORE_PRESENT = PARAMETER_BASE + 4;

    static const UWORD START_SENTINEL = 25173;
    static const UWORD END_SENTINEL = 4687;
    // Sent after a configuration by this object; 0 from a sender asks the scene manager to
    // recheck the stored scenes' filters.
    static const UBYTE NO_SCENE_RESCAN = 255;
    static const int DSP_VERSION_LENGTH = 12;
    static const int ADDRESS_LENGTH = 15;
    static const int ADDRESS_SLOT_SIZE = 16;
    static const UWORD NETWORK_SETTINGS_LENGTH = 1 + 3 * ADDRESS_SLOT_SIZE;
    static const int NUMBER_OF_JUMPERS = 4;

    cKZIdentification(cKZBox* root, cNonVolatileStorageManager& store);
    ~cKZIdentification() override;

    void EntrypointMessage(cVQNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;
    void GetBoxType(const cVQNetMessage& request) override;
    UBYTE GetBootStatus() override;
    void SetNetworkSettingsFromMessage(cVQNetMessage& request) override;
    void GetNetworkSettings(cVQNetMessage& request) override;

    void LoadMixerConfiguration(cNonVolatileStorageManager& store);
    const sMixerConfigurationSettings& GetMixerConfiguration() const { return *mMixerConfiguration; }
    const sIPStereoConfigurationData& GetInputStereoConfiguration() const { return *mInputStereoConfiguration; }
    // True when the stored record changed; an invalid record is logged and refused.
    bool SetMixerConfiguration(const sMixerConfigurationSettings& configuration);
    // parameterForm: the message came on parameter 4098/4099 (else as command 264/265).
    void SetMixerConfiguration(cVQNetMessage& message, bool parameterForm);
    void SetInputStereoConfiguration(cVQNetMessage& message, bool parameterForm);

    void SetACDM(cAudioCoreDM* audioCore);
    bool HasAudioCore() const { return mAudioCore != nullptr; }
    void SetDSPVersion(const char* version);
    const char* GetDSPVersionText() const { return mDSPVersion; }
    void SetUnitType(eUnitType unitType) { mUnitType = unitType; }
    void GetDSPVersion(const cVQNetMessage& request);
    void GetJumperSettings(const cVQNetMessage& request);
    void GetInputAudioBoardID(const cVQNetMessage& request);

    void InitialiseToDefaultNetworkSettings();
    void ClearNetworkStrings();
    // The network settings live only in working memory in this system.
    void LoadNetworkSettings() {}
    void ReadNetworkSettingsFromFile() {}
    void WriteNetworkSettingsToFile() {}
    bool IsDHCP() const { return mDHCP; }
    const char* GetIPAddress() const { return mIPAddress; }
    const char* GetSubnetMask() const { return mSubnetMask; }
    const char* GetGateway() const { return mGateway; }

    // -1 for a text that is no mask of the table.
    static int NetworkBitsFromSubnetMask(const char* mask);
    // Null unless the text is a decimal number 0 to 32.
    static const char* SubnetMaskFromNetworkBitString(const QString& bits);

private:
    enum eStoreResult
    {
        STORE_UNCHANGED,
        STORE_REFUSED,
        STORE_CHANGED,
    };
    eStoreResult CheckAndStoreMixerConfiguration(const sMixerConfigurationSettings& configuration);
    void LogMixerConfiguration(const char* prefix, const sMixerConfigurationSettings& configuration);
    // Informs the subscribers of 4098 (or 4099) of the stored record and the flag; the
    // subscriber (connectionId, source) is skipped, none when both are 0xFFFF.
    void InformMixerConfiguration(UWORD connectionId, UWORD source, UBYTE flag);
    void InformInputStereoConfiguration(UWORD connectionId, UWORD source, UBYTE flag);
    void LoadOfflineVorlixDevice(const cVQNetMessage& message);
    static void ReadAddressSlot(const cVQNetMessage& message, int offset, char* field);

    cKZBox* mRoot;
    cAudioCoreDM* mAudioCore;
    eUnitType mUnitType;
    char mDSPVersion[DSP_VERSION_LENGTH + 1];
    bool mDHCP;
    char mIPAddress[ADDRESS_SLOT_SIZE];
    char mSubnetMask[ADDRESS_SLOT_SIZE];
    char mGateway[ADDRESS_SLOT_SIZE];
    sMixerConfigurationSettings* mMixerConfiguration;
    sIPStereoConfigurationData* mInputStereoConfiguration;
    // Working-memory records, used only when the image had no room.
    sMixerConfigurationSettings mFallbackMixerConfiguration;
    sIPStereoConfigurationData mFallbackInputStereoConfiguration;
};

// The rack's one identity object while a rack engine exists; null otherwise.
extern cKZIdentification* gKZIdentification;
