#pragma once
// The user interface's side of a "Show File Manager": it keeps a copy of the manager's
// show lists (factory, user, USB and internal, each in case-insensitive name order), sends
// the user's show requests and turns the manager's replies and informs into signals for
// the show screens. The touch screen's instance talks to the surface unit's manager; the
// editor makes one for its own manager and one for the connected unit's.
//
// Parameters: 4096 clear a location's list, 4097 a show added, 4098 a show removed, 4099
// store done, 4100 recall done (with the show's name), 4103 and 4104 store and restore
// progress, 4108 the manager is ready (answered with a list request), 4109 disk usage
// (ignored), 4110 a show arrived from another unit (with the recall result, if asked for).
//
// Nothing is sent before the manager has been found: queued requests wait for the first
// tick after it is found, direct requests made before then are dropped with a log. A seek
// that finds nothing is repeated every SEEK_RETRY_TICKS ticks.
//
// Thread rules: EntrypointMessage, ActionTick, FoundObject and ConnectionTerminated run on
// the message thread; the requests, GetShows, GetShowsList, DoesShowExist and the
// properties run on the GUI thread (the thread the client was created on). The reply and
// list signals are emitted on the message thread (GUI receivers connect queued);
// ShowsChanged is emitted while the list lock is held, so a receiver on the message thread
// sees the list it announces. QML reads the progress through GUI-thread copies, which the
// message thread changes by queued calls; their notify signals come on the GUI thread only.
// Locks: mListMutex (recursive) guards the show lists and the last recalled name;
// mQueueMutex (recursive) the transmit queue and the pending flag; the manager's address
// guards itself. Lock order: the registry's poll lock, then mQueueMutex; mListMutex is
// never held with mQueueMutex. Create and destroy under the poll lock.
#include "ShowManagerTypes.h"
#include "cFoundObjectAddress.h"
#include "cSeekObject.h"
#include "sShowKey.h"

#include <QList>
#include <QMutex>
#include <QObject>
#include <QString>

#include <array>
#include <functional>
#include <string>

class cShowManagerClient : public QObject, public cSeekObject
{
    Q_OBJECT
    Q_PROPERTY(int archiveProgress READ GetArchiveProgress WRITE SetArchiveProgress NOTIFY ArchiveProgressUpdated)
    Q_PROPERTY(int restoreProgress READ GetRestoreProgress WRITE SetRestoreProgress NOTIFY RestoreProgressUpdated)

public:
    enum eTransmitTask
    {
        DELETE_SHOW_TASK = 0,
        CREATE_SHOW_TASK = 1,
        RENAME_SHOW_TASK = 2,
        COPY_SHOW_TASK = 3,
        RECALL_SHOW_TASK = 4,
        NO_TASK = 5,
    };
    struct sTransmitTask
    {
        sTransmitTask();
        sTransmitTask(eTransmitTask task, const sShowKey& key, bool flag);
        sTransmitTask(const sShowKey& key, const QString& newName);

        eTransmitTask mTask;
        sShowKey mKey;
        QString mNewName;
        bool mFlag;
    };

    static constexpr const char* SERVER_NAME = "Show File Manager";
    // The touch screen's own client, which the UI holder makes.
    static constexpr const char* HOLDER_CLIENT_NAME = "Show Manager Client";
    static constexpr UWORD NUMBER_OF_PARAMETERS = 15;
    static constexpr int SEEK_RETRY_TICKS = 50;

    // Requests.
    static constexpr UWORD M_REQUEST_SHOW_LIST = 256;
    static constexpr UWORD M_ARCHIVE_SHOW = 257;
    static constexpr UWORD M_RECALL_SHOW = 258;
    static constexpr UWORD M_DELETE_SHOW = 259;
    static constexpr UWORD M_RENAME_SHOW = 260;
    static constexpr UWORD M_COPY_SHOW = 261;
    static constexpr UWORD M_QUERY_SHOW_SPACE = 262;
    static constexpr UWORD M_UPLOAD_SHOW = 270;
    static constexpr UWORD M_DOWNLOAD_SHOW = 271;
    static constexpr UWORD M_RECALL_SHOW_ON_REMOTE_UNIT = 272;
    static constexpr UWORD M_STORE_SHOW_ON_REMOTE_UNIT = 273;
    // Replies.
    static constexpr UWORD M_ARCHIVE_SHOW_RESULT = 263;
    static constexpr UWORD M_RECALL_SHOW_RESULT = 265;
    static constexpr UWORD M_DELETE_SHOW_RESULT = 266;
    static constexpr UWORD M_RENAME_SHOW_RESULT = 267;
    static constexpr UWORD M_COPY_SHOW_RESULT = 268;
    static constexpr UWORD M_QUERY_SHOW_SPACE_RESULT = 269;
    // Informs.
    static constexpr UWORD P_CLEAR_SHOWS = PARAMETER_BASE;
    static constexpr UWORD P_SHOW_ADDED = PARAMETER_BASE + 1;
    static constexpr UWORD P_SHOW_REMOVED = PARAMETER_BASE + 2;
    static constexpr UWORD P_SHOW_ARCHIVED = PARAMETER_BASE + 3;
    static constexpr UWORD P_SHOW_RECALLED = PARAMETER_BASE + 4;
    static constexpr UWORD P_ARCHIVE_PROGRESS = PARAMETER_BASE + 7;
    static constexpr UWORD P_RESTORE_PROGRESS = PARAMETER_BASE + 8;
    static constexpr UWORD P_SERVER_READY = PARAMETER_BASE + 12;
    static constexpr UWORD P_DISK_USAGE = PARAMETER_BASE + 13;
    static constexpr UWORD P_SHOW_RECEIVED = PARAMETER_BASE + 14;

    // `local`: the manager of this process; otherwise the surface unit's.
    cShowManagerClient(const char* name, bool local, QObject* parent);
    ~cShowManagerClient() override;

    void EntrypointMessage(cVQNetMessage& message) override;
    void ActionTick() override;
    void FoundObject(const char* name, UWORD connectionId, UWORD handle) override;
    void ConnectionTerminated(UWORD connectionId, bool lost) override;

    // Queued requests: sent in the order made, at the first tick with the manager found.
    void DeleteShow(sShowKey key);
    void CreateShow(sShowKey key);
    void RenameShow(sShowKey key, QString newName);
    void CopyShow(sShowKey key);
    void RecallShow(sShowKey key, bool legacy);

    // Direct requests: sent at once; dropped (logged) before the manager is found.
    void SendDiskSpaceQuery(eShowLocation location);
    void UploadShow(const sShowKey& key);
    void DownloadShow(const sShowKey& key);
    void RecallShowOnRemoteUnit(const sShowKey& key, bool legacy);
    void StoreShowOnRemoteUnit(const sShowKey& key);

    // Appends the location's shows, in list order, to `shows` (not cleared first).
    void GetShows(QList<sShowKey>& shows, eShowLocation location) const;
    // A copy of the location's list (empty for a location without one).
    QList<sShowKey> GetShowsList(eShowLocation location) const;
    bool DoesShowExist(const sShowKey& key) const;
    void RemoveShowsByLocation(eShowLocation location);
    QString GetLastRecalledShowName() const;
    bool IsServerFound() const;
    const std::string& GetServerName() const { return mServerName; }

    // GUI thread (QML).
    int GetArchiveProgress() const { return mGuiArchiveProgress; }
    int GetRestoreProgress() const { return mGuiRestoreProgress; }
    void SetArchiveProgress(int progress) { mGuiArchiveProgress = progress; }
    void SetRestoreProgress(int progress) { mGuiRestoreProgress = progress; }

    void DestroyDrivers();

signals:
    void ShowsChanged(eShowLocation ShowLocation);
    void ShowArchived(nShowManager::eShowArchiveCompleteResult Result);
    void ShowRecalled(QString ShowName);
    void ShowRecallComplete(nShowManager::eShowRecallCompleteResult Result);
    void ShowArchiveResultRecieved(nShowManager::eShowArchiveRequestResult Result);
    void ShowRecallResultRecieved(nShowManager::eShowRecallRequestResult Result);
    void ShowDeleteResultRecieved(nShowManager::eShowDeleteResult Result);
    void ShowRenameResultRecieved(nShowManager::eShowReNameResult Result);
    void ShowCopyResultRecieved(nShowManager::eShowCopyResult Result);
    void QueryShowSpaceResponseReceived(bool EnoughSpace);
    void ArchiveProgressUpdated(UBYTE Progress);
    void RestoreProgressUpdated(UBYTE Progress);
    void fileProgressChanged();
    void showUploadComplete();

private:
    static constexpr int NUMBER_OF_LISTS = 4;

    void CreateAssignments(bool local);
    void Enqueue(const sTransmitTask& task);
    void SendTask(const sTransmitTask& task, UWORD connectionId, UWORD handle);
    void SendShowListRequest();
    // The remote-unit requests: the key, the flag and this surface's name prefix.
    void SendToRemoteUnit(UWORD method, const sShowKey& key, bool flag);
    void Send(cVQNetMessage& message, UWORD connectionId, UWORD handle);
    // Runs `call` on the GUI thread: at once when already there, else queued.
    void OnGuiThread(std::function<void()> call);

    // Emits `signal` with the one-byte value of a reply or inform (refused when empty).
    template <class T>
    void EmitResult(const cVQNetMessage& message, void (cShowManagerClient::*signal)(T));
    void ShowAdded(const cVQNetMessage& message);
    void ShowRemoved(const cVQNetMessage& message);
    void ShowRecalledInform(const cVQNetMessage& message);
    void ProgressInform(const cVQNetMessage& message, bool archive);
    void ShowReceivedInform(const cVQNetMessage& message);
    void ServerReady();
    // The list of a location, or -1 for a location without one.
    static int ListIndex(eShowLocation location);

    const std::string mServerName;
    mutable QMutex mListMutex;
    std::array<QList<sShowKey>, NUMBER_OF_LISTS> mShows;
    QString mLastRecalledShowName;
    mutable QMutex mQueueMutex;
    QList<sTransmitTask> mTransmitQueue;
    cFoundObjectAddress mServer;
    // Message thread only.
    bool mServerReady;
    int mTicksSinceSeek;
    // GUI thread only.
    int mGuiArchiveProgress;
    int mGuiRestoreProgress;
};
