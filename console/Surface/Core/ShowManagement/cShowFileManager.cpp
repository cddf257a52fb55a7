// The show file manager's life, lists, messages and tick; the store, the recall and the
// file operations are in files of their own.
#include "cShowFileManager.h"

#include "DebugTrace.h"
#include "MessageTextField.h"
#include "DiskUtilities.h"
#include "ShowFolders.h"
#include "cAudioDriver.h"
#include "cFileLocations.h"
#include "cRoravAzuDiscoveryObjectBase.h"
#include "cShow.h"
#include "cSystemBuilder.h"
#include "cUSBHotPlugFileManager.h"

#include <QDir>

#include <algorithm>

cShowFileManager::cShowFileManager(const sSetup& setup, QObject* parent)
    : QObject(parent)
    , cNetObject(OBJECT_NAME, NUMBER_OF_PARAMETERS, true, false)
    , cSystemBusyTrigger(OBJECT_NAME)
    , mSetup(setup)
    , mRackPrefix(setup.mRack ? setup.mRack->GetHostPrefix() : "")
    , mHasArchivers(false)
    , mRestorersStarted(false)
    , mFinalPhase(false)
    , mMixerConfigurationSeen(false)
    , mInputConfigurationSeen(false)
    , mRestoreVersion(0)
    , mWaitingForArchivers(false)
    , mTotalProgressSteps(0)
    , mStoreActive(false)
    , mStoreInProgress(false)
    , mArchiverProgress(0)
    , mCompressionProgress(0)
    , mCompressionSucceeded(false)
    , mRecallInProgress(false)
    , mRecallProgress(0)
    , mRestorersRecalling(false)
    , mPendingVersion(0)
    , mRecallPending(false)
    , mReRequest(false)
    , mActivationAccepted(false)
    , mRecallGranted(false)
    , mTicksWithoutProgress(0)
    , mLastProgressSum(-1)
{
    const QString internal = cFileLocations::InternalShowDirectory();
    if (!QDir().mkpath(internal))
        DEBUG_ERR("Could not create directory %s", qPrintable(internal));
    RemoveTempDirectory();
    if (setup.mCreateArchivers)
        CreateArchiverRestorers(setup.mCreateArchivers);
    InitalizeShowFileLists();
    connect(this, &cShowFileManager::StartShowCompression, this, &cShowFileManager::CompressNewShow,
            Qt::QueuedConnection);
}

cShowFileManager::~cShowFileManager()
{
    Unregister();
    for (QList<cShow*>* list : {&mFactoryShows, &mUserShows, &mUSBShows, &mInternalShows})
    {
        qDeleteAll(*list);
        list->clear();
    }
}

void cShowFileManager::DestroyDrivers()
{
    Unregister();
}

void cShowFileManager::CreateArchiverRestorers(const std::function<void(sShowArchivers&)>& create)
{
    create(mArchivers);
    mHasArchivers = true;
    int total = 0;
    for (sShowArchiverRow* row : AllRows())
        total += row->mArchiver->GetProgressSteps();
    mTotalProgressSteps = static_cast<UWORD>(std::min(total, 0xFFFF));
}

std::vector<sShowArchiverRow*> cShowFileManager::AllRows()
{
    std::vector<sShowArchiverRow*> rows;
    if (mArchivers.mMixConfiguration.mArchiver)
        rows.push_back(&mArchivers.mMixConfiguration);
    if (mArchivers.mInputConfiguration.mArchiver)
        rows.push_back(&mArchivers.mInputConfiguration);
    for (std::vector<sShowArchiverRow>* list : {&mArchivers.mMain, &mArchivers.mFinal})
        for (sShowArchiverRow& row : *list)
            if (row.mArchiver)
                rows.push_back(&row);
    return rows;
}

std::vector<sShowArchiverRow*> cShowFileManager::RecallRows()
{
    std::vector<sShowArchiverRow*> rows;
    for (sShowArchiverRow& row : mArchivers.mMain)
        if (row.mArchiver)
            rows.push_back(&row);
    if (mFinalPhase)
        for (sShowArchiverRow& row : mArchivers.mFinal)
            if (row.mArchiver)
                rows.push_back(&row);
    return rows;
}

void cShowFileManager::RemoveTempDirectory()
{
    RecursivelyRemoveDirectory(nShowFolders::StagingFolder());
}

// ---- Lists ------------------------------------------------------------------------------

QList<cShow*>* cShowFileManager::List(eShowLocation location)
{
    switch (location)
    {
    case FACTORY_SHOWS: return &mFactoryShows;
    case USER_SHOWS: return &mUserShows;
    case USB_SHOWS: return &mUSBShows;
    case INTERNAL_SHOWS: return &mInternalShows;
    default: return nullptr;
    }
}

const QList<cShow*>* cShowFileManager::GetShowsList(eShowLocation location) const
{
    return const_cast<cShowFileManager*>(this)->List(location);
}

void cShowFileManager::InitalizeShowFileLists()
{
    BuildFileListForLocation(FACTORY_SHOWS);
    BuildFileListForLocation(USER_SHOWS);
    BuildFileListForLocation(INTERNAL_SHOWS);
    // The USB list follows the watcher: its link asks for the present state at once.
    CreateAssignments();
}

void cShowFileManager::BuildFileListForLocation(eShowLocation location)
{
    QList<cShow*>* list = List(location);
    const QString folder = nShowFolders::GetShowDirectory(location, mSetup.mUSB);
    if (!list || folder.isEmpty())
        return;
    const QFileInfoList files = QDir(folder).entryInfoList({QString("*.%1").arg(nShowFolders::ShowArchiveSuffix())},
                                                           QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo& file : files)
        list->append(new cShow(file, location));
}

void cShowFileManager::RemoveShowsByLocation(eShowLocation location)
{
    QList<cShow*>* list = List(location);
    if (!list)
        return;
    qDeleteAll(*list);
    list->clear();
}

void cShowFileManager::ReSyncShowsByLocation(eShowLocation location)
{
    InformByte(P_LOCATION_CLEARED, static_cast<UBYTE>(location));
    if (const QList<cShow*>* list = List(location))
        for (const cShow* show : *list)
            InformKey(P_SHOW_ADDED, show->GetShowKey());
}

void cShowFileManager::USBHotplugChanged(bool)
{
    // Presence is taken from the watcher itself, not from the announcement.
    RemoveShowsByLocation(USB_SHOWS);
    if (mSetup.mUSB && mSetup.mUSB->GetUSBPresent())
        BuildFileListForLocation(USB_SHOWS);
    ReSyncShowsByLocation(USB_SHOWS);
}

cShow* cShowFileManager::GetShow(const sShowKey& key) const
{
    if (const QList<cShow*>* list = GetShowsList(key.mLocation))
        for (cShow* show : *list)
            if (show->GetShowKey() == key)
                return show;
    DEBUG_ERR("Show not found for Key: '%s'", qPrintable(key.Description()));
    return nullptr;
}

bool cShowFileManager::CheckShowIsUnique(const sShowKey& key) const
{
    if (const QList<cShow*>* list = GetShowsList(key.mLocation))
        for (const cShow* show : *list)
            if (show->GetShowKey() == key)
                return false;
    return true;
}

void cShowFileManager::Sync(UWORD connectionId, UWORD handle)
{
    for (eShowLocation location : {FACTORY_SHOWS, USER_SHOWS, USB_SHOWS, INTERNAL_SHOWS})
        for (const cShow* show : *List(location))
        {
            show->GetShowKey().PutShowKeyInMessage(mMessage, P_SHOW_ADDED, false, 0);
            AnswerNewSubscriber(mMessage, connectionId, handle, P_SHOW_ADDED);
        }
    SendShowCompleteMessage(false, connectionId, handle, mCurrentShowName, false);
}

void cShowFileManager::CreateAssignments()
{
    // Offline every end exists in this process; online they are the units' objects.
    if (!gSystemBuilder)
    {
        DEBUG_DIAG("Show File Manager: no system builder, no links");
        return;
    }
    const std::string lastShow = mRackPrefix + LAST_SHOW_RECALLED_MANAGER;
    const std::string activation = mRackPrefix + SHOW_RECALL_ACTIVATION_MANAGER;
    if (mSetup.mUSB)
        cAudioDriver::AddLinkCommand(USB_HOTPLUG_NAME, PARAMETER_BASE, OBJECT_NAME, P_USB_CHANGED, 0, 1, false);
    cAudioDriver::AddLinkCommand(lastShow.c_str(), PARAMETER_BASE, OBJECT_NAME, P_RECALL_COMPLETE, 0, 0, true);
    cAudioDriver::AddLinkCommand(lastShow.c_str(), PARAMETER_BASE + 1, OBJECT_NAME, P_LAST_SHOW_NAME, 0, 1, false);
    cAudioDriver::AddLinkCommand(activation.c_str(), PARAMETER_BASE + 1, OBJECT_NAME, P_ACTIVATION_GRANTED, 0, 0,
                                 false);
    cAudioDriver::AddLinkCommand(OBJECT_NAME, P_ACTIVATION_REQUEST, activation.c_str(), PARAMETER_BASE, 0, 0, false);
    cAudioDriver::AddLinkCommand(OBJECT_NAME, P_RECALL_DONE, activation.c_str(), PARAMETER_BASE + 3, 0, 0, false);
}

// ---- Messages ---------------------------------------------------------------------------

QString cShowFileManager::ReadName(const cVQNetMessage& message, int offset)
{
    return GetMessageTextField(message, offset, sShowKey::NAME_FIELD_SIZE);
}

bool cShowFileManager::ReadKey(const cVQNetMessage& message, UWORD length, sShowKey& key) const
{
    if (!HasPayloadLength(message, length))
        return false;
    key = sShowKey::GetShowKeyFromMessage(message, 0);
    return true;
}

void cShowFileManager::Answer(const cVQNetMessage& request, UWORD method, UBYTE result)
{
    mMessage.SetLength(1);
    mMessage.SetDataBufferUBYTE(result, 0);
    AnswerNewSubscriber(mMessage, request.mConnectionId, request.mSource, method);
}

void cShowFileManager::LogShowDetails(const char* problem, const sShowKey& key)
{
    DEBUG_ERR("%s", problem);
    DEBUG_ERR("Show details: %s", qPrintable(key.Description()));
}

void cShowFileManager::InformAll(UWORD method)
{
    // From nobody in particular: every subscriber hears it.
    mMessage.mMethod = method;
    mMessage.mConnectionId = 0xFFFF;
    mMessage.mSource = 0xFFFF;
    InformOtherObjects(mMessage);
}

void cShowFileManager::InformKey(UWORD method, const sShowKey& key)
{
    key.PutShowKeyInMessage(mMessage, method, false, 0);
    InformAll(method);
}

void cShowFileManager::InformByte(UWORD method, UBYTE value)
{
    mMessage.SetLength(1);
    mMessage.SetDataBufferUBYTE(value, 0);
    InformAll(method);
}

void cShowFileManager::InformEmpty(UWORD method)
{
    mMessage.SetLength(0);
    InformAll(method);
}

void cShowFileManager::PassOn(cVQNetMessage& message)
{
    InformOtherObjects(message);
}

void cShowFileManager::EntrypointMessage(cVQNetMessage& message)
{
    switch (message.mMethod)
    {
    case Q_SYNC: Sync(message.mConnectionId, message.mSource); return;
    case Q_ARCHIVE: ArchiveShow(message); return;
    case Q_RECALL: RecallShow(message); return;
    case Q_DELETE: DeleteShow(message); return;
    case Q_RENAME: RenameShow(message); return;
    case Q_COPY: CopyShow(message); return;
    case Q_SPACE: QueryShowSpace(message); return;
    case M_ARCHIVE_COMPLETE:
        // Only the manager's own compression ends a store.
        if (message.mConnectionId != LOCAL_CONNECTION_ID || message.mSource != GetHandle() ||
            !HasPayloadLength(message, 1) || !mStoreActive)
        {
            DEBUG_ERR("Show File Manager: archive completion not from its own compression refused");
            return;
        }
        ActionArchiveComplete(message.GetDataBufferUBYTE(0) == 0 ? nShowManager::ARCHIVE_COMPLETE_SUCCESS_RESULT
                                                                  : nShowManager::ARCHIVE_COMPLETE_ERROR_RESULT);
        return;
    case P_RECALL_COMPLETE:
        if (!HasPayloadLength(message, 2))
            return;
        mCurrentShowName = ReadName(message, 1);
        PassOn(message);
        return;
    case P_LAST_SHOW_NAME:
        if (!HasPayloadLength(message, 1))
            return;
        mCurrentShowName = ReadName(message, 0);
        return;
    case P_USB_CHANGED: USBHotplugChanged(message.GetLength() > 0 && message.GetDataBufferUBYTE(0) != 0); return;
    case P_ACTIVATION_REQUEST: ActivationAnswer(message); return;
    case P_ACTIVATION_GRANTED:
        if (!mActivationAccepted)
            return;
        mActivationAccepted = false;
        CallRestorers(mPendingVersion);
        return;
    case P_UPLOAD_PASSED_ON: PassOn(message); return;
    default: cNetObject::EntrypointMessage(message); return;
    }
}

void cShowFileManager::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    switch (sourceMethod)
    {
    case P_UPLOAD_RECEIVED:
    case P_UPLOAD_PASSED_ON: return;
    case P_SYNC_REQUEST:
        // The client answers this empty message with its list request.
        mMessage.SetLength(0);
        AnswerNewSubscriber(mMessage, connectionId, handle, destinationMethod);
        return;
    default: cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod); return;
    }
}

void cShowFileManager::ActionTick()
{
    ArchiveComplete();
    RestoreComplete();
    if (mStoreInProgress)
        InformArchiveProgess();
    if (mRecallInProgress)
        InformRestoreProgess();
    if (mReRequest)
    {
        mReRequest = false;
        RequestPendingShowRecall();
    }
}

bool cShowFileManager::CheckStall(UWORD sum, bool& advanced)
{
    advanced = sum != mLastProgressSum;
    if (advanced)
    {
        mLastProgressSum = sum;
        mTicksWithoutProgress = 0;
        return false;
    }
    return ++mTicksWithoutProgress >= STALL_LIMIT_TICKS;
}

void cShowFileManager::LogOpenAreas(bool archiving)
{
    for (sShowArchiverRow* row : archiving ? AllRows() : RecallRows())
    {
        const bool complete =
            archiving ? row->mArchiver->GetArchiveComplete() : row->mArchiver->GetRestoreComplete();
        if (!complete)
            DEBUG_ERR("Show area %s did not finish", row->mName);
    }
}
