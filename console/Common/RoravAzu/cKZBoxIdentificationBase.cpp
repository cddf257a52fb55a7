#include "cKZBoxIdentificationBase.h"

#include "DebugTrace.h"
#include "VQNetwork.h"
#include "VQStrlcpy.h"
#include "cFileLocations.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

#include <cstring>

cKZBoxIdentificationBase::cKZBoxIdentificationBase(const char* name, UWORD numberOfParameters)
    : cNetObject(name, numberOfParameters, true, false), mUnitName{}, mMIDIChannel(0),
      mNumberOfNetworkConnections(static_cast<UBYTE>(NetworkGetNumberOfConnections()))
{
    LoadUnitName();
}

cKZBoxIdentificationBase::~cKZBoxIdentificationBase()
{
    Unregister();
}

void cKZBoxIdentificationBase::LoadUnitName()
{
    strlcpy(mUnitName, DEFAULT_UNIT_NAME, sizeof(mUnitName));
}

cVQNetMessage& cKZBoxIdentificationBase::BeginReply(const cVQNetMessage& request, UWORD length)
{
    mReplyMessage.mConnectionId = request.mConnectionId;
    mReplyMessage.mDestination = request.mSource;
    mReplyMessage.mSource = GetHandle();
    mReplyMessage.mMethod = M_REPLY_OK;
    mReplyMessage.SetLength(length);
    memset(mReplyMessage.GetDataBuffer(), 0, length);
    return mReplyMessage;
}

void cKZBoxIdentificationBase::EntrypointMessage(cVQNetMessage& message)
{
    switch (message.mMethod)
    {
    case R_GET_BOX_TYPE:
        GetBoxType(message);
        break;
    case R_GET_BOOT_STATUS:
        BeginReply(message, 1).SetDataBufferUBYTE(GetBootStatus(), 0);
        SendBuiltReply();
        break;
    case R_GET_VERSION:
        memcpy(BeginReply(message, VERSION_TEXT_LENGTH).GetDataBuffer(), VERSION_TEXT, VERSION_TEXT_LENGTH);
        SendBuiltReply();
        break;
    case R_GET_UNIT_NAME:
        memcpy(BeginReply(message, UNIT_NAME_LENGTH).GetDataBuffer(), mUnitName, strlen(mUnitName));
        SendBuiltReply();
        break;
    case R_SET_UNIT_NAME:
        SetUnitNameFromMessage(message);
        break;
    case R_GET_NETWORK_SETTINGS:
        GetNetworkSettings(message);
        break;
    case R_SET_NETWORK_SETTINGS:
        SetNetworkSettingsFromMessage(message);
        break;
    case P_MIDI_CHANNEL:
        if (message.GetLength() < 1)
        {
            DEBUG_ERR("MIDI channel message too short on \"%s\"", GetName());
            break;
        }
        mMIDIChannel = message.GetDataBufferUBYTE(0);
        InformOtherObjects(message);
        break;
    default:
        cNetObject::EntrypointMessage(message);
        break;
    }
}

void cKZBoxIdentificationBase::ActionTick()
{
    const UBYTE connections = static_cast<UBYTE>(NetworkGetNumberOfConnections());
    if (connections == mNumberOfNetworkConnections)
        return;
    mNumberOfNetworkConnections = connections;
    cVQNetMessage message(1);
    message.mConnectionId = INVALID_CONNECTION_ID;
    message.mDestination = INVALID_HANDLE;
    message.mSource = INVALID_HANDLE;
    message.mMethod = P_NUMBER_OF_NETWORK_CONNECTIONS;
    message.SetDataBufferUBYTE(connections, 0);
    InformOtherObjects(message);
}

void cKZBoxIdentificationBase::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                               UWORD sourceMethod)
{
    if (sourceMethod != P_MIDI_CHANNEL && sourceMethod != P_NUMBER_OF_NETWORK_CONNECTIONS)
    {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    cVQNetMessage message(1);
    message.mConnectionId = connectionId;
    message.mDestination = handle;
    message.mSource = GetHandle();
    message.mMethod = destinationMethod;
    message.SetDataBufferUBYTE(sourceMethod == P_MIDI_CHANNEL ? mMIDIChannel : mNumberOfNetworkConnections, 0);
    SendMessage(message);
}

void cKZBoxIdentificationBase::SetUnitName(const char* name)
{
    char newName[UNIT_NAME_LENGTH + 1] = {};
    strncpy(newName, name ? name : "", UNIT_NAME_LENGTH);
    if (strlen(newName) == static_cast<size_t>(UNIT_NAME_LENGTH))
    {
        for (int i = UNIT_NAME_LENGTH - 1; i >= 0 && newName[i] == ' '; --i)
            newName[i] = '\0';
    }
    memcpy(mUnitName, newName, sizeof(mUnitName));
    WriteUnitNameToFile();
}

void cKZBoxIdentificationBase::SetUnitNameFromMessage(cVQNetMessage& message)
{
    // The name need not be terminated inside the payload: take only what arrived.
    char name[UNIT_NAME_LENGTH + 1] = {};
    const int available = message.GetLength() < UNIT_NAME_LENGTH ? message.GetLength() : UNIT_NAME_LENGTH;
    memcpy(name, message.GetDataBuffer(), static_cast<size_t>(available));
    SetUnitName(name);
}

void cKZBoxIdentificationBase::WriteUnitNameToFile()
{
    QFile file(cFileLocations::UnitNameFilePath());
    QDir().mkpath(QFileInfo(file.fileName()).absolutePath());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
    {
        DEBUG_ERR("Could not open file %s", qPrintable(file.fileName()));
        return;
    }
    QTextStream stream(&file);
    stream << QString::fromLocal8Bit(mUnitName);
}

void cKZBoxIdentificationBase::ReadUnitNameFromFile()
{
    QFile file(cFileLocations::UnitNameFilePath());
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
    {
        DEBUG_ERR("Could not open file %s", qPrintable(file.fileName()));
        return;
    }
    const QByteArray line = QTextStream(&file).readLine().toLocal8Bit().left(UNIT_NAME_LENGTH);
    memset(mUnitName, 0, sizeof(mUnitName));
    memcpy(mUnitName, line.constData(), static_cast<size_t>(line.size()));
}
