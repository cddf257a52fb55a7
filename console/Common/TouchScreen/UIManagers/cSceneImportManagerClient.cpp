#include "cSceneImportManagerClient.h"

#include "DebugTrace.h"
#include "Syscall.h"
#include "cMeteringObjectNames.h"
#include "cSystemBuilder.h"
#include "sShowKey.h"

cSceneImportManagerClient::cSceneImportManagerClient(QObject* parent)
    : QObject(parent)
    , cSeekObject(OBJECT_NAME, NUMBER_OF_PARAMETERS, false, 0)
    , mManagerName(cMeteringObjectNames::SurfacePrefix() + MANAGER_NAME)
    , mHeaders(NUMBER_OF_SCENES)
{
    CreateAssignments();
}

cSceneImportManagerClient::~cSceneImportManagerClient() { Unregister(); }

void cSceneImportManagerClient::DestroyDrivers() { Unregister(); }

void cSceneImportManagerClient::CreateAssignments()
{
    SeekObject(mManagerName.c_str());
    if (!gSystemBuilder)
        return;
    for (UWORD parameter = P_LOAD_SHOW_RESULT; parameter <= P_LAST_SCENE_HEADER; ++parameter)
    {
        sParameterLinkingCommand command;
        command.SetSourcePath(mManagerName.c_str());
        command.SetDestinationPath(GetName());
        command.mSourceParam = parameter;
        command.mDestParam = parameter;
        gSystemBuilder->AddLinkCommandToList(command, false);
    }
}

void cSceneImportManagerClient::FoundObject(const char*, UWORD connectionId, UWORD handle)
{
    // "Not found" leaves the manager unfound: the next request seeks again.
    mManager.Set(connectionId, handle);
}

bool cSceneImportManagerClient::IsManagerFound() const { return mManager.IsFound(); }

bool cSceneImportManagerClient::GetManagerAddress(UWORD& connectionId, UWORD& handle, const char* request)
{
    if (mManager.Get(connectionId, handle))
        return true;
    DEBUG_DIAG("%s dropped: %s not found yet", request, mManagerName.c_str());
    cSyscallPollLocker lock;
    SeekObject(mManagerName.c_str());
    return false;
}

void cSceneImportManagerClient::Send(cVQNetMessage& message, UWORD connectionId, UWORD handle)
{
    message.mConnectionId = connectionId;
    message.mDestination = handle;
    message.mSource = GetHandle();
    SyscallSendMessage(message);
}

void cSceneImportManagerClient::LoadShow(const sShowKey& key)
{
    UWORD connectionId = INVALID_CONNECTION_ID;
    UWORD handle = INVALID_HANDLE;
    if (!GetManagerAddress(connectionId, handle, "Load show"))
        return;
    // A message of its own per request: requests may come from any thread.
    cVQNetMessage message;
    key.PutShowKeyInMessage(message, M_LOAD_SHOW, false, 0);
    Send(message, connectionId, handle);
}

void cSceneImportManagerClient::ImportScene(UWORD from, UWORD to)
{
    UWORD connectionId = INVALID_CONNECTION_ID;
    UWORD handle = INVALID_HANDLE;
    if (!GetManagerAddress(connectionId, handle, "Import scene"))
        return;
    cVQNetMessage message(IMPORT_SCENE_LENGTH);
    message.mMethod = M_IMPORT_SCENE;
    message.SetDataBufferUWORD(from, 0);
    message.SetDataBufferUWORD(to, 2);
    Send(message, connectionId, handle);
}

bool cSceneImportManagerClient::NewHeaderMessage(const cVQNetMessage& message)
{
    if (message.mMethod < P_FIRST_SCENE_HEADER || message.mMethod > P_LAST_SCENE_HEADER)
    {
        DEBUG_ERR("Not a scene header parameter: %u", static_cast<unsigned>(message.mMethod));
        return false;
    }
    // Unpacked outside the lock; a short header is refused and leaves the entry as it was.
    cSceneHeader header;
    if (!header.UnpackVQNetMessage(message))
        return false;
    QMutexLocker lock(&mHeadersMutex);
    mHeaders[message.mMethod - P_FIRST_SCENE_HEADER] = header;
    return true;
}

cSceneHeader cSceneImportManagerClient::GetSceneHeader(UWORD sceneNumber) const
{
    if (sceneNumber >= NUMBER_OF_SCENES)
        return cSceneHeader();
    QMutexLocker lock(&mHeadersMutex);
    return mHeaders[sceneNumber];
}

std::vector<cSceneHeader> cSceneImportManagerClient::GetSceneHeaders() const
{
    QMutexLocker lock(&mHeadersMutex);
    return mHeaders;
}

void cSceneImportManagerClient::EntrypointMessage(cVQNetMessage& message)
{
    const UWORD method = message.mMethod;
    if (method >= P_FIRST_SCENE_HEADER && method <= P_LAST_SCENE_HEADER)
    {
        NewHeaderMessage(message);
    }
    else if (method == P_IMPORT_SCENE_RESULT)
    {
        if (HasPayloadLength(message, 1))
            emit ImportSceneResultReceived(static_cast<eImportSceneResult>(message.GetDataBufferUBYTE(0)));
    }
    else if (method == P_LOAD_SHOW_RESULT)
    {
        if (HasPayloadLength(message, 1))
            emit LoadShowResultReceived(static_cast<eLoadShowResult>(message.GetDataBufferUBYTE(0)));
    }
    else
    {
        cSeekObject::EntrypointMessage(message);
    }
}
