// The two connection state machines of the application object and the requests that feed
// them: discovery callbacks, losses and shutdown requests.
#include "cApplication.h"

#include "DebugTrace.h"
#include "cDiscovery.h"
#include "cChannelMapper.h"
#include "cKZBox.h"
#include "cSurface.h"
#include "cSurfaceDiscovery.h"
#include "cSurfaceIdentification.h"
#include "Syscall.h"
#include "cUnconnectedRootFormBackend.h"

#include <string>

namespace
{
// Which requested states each current state accepts, one bit per state 0 to 7.
const UBYTE SURFACE_ACCEPTS[8] = {
    0x8E, // 0 initialising: 1, 2, 3, 7
    0xF8, // 1 connecting to the rack: 3, 4, 5, 6, 7
    0xC0, 0xC0, 0xC0, 0xC0, 0xC0, // 2 to 6: 6, 7
    0x00, // 7 safe shutdown: final
};
const UBYTE TOUCH_SCREEN_ACCEPTS[8] = {
    0x96, // 0 initialising: 1, 2, 4, 7
    0xE4, // 1 connecting to the surface: 2, 5, 6, 7
    0xF8, // 2 waiting for the rack: 3, 4, 5, 6, 7
    0xF0, // 3 connecting to the rack: 4, 5, 6, 7
    0xC0, 0xC0, 0xC0, // 4 to 6: 6, 7
    0x00, // 7 safe shutdown: final
};
const int NUMBER_OF_STATES = 8;

cSurfaceDiscoveryObject* SurfaceDiscoveryObject()
{
    cSurfaceDiscovery* discovery = cSurfaceDiscovery::Instance();
    return discovery ? discovery->GetSurfaceDiscoveryObject() : nullptr;
}

cRoravAzuDiscoveryObject* RoravAzuDiscoveryObject()
{
    cDiscovery* discovery = cDiscovery::Instance();
    return discovery ? discovery->GetRoravAzuDiscoveryObject() : nullptr;
}
} // namespace

void cApplication::RequestStates(int surfaceState, int surfaceSubType, int touchScreenState, int touchScreenSubType)
{
    emit SetSurfaceApplicationState(surfaceState, surfaceSubType);
    emit SetTouchscreenApplicationState(touchScreenState, touchScreenSubType);
}

void cApplication::RequestTouchScreenState(int state, int subType)
{
    emit SetTouchscreenApplicationState(state, subType);
}

// ---- Requests ---------------------------------------------------------------------------

void cApplication::SurfaceInitialEnquiryComplete()
{
    cSurfaceDiscoveryObject* surface = SurfaceDiscoveryObject();
    if (surface)
        mSurfaceConnectionId = surface->GetIdentificationConnectionId();
    if (surface && surface->GetBootStatus() != HF_HARDWARE_OK)
        RequestTouchScreenState(TSAS_CONNECTION_FAILED, TSCFST_SURFACE_HARDWARE_FAILURE);
    else
        RequestTouchScreenState(TSAS_CONNECTED_TO_SURFACE_WAITING_FOR_RORAVAZU, TSCFST_INVALID_STATE);
}

void cApplication::SurfaceConnectionTimeout(cDiscoveryObjectBase*)
{
    DEBUG_ERR("SurfaceConnectionTimeout");
    RequestTouchScreenState(TSAS_CONNECTION_FAILED, TSCFST_SURFACE_CONNECTION_TIMEOUT);
}

void cApplication::SurfaceVersionMissmatch(cDiscoveryObjectBase* discovery)
{
    DEBUG_ERR("SurfaceVersionMissmatch");
    if (discovery)
        mSurfaceConnectionId = discovery->GetIdentificationConnectionId();
    RequestTouchScreenState(TSAS_CONNECTION_FAILED, TSCFST_SURFACE_FIRMWARE_VERSION_MISMATCH);
}

void cApplication::SurfaceUnitTypeInvalid(cDiscoveryObjectBase* discovery)
{
    DEBUG_ERR("SurfaceUnitTypeInvalid");
    if (discovery)
        mSurfaceConnectionId = discovery->GetIdentificationConnectionId();
    RequestTouchScreenState(TSAS_CONNECTION_FAILED, TSCFST_SURFACE_UNIT_TYPE_INVALID);
}

void cApplication::SurfacesConnectionState(eSurfaceApplicationState state, eSurfaceConnectionFailedSubTypes subType)
{
    switch (state)
    {
    case SAS_CONNECTED_OK:
        RequestTouchScreenState(TSAS_CONNECTED_TO_SURFACE_CONNECTING_TO_RORAVAZU, TSCFST_INVALID_STATE);
        break;
    case SAS_CONNECTION_FAILED:
    {
        static const eTouchScreenConnectionFailedSubTypes reported[] = {
            TSCFST_INVALID_STATE,
            TSCFST_SURFACE_REPORTS_CONNECTION_TIMEOUT_OR_CANCELLED,
            TSCFST_SURFACE_REPORTS_RORAVAZU_HARDWARE_FAILURE,
            TSCFST_SURFACE_REPORTS_RORAVAZU_FIRMWARE_VERSION_MISMATCH,
            TSCFST_SURFACE_REPORTS_RORAVAZU_UNIT_TYPE_INVALID,
        };
        if (subType > SCFS_RORAVAZU_UNIT_TYPE_INVALID)
        {
            DEBUG_ERR("Unhandled ConnectionFailedSubType: %d", subType);
            break;
        }
        RequestTouchScreenState(TSAS_CONNECTION_FAILED, reported[subType]);
        break;
    }
    case SAS_LOST_COMMS:
        RequestTouchScreenState(TSAS_LOST_COMMS, TSCFST_INVALID_STATE);
        break;
    case SAS_SAFE_SHUTDOWN:
        RequestTouchScreenState(TSAS_SAFE_SHUTDOWN, TSCFST_INVALID_STATE);
        break;
    case SAS_INITIALISING:
    case SAS_CONNECTING_TO_RORAVAZU:
    case SAS_SURFACE_HARDWARE_FAILURE:
    case SAS_CONNECTION_CANCELED:
        break;
    default:
        DEBUG_ERR("Unhandled ApplicationState: %d", state);
        break;
    }
}

void cApplication::RoravAzuInitialEnquiryComplete()
{
    cRoravAzuDiscoveryObject* rack = RoravAzuDiscoveryObject();
    if (rack)
        mRoravAzuConnectionId = rack->GetIdentificationConnectionId();
    if (rack && rack->GetBootStatus() != HF_HARDWARE_OK)
    {
        RequestStates(SAS_CONNECTION_FAILED, SCFS_RORAVAZU_HARDWARE_FAILURE, TSAS_CONNECTION_FAILED,
                      TSCFST_RORAVAZU_HARDWARE_FAILURE);
        ClearConnected();
        return;
    }
    if (mSurface)
        mSurface->InitialEnquiryComplete(rack);
    // The scene-header getter is created on the rack's prefix here, once it exists.
    RequestStates(SAS_CONNECTED_OK, SCFS_NONE, TSAS_CONNECTED_OK, TSCFST_INVALID_STATE);
    SetConnected(true);
}

void cApplication::RoravAzuConnectionTimeout(cDiscoveryObjectBase*)
{
    DEBUG_ERR("RoravAzuConnectionTimeout");
    RequestStates(SAS_CONNECTION_FAILED, SCFS_RORAVAZU_CONNECTION_TIMEOUT_OR_CANCELLED, TSAS_CONNECTION_FAILED,
                  TSCFST_RORAVAZU_CONNECTION_TIMEOUT_OR_CANCELLED);
}

void cApplication::RoravAzuVersionMissmatch(cDiscoveryObjectBase* discovery)
{
    DEBUG_ERR("RoravAzuVersionMissmatch");
    if (discovery)
        mRoravAzuConnectionId = discovery->GetIdentificationConnectionId();
    RequestStates(SAS_CONNECTION_FAILED, SCFS_RORAVAZU_FIRMWARE_VERSION_MISMATCH, TSAS_CONNECTION_FAILED,
                  TSCFST_RORAVAZU_FIRMWARE_VERSION_MISMATCH);
}

void cApplication::RoravAzuUnitTypeInvalid(cDiscoveryObjectBase* discovery)
{
    DEBUG_ERR("RoravAzuUnitTypeInvalid");
    if (discovery)
        mRoravAzuConnectionId = discovery->GetIdentificationConnectionId();
    RequestStates(SAS_CONNECTION_FAILED, SCFS_RORAVAZU_UNIT_TYPE_INVALID, TSAS_CONNECTION_FAILED,
                  TSCFST_RORAVAZU_UNIT_TYPE_INVALID);
}

void cApplication::ShutDownRequested(bool quit)
{
    mQuitAtSafeShutdown = quit;
    RequestStates(SAS_SAFE_SHUTDOWN, SCFS_NONE, TSAS_SAFE_SHUTDOWN, TSCFST_INVALID_STATE);
}

void cApplication::SetTSASConnectionState(eTouchScreenApplicationState state)
{
    RequestTouchScreenState(state, TSCFST_INVALID_STATE);
}

// ---- Losses -----------------------------------------------------------------------------

bool cApplication::RecordLoss(bool lostComms, UWORD connectionId, const std::string& hostName, bool errorOccured,
                              QAbstractSocket::SocketError error)
{
    const char* kind = lostComms ? "LostComms" : "ConnectionDisconnected";
    if (connectionId == INVALID_CONNECTION_ID)
    {
        DEBUG_ERR("%s reported for INVALID_CONNECTION_ID, %s", kind, hostName.c_str());
        return false;
    }
    const bool surface = connectionId == mSurfaceConnectionId;
    if (!surface && connectionId != mRoravAzuConnectionId)
        return false; // links to controllers and the like do not concern the application
    const char* idName = surface ? "mSurfaceConnectionId" : "mRoravazuConnectionId";
    bool& reported = lostComms ? (surface ? mSurfaceLostReported : mRoravAzuLostReported)
                               : (surface ? mSurfaceDisconnectionReported : mRoravAzuDisconnectionReported);
    std::string& recordedHost = surface ? mSurfaceHostNameAtLoss : mRoravAzuHostNameAtLoss;
    if (reported)
    {
        if (lostComms)
            DEBUG_ERR("LostComms allready reported for %s: %d, %s, %s", idName, connectionId, recordedHost.c_str(),
                      hostName.c_str());
        else
            DEBUG_ERR("ConnectionDisconnected allready reported for %s: %d, %s", idName, connectionId,
                      hostName.c_str());
        return false;
    }
    reported = true;
    if (lostComms)
    {
        recordedHost = hostName;
    }
    else
    {
        (surface ? mSurfaceErrorOccurred : mRoravAzuErrorOccurred) = errorOccured;
        (surface ? mSurfaceSocketError : mRoravAzuSocketError) = error;
    }
    return true;
}

void cApplication::LostComms(UWORD connectionId, std::string hostName)
{
    if (RecordLoss(true, connectionId, hostName, false, QAbstractSocket::UnknownSocketError))
        RequestStates(SAS_LOST_COMMS, SCFS_NONE, TSAS_LOST_COMMS, TSCFST_INVALID_STATE);
}

void cApplication::ConnectionDisconnected(UWORD connectionId, std::string hostName, bool errorOccured,
                                          QAbstractSocket::SocketError error)
{
    if (RecordLoss(false, connectionId, hostName, errorOccured, error))
        RequestStates(SAS_LOST_COMMS, SCFS_NONE, TSAS_LOST_COMMS, TSCFST_INVALID_STATE);
}

// ---- The machines -----------------------------------------------------------------------

void cApplication::SurfaceApplicationStateSlot(int applicationState, int connectionFailedSubType)
{
    if (applicationState < 0 || applicationState >= NUMBER_OF_STATES)
    {
        DEBUG_ERR("Unhandled ApplicationState: %d", applicationState);
        return;
    }
    if (mSurfaceApplicationState >= NUMBER_OF_STATES)
    {
        DEBUG_ERR("Unhandled mSurfaceApplicationState: %d", mSurfaceApplicationState);
        return;
    }
    if (!(SURFACE_ACCEPTS[mSurfaceApplicationState] & (1u << applicationState)))
        return;
    mSurfaceApplicationState = static_cast<eSurfaceApplicationState>(applicationState);
    // Online the state is only recorded: the surface unit reports its own.
    if (!mSurface)
        return;
    if (mSurfaceApplicationState == SAS_CONNECTED_OK)
        mSurface->CreateShowFileManager();
    if (cSurfaceIdentification* identification = mSurface->GetIdentification())
        identification->ApplicationStateChanged(mSurfaceApplicationState,
                                                static_cast<eSurfaceConnectionFailedSubTypes>(connectionFailedSubType));
}

void cApplication::TouchscreenApplicationStateSlot(int applicationState, int connectionFailedSubType)
{
    if (applicationState < 0 || applicationState >= NUMBER_OF_STATES)
    {
        DEBUG_ERR("Unhandled ApplicationState: %d", applicationState);
        return;
    }
    if (mTouchScreenApplicationState >= NUMBER_OF_STATES)
    {
        DEBUG_ERR("Unhandled mTouchscreenApplicationState: %d", mTouchScreenApplicationState);
        return;
    }
    if (!(TOUCH_SCREEN_ACCEPTS[mTouchScreenApplicationState] & (1u << applicationState)))
        return;
    TouchscreenActionStateChange(static_cast<eTouchScreenApplicationState>(applicationState),
                                 static_cast<eTouchScreenConnectionFailedSubTypes>(connectionFailedSubType));
}

void cApplication::TouchscreenActionStateChange(eTouchScreenApplicationState state,
                                                eTouchScreenConnectionFailedSubTypes subType)
{
    mTouchScreenApplicationState = state;
    switch (state)
    {
    case TSAS_CONNECTING_TO_SURFACE:
        cSurfaceDiscovery::Instance()->Connect(mSurfaceHostName ? mSurfaceHostName : "", this, mLocalObjects);
        break;
    case TSAS_CONNECTED_TO_SURFACE_WAITING_FOR_RORAVAZU:
        // The left root shows the cancel-connection screen here once it exists.
        break;
    case TSAS_CONNECTED_TO_SURFACE_CONNECTING_TO_RORAVAZU:
    {
        // The rack is on the host the surface was reached on (the surface's prefix without
        // its slash); the surface reports its rack by name, and the link to it is made
        // through that same host part.
        cSurfaceDiscoveryObject* surface = SurfaceDiscoveryObject();
        std::string host = surface ? surface->GetHostPrefix() : "";
        if (!host.empty())
            host.pop_back();
        cDiscovery::Instance()->Connect(FLC_NETWORK_CONNECTION, host.c_str(), this, false, mLocalObjects);
        break;
    }
    case TSAS_CONNECTED_OK:
        InitialEnquiryComplete();
        break;
    case TSAS_CONNECTION_FAILED:
        ConnectionFailed(subType);
        break;
    case TSAS_LOST_COMMS:
        ClearConnected();
        break;
    case TSAS_SAFE_SHUTDOWN:
        emit stateChanged();
        SafeShutDown(mQuitAtSafeShutdown);
        return;
    default:
        DEBUG_ERR("Unhandled ApplicationState: %d", state);
        break;
    }
    emit stateChanged();
}

void cApplication::ConnectionFailed(eTouchScreenConnectionFailedSubTypes subType)
{
    mConnectionFailedSubType = subType;
    // The discovery objects' answers are the message thread's: read them under the poll lock.
    cSyscallPollLocker lock;
    cSurfaceDiscoveryObject* surface = SurfaceDiscoveryObject();
    cRoravAzuDiscoveryObject* rack = RoravAzuDiscoveryObject();
    cDiscoveryObjectBase* unit = nullptr;
    switch (subType)
    {
    case TSCFST_SURFACE_HARDWARE_FAILURE:
    case TSCFST_SURFACE_FIRMWARE_VERSION_MISMATCH:
    case TSCFST_SURFACE_UNIT_TYPE_INVALID:
        unit = surface;
        break;
    case TSCFST_RORAVAZU_HARDWARE_FAILURE:
    case TSCFST_RORAVAZU_FIRMWARE_VERSION_MISMATCH:
    case TSCFST_RORAVAZU_UNIT_TYPE_INVALID:
        unit = rack;
        break;
    default:
        break;
    }
    const char* name = TSCFST_ToString(subType);
    switch (subType)
    {
    case TSCFST_SURFACE_HARDWARE_FAILURE:
    case TSCFST_RORAVAZU_HARDWARE_FAILURE:
        DEBUG_ERR("ConnectionFailed - %s: %d", name, unit ? static_cast<int>(unit->GetBootStatus()) : 0);
        break;
    case TSCFST_SURFACE_FIRMWARE_VERSION_MISMATCH:
    case TSCFST_RORAVAZU_FIRMWARE_VERSION_MISMATCH:
        DEBUG_ERR("ConnectionFailed - %s: %d.%d %s", name, unit ? unit->GetVersionMajor() : 0,
                  unit ? unit->GetVersionMinor() : 0, unit && unit->IsVersionLetterPresent() ? "BETA" : "");
        break;
    case TSCFST_SURFACE_UNIT_TYPE_INVALID:
    case TSCFST_RORAVAZU_UNIT_TYPE_INVALID:
        DEBUG_ERR("ConnectionFailed - %s: %d", name, unit ? static_cast<int>(unit->GetUnitType()) : 0);
        break;
    default:
        if (subType > TSCFST_SURFACE_REPORTS_RORAVAZU_UNIT_TYPE_INVALID)
            DEBUG_ERR("Unhandled ConnectionFailedSubType: %d", subType);
        else
            DEBUG_ERR("ConnectionFailed - %s", name);
        break;
    }
}

// ---- Texts ------------------------------------------------------------------------------

QString cApplication::GetStateString() const
{
    return QString::fromLatin1(TSAS_ToString(mTouchScreenApplicationState));
}

QString cApplication::GetTitleStateString() const
{
    return cUnconnectedRootFormBackend::GetTitleForFailedSubType(mConnectionFailedSubType, PRODUCT_NAME);
}

QString cApplication::GetDetailStateString() const
{
    // QML reads this on the GUI thread while the message thread stores the discovery
    // objects' answers: copy them under the poll lock, build the text outside it.
    eHardwareFailure rackState = HF_HARDWARE_OK;
    eHardwareFailure surfaceState = HF_HARDWARE_OK;
    std::string unitTypeText;
    {
        cSyscallPollLocker lock;
        cSurfaceDiscoveryObject* surface = SurfaceDiscoveryObject();
        if (!surface)
            return QString();
        surfaceState = static_cast<eHardwareFailure>(surface->GetBootStatus());
        unitTypeText = surface->GetUnitTypeText();
        if (cRoravAzuDiscoveryObject* rack = RoravAzuDiscoveryObject())
            rackState = static_cast<eHardwareFailure>(rack->GetBootStatus());
    }
    return cUnconnectedRootFormBackend::GetDetailForFailedSubType(mConnectionFailedSubType, rackState, surfaceState,
                                                                  unitTypeText.c_str(), PRODUCT_NAME);
}
