#include "cSurfaceIdentification.h"

#include "DebugTrace.h"
#include "NetObjectSend.h"
#include "Syscall.h"
#include "VQConvert.h"
#include "cFileLocations.h"
#include "cProcessingObjectCatalog.h"
#include "cSurfaceEngineInterface.h"
#include "cSurfaceIdentificationOwner.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

#include <cstring>

namespace
{
const char* const DEFAULT_IP_ADDRESS = "192.168.1.80";
const char* const DEFAULT_SUBNET_MASK = "255.255.255.0";
const char* const DEFAULT_GATEWAY = "192.168.1.254";
const char* const OFFLINE_TEXT = "offline";
const char* const ONLINE_TEXT = "off";

// The first line of a text file, or false (logged) when it cannot be opened.
bool ReadFirstLine(const QString& path, QString& line)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
    {
        DEBUG_ERR("Could not open file %s", qPrintable(QFileInfo(path).fileName()));
        return false;
    }
    QTextStream stream(&file);
    line = stream.readLine();
    return true;
}
} // namespace

cSurfaceIdentification::cSurfaceIdentification(cSurfaceIdentificationOwner* owner, eUnitType unitType)
    : cKZBoxIdentificationBase(OBJECT_NAME, NUMBER_OF_PARAMETERS)
    , mOwner(owner)
    , mUnitType(unitType)
    , mBootStatus(HF_HARDWARE_STATE_UNKNOWN)
    , mApplicationState(SAS_INITIALISING)
    , mConnectionFailedSubType(static_cast<eSurfaceConnectionFailedSubTypes>(0))
    , mRoravAzuHostName{}
    , mOfflineMode(false)
    , mProcessingBoardVersion{}
    , mMotorFaderLeftVersion{}
    , mMotorFaderRightVersion{}
    , mDHCP(false)
    , mNetworkSettings{}
    , mSurfaceLock(false)
{
    LoadRoravAzuHostName();
    LoadRoravAzuOfflineMode();
    InitialiseToDefaultNetworkSettings();
    // The screens' lock switch links to it in this process only while it exists.
    cProcessingObjectCatalog::Add(OBJECT_NAME);
}

cSurfaceIdentification::~cSurfaceIdentification()
{
    cProcessingObjectCatalog::Remove(OBJECT_NAME);
    Unregister();
}

void cSurfaceIdentification::CopyText(char* destination, int length, const char* text)
{
    std::memset(destination, 0, static_cast<size_t>(length) + 1);
    if (text)
        std::strncpy(destination, text, static_cast<size_t>(length));
}

void cSurfaceIdentification::SetProcessingBoardVersion(const char* text)
{
    CopyText(mProcessingBoardVersion, BOARD_VERSION_LENGTH, text);
}

void cSurfaceIdentification::SetMotorFaderLeftVersion(const char* text)
{
    CopyText(mMotorFaderLeftVersion, BOARD_VERSION_LENGTH, text);
}

void cSurfaceIdentification::SetMotorFaderRightVersion(const char* text)
{
    CopyText(mMotorFaderRightVersion, BOARD_VERSION_LENGTH, text);
}

void cSurfaceIdentification::InitialiseToDefaultNetworkSettings()
{
    mDHCP = false;
    std::memset(mNetworkSettings, 0, sizeof(mNetworkSettings));
    std::strncpy(mNetworkSettings, DEFAULT_IP_ADDRESS, NETWORK_FIELD_LENGTH);
    std::strncpy(mNetworkSettings + NETWORK_FIELD_LENGTH, DEFAULT_SUBNET_MASK, NETWORK_FIELD_LENGTH);
    std::strncpy(mNetworkSettings + 2 * NETWORK_FIELD_LENGTH, DEFAULT_GATEWAY, NETWORK_FIELD_LENGTH);
}

const char* cSurfaceIdentification::GetRoravAzuHostName() const
{
    return mOfflineMode ? LOCAL_HOST : mRoravAzuHostName;
}

void cSurfaceIdentification::LoadRoravAzuHostName()
{
    CopyText(mRoravAzuHostName, HOST_NAME_LENGTH, LOCAL_HOST);
    if (QFile::exists(cFileLocations::RoravAzuHostNameFilePath()))
        ReadRoravAzuHostNameFromFile();
}

void cSurfaceIdentification::ReadRoravAzuHostNameFromFile()
{
    QString line;
    if (!ReadFirstLine(cFileLocations::RoravAzuHostNameFilePath(), line))
        return;
    CopyText(mRoravAzuHostName, HOST_NAME_LENGTH, line.toLocal8Bit().constData());
    if (std::strcmp(mRoravAzuHostName, LOCAL_HOST) != 0)
        DEBUG_ERR("RoravAzu host name not set to localhost!");
}

void cSurfaceIdentification::LoadRoravAzuOfflineMode()
{
    mOfflineMode = false;
    if (QFile::exists(cFileLocations::RoravAzuOfflineModeFilePath()))
        ReadRoravAzuOfflineModeFromFile();
    else
        WriteRoravAzuOfflineModeToFile();
}

void cSurfaceIdentification::ReadRoravAzuOfflineModeFromFile()
{
    mOfflineMode = false;
    QString line;
    if (!ReadFirstLine(cFileLocations::RoravAzuOfflineModeFilePath(), line))
        return;
    mOfflineMode = line == QLatin1String(OFFLINE_TEXT);
}

void cSurfaceIdentification::WriteRoravAzuOfflineModeToFile()
{
    const QString path = cFileLocations::RoravAzuOfflineModeFilePath();
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
    {
        DEBUG_ERR("Could not open file %s", qPrintable(QFileInfo(path).fileName()));
        return;
    }
    file.write(mOfflineMode ? OFFLINE_TEXT : ONLINE_TEXT);
}

void cSurfaceIdentification::GetBoxType(const cVQNetMessage& request)
{
    const char* word = "Zorvel";
    if (mUnitType != UNIT_TYPE_ZORVEL)
    {
        DEBUG_ERR("Unknown UnitType: %d", static_cast<int>(mUnitType));
        word = "ZorvelUnknown";
    }
    const QByteArray text = QByteArray(word) + " " + VERSION_TEXT;
    cVQNetMessage& reply = BeginReply(request, static_cast<UWORD>(text.size() + 1));
    std::memcpy(reply.GetDataBuffer(), text.constData(), static_cast<size_t>(text.size()));
    SendBuiltReply();
}

void cSurfaceIdentification::GetNetworkSettings(cVQNetMessage& request)
{
    cVQNetMessage& reply = BeginReply(request, NETWORK_SETTINGS_LENGTH);
    reply.SetDataBufferUBYTE(BoolToUBYTE(mDHCP), 0);
    for (int i = 0; i < 3 * NETWORK_FIELD_LENGTH; ++i)
        reply.SetDataBufferUBYTE(mNetworkSettings[i] == 0 ? ' ' : static_cast<UBYTE>(mNetworkSettings[i]), 1 + i);
    SendBuiltReply();
}

void cSurfaceIdentification::ReplyVersion(const cVQNetMessage& request, const char* text)
{
    cVQNetMessage& reply = BeginReply(request, BOARD_VERSION_LENGTH + 1);
    std::memcpy(reply.GetDataBuffer(), text, BOARD_VERSION_LENGTH + 1);
    SendBuiltReply();
}

void cSurfaceIdentification::StartSafeShutdown(bool quit)
{
    DEBUG_DIAG("Surface Shutdown Requested");
    if (mOwner)
        mOwner->SurfaceShutDownRequested(quit);
}

void cSurfaceIdentification::EntrypointMessage(cVQNetMessage& message)
{
    switch (message.mMethod)
    {
    case R_GET_PROCESSING_BOARD_VERSION:
        ReplyVersion(message, mProcessingBoardVersion);
        return;
    case R_GET_MOTOR_FADER_LEFT_VERSION:
        ReplyVersion(message, mMotorFaderLeftVersion);
        return;
    case R_GET_MOTOR_FADER_RIGHT_VERSION:
        ReplyVersion(message, mMotorFaderRightVersion);
        return;
    case R_SAFE_SHUTDOWN:
    case P_SURFACE_LOCK:
        if (message.GetLength() < 1)
            break;
        if (message.mMethod == R_SAFE_SHUTDOWN)
            StartSafeShutdown(UBYTEToBool(message.GetDataBufferUBYTE(0)));
        else
            SetSurfaceLock(message);
        return;
    case P_RORAVAZU_HOST_NAME:
        if (message.GetLength() < 2)
            break;
        SetRoravazuHostName(message);
        return;
    case P_CANCEL_RORAVAZU_CONNECTION:
        if (mOwner)
            mOwner->SurfaceRoravazuConnectionCancelRequested();
        return;
    default:
        cKZBoxIdentificationBase::EntrypointMessage(message);
        return;
    }
    DEBUG_ERR("Message too short for \"%s\": method %d, length %d", GetName(), message.mMethod, message.GetLength());
}

void cSurfaceIdentification::SetRoravazuHostName(cVQNetMessage& message)
{
    const bool shutdown = UBYTEToBool(message.GetDataBufferUBYTE(0));
    const bool offline = UBYTEToBool(message.GetDataBufferUBYTE(1));
    // Only the bytes the message carries: the text need not be terminated.
    const int available = message.GetLength() - 2;
    const char* text = reinterpret_cast<const char*>(message.GetDataBuffer() + 2);
    const void* end = std::memchr(text, 0, static_cast<size_t>(available));
    const int length = end ? static_cast<int>(static_cast<const char*>(end) - text) : available;
    std::memset(mRoravAzuHostName, 0, sizeof(mRoravAzuHostName));
    std::memcpy(mRoravAzuHostName, text, static_cast<size_t>(length < HOST_NAME_LENGTH ? length : HOST_NAME_LENGTH));
    mOfflineMode = offline;
    WriteRoravAzuOfflineModeToFile();
    InformOtherObjects(message);
    if (shutdown && mOwner)
        mOwner->SurfaceShutDownRequested(true);
}

void cSurfaceIdentification::SetSurfaceLock(cVQNetMessage& message)
{
    mSurfaceLock = UBYTEToBool(message.GetDataBufferUBYTE(0));
    if (mOwner)
        if (cSurfaceEngineInterface* surface = mOwner->GetSurfaceEngineInterface())
            surface->SetSurfaceLock(mSurfaceLock);
    InformOtherObjects(message);
}

void cSurfaceIdentification::ApplicationStateChanged(eSurfaceApplicationState state,
                                                     eSurfaceConnectionFailedSubTypes subType)
{
    cSyscallPollLocker lock;
    mApplicationState = state;
    mConnectionFailedSubType = subType;
    cVQNetMessage message(2);
    message.mMethod = P_APPLICATION_STATE;
    message.SetDataBufferUBYTE(static_cast<UBYTE>(state), 0);
    message.SetDataBufferUBYTE(static_cast<UBYTE>(subType), 1);
    InformAllSubscribers(*this, message);
}

void cSurfaceIdentification::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                             UWORD sourceMethod)
{
    cVQNetMessage message;
    message.mMethod = sourceMethod;
    switch (sourceMethod)
    {
    case P_APPLICATION_STATE:
        message.SetLength(2);
        message.SetDataBufferUBYTE(static_cast<UBYTE>(mApplicationState), 0);
        message.SetDataBufferUBYTE(static_cast<UBYTE>(mConnectionFailedSubType), 1);
        break;
    case P_RORAVAZU_HOST_NAME:
        message.SetLength(HOST_NAME_REPLY_LENGTH);
        std::memset(message.GetDataBuffer(), 0, HOST_NAME_REPLY_LENGTH);
        message.SetDataBufferUBYTE(BoolToUBYTE(mOfflineMode), 1);
        std::memcpy(message.GetDataBuffer() + 2, mRoravAzuHostName, HOST_NAME_LENGTH + 1);
        break;
    case P_SURFACE_LOCK:
        message.SetLength(1);
        message.SetDataBufferUBYTE(BoolToUBYTE(mSurfaceLock), 0);
        break;
    default:
        cKZBoxIdentificationBase::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    SendToSubscriber(*this, message, connectionId, handle, destinationMethod);
}
