// The scene hub's cue-list exchange with a peer hub. The hub that pairs moves the files,
// one transfer at a time (271 fetches, 272 sends); the other side only answers. Nothing is
// sent to a peer that has not been found on a live connection, and only that connection's
// answers count.
#include "cSceneManagerIntermediate.h"

#include "CuelistFiles.h"
#include "DebugTrace.h"
#include "MessageTextField.h"
#include "SoftControlLinks.h"

#include <cstring>

namespace
{
bool IsCurrent(const std::string& name) { return name == cSceneManagerIntermediate::CURRENT_CUELIST; }
} // namespace

void cSceneManagerIntermediate::SetRemoteSceneManagerIntermediate(const char* name, bool push)
{
    Unpair();
    if (!name || name[0] == '\0')
        return;
    mRemoteName.assign(name, strnlen(name, SEEK_NAME_SIZE - 1));
    mPushOnPairing = push;
    mSeekingRemote = true;
    SeekObject(mRemoteName.c_str());
}

void cSceneManagerIntermediate::Unpair()
{
    mRemoteName.clear();
    mRemoteHandle = INVALID_HANDLE;
    mRemoteConnectionID = INVALID_CONNECTION_ID;
    mSyncInProgress = false;
    mSeekingRemote = false;
    mRemoteFound = false;
    mPushOnPairing = false;
}

void cSceneManagerIntermediate::FoundObject(const char*, UWORD connectionId, UWORD handle)
{
    if (!mSeekingRemote)
    {
        DEBUG_ERR("FoundObject in Incorrect State");
        return;
    }
    mSeekingRemote = false;
    if (connectionId == INVALID_CONNECTION_ID || handle == INVALID_HANDLE)
    {
        DEBUG_ERR("Seek Remote Scene Manager Intermediate Failed");
        return;
    }
    mRemoteFound = true;
    mRemoteConnectionID = connectionId;
    mRemoteHandle = handle;
    QueueSoftControlLink(GetName(), mRemoteName.c_str(), P_CUE_FILE_STATUS, GetName(), P_CUE_FILE_STATUS, 0, true);
    if (mPushOnPairing)
    {
        AddCueListToSyncQueue(CURRENT_CUELIST, SYNC_TO_REMOTE);
        for (const QString& file : mCueFileNames)
            AddCueListToSyncQueue(file.toUtf8().toStdString(), SYNC_TO_REMOTE);
        mSyncInProgress = true;
        SyncRemoteCueFileLists(nullptr);
        return;
    }
    AddCueListToSyncQueue(CURRENT_CUELIST, SYNC_FROM_REMOTE);
    mSyncInProgress = true;
    SyncRemoteCueFileLists(nullptr);
    SendToRemote(SEND_CUE_FILE_LIST, nullptr, 0);
}

void cSceneManagerIntermediate::ConnectionTerminated(UWORD connectionId, bool lost)
{
    cSeekObject::ConnectionTerminated(connectionId, lost);
    if (!mRemoteFound || connectionId != mRemoteConnectionID)
        return;
    DEBUG_ERR("\"%s\": the peer's connection ended; unpaired", GetName());
    Unpair();
}

bool cSceneManagerIntermediate::IsFromRemote(const cVQNetMessage& message) const
{
    return mRemoteFound && message.mConnectionId == mRemoteConnectionID && message.mSource == mRemoteHandle;
}

void cSceneManagerIntermediate::SendToRemote(UWORD method, const UBYTE* payload, UWORD length)
{
    if (!mRemoteFound || mRemoteConnectionID == INVALID_CONNECTION_ID || mRemoteHandle == INVALID_HANDLE)
        return;
    SendTo(mRemoteConnectionID, mRemoteHandle, method, payload, length);
}

void cSceneManagerIntermediate::AddCueListToSyncQueue(const std::string& name, eSyncDirection direction)
{
    if (mRemoteFound)
        mSyncQueue.emplace_back(name, direction);
}

void cSceneManagerIntermediate::StartSync()
{
    if (mSyncInProgress)
        return;
    mSyncInProgress = true;
    SyncRemoteCueFileLists(nullptr);
}

void cSceneManagerIntermediate::SyncRemoteCueFileLists(const cVQNetMessage* reply)
{
    // Each pass either sends one request and returns, or ends the entry at the front.
    while (true)
    {
        if (mSyncQueue.empty())
        {
            mSyncInProgress = false;
            BuildCueFileList();
            return;
        }
        const std::string name = mSyncQueue.front().first;
        const bool fetch = mSyncQueue.front().second == SYNC_FROM_REMOTE;
        cVQNetMessage field(NAME_FIELD);
        PutMessageTextField(field, 0, QString::fromStdString(name), NAME_FIELD);
        if (!reply)
        {
            if (fetch)
            {
                SendToRemote(DOWNLOAD_CUE_FILE, field.GetDataBuffer(), NAME_FIELD);
                return;
            }
            UWORD words[NUMBER_OF_CUES];
            if (IsCurrent(name))
                std::memcpy(words, mCuelist, sizeof(words));
            else if (!nCuelistFiles::ReadCuelist(CuelistFilePath(QString::fromStdString(name)), words))
            {
                mSyncQueue.pop_front(); // logged; the others still go
                continue;
            }
            cVQNetMessage request(NAME_FIELD + CUELIST_BYTES);
            std::memcpy(request.GetDataBuffer(), field.GetDataBuffer(), NAME_FIELD);
            PutWords(request, words, NAME_FIELD);
            SendToRemote(UPLOAD_CUE_FILE, request.GetDataBuffer(), request.GetLength());
            return;
        }
        const bool ok = reply->mMethod == M_REPLY_OK;
        if (!fetch)
        {
            if (!ok)
            {
                DEBUG_ERR("Sync of Cue List %s Failed", name.c_str());
                mSyncQueue.clear();
                mSyncInProgress = false;
                return;
            }
            mSyncQueue.pop_front();
            reply = nullptr;
            continue;
        }
        if (!ok || !HasPayloadLength(*reply, CUELIST_BYTES))
        {
            DEBUG_ERR("Sync of Cue List %s failed", name.c_str());
            mSyncInProgress = false;
            return;
        }
        UWORD words[NUMBER_OF_CUES];
        GetWords(*reply, words, 0);
        if (!WriteCuelistFile(QString::fromStdString(name), words))
        {
            DEBUG_ERR("Sync of Cue List %s failed", name.c_str());
            mSyncInProgress = false;
            return;
        }
        if (IsCurrent(name))
        {
            std::memcpy(mCuelist, words, sizeof(words));
            CueListChanged();
        }
        mSyncQueue.pop_front();
        if (mLoadAfterPull)
        {
            mLoadAfterPull = false;
            LoadCuelistFile(name);
        }
        reply = nullptr;
    }
}

// ---------------------------------------------------------------------------------------
// Answers to a peer

void cSceneManagerIntermediate::SyncCueFileList(UWORD connectionId, UWORD handle)
{
    if (connectionId == INVALID_CONNECTION_ID || handle == INVALID_HANDLE)
        return;
    cVQNetMessage field(NAME_FIELD);
    for (const QString& file : mCueFileNames)
    {
        PutMessageTextField(field, 0, file, NAME_FIELD);
        SendTo(connectionId, handle, P_CUE_FILE_ADDED, field.GetDataBuffer(), NAME_FIELD);
    }
}

void cSceneManagerIntermediate::DownloadCueListFile(const cVQNetMessage& message)
{
    std::string name;
    UWORD words[NUMBER_OF_CUES];
    bool found = false;
    if (TakeName(message, 0, NAME_FIELD, true, name))
    {
        if (IsCurrent(name))
        {
            std::memcpy(words, mCuelist, sizeof(words));
            found = true;
        }
        else if (mCueFileNames.contains(QString::fromStdString(name), Qt::CaseSensitive))
            found = nCuelistFiles::ReadCuelist(CuelistFilePath(QString::fromStdString(name)), words);
    }
    if (!found)
    {
        ReplyTo(message, M_REPLY_FAIL, nullptr, 0);
        return;
    }
    cVQNetMessage answer(CUELIST_BYTES);
    PutWords(answer, words, 0);
    ReplyTo(message, M_REPLY_OK, answer.GetDataBuffer(), CUELIST_BYTES);
}

void cSceneManagerIntermediate::UploadCueListFile(const cVQNetMessage& message)
{
    std::string name;
    if (!HasPayloadLength(message, NAME_FIELD + CUELIST_BYTES) || !TakeName(message, 0, NAME_FIELD, true, name))
    {
        ReplyTo(message, M_REPLY_FAIL, nullptr, 0);
        return;
    }
    UWORD words[NUMBER_OF_CUES];
    GetWords(message, words, NAME_FIELD);
    if (!WriteCuelistFile(QString::fromStdString(name), words))
    {
        ReplyTo(message, M_REPLY_FAIL, nullptr, 0);
        return;
    }
    if (IsCurrent(name))
    {
        std::memcpy(mCuelist, words, sizeof(words));
        CueListChanged();
    }
    else
    {
        BuildCueFileList();
        LoadCuelistFile(name);
    }
    ReplyTo(message, M_REPLY_OK, nullptr, 0);
}

void cSceneManagerIntermediate::RemoteAddCueFileToList(const cVQNetMessage& message)
{
    std::string name;
    if (!IsFromRemote(message))
    {
        DEBUG_ERR("\"%s\": a cue list file name from an object that is not the peer", GetName());
        return;
    }
    if (!TakeName(message, 0, NAME_FIELD, false, name))
        return;
    AddCueListToSyncQueue(name, SYNC_FROM_REMOTE);
    StartSync();
}

void cSceneManagerIntermediate::RemoteCueListFileStatusChanged(const cVQNetMessage& message)
{
    std::string name;
    if (!HasPayloadLength(message, 2) || !TakeName(message, 1, NAME_FIELD, true, name))
        return;
    const UBYTE action = message.GetDataBufferUBYTE(0);
    switch (action)
    {
    case CUE_FILE_ADDED:
    case CUE_FILE_CHANGED:
        AddCueListToSyncQueue(name, SYNC_FROM_REMOTE);
        if (!mSyncInProgress)
        {
            mLoadAfterPull = !IsCurrent(name);
            StartSync();
        }
        return;
    case CUE_FILE_DELETED:
        if (!IsCurrent(name))
            DeleteCuelistFile(name);
        return;
    case CUE_FILE_LOADED:
        if (!IsCurrent(name))
            LoadCuelistFile(name);
        return;
    default: DEBUG_ERR("Unhandled  eCueFileAction %d", static_cast<int>(action)); return;
    }
}
