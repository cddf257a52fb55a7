#pragma once
// "Show File Manager": owns the shows of this unit. It keeps one list of show archives per
// location (factory, user, USB, internal), stores the whole state of the system as a new
// show (every settings area's archiver writes into the staging folder, which is then
// packed into a gzip tar archive), recalls a show back into the engines in a fixed order
// after the rack's activation manager has made every client ready, and deletes, renames
// and copies show files. Clients reach it only through messages.
//
// Two kinds exist. Offline the surface engine builds it with its archivers: it stores and
// recalls. Online the application builds one without archivers for the lists of the
// editor's own disk: it answers a store or recall request as when busy.
//
// One store or recall runs at a time, and the staging folder is theirs: a request that
// arrives meanwhile is refused. A store whose area failed lists nothing and leaves an
// older archive of the name as it was; a recall whose area failed ends with the error
// result. Neither waits for ever: an operation that has not advanced for
// STALL_LIMIT_TICKS ends as failed, naming the areas still open.
//
// Show names from messages become file names only when nShowFolders::IsValidShowName
// accepts them; shows from outside are unpacked with regular files and folders only.
//
// Thread rules: created on the GUI thread (under the poll lock when the message thread
// runs); EntrypointMessage, ActionTick and the configuration calls run on the message
// thread and own every list and member. CompressNewShow runs queued on the owner thread's
// event loop, outside the poll lock: meanwhile the message thread touches nothing but the
// atomic progress members and the busy trigger, and the end reaches it as the posted
// method M_ARCHIVE_COMPLETE.
#include "MixerConfigurationSettings.h"
#include "ShowManagerTypes.h"
#include "cArchiveProgressListener.h"
#include "cNetObject.h"
#include "cSystemBusyTrigger.h"
#include "sShowArchivers.h"
#include "sShowKey.h"

#include <QList>
#include <QObject>
#include <QString>

#include <atomic>
#include <functional>

class cRoravAzuDiscoveryObjectBase;
class cShow;
class cShowSceneHubInterface;
class cUSBHotPlugFileManager;

class cShowFileManager : public QObject,
                         public cNetObject,
                         public cArchiveProgressListener,
                         public cSystemBusyTrigger
{
    Q_OBJECT
public:
    static constexpr const char* OBJECT_NAME = "Show File Manager";
    static constexpr const char* USB_HOTPLUG_NAME = "USB Hotplug File Manager";
    static constexpr const char* LAST_SHOW_RECALLED_MANAGER = "Last Show Recalled Manager";
    static constexpr const char* SHOW_RECALL_ACTIVATION_MANAGER = "Show Recall Activation Manager";
    static constexpr UWORD NUMBER_OF_PARAMETERS = 15;
    // 60 s of ticks without progress ends a store or a granted recall as failed.
    static constexpr int STALL_LIMIT_TICKS = 3000;
    // Room for one show archive: at least 100 MiB free.
    static constexpr qint64 SHOW_ARCHIVE_SPACE = 104857599;

    static constexpr UWORD Q_SYNC = 256;
    static constexpr UWORD Q_ARCHIVE = 257;
    static constexpr UWORD Q_RECALL = 258;
    static constexpr UWORD Q_DELETE = 259;
    static constexpr UWORD Q_RENAME = 260;
    static constexpr UWORD Q_COPY = 261;
    static constexpr UWORD Q_SPACE = 262;
    static constexpr UWORD R_ARCHIVE = 263;
    static constexpr UWORD M_ARCHIVE_COMPLETE = 264;
    static constexpr UWORD R_RECALL = 265;
    static constexpr UWORD R_DELETE = 266;
    static constexpr UWORD R_RENAME = 267;
    static constexpr UWORD R_COPY = 268;
    static constexpr UWORD R_SPACE = 269;

    static constexpr UWORD P_LOCATION_CLEARED = 4096;
    static constexpr UWORD P_SHOW_ADDED = 4097;
    static constexpr UWORD P_SHOW_REMOVED = 4098;
    static constexpr UWORD P_ARCHIVE_COMPLETE = 4099;
    static constexpr UWORD P_RECALL_COMPLETE = 4100;
    static constexpr UWORD P_LAST_SHOW_NAME = 4101;
    static constexpr UWORD P_USB_CHANGED = 4102;
    static constexpr UWORD P_ARCHIVE_PROGRESS = 4103;
    static constexpr UWORD P_RECALL_PROGRESS = 4104;
    static constexpr UWORD P_ACTIVATION_REQUEST = 4105;
    static constexpr UWORD P_ACTIVATION_GRANTED = 4106;
    static constexpr UWORD P_RECALL_DONE = 4107;
    static constexpr UWORD P_SYNC_REQUEST = 4108;
    static constexpr UWORD P_UPLOAD_RECEIVED = 4109;
    static constexpr UWORD P_UPLOAD_PASSED_ON = 4110;

    // The 4100 message: byte 0 the result, the name in 16 bytes and a NUL.
    static constexpr UWORD RECALL_COMPLETE_LENGTH = 18;

    struct sSetup
    {
        // Makes the archivers of every settings area; none: this instance neither stores
        // nor recalls.
        std::function<void(sShowArchivers&)> mCreateArchivers;
        // The rack's discovery object: its prefix names the rack's objects, its
        // configurations stand in where a show lacks its own. None: the rack is in this
        // process and unknown.
        cRoravAzuDiscoveryObjectBase* mRack = nullptr;
        cUSBHotPlugFileManager* mUSB = nullptr;
        cShowSceneHubInterface* mSceneHub = nullptr;
    };

    cShowFileManager(const sSetup& setup, QObject* parent);
    ~cShowFileManager() override;
    cShowFileManager(const cShowFileManager&) = delete;
    cShowFileManager& operator=(const cShowFileManager&) = delete;

    static UBYTE CurrentShowVersion() { return 2; }
    static bool IsValidShowVersion(UBYTE version) { return version == 1 || version == 2; }

    // Unregisters the net object (the online instance, at the application's stop).
    void DestroyDrivers();
    void EntrypointMessage(cVQNetMessage& message) override;
    void ActionTick() override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;
    void ProgressUpdate(long long done, long long total) override;
    void Finished() override;

    // Every announcement of the rack's configurations, changed or not.
    void NewMixerConfiguration(bool showRecalling);
    void NewInputConfiguration();
    void USBHotplugChanged(bool present);

    const QList<cShow*>* GetShowsList(eShowLocation location) const;
    cShow* GetShow(const sShowKey& key) const;
    bool CheckShowIsUnique(const sShowKey& key) const;
    bool HasArchivers() const { return mHasArchivers; }
    UWORD GetTotalProgressSteps() const { return mTotalProgressSteps; }
    const QString& GetCurrentShowName() const { return mCurrentShowName; }
    bool IsStoreActive() const { return mStoreActive; }
    bool IsRecallInProgress() const { return mRecallInProgress; }
    UBYTE GetStoreProgress() const;
    bool HasEnoughFreeDiskSpaceForShowArchive(eShowLocation location) const;

    nShowManager::eShowArchiveRequestResult ArchiveShow(const sShowKey& key);
    nShowManager::eShowRecallRequestResult RecallShow(cShow* show, bool legacyAllowed);

signals:
    void StartShowCompression();

public slots:
    void CompressNewShow();

private:
    // Lists.
    QList<cShow*>* List(eShowLocation location);
    void InitalizeShowFileLists();
    void BuildFileListForLocation(eShowLocation location);
    void RemoveShowsByLocation(eShowLocation location);
    void ReSyncShowsByLocation(eShowLocation location);
    void Sync(UWORD connectionId, UWORD handle);
    void CreateAssignments();
    void CreateArchiverRestorers(const std::function<void(sShowArchivers&)>& create);
    void RemoveTempDirectory();
    std::vector<sShowArchiverRow*> AllRows();
    std::vector<sShowArchiverRow*> RecallRows();

    // Messages.
    static QString ReadName(const cVQNetMessage& message, int offset);
    // The key at byte 0 of a request at least `length` bytes long; false (logged) else.
    bool ReadKey(const cVQNetMessage& message, UWORD length, sShowKey& key) const;
    void Answer(const cVQNetMessage& request, UWORD method, UBYTE result);
    static void LogShowDetails(const char* problem, const sShowKey& key);
    // Informs every subscriber of `method` with what mMessage holds.
    void InformAll(UWORD method);
    void InformKey(UWORD method, const sShowKey& key);
    void InformByte(UWORD method, UBYTE value);
    void InformEmpty(UWORD method);
    void PassOn(cVQNetMessage& message);

    // Store.
    void ArchiveShow(cVQNetMessage& message);
    nShowManager::eShowArchiveRequestResult CheckAndArchiveShow(const sShowKey& key);
    bool IsBusyForStore(const sShowKey& key) const;
    void ArchiveComplete();
    void StoreFailed();
    void ActionArchiveComplete(nShowManager::eShowArchiveCompleteResult result);
    void SetArchiveInProgress(bool inProgress);
    void InformArchiveProgess();

    // Recall.
    void RecallShow(cVQNetMessage& message);
    nShowManager::eShowRecallRequestResult CheckStagedShow(UBYTE& version, bool legacyAllowed);
    void ActivationAnswer(cVQNetMessage& message);
    void RequestPendingShowRecall();
    void CallRestorers(UBYTE version);
    void CallRemainingRestorers();
    void RestoreComplete();
    void EndRecall(bool failed);
    void SetRestorersRecalling(bool recalling);
    void InformRestoreProgess();
    void SendShowCompleteMessage(bool inform, UWORD connectionId, UWORD handle, const QString& name, bool failed);

    // File operations.
    void DeleteShow(cVQNetMessage& message);
    void RenameShow(cVQNetMessage& message);
    void CopyShow(cVQNetMessage& message);
    void QueryShowSpace(cVQNetMessage& message);

    // Ends a stalled operation; true when it did.
    bool CheckStall(UWORD sum, bool& advanced);
    void LogOpenAreas(bool archiving);

    sSetup mSetup;
    std::string mRackPrefix;
    bool mHasArchivers;
    sShowArchivers mArchivers;
    QList<cShow*> mFactoryShows;
    QList<cShow*> mUserShows;
    QList<cShow*> mUSBShows;
    QList<cShow*> mInternalShows;
    QString mCurrentShowName;
    bool mRestorersStarted;
    bool mFinalPhase;
    bool mMixerConfigurationSeen;
    bool mInputConfigurationSeen;
    UBYTE mRestoreVersion;
    sShowKey mArchiveKey;
    bool mWaitingForArchivers;
    UWORD mTotalProgressSteps;
    // From the start of a store until its result is listed; the busy trigger follows
    // mStoreInProgress, which the compression clears when the archive is written.
    bool mStoreActive;
    std::atomic<bool> mStoreInProgress;
    UBYTE mArchiverProgress;
    std::atomic<int> mCompressionProgress;
    bool mCompressionSucceeded;
    bool mRecallInProgress;
    UBYTE mRecallProgress;
    bool mRestorersRecalling;
    UBYTE mPendingVersion;
    bool mRecallPending;
    bool mReRequest;
    bool mActivationAccepted;
    bool mRecallGranted;
    // Progress watch of the operation under way.
    int mTicksWithoutProgress;
    int mLastProgressSum;
    cVQNetMessage mMessage;
};
