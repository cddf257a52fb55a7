// Recalling a show: unpacking and checking it, the rack's activation handshake, and the
// three restore phases (configurations, main list, final list).
#include "cShowFileManager.h"

#include "DebugTrace.h"
#include "MessageTextField.h"
#include "ShowFolders.h"
#include "cArchiveManager.h"
#include "cFileLocations.h"
#include "cGainTrackingArchiverRestorer.h"
#include "cInputConfigurationArchiverRestorer.h"
#include "cRoravAzuDiscoveryObjectBase.h"
#include "cShow.h"
#include "cShowSceneHubInterface.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace
{
// The longest version line worth reading: the prefix and three digits.
const qint64 VERSION_LINE_LIMIT = 64;

// The version of a version line: exactly "1", or the prefix and a decimal 0 to 255.
// False for any other line.
bool ParseVersionLine(const QByteArray& line, UBYTE& version)
{
    if (line == "1")
    {
        version = 1;
        return true;
    }
    const QByteArray prefix(nShowFolders::PRODUCT_SHOW_VERSION_PREFIX);
    if (!line.startsWith(prefix))
        return false;
    const QByteArray digits = line.mid(prefix.size());
    if (digits.isEmpty() || digits.size() > 3)
        return false;
    for (const char digit : digits)
        if (digit < '0' || digit > '9')
            return false;
    const int value = digits.toInt();
    if (value > 255)
        return false;
    version = static_cast<UBYTE>(value);
    return true;
}
} // namespace

void cShowFileManager::RecallShow(cVQNetMessage& message)
{
    sShowKey key;
    if (!ReadKey(message, sShowKey::KEY_LENGTH, key))
        return;
    nShowManager::eShowRecallRequestResult result = nShowManager::RECALL_SHOW_ALREADY_PENDING;
    // An instance without archivers answers as when busy; so does one whose staging folder
    // is in use.
    if (!mHasArchivers || mRecallPending || mRecallInProgress || mRestorersRecalling || mStoreActive)
        DEBUG_ERR("Cannot recall show \"%s\": %s", qPrintable(key.mName),
                  mHasArchivers ? "a store or recall is under way" : "this unit recalls no shows");
    else if (cShow* show = GetShow(key))
        result = RecallShow(show, sShowKey::GetLegacyBoolFromMessage(message));
    else
    {
        LogShowDetails("Cannot recall show, no show with this name exists.", key);
        result = nShowManager::RECALL_SHOW_NOT_FOUND;
    }
    Answer(message, R_RECALL, static_cast<UBYTE>(result));
}

nShowManager::eShowRecallRequestResult cShowFileManager::RecallShow(cShow* show, bool legacyAllowed)
{
    mRecallInProgress = true;
    mRecallProgress = 0;
    RemoveTempDirectory();
    UBYTE version = 0;
    nShowManager::eShowRecallRequestResult result = nShowManager::RECALL_EXTRACT_FAIL_RESULT;
    // A show may come from anywhere: only regular files and folders come out of it.
    if (!cArchiveManager::ExtractFilesAndFolders(show->GetShowFile().absoluteFilePath(),
                                                 cFileLocations::TempShowDirectory()))
        DEBUG_ERR("Could not unpack show %s", qPrintable(show->GetShowFile().absoluteFilePath()));
    else
        result = CheckStagedShow(version, legacyAllowed);
    if (result != nShowManager::RECALL_SUCCESS_RESULT)
    {
        mRecallInProgress = false;
        RemoveTempDirectory();
        return result;
    }
    if (mSetup.mSceneHub)
        mSetup.mSceneHub->ShowRecalled();
    else
        DEBUG_ERR("Could not get SceneManagerIntermediate");
    mCurrentShowName = show->GetShowKey().mName;
    DEBUG_HISTORY("Recalling Show: %s", qPrintable(mCurrentShowName));
    mPendingVersion = version;
    mRecallPending = true;
    mReRequest = false;
    mActivationAccepted = false;
    mRecallGranted = false;
    RequestPendingShowRecall();
    return nShowManager::RECALL_SUCCESS_RESULT;
}

nShowManager::eShowRecallRequestResult cShowFileManager::CheckStagedShow(UBYTE& version, bool legacyAllowed)
{
    const QString path = nShowFolders::StagingFolder() + "/" + nShowFolders::VERSION_FILE;
    if (!QFileInfo(path).isFile())
    {
        DEBUG_ERR("Show has no %s", nShowFolders::VERSION_FILE);
        return nShowManager::RECALL_CORRUPT_SHOW_RESULT;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
    {
        DEBUG_ERR("Could not open file %s", qPrintable(path));
        return nShowManager::RECALL_CORRUPT_SHOW_RESULT;
    }
    QByteArray line = file.readLine(VERSION_LINE_LIMIT);
    if (line.endsWith('\n'))
        line.chop(1);
    if (!ParseVersionLine(line, version) || !IsValidShowVersion(version))
    {
        DEBUG_ERR("Invalid version, \"%s\"", line.constData());
        return nShowManager::RECALL_INVALID_VERSION_RESULT;
    }
    if (version == 1 && !legacyAllowed)
        return nShowManager::RECALL_LEGACY_VERSION_RESULT;
    return nShowManager::RECALL_SUCCESS_RESULT;
}

void cShowFileManager::ActivationAnswer(cVQNetMessage& message)
{
    if (!mRecallPending || !HasPayloadLength(message, 1))
        return;
    if (message.GetDataBufferUBYTE(0) == 1)
        mActivationAccepted = true;
    else
        mReRequest = true;
}

void cShowFileManager::RequestPendingShowRecall()
{
    // The activation manager answers on the method the request names.
    mMessage.SetLength(2);
    mMessage.SetDataBufferUWORD(P_ACTIVATION_REQUEST, 0);
    InformAll(P_ACTIVATION_REQUEST);
}

void cShowFileManager::CallRestorers(UBYTE version)
{
    mRecallGranted = true;
    mTicksWithoutProgress = 0;
    mLastProgressSum = -1;
    SetRestorersRecalling(true);
    mMixerConfigurationSeen = false;
    mInputConfigurationSeen = false;
    mRestoreVersion = version;
    const QDir staging(nShowFolders::StagingFolder());

    sMixerConfigurationSettings mixes;
    bool valid = false;
    if (mArchivers.mExtractMixerConfiguration)
        valid = mArchivers.mExtractMixerConfiguration(staging, mixes) && mixes.IsValid();
    if (!valid && mSetup.mRack)
    {
        if (mArchivers.mExtractMixerConfiguration)
            DEBUG_ERR("Show: \"%s\" contained an invalid mixer configuration", qPrintable(mCurrentShowName));
        mixes = mSetup.mRack->GetMixerConfiguration();
    }
    if (mSetup.mRack)
        mSetup.mRack->SendMixerConfigurationSetMessage(mixes, true);
    else
        DEBUG_ERR("No rack discovery object: the show's mixer configuration is not sent");

    // Without a readable input configuration the rack's own goes back, flagged as part of
    // the recall: the rack announces it, and the recall does not wait for ever.
    const QFileInfo inputFile(staging.filePath(QString("%1/%2").arg(cInputConfigurationArchiverRestorer::SUB_FOLDER_NAME,
                                                                    cInputConfigurationArchiverRestorer::FILE_NAME)));
    if (mArchivers.mInputConfiguration.mArchiver && inputFile.isFile() && inputFile.isReadable())
        mArchivers.mInputConfiguration.mArchiver->Restore(staging, mRestoreVersion);
    else if (mSetup.mRack)
        mSetup.mRack->SendInputConfigurationSetMessage(mSetup.mRack->GetInputConfiguration(), true);
}

void cShowFileManager::NewMixerConfiguration(bool showRecalling)
{
    if (mArchivers.mGainTracking)
        mArchivers.mGainTracking->NewMixerConfiguration();
    if (!mRecallInProgress || !mRestorersRecalling || !showRecalling)
        return;
    mMixerConfigurationSeen = true;
    if (mInputConfigurationSeen && !mRestorersStarted)
        CallRemainingRestorers();
}

void cShowFileManager::NewInputConfiguration()
{
    if (!mRecallInProgress || !mRestorersRecalling)
        return;
    mInputConfigurationSeen = true;
    if (mMixerConfigurationSeen && !mRestorersStarted)
        CallRemainingRestorers();
}

void cShowFileManager::CallRemainingRestorers()
{
    mRestorersStarted = true;
    mFinalPhase = false;
    mMixerConfigurationSeen = false;
    mInputConfigurationSeen = false;
    const QDir staging(nShowFolders::StagingFolder());
    for (sShowArchiverRow& row : mArchivers.mMain)
        if (row.mArchiver)
            row.mArchiver->Restore(staging, mRestoreVersion);
    RestoreComplete();
}

void cShowFileManager::RestoreComplete()
{
    if (!mRecallGranted)
        return;
    bool complete = mRestorersStarted;
    int sum = 0;
    if (mRestorersStarted)
        for (sShowArchiverRow* row : RecallRows())
        {
            complete = complete && row->mArchiver->GetRestoreComplete();
            sum += row->mArchiver->GetRestoreProgress();
        }
    if (mRestorersStarted && !mFinalPhase && complete)
    {
        mFinalPhase = true;
        if (mSetup.mSceneHub)
            mSetup.mSceneHub->RecallCurrentSettings();
        else
            DEBUG_ERR("Could not get SceneManagerIntermediate");
        const QDir staging(nShowFolders::StagingFolder());
        for (sShowArchiverRow& row : mArchivers.mFinal)
            if (row.mArchiver)
                row.mArchiver->Restore(staging, mRestoreVersion);
        complete = false;
    }
    if (mTotalProgressSteps > 0)
        mRecallProgress = static_cast<UBYTE>(static_cast<double>(sum) / mTotalProgressSteps * 255.0);
    if (complete)
    {
        bool failed = false;
        for (sShowArchiverRow* row : RecallRows())
            if (row->mArchiver->GetRestoreFailed())
            {
                DEBUG_ERR("Show area %s could not be restored", row->mName);
                failed = true;
            }
        EndRecall(failed);
        return;
    }
    // The configuration phase counts as one step, so waiting for the rack is watched too.
    bool advanced = false;
    if (CheckStall(static_cast<UWORD>(sum + (mRestorersStarted ? 1 : 0) + (mFinalPhase ? 1 : 0)), advanced))
    {
        DEBUG_ERR("Recalling show \"%s\" made no progress for %d ticks", qPrintable(mCurrentShowName),
                  STALL_LIMIT_TICKS);
        if (!mRestorersStarted)
            DEBUG_ERR("Show area %s did not finish: the rack announced no %s", "configuration",
                      mMixerConfigurationSeen ? "input configuration" : "mixer configuration");
        else
            LogOpenAreas(false);
        EndRecall(true);
    }
}

void cShowFileManager::EndRecall(bool failed)
{
    RemoveTempDirectory();
    mRecallGranted = false;
    mRestorersStarted = false;
    mFinalPhase = false;
    mRecallPending = false;
    SetRestorersRecalling(false);
    // The last progress, which the tick no longer informs once the recall is over.
    InformRestoreProgess();
    mRecallInProgress = false;
    SendShowCompleteMessage(true, 0, 0, mCurrentShowName, failed);
}

void cShowFileManager::SetRestorersRecalling(bool recalling)
{
    if (mRestorersRecalling == recalling)
        return;
    mRestorersRecalling = recalling;
    SetTriggerIsBusy(mStoreInProgress || recalling);
}

void cShowFileManager::InformRestoreProgess()
{
    InformByte(P_RECALL_PROGRESS, mRecallProgress);
}

void cShowFileManager::SendShowCompleteMessage(bool inform, UWORD connectionId, UWORD handle, const QString& name,
                                               bool failed)
{
    mMessage.SetLength(RECALL_COMPLETE_LENGTH);
    for (int index = 0; index < RECALL_COMPLETE_LENGTH; ++index)
        mMessage.SetDataBufferUBYTE(0, index);
    mMessage.SetDataBufferUBYTE(failed ? nShowManager::RECALL_COMPLETE_ERROR_RESULT
                                       : nShowManager::RECALL_COMPLETE_SUCCESS_RESULT,
                                0);
    PutMessageTextField(mMessage, 1, name, sShowKey::NAME_FIELD_SIZE);
    if (!inform)
    {
        AnswerNewSubscriber(mMessage, connectionId, handle, P_RECALL_COMPLETE);
        return;
    }
    InformAll(P_RECALL_COMPLETE);
    InformEmpty(P_RECALL_DONE);
}
