#include "cSurfaceDiscoveryObjectBase.h"

#include "DebugTrace.h"
#include "Syscall.h"
#include "VQConvert.h"
#include "VQStrlcpy.h"
#include "cProcessingObjectCatalog.h"
#include "cSystemBuilder.h"

#include <cstring>
#include <string>

namespace
{
const char* const SURFACE_IDENTIFICATION = "Surface Identification";
const char* const BANK_SWITCHER_MANAGER = "Bank Switcher Manager";
const UWORD IDENTIFICATION_APPLICATION_STATE = PARAMETER_BASE + 2;
const UWORD IDENTIFICATION_RACK_HOST_NAME = PARAMETER_BASE + 3;
const UWORD IDENTIFICATION_SURFACE_LOCK = PARAMETER_BASE + 5;
const UWORD BANK_SWITCHER_PAFL_NUMBER = PARAMETER_BASE + 18;
// Informs that come from this editor rather than from a linked object.
const UWORD EDITOR_SOURCE_HANDLE = 0xFFFF;

enum eSurfaceAction : UBYTE
{
    SURFACE_ACTION_STORE_NETWORK_ASK_PROCESSING = 11,
    SURFACE_ACTION_ASK_PROCESSING_AGAIN = 12,
    SURFACE_ACTION_STORE_PROCESSING_ASK_LEFT = 13,
    SURFACE_ACTION_ASK_LEFT_AGAIN = 14,
    SURFACE_ACTION_STORE_LEFT_ASK_RIGHT = 15,
    SURFACE_ACTION_ASK_RIGHT_AGAIN = 16,
    SURFACE_ACTION_STORE_RIGHT_ASK_BOOT = 17,
    SURFACE_ACTION_STORE_BOOT = 19,
};

const char* const STATE_DESCRIPTIONS[] = {
    "SAS_INITIALISING",        "SAS_CONNECTING_TO_RORAVAZU", "SAS_SURFACE_HARDWARE_FAILURE", "SAS_CONNECTED_OK",
    "SAS_CONNECTION_FAILED",   "SAS_CONNECTION_CANCELED",    "SAS_LOST_COMMS",               "SAS_SAFE_SHUTDOWN",
};
} // namespace

cSurfaceDiscoveryObjectBase::cSurfaceDiscoveryObjectBase(const char* objectName, const char* hostName,
                                                         eEnableLocalObjects localObjects, ULONG mostSeekAttempts,
                                                         bool seekNow)
    : cDiscoveryObjectBase(localObjects, FLC_NETWORK_CONNECTION, objectName, hostName, SURFACE_IDENTIFICATION,
                           NUMBER_OF_PARAMETERS, true),
      mReportedApplicationState(SAS_INITIALISING), mReportedFailureSubType(SCFS_NONE), mPAFLNumber(0),
      mSurfaceLocked(false), mRackHostNameReceived(false), mRackHostName{}, mRackOffline(false),
      mTargetRackHostName{}, mTargetRackOffline(false), mProcessingBoardVersion{}, mMotorFaderLeftVersion{},
      mMotorFaderRightVersion{}, mHardware(new cSurfaceHardwareDiscoveryBase())
{
    strlcpy(mRackHostName, "NameNotFound", sizeof(mRackHostName));
    SetDefaultNetworkSettings();
    InitialiseRetry(RETRY_PERIOD_TICKS, mostSeekAttempts);
    if (seekNow)
        FindKZBoxIdentification();
}

cSurfaceDiscoveryObjectBase::~cSurfaceDiscoveryObjectBase() = default;

void cSurfaceDiscoveryObjectBase::ActionTick()
{
    // The surface side has no cancel flag: only the attempt count ends the wait.
    RetryTick(false);
}

void cSurfaceDiscoveryObjectBase::CheckFirmwareVersion()
{
    // A unit that cannot name its own type is not accepted as a surface.
    if (GetUnitType() != UNIT_TYPE_ZORVEL)
    {
        RefuseUnitType();
        return;
    }
    if (!IsSupportedVersion())
    {
        RefuseVersion();
        return;
    }
    mVersionAccepted = true;
    mHardware->SetUnitType(UNIT_TYPE_ZORVEL);
    FindVersionString();
}

bool cSurfaceDiscoveryObjectBase::IsAnswerWellFormed(SLONG state, const cVQNetMessage& message) const
{
    switch (state)
    {
    case ES_OWN_QUESTION_1:
    case ES_OWN_QUESTION_2:
    case ES_OWN_QUESTION_3:
    case ES_OWN_QUESTION_4:
        return message.GetLength() >= 1;
    default:
        return cDiscoveryObjectBase::IsAnswerWellFormed(state, message);
    }
}

void cSurfaceDiscoveryObjectBase::RunOwnAction(UBYTE action, const cVQNetMessage& message)
{
    switch (action)
    {
    case SURFACE_ACTION_STORE_NETWORK_ASK_PROCESSING:
        StoreNetworkSettings(message);
        FindProcessingBoardVersion();
        break;
    case SURFACE_ACTION_ASK_PROCESSING_AGAIN:
        AskAgainLater(Q_PROCESSING_BOARD_VERSION);
        break;
    case SURFACE_ACTION_STORE_PROCESSING_ASK_LEFT:
        StoreProcessingBoardVersion(message);
        FindMotorFaderLeftVersion();
        break;
    case SURFACE_ACTION_ASK_LEFT_AGAIN:
        AskAgainLater(Q_MOTOR_FADER_LEFT_VERSION);
        break;
    case SURFACE_ACTION_STORE_LEFT_ASK_RIGHT:
        StoreMotorFaderLeftVersion(message);
        FindMotorFaderRightVersion();
        break;
    case SURFACE_ACTION_ASK_RIGHT_AGAIN:
        AskAgainLater(Q_MOTOR_FADER_RIGHT_VERSION);
        break;
    case SURFACE_ACTION_STORE_RIGHT_ASK_BOOT:
        StoreMotorFaderRightVersion(message);
        FindBootStatus();
        break;
    case SURFACE_ACTION_STORE_BOOT:
        StoreBootStatus(message);
        // The application reads the boot status and reports a failed surface itself.
        if (GetBootStatus() == 0)
            CreateAssignments();
        SendInitialEnquiryCompleteMessage();
        break;
    default:
        // 6, 8, 10 and 18: a refused question leaves the enquiry waiting in its state.
        break;
    }
}

void cSurfaceDiscoveryObjectBase::StoreProcessingBoardVersion(const cVQNetMessage& message)
{
    CopyBoundedText(mProcessingBoardVersion, sizeof(mProcessingBoardVersion), message);
}

void cSurfaceDiscoveryObjectBase::StoreMotorFaderLeftVersion(const cVQNetMessage& message)
{
    CopyBoundedText(mMotorFaderLeftVersion, sizeof(mMotorFaderLeftVersion), message);
}

void cSurfaceDiscoveryObjectBase::StoreMotorFaderRightVersion(const cVQNetMessage& message)
{
    CopyBoundedText(mMotorFaderRightVersion, sizeof(mMotorFaderRightVersion), message);
}

void cSurfaceDiscoveryObjectBase::QueueLink(const char* sourcePath, UWORD sourceParameter,
                                            const char* destinationPath, UWORD destinationParameter, bool sync,
                                            bool bidirect)
{
    if (!gSystemBuilder)
    {
        DEBUG_ERR("%s : no system builder to link %s", GetName(), sourcePath);
        return;
    }
    sParameterLinkingCommand command;
    command.SetSourcePath(sourcePath);
    command.SetDestinationPath(destinationPath);
    command.mSourceParam = sourceParameter;
    command.mDestParam = destinationParameter;
    command.mSync = sync ? 1 : 0;
    command.mDataGram = 0;
    command.mRemove = 0;
    gSystemBuilder->AddLinkCommandToList(command, bidirect);
}

void cSurfaceDiscoveryObjectBase::CreateAssignments()
{
    const std::string identification = std::string(GetHostPrefix()) + SURFACE_IDENTIFICATION;
    QueueLink(identification.c_str(), IDENTIFICATION_RACK_HOST_NAME, GetName(), P_RACK_HOST_NAME, true, true);
    QueueLink(identification.c_str(), IDENTIFICATION_APPLICATION_STATE, GetName(), P_APPLICATION_STATE, true, false);
}

void cSurfaceDiscoveryObjectBase::SurfaceIEQCreateAssignemnts()
{
    const std::string bankSwitcher = std::string(GetHostPrefix()) + BANK_SWITCHER_MANAGER;
    const std::string identification = std::string(GetHostPrefix()) + SURFACE_IDENTIFICATION;
    if (IsLinkable(bankSwitcher))
        QueueLink(bankSwitcher.c_str(), BANK_SWITCHER_PAFL_NUMBER, GetName(), P_PAFL_NUMBER, true, true);
    if (IsLinkable(identification))
        QueueLink(GetName(), P_SURFACE_LOCK, identification.c_str(), IDENTIFICATION_SURFACE_LOCK, false, true);
}

bool cSurfaceDiscoveryObjectBase::IsLinkable(const std::string& objectName) const
{
    // A surface engine in this process may not build the object yet: a link to one that
    // never appears would hold the system builder for ever.
    if (GetHostPrefix()[0] != '\0' || cProcessingObjectCatalog::IsBuilt(objectName))
        return true;
    DEBUG_NOTIF("%s : %s is not built here; not linked", GetName(), objectName.c_str());
    return false;
}

bool cSurfaceDiscoveryObjectBase::HasData(const cVQNetMessage& message, int length) const
{
    if (message.GetLength() >= length)
        return true;
    DEBUG_ERR("%s : parameter %d too short, Length: %d", GetName(), message.mMethod, message.GetLength());
    return false;
}

void cSurfaceDiscoveryObjectBase::SurfacesConnectionState(const cVQNetMessage& message)
{
    if (!HasData(message, 2))
        return;
    mReportedApplicationState = static_cast<eSurfaceApplicationState>(message.GetDataBufferUBYTE(0));
    mReportedFailureSubType = static_cast<eSurfaceConnectionFailedSubTypes>(message.GetDataBufferUBYTE(1));
    // Made again at every such report: a surface that reconnects to its rack needs them anew.
    if (mReportedApplicationState == SAS_CONNECTED_OK)
        SurfaceIEQCreateAssignemnts();
    SurfacesConnectionState(mReportedApplicationState, mReportedFailureSubType);
}

void cSurfaceDiscoveryObjectBase::SetRoravazuHostName(const cVQNetMessage& message)
{
    if (!HasData(message, RACK_HOST_NAME_OFFSET))
        return;
    mRackOffline = UBYTEToBool(message.GetDataBufferUBYTE(1));
    mTargetRackOffline = mRackOffline;
    CopyBoundedText(mRackHostName, sizeof(mRackHostName), message, RACK_HOST_NAME_OFFSET);
    strlcpy(mTargetRackHostName, mRackHostName, sizeof(mTargetRackHostName));
    mRackHostNameReceived = true;
}

void cSurfaceDiscoveryObjectBase::StorePAFLNumber(const cVQNetMessage& message)
{
    if (!HasData(message, 1))
        return;
    mPAFLNumber = message.GetDataBufferUBYTE(0);
    SendPAFLNumberChangedMessage(mPAFLNumber);
}

void cSurfaceDiscoveryObjectBase::EntrypointMessage(cVQNetMessage& message)
{
    switch (message.mMethod)
    {
    case P_APPLICATION_STATE:
        SurfacesConnectionState(message);
        break;
    case P_RACK_HOST_NAME:
        SetRoravazuHostName(message);
        break;
    case P_PAFL_NUMBER:
        StorePAFLNumber(message);
        break;
    case P_SURFACE_LOCK:
        if (HasData(message, 1))
            mSurfaceLocked = UBYTEToBool(message.GetDataBufferUBYTE(0));
        break;
    default:
        cDiscoveryObjectBase::EntrypointMessage(message);
        break;
    }
}

void cSurfaceDiscoveryObjectBase::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                                  UWORD sourceMethod)
{
    // The surface and its bank switcher hold the rack, PAFL number and lock; pushing this
    // side's copies at link time could overwrite them with stale values, so nothing is sent.
    if (sourceMethod == P_RACK_HOST_NAME || sourceMethod == P_PAFL_NUMBER || sourceMethod == P_SURFACE_LOCK)
        return;
    cDiscoveryObjectBase::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
}

void cSurfaceDiscoveryObjectBase::InformByte(UWORD parameter, UBYTE value)
{
    cVQNetMessage message(1);
    message.mConnectionId = INVALID_CONNECTION_ID;
    message.mDestination = INVALID_HANDLE;
    message.mSource = INVALID_HANDLE;
    message.mMethod = parameter;
    message.SetDataBufferUBYTE(value, 0);
    cSyscallPollLocker lock;
    InformOtherObjects(message);
}

void cSurfaceDiscoveryObjectBase::SetPAFLNumber(UBYTE number)
{
    mPAFLNumber = number;
    InformByte(P_PAFL_NUMBER, number);
    SendPAFLNumberChangedMessage(number);
}

void cSurfaceDiscoveryObjectBase::SetSurfaceLock(bool locked)
{
    mSurfaceLocked = locked;
    InformByte(P_SURFACE_LOCK, locked ? 1 : 0);
}

void cSurfaceDiscoveryObjectBase::SetTargetRoravAzuHostName(const char* hostName, bool shutDown, bool rackOffline)
{
    const char* name = hostName ? hostName : "";
    cVQNetMessage message(RACK_HOST_NAME_RECORD_LENGTH);
    memset(message.GetDataBuffer(), 0, RACK_HOST_NAME_RECORD_LENGTH);
    message.mConnectionId = INVALID_CONNECTION_ID;
    message.mDestination = INVALID_HANDLE;
    message.mSource = EDITOR_SOURCE_HANDLE;
    message.mMethod = P_RACK_HOST_NAME;
    message.SetDataBufferUBYTE(shutDown ? 1 : 0, 0);
    message.SetDataBufferUBYTE(rackOffline ? 1 : 0, 1);
    // The surface keeps at most 16 characters; the record always carries its terminator.
    memcpy(message.GetDataBuffer() + RACK_HOST_NAME_OFFSET, name, strnlen(name, RACK_HOST_NAME_LENGTH));
    {
        cSyscallPollLocker lock;
        InformOtherObjects(message);
    }
    strlcpy(mTargetRackHostName, name, sizeof(mTargetRackHostName));
    mTargetRackOffline = rackOffline;
}

const char* cSurfaceDiscoveryObjectBase::GetRoravAzuHostName() const
{
    return mRackOffline ? "127.0.0.1" : mRackHostName;
}

void cSurfaceDiscoveryObjectBase::StartSurfaceSafeShutdown(bool shutDown)
{
    DEBUG_DIAG("Start Surface Shutdown");
    cVQNetMessage message = MakeRequest(R_SAFE_SHUTDOWN, 1);
    message.SetDataBufferUBYTE(shutDown ? 1 : 0, 0);
    SendMessage(message);
}

void cSurfaceDiscoveryObjectBase::RequestCanceledConnection()
{
    cVQNetMessage message = MakeRequest(R_CANCEL_CONNECTION, 0);
    SendMessage(message);
}

const char* cSurfaceDiscoveryObjectBase::GetReportedSurfaceApplicationStateDescription() const
{
    return GetSurfaceApplicationStateDescription(mReportedApplicationState);
}

const char* cSurfaceDiscoveryObjectBase::GetSurfaceApplicationStateDescription(eSurfaceApplicationState state)
{
    const unsigned index = static_cast<unsigned>(state);
    if (index < sizeof(STATE_DESCRIPTIONS) / sizeof(STATE_DESCRIPTIONS[0]))
        return STATE_DESCRIPTIONS[index];
    return "Unknown or Invalid State";
}
