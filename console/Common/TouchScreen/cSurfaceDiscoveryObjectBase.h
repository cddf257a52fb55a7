#pragma once
// The editor's client of the surface's identification object: the initial enquiry with
// the surface's own questions (board versions and boot status), then a mirror of what the
// surface reports (application state, rack, PAFL number, lock) through parameter links.
//
// Thread: the message thread owns it. The setters that inform subscribers take the
// registry's poll lock themselves, because the screens call them from the GUI thread.
#include "SurfaceTypes.h"
#include "cDiscoveryObjectBase.h"
#include "cSurfaceHardwareDiscoveryBase.h"

#include <memory>
#include <string>

class cSurfaceDiscoveryObjectBase : public cDiscoveryObjectBase
{
public:
    static const UWORD RETRY_PERIOD_TICKS = 5;
    static const UWORD NUMBER_OF_PARAMETERS = 7;
    static const int BOARD_VERSION_LENGTH = 12;
    static constexpr int RACK_HOST_NAME_LENGTH = 16;
    static const int RACK_HOST_NAME_RECORD_LENGTH = 36;
    static const int RACK_HOST_NAME_OFFSET = 2;

    static const UWORD Q_PROCESSING_BOARD_VERSION = 263;
    static const UWORD Q_MOTOR_FADER_LEFT_VERSION = 264;
    static const UWORD Q_MOTOR_FADER_RIGHT_VERSION = 265;
    static const UWORD R_SAFE_SHUTDOWN = 266;

    static const UWORD P_APPLICATION_STATE = PARAMETER_BASE + 2;
    static const UWORD P_RACK_HOST_NAME = PARAMETER_BASE + 3;
    static const UWORD R_CANCEL_CONNECTION = PARAMETER_BASE + 4;
    static const UWORD P_PAFL_NUMBER = PARAMETER_BASE + 5;
    static const UWORD P_SURFACE_LOCK = PARAMETER_BASE + 6;

    cSurfaceDiscoveryObjectBase(const char* objectName, const char* hostName, eEnableLocalObjects localObjects,
                                ULONG mostSeekAttempts, bool seekNow);
    ~cSurfaceDiscoveryObjectBase() override;

    virtual void SurfacesConnectionState(eSurfaceApplicationState state, eSurfaceConnectionFailedSubTypes subType) = 0;
    virtual void SendInitialEnquiryCompleteMessage() = 0;
    virtual void SendPAFLNumberChangedMessage(UBYTE number) = 0;

    void EntrypointMessage(cVQNetMessage& message) override;
    void ActionTick() override;
    void SendChangeBusyMessageMessage(char*) override {}
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    void CreateAssignments();
    void SurfaceIEQCreateAssignemnts();
    // True across the network, or when the object is built in this process.
    bool IsLinkable(const std::string& objectName) const;
    void SurfacesConnectionState(const cVQNetMessage& message);
    void SetRoravazuHostName(const cVQNetMessage& message);
    void StorePAFLNumber(const cVQNetMessage& message);
    void SetPAFLNumber(UBYTE number);
    void SetSurfaceLock(bool locked);
    void SetTargetRoravAzuHostName(const char* hostName, bool shutDown, bool rackOffline);
    const char* GetRoravAzuHostName() const;
    void StartSurfaceSafeShutdown(bool shutDown);
    void RequestCanceledConnection();
    const char* GetReportedSurfaceApplicationStateDescription() const;
    static const char* GetSurfaceApplicationStateDescription(eSurfaceApplicationState state);
    // The surface has no audio sockets of its own.
    UBYTE GetNumberOfAnalogueInputSockets() const { return 0; }
    UBYTE GetNumberOfAnalogueOutputSockets() const { return 0; }
    UBYTE GetNumberOfDigitalInputSockets() const { return 0; }
    UBYTE GetNumberOfDigitalOutputSockets() const { return 0; }
    void InitialEnquiryComplete() { SendInitialEnquiryCompleteMessage(); }
    void FindProcessingBoardVersion() { Ask(Q_PROCESSING_BOARD_VERSION); }
    void FindMotorFaderLeftVersion() { Ask(Q_MOTOR_FADER_LEFT_VERSION); }
    void FindMotorFaderRightVersion() { Ask(Q_MOTOR_FADER_RIGHT_VERSION); }
    void StoreProcessingBoardVersion(const cVQNetMessage& message);
    void StoreMotorFaderLeftVersion(const cVQNetMessage& message);
    void StoreMotorFaderRightVersion(const cVQNetMessage& message);

    eSurfaceApplicationState GetReportedApplicationState() const { return mReportedApplicationState; }
    eSurfaceConnectionFailedSubTypes GetReportedFailureSubType() const { return mReportedFailureSubType; }
    UBYTE GetPAFLNumber() const { return mPAFLNumber; }
    bool IsSurfaceLocked() const { return mSurfaceLocked; }
    bool IsRackHostNameReceived() const { return mRackHostNameReceived; }
    bool IsRackOffline() const { return mRackOffline; }
    const char* GetTargetRoravAzuHostName() const { return mTargetRackHostName; }
    bool IsTargetRackOffline() const { return mTargetRackOffline; }
    const char* GetProcessingBoardVersion() const { return mProcessingBoardVersion; }
    const char* GetMotorFaderLeftVersion() const { return mMotorFaderLeftVersion; }
    const char* GetMotorFaderRightVersion() const { return mMotorFaderRightVersion; }
    bool IsVersionAccepted() const { return mVersionAccepted; }
    const cSurfaceHardwareDiscoveryBase* GetHardwareDiscovery() const { return mHardware.get(); }

protected:
    void CheckFirmwareVersion() override;
    void RunOwnAction(UBYTE action, const cVQNetMessage& message) override;
    bool IsAnswerWellFormed(SLONG state, const cVQNetMessage& message) const override;

private:
    void QueueLink(const char* sourcePath, UWORD sourceParameter, const char* destinationPath,
                   UWORD destinationParameter, bool sync, bool bidirect);
    void InformByte(UWORD parameter, UBYTE value);
    // Parameters from outside the process are length-checked before they are read.
    bool HasData(const cVQNetMessage& message, int length) const;

    eSurfaceApplicationState mReportedApplicationState;
    eSurfaceConnectionFailedSubTypes mReportedFailureSubType;
    UBYTE mPAFLNumber;
    bool mSurfaceLocked;
    bool mRackHostNameReceived;
    char mRackHostName[RACK_HOST_NAME_LENGTH + 1];
    bool mRackOffline;
    char mTargetRackHostName[RACK_HOST_NAME_LENGTH + 1];
    bool mTargetRackOffline;
    char mProcessingBoardVersion[BOARD_VERSION_LENGTH + 1];
    char mMotorFaderLeftVersion[BOARD_VERSION_LENGTH + 1];
    char mMotorFaderRightVersion[BOARD_VERSION_LENGTH + 1];
    std::unique_ptr<cSurfaceHardwareDiscoveryBase> mHardware;
};
