#pragma once
// The identity object of a control surface: who the surface is (box type and version,
// unit name, boot status, board versions, network settings) and its live state (the
// application state, the rack host name and offline mode, the surface lock, the MIDI
// channel and the number of connections). It carries three requests from the network:
// safe shutdown and cancelling the rack connection go to the owner, locking the surface
// goes to the surface engine.
//
// Thread rules: messages, ticks and new-subscriber answers on the message thread;
// construction and destruction under the poll lock. ApplicationStateChanged comes from the
// main thread and takes the poll lock itself for its inform.
#include "DiscoveryTypes.h"
#include "SurfaceTypes.h"
#include "cKZBoxIdentificationBase.h"

class cSurfaceIdentificationOwner;

class cSurfaceIdentification : public cKZBoxIdentificationBase
{
public:
    static constexpr const char* OBJECT_NAME = "Surface Identification";
    static const UWORD R_GET_PROCESSING_BOARD_VERSION = 263;
    static const UWORD R_GET_MOTOR_FADER_LEFT_VERSION = 264;
    static const UWORD R_GET_MOTOR_FADER_RIGHT_VERSION = 265;
    static const UWORD R_SAFE_SHUTDOWN = 266;
    static const UWORD P_APPLICATION_STATE = PARAMETER_BASE + 2;
    static const UWORD P_RORAVAZU_HOST_NAME = PARAMETER_BASE + 3;
    static const UWORD P_CANCEL_RORAVAZU_CONNECTION = PARAMETER_BASE + 4;
    static const UWORD P_SURFACE_LOCK = PARAMETER_BASE + 5;
    static const UWORD NUMBER_OF_PARAMETERS = 6;
    static constexpr int HOST_NAME_LENGTH = 16;
    static const int BOARD_VERSION_LENGTH = 12;
    static const int NETWORK_FIELD_LENGTH = 16;
    static const int NETWORK_SETTINGS_LENGTH = 1 + 3 * NETWORK_FIELD_LENGTH;
    static const int HOST_NAME_REPLY_LENGTH = 36;
    static constexpr const char* LOCAL_HOST = "127.0.0.1";

    cSurfaceIdentification(cSurfaceIdentificationOwner* owner, eUnitType unitType);
    ~cSurfaceIdentification() override;

    void EntrypointMessage(cVQNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;
    void GetBoxType(const cVQNetMessage& request) override;
    UBYTE GetBootStatus() override { return static_cast<UBYTE>(mBootStatus); }
    void SetNetworkSettingsFromMessage(cVQNetMessage&) override {}
    void GetNetworkSettings(cVQNetMessage& request) override;

    void SetBootStatus(eHardwareFailure status) { mBootStatus = status; }
    void SetProcessingBoardVersion(const char* text);
    void SetMotorFaderLeftVersion(const char* text);
    void SetMotorFaderRightVersion(const char* text);
    void ApplicationStateChanged(eSurfaceApplicationState state, eSurfaceConnectionFailedSubTypes subType);
    void StartSafeShutdown(bool quit);
    const char* GetRoravAzuHostName() const;
    eSurfaceApplicationState GetApplicationState() const { return mApplicationState; }
    bool GetOfflineMode() const { return mOfflineMode; }
    bool GetSurfaceLock() const { return mSurfaceLock; }
    void InitialiseToDefaultNetworkSettings();

    void LoadRoravAzuHostName();
    void ReadRoravAzuHostNameFromFile();
    // The host-name file belongs to whoever set the rack up: never written here.
    void WriteRoravAzuHostNameToFile() {}
    void LoadRoravAzuOfflineMode();
    void ReadRoravAzuOfflineModeFromFile();
    void WriteRoravAzuOfflineModeToFile();

private:
    void SetRoravazuHostName(cVQNetMessage& message);
    void SetSurfaceLock(cVQNetMessage& message);
    void ReplyVersion(const cVQNetMessage& request, const char* text);
    static void CopyText(char* destination, int length, const char* text);

    cSurfaceIdentificationOwner* mOwner;
    eUnitType mUnitType;
    eHardwareFailure mBootStatus;
    eSurfaceApplicationState mApplicationState;
    eSurfaceConnectionFailedSubTypes mConnectionFailedSubType;
    char mRoravAzuHostName[HOST_NAME_LENGTH + 1];
    bool mOfflineMode;
    char mProcessingBoardVersion[BOARD_VERSION_LENGTH + 1];
    char mMotorFaderLeftVersion[BOARD_VERSION_LENGTH + 1];
    char mMotorFaderRightVersion[BOARD_VERSION_LENGTH + 1];
    bool mDHCP;
    char mNetworkSettings[3 * NETWORK_FIELD_LENGTH];
    bool mSurfaceLock;
};
