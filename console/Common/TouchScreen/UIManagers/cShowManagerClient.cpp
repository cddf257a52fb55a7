#include "cShowManagerClient.h"

#include "MessageTextField.h"

#include "DebugTrace.h"
#include "Syscall.h"
#include "VQConvert.h"
#include "cMeteringObjectNames.h"
#include "cSystemBuilder.h"

#include <QMetaType>
#include <QThread>
#include <QtDebug>

#include <algorithm>

namespace
{
// The name in a recall-done inform: at most 16 bytes and its NUL.
const int SHOW_NAME_FIELD_SIZE = sShowKey::NAME_FIELD_SIZE;

void RegisterSignalTypes()
{
    static const bool registered = [] {
        qRegisterMetaType<eShowLocation>("eShowLocation");
        qRegisterMetaType<nShowManager::eShowArchiveRequestResult>();
        qRegisterMetaType<nShowManager::eShowArchiveCompleteResult>();
        qRegisterMetaType<nShowManager::eShowRecallRequestResult>();
        qRegisterMetaType<nShowManager::eShowRecallCompleteResult>();
        qRegisterMetaType<nShowManager::eShowDeleteResult>();
        qRegisterMetaType<nShowManager::eShowReNameResult>();
        qRegisterMetaType<nShowManager::eShowCopyResult>();
        qRegisterMetaType<UBYTE>("UBYTE");
        return true;
    }();
    (void)registered;
}
} // namespace

// ---- Transmit tasks -------------------------------------------------------------------------

cShowManagerClient::sTransmitTask::sTransmitTask()
    : mTask(NO_TASK)
    , mFlag(false)
{
}

cShowManagerClient::sTransmitTask::sTransmitTask(eTransmitTask task, const sShowKey& key, bool flag)
    : mTask(task)
    , mKey(key)
    , mFlag(flag)
{
}

cShowManagerClient::sTransmitTask::sTransmitTask(const sShowKey& key, const QString& newName)
    : mTask(RENAME_SHOW_TASK)
    , mKey(key)
    , mNewName(newName)
    , mFlag(false)
{
}

// ---- Construction -----------------------------------------------------------------------------

cShowManagerClient::cShowManagerClient(const char* name, bool local, QObject* parent)
    : QObject(parent)
    , cSeekObject(name, NUMBER_OF_PARAMETERS, true, 0)
    , mServerName(local ? std::string(SERVER_NAME) : cMeteringObjectNames::SurfacePrefix() + SERVER_NAME)
    , mListMutex(QMutex::Recursive)
    , mQueueMutex(QMutex::Recursive)
    , mServerReady(false)
    , mTicksSinceSeek(0)
    , mGuiArchiveProgress(0)
    , mGuiRestoreProgress(0)
{
    RegisterSignalTypes();
    CreateAssignments(local);
}

cShowManagerClient::~cShowManagerClient()
{
    qDebug("Show Manager Client Destructor");
    Unregister();
}

void cShowManagerClient::DestroyDrivers() { Unregister(); }

void cShowManagerClient::CreateAssignments(bool)
{
    if (gSystemBuilder)
    {
        struct sLink
        {
            UWORD mParameter;
            bool mSync;
        };
        // The three synchronised links last: the ready inform they bring answers with a
        // list request, and the list informs must find their links made.
        const sLink links[] = {
            {P_CLEAR_SHOWS, false},      {P_SHOW_ADDED, false},       {P_SHOW_REMOVED, false},
            {P_SHOW_ARCHIVED, false},    {P_SHOW_RECALLED, false},    {P_ARCHIVE_PROGRESS, false},
            {P_RESTORE_PROGRESS, false}, {P_SERVER_READY, true},      {P_SHOW_RECEIVED, true},
            {P_DISK_USAGE, true},
        };
        for (const sLink& link : links)
        {
            sParameterLinkingCommand command;
            command.SetSourcePath(mServerName.c_str());
            command.SetDestinationPath(GetName());
            command.mSourceParam = link.mParameter;
            command.mDestParam = link.mParameter;
            command.mSync = link.mSync ? 1 : 0;
            gSystemBuilder->AddLinkCommandToList(command, false);
        }
    }
    SeekObject(mServerName.c_str());
}

// ---- The manager's address ------------------------------------------------------------------

void cShowManagerClient::FoundObject(const char*, UWORD connectionId, UWORD handle)
{
    // "Not found" leaves the manager unfound; the tick seeks again.
    if (mServer.Set(connectionId, handle) && mServerReady)
        SendShowListRequest();
}

void cShowManagerClient::ConnectionTerminated(UWORD connectionId, bool lost)
{
    // A manager behind an ended link is gone: nothing more goes to its old address.
    if (mServer.ForgetConnection(connectionId))
        mTicksSinceSeek = 0;
    cSeekObject::ConnectionTerminated(connectionId, lost);
}

bool cShowManagerClient::IsServerFound() const { return mServer.IsFound(); }

void cShowManagerClient::Send(cVQNetMessage& message, UWORD connectionId, UWORD handle)
{
    message.mConnectionId = connectionId;
    message.mDestination = handle;
    message.mSource = GetHandle();
    SyscallSendMessage(message);
}

void cShowManagerClient::SendShowListRequest()
{
    UWORD connectionId = INVALID_CONNECTION_ID;
    UWORD handle = INVALID_HANDLE;
    if (!mServer.Get(connectionId, handle))
        return;
    cVQNetMessage message(0);
    message.mMethod = M_REQUEST_SHOW_LIST;
    Send(message, connectionId, handle);
}

// ---- Queued requests ------------------------------------------------------------------------

void cShowManagerClient::Enqueue(const sTransmitTask& task)
{
    QMutexLocker lock(&mQueueMutex);
    mTransmitQueue.append(task);
}

void cShowManagerClient::DeleteShow(sShowKey key) { Enqueue(sTransmitTask(DELETE_SHOW_TASK, key, false)); }

void cShowManagerClient::CreateShow(sShowKey key) { Enqueue(sTransmitTask(CREATE_SHOW_TASK, key, false)); }

void cShowManagerClient::RenameShow(sShowKey key, QString newName) { Enqueue(sTransmitTask(key, newName)); }

void cShowManagerClient::CopyShow(sShowKey key) { Enqueue(sTransmitTask(COPY_SHOW_TASK, key, false)); }

void cShowManagerClient::RecallShow(sShowKey key, bool legacy) { Enqueue(sTransmitTask(RECALL_SHOW_TASK, key, legacy)); }

void cShowManagerClient::ActionTick()
{
    UWORD connectionId = INVALID_CONNECTION_ID;
    UWORD handle = INVALID_HANDLE;
    if (!mServer.Get(connectionId, handle))
    {
        if (++mTicksSinceSeek >= SEEK_RETRY_TICKS)
        {
            mTicksSinceSeek = 0;
            SeekObject(mServerName.c_str());
        }
        // Queued requests wait for the manager.
        return;
    }
    QMutexLocker lock(&mQueueMutex);
    while (!mTransmitQueue.isEmpty())
        SendTask(mTransmitQueue.takeFirst(), connectionId, handle);
}

void cShowManagerClient::SendTask(const sTransmitTask& task, UWORD connectionId, UWORD handle)
{
    cVQNetMessage message;
    switch (task.mTask)
    {
    case DELETE_SHOW_TASK:
        task.mKey.PutShowKeyInMessage(message, M_DELETE_SHOW, false);
        break;
    case CREATE_SHOW_TASK:
        task.mKey.PutShowKeyInMessage(message, M_ARCHIVE_SHOW, false);
        break;
    case RENAME_SHOW_TASK:
        task.mKey.PutShowKeyInMessage(message, M_RENAME_SHOW, task.mNewName);
        break;
    case COPY_SHOW_TASK:
        task.mKey.PutShowKeyInMessage(message, M_COPY_SHOW, false);
        break;
    case RECALL_SHOW_TASK:
        DEBUG_DIAG("Recall show request: %s, Legacy: %d", qUtf8Printable(task.mKey.Description()),
                   task.mFlag ? 1 : 0);
        task.mKey.PutShowKeyInMessage(message, M_RECALL_SHOW, task.mFlag);
        break;
    default:
        return;
    }
    Send(message, connectionId, handle);
}

// ---- Direct requests ------------------------------------------------------------------------

void cShowManagerClient::SendDiskSpaceQuery(eShowLocation location)
{
    UWORD connectionId = INVALID_CONNECTION_ID;
    UWORD handle = INVALID_HANDLE;
    if (!mServer.Get(connectionId, handle))
    {
        DEBUG_ERR("Disk space query dropped: %s not found yet", mServerName.c_str());
        return;
    }
    cVQNetMessage message(1);
    message.mMethod = M_QUERY_SHOW_SPACE;
    message.SetDataBufferUBYTE(static_cast<UBYTE>(location), 0);
    Send(message, connectionId, handle);
}

void cShowManagerClient::SendToRemoteUnit(UWORD method, const sShowKey& key, bool flag)
{
    UWORD connectionId = INVALID_CONNECTION_ID;
    UWORD handle = INVALID_HANDLE;
    if (!mServer.Get(connectionId, handle))
    {
        DEBUG_ERR("Show request %u for %s dropped: %s not found yet", static_cast<unsigned>(method),
                  qUtf8Printable(key.Description()), mServerName.c_str());
        return;
    }
    const QString prefix = QString::fromStdString(cMeteringObjectNames::SurfacePrefix());
    const int prefixField = prefix.toUtf8().size() + 1;
    // A message of its own per request: these come from the GUI thread while the message
    // thread may be sending.
    cVQNetMessage message;
    key.PutShowKeyInMessage(message, method, flag, prefixField);
    PutMessageTextField(message, sShowKey::KEY_LENGTH, prefix, prefixField);
    Send(message, connectionId, handle);
}

void cShowManagerClient::UploadShow(const sShowKey& key) { SendToRemoteUnit(M_UPLOAD_SHOW, key, false); }

void cShowManagerClient::DownloadShow(const sShowKey& key) { SendToRemoteUnit(M_DOWNLOAD_SHOW, key, false); }

void cShowManagerClient::RecallShowOnRemoteUnit(const sShowKey& key, bool legacy)
{
    SendToRemoteUnit(M_RECALL_SHOW_ON_REMOTE_UNIT, key, legacy);
}

void cShowManagerClient::StoreShowOnRemoteUnit(const sShowKey& key)
{
    SendToRemoteUnit(M_STORE_SHOW_ON_REMOTE_UNIT, key, false);
}

// ---- Show lists -------------------------------------------------------------------------------

int cShowManagerClient::ListIndex(eShowLocation location)
{
    switch (location)
    {
    case FACTORY_SHOWS:
        return 0;
    case USER_SHOWS:
        return 1;
    case USB_SHOWS:
        return 2;
    case INTERNAL_SHOWS:
        return 3;
    default:
        return -1;
    }
}

void cShowManagerClient::GetShows(QList<sShowKey>& shows, eShowLocation location) const
{
    const int index = ListIndex(location);
    if (index < 0)
        return;
    QMutexLocker lock(&mListMutex);
    shows.append(mShows[index]);
}

QList<sShowKey> cShowManagerClient::GetShowsList(eShowLocation location) const
{
    const int index = ListIndex(location);
    if (index < 0)
        return QList<sShowKey>();
    QMutexLocker lock(&mListMutex);
    return mShows[index];
}

bool cShowManagerClient::DoesShowExist(const sShowKey& key) const
{
    const int index = ListIndex(key.mLocation);
    if (index < 0)
        return false;
    QMutexLocker lock(&mListMutex);
    return mShows[index].contains(key);
}

QString cShowManagerClient::GetLastRecalledShowName() const
{
    QMutexLocker lock(&mListMutex);
    return mLastRecalledShowName;
}

void cShowManagerClient::RemoveShowsByLocation(eShowLocation location)
{
    const int index = ListIndex(location);
    if (index < 0)
        return;
    QMutexLocker lock(&mListMutex);
    mShows[index].clear();
    emit ShowsChanged(location);
}

void cShowManagerClient::ShowAdded(const cVQNetMessage& message)
{
    const sShowKey key = sShowKey::GetShowKeyFromMessage(message, 0);
    const int index = ListIndex(key.mLocation);
    if (index < 0)
        return;
    QMutexLocker lock(&mListMutex);
    QList<sShowKey>& shows = mShows[index];
    // The list is kept sorted, so a key equal to this one can only stand among the keys
    // whose names differ from it by case alone, just before its sorted place.
    const auto place = std::upper_bound(shows.begin(), shows.end(), key, &sShowKey::CaseInsensitiveShowCompare);
    for (auto it = place; it != shows.begin();)
    {
        --it;
        if (sShowKey::CaseInsensitiveShowCompare(*it, key))
            break;
        if (*it == key)
            return;
    }
    shows.insert(place, key);
    emit ShowsChanged(key.mLocation);
}

void cShowManagerClient::ShowRemoved(const cVQNetMessage& message)
{
    const sShowKey key = sShowKey::GetShowKeyFromMessage(message, 0);
    const int index = ListIndex(key.mLocation);
    if (index < 0)
        return;
    QMutexLocker lock(&mListMutex);
    mShows[index].removeAll(key);
    emit ShowsChanged(key.mLocation);
}

// ---- Informs and replies ----------------------------------------------------------------------

void cShowManagerClient::OnGuiThread(std::function<void()> call)
{
    if (QThread::currentThread() == thread())
        call();
    else
        QMetaObject::invokeMethod(this, std::move(call), Qt::QueuedConnection);
}

void cShowManagerClient::ShowRecalledInform(const cVQNetMessage& message)
{
    const auto result = static_cast<nShowManager::eShowRecallCompleteResult>(message.GetDataBufferUBYTE(0));
    const QString name = GetMessageTextField(message, 1, SHOW_NAME_FIELD_SIZE);
    {
        QMutexLocker lock(&mListMutex);
        mLastRecalledShowName = name;
    }
    emit ShowRecalled(name);
    emit ShowRecallComplete(result);
}

void cShowManagerClient::ProgressInform(const cVQNetMessage& message, bool archive)
{
    const UBYTE progress = message.GetDataBufferUBYTE(0);
    OnGuiThread([this, progress, archive] {
        if (archive)
        {
            mGuiArchiveProgress = progress;
            emit ArchiveProgressUpdated(progress);
        }
        else
        {
            mGuiRestoreProgress = progress;
            emit RestoreProgressUpdated(progress);
        }
    });
}

void cShowManagerClient::ShowReceivedInform(const cVQNetMessage& message)
{
    if (!UBYTEToBool(message.GetDataBufferUBYTE(0)))
    {
        emit showUploadComplete();
        return;
    }
    if (HasPayloadLength(message, 2))
        emit ShowRecallResultRecieved(static_cast<nShowManager::eShowRecallRequestResult>(message.GetDataBufferUBYTE(1)));
}

void cShowManagerClient::ServerReady()
{
    mServerReady = true;
    SendShowListRequest();
}

template <class T>
void cShowManagerClient::EmitResult(const cVQNetMessage& message, void (cShowManagerClient::*signal)(T))
{
    if (HasPayloadLength(message, 1))
        emit(this->*signal)(static_cast<T>(message.GetDataBufferUBYTE(0)));
}

void cShowManagerClient::EntrypointMessage(cVQNetMessage& message)
{
    switch (message.mMethod)
    {
    case M_ARCHIVE_SHOW_RESULT:
        EmitResult(message, &cShowManagerClient::ShowArchiveResultRecieved);
        break;
    case M_RECALL_SHOW_RESULT:
        EmitResult(message, &cShowManagerClient::ShowRecallResultRecieved);
        break;
    case M_DELETE_SHOW_RESULT:
        EmitResult(message, &cShowManagerClient::ShowDeleteResultRecieved);
        break;
    case M_RENAME_SHOW_RESULT:
        EmitResult(message, &cShowManagerClient::ShowRenameResultRecieved);
        break;
    case M_COPY_SHOW_RESULT:
        EmitResult(message, &cShowManagerClient::ShowCopyResultRecieved);
        break;
    case M_QUERY_SHOW_SPACE_RESULT:
        if (HasPayloadLength(message, 1))
            emit QueryShowSpaceResponseReceived(UBYTEToBool(message.GetDataBufferUBYTE(0)));
        break;
    case P_CLEAR_SHOWS:
        if (HasPayloadLength(message, 1))
            RemoveShowsByLocation(static_cast<eShowLocation>(message.GetDataBufferUBYTE(0)));
        break;
    case P_SHOW_ADDED:
        ShowAdded(message);
        break;
    case P_SHOW_REMOVED:
        ShowRemoved(message);
        break;
    case P_SHOW_ARCHIVED:
        EmitResult(message, &cShowManagerClient::ShowArchived);
        break;
    case P_SHOW_RECALLED:
        if (HasPayloadLength(message, 1))
            ShowRecalledInform(message);
        break;
    case P_ARCHIVE_PROGRESS:
        if (HasPayloadLength(message, 1))
            ProgressInform(message, true);
        break;
    case P_RESTORE_PROGRESS:
        if (HasPayloadLength(message, 1))
            ProgressInform(message, false);
        break;
    case P_SERVER_READY:
        ServerReady();
        break;
    case P_DISK_USAGE:
        break;
    case P_SHOW_RECEIVED:
        if (HasPayloadLength(message, 1))
            ShowReceivedInform(message);
        break;
    default:
        cSeekObject::EntrypointMessage(message);
        break;
    }
}
