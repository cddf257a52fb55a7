#include "cSceneArchiverRestorer.h"

#include "DebugTrace.h"
#include "SceneStream.h"
#include "ShowAreaFiles.h"
#include "cArchiveManager.h"
#include "cRoravAzuScene.h"
#include "cSceneArchiveHub.h"
#include "cSceneCompressionHelper.h"
#include "cSurfaceScene.h"

#include <QFile>

namespace
{
const QFileDevice::Permissions EXTRACTED_PERMISSIONS = QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                       QFileDevice::ExeOwner | QFileDevice::ReadGroup |
                                                       QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                                       QFileDevice::ExeOther;

// False when `from` is not of the unit's kind.
template <class tScene>
bool CopyScene(const cScene& from, cScene& to)
{
    const auto* scene = dynamic_cast<const tScene*>(&from);
    auto* buffer = dynamic_cast<tScene*>(&to);
    if (!scene || !buffer)
        return false;
    *buffer = *scene;
    return true;
}
} // namespace

cSceneArchiverRestorer::cSceneArchiverRestorer(eSceneDataTarget target, cSceneArchiveHub* hub)
    : mTarget(target),
      mHub(hub),
      mCompressor(std::make_unique<cSceneCompressionHelper>()),
      mFetchIndex(0),
      mSetIndex(0),
      mLoadIndex(0),
      mRestoringDone(false),
      mArchiveGivenUp(false),
      mFetchFailed(false),
      mWriteFailed(false),
      mRestoreFailed(false),
      mRegistered(false),
      mNumberWidth(QString::number(NUMBER_OF_SCENES).size())
{
    if (target == nSceneDataTarget::SDT_RORAVAZU)
        mBuffer = std::make_unique<cRoravAzuScene>();
    else if (target == nSceneDataTarget::SDT_SURFACE)
        mBuffer = std::make_unique<cSurfaceScene>();
    else
        DEBUG_ERR("Unhandled Unit Type");
    if (!mHub)
        DEBUG_ERR("No scene hub: the scenes of unit %d are neither stored nor restored", static_cast<int>(target));
}

cSceneArchiverRestorer::~cSceneArchiverRestorer()
{
    Register(false);
}

void cSceneArchiverRestorer::Register(bool on)
{
    // Only a change is passed on: a hub that outlives no archive is never called again.
    if (!mHub || !mBuffer || on == mRegistered)
        return;
    mRegistered = on;
    mHub->SetSceneArchiverRestorer(mTarget, on ? this : nullptr);
}

const char* cSceneArchiverRestorer::Prefix() const
{
    switch (mTarget)
    {
    case nSceneDataTarget::SDT_RORAVAZU:
        return "RoravAzu";
    case nSceneDataTarget::SDT_SURFACE:
        return "Surface";
    }
    DEBUG_ERR("Unhandled Unit Type");
    return "";
}

QString cSceneArchiverRestorer::GetTargetPatchesDirectory() const
{
    return nShowAreaFiles::FolderPath(mFolder, SCENES_SUBDIRECTORY);
}

QString cSceneArchiverRestorer::GetSceneFileName(UWORD scene) const
{
    return GetTargetPatchesDirectory() + QDir::separator() + QString::fromLatin1(Prefix()) +
           QStringLiteral("Scene%1.dat").arg(static_cast<int>(scene) + 1, mNumberWidth, 10, QLatin1Char('0'));
}

bool cSceneArchiverRestorer::GetArchiveComplete() const
{
    return mArchiveGivenUp || mCompressor->AreAllScenesCompressed();
}

bool cSceneArchiverRestorer::GetArchiveFailed() const
{
    return mArchiveGivenUp || mFetchFailed || mWriteFailed || mCompressor->AnyCompressionFailed();
}

UWORD cSceneArchiverRestorer::GetArchiveProgress() const
{
    return mFetchIndex == CURRENT_SETTINGS ? 1 : static_cast<UWORD>(mFetchIndex + 1);
}

UWORD cSceneArchiverRestorer::GetRestoreProgress() const
{
    return mSetIndex == CURRENT_SETTINGS ? PROGRESS_STEPS : mSetIndex;
}

void cSceneArchiverRestorer::Archive(QDir folder)
{
    mFolder = folder;
    mFetchFailed = false;
    mWriteFailed = false;
    mArchiveGivenUp = false;
    mFetchIndex = CURRENT_SETTINGS;
    mCompressor->PrepareToCompressScenes();
    if (!mHub || !mBuffer)
    {
        DEBUG_ERR("Scenes of unit %d not stored: no scene hub or unknown unit", static_cast<int>(mTarget));
        mArchiveGivenUp = true;
        return;
    }
    Register(true);
    if (!nShowAreaFiles::MakeFolder(GetTargetPatchesDirectory()))
        DEBUG_ERR("Could not create directory %s", qPrintable(GetTargetPatchesDirectory()));
    GetScene();
}

void cSceneArchiverRestorer::GetScene()
{
    const sSceneNumber scene(mFetchIndex);
    if (mTarget == nSceneDataTarget::SDT_RORAVAZU)
        mHub->PostGetRoravAzuScene(scene);
    else if (mTarget == nSceneDataTarget::SDT_SURFACE)
        mHub->PostGetSurfaceScene(scene);
    else
        DEBUG_ERR("Unhandled Unit Type");
}

void cSceneArchiverRestorer::GetSceneSuccessful(const cScene& scene)
{
    const UWORD fetched = mFetchIndex;
    if (fetched == NUMBER_OF_SCENES)
    {
        DEBUG_ERR("Scene received after the last one: dropped");
        return;
    }
    mFetchIndex = fetched == CURRENT_SETTINGS ? 0 : static_cast<UWORD>(fetched + 1);
    if (mFetchIndex != NUMBER_OF_SCENES)
        GetScene();
    const QString path = GetSceneFileName(fetched);
    if (!SaveScene(path, scene))
        mWriteFailed = true;
    // A file that could not be written is counted as missing, so the archive still ends.
    mCompressor->RequestCompressScene(path);
    if (fetched == NUMBER_OF_SCENES - 1)
        Register(false);
}

bool cSceneArchiverRestorer::SaveScene(const QString& path, const cScene& scene)
{
    // The buffer takes a copy of its own unit's kind, so the recall filter comes along.
    const bool copied = mTarget == nSceneDataTarget::SDT_RORAVAZU ? CopyScene<cRoravAzuScene>(scene, *mBuffer)
                                                                 : CopyScene<cSurfaceScene>(scene, *mBuffer);
    if (!copied)
    {
        DEBUG_ERR("Scene of another unit received for %s: not written", Prefix());
        return false;
    }
    // A staging file: packed and removed at once, so it is written plainly (no sync).
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
    {
        DEBUG_ERR("Could not open file %s", qPrintable(path));
        return false;
    }
    if (!nSceneStream::WriteScene(file, *mBuffer) || !file.flush())
    {
        DEBUG_ERR("Could not write to file %s", qPrintable(path));
        file.close();
        // Half a scene is never packed.
        file.remove();
        return false;
    }
    file.close();
    return true;
}

void cSceneArchiverRestorer::GetScenesFailed()
{
    DEBUG_ERR("GetScenesFailed");
    mFetchFailed = true;
    Register(false);
    mCompressor->AbortCompressingScenes();
}

void cSceneArchiverRestorer::Restore(QDir folder, UBYTE)
{
    mFolder = folder;
    mRestoringDone = false;
    mRestoreFailed = false;
    mSetIndex = 0;
    mLoadIndex = 0;
    if (!mHub || !mBuffer)
    {
        DEBUG_ERR("Scenes of unit %d not restored: no scene hub or unknown unit", static_cast<int>(mTarget));
        EndRestore(true);
        return;
    }
    Register(true);
    if (LoadScene(GetSceneFileName(mSetIndex)))
        SetScene();
    ++mLoadIndex;
    LoadScene(GetSceneFileName(mLoadIndex));
}

void cSceneArchiverRestorer::EndRestore(bool failed)
{
    if (failed)
        mRestoreFailed = true;
    mRestoringDone = true;
    Register(false);
}

void cSceneArchiverRestorer::SetSceneSuccessful()
{
    if (mRestoringDone)
        return;
    const UWORD set = mSetIndex;
    if (set == CURRENT_SETTINGS)
    {
        EndRestore(false);
        return;
    }
    mSetIndex = static_cast<UWORD>(set + 1);
    if (set == NUMBER_OF_SCENES - 1)
    {
        RestoreCurrentSettings();
        return;
    }
    SetScene();
    ++mLoadIndex;
    if (mLoadIndex < NUMBER_OF_SCENES)
        LoadScene(GetSceneFileName(mLoadIndex));
}

void cSceneArchiverRestorer::RestoreCurrentSettings()
{
    mSetIndex = CURRENT_SETTINGS;
    if (LoadScene(GetSceneFileName(mSetIndex)))
        SetScene();
}

bool cSceneArchiverRestorer::LoadScene(const QString& path)
{
    if (mRestoringDone)
        return false;
    const QString archive = cArchiveManager::GetArchivePath(path, cArchiveManager::COMPRESSION_GZIP);
    if (QFile::exists(archive))
    {
        if (!cArchiveManager::Extract(archive, GetTargetPatchesDirectory()))
            DEBUG_ERR("Could not unpack scene archive %s", qPrintable(archive));
        QFile::remove(archive);
        if (QFile::exists(path) && !QFile::setPermissions(path, EXTRACTED_PERMISSIONS))
            DEBUG_ERR("Could not set permissions for file %s", qPrintable(path));
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
    {
        DEBUG_ERR("Could not open file %s", qPrintable(path));
        DEBUG_ERR("Set Scenes Failed");
        EndRestore(true);
        return false;
    }
    const bool whole = nSceneStream::ReadScene(file, *mBuffer);
    file.close();
    QFile::remove(path);
    if (!whole)
    {
        // A scene read in part would overwrite the unit's scene with a damaged one.
        DEBUG_ERR("Scene file %s refused: not read whole", qPrintable(path));
        DEBUG_ERR("Set Scenes Failed");
        EndRestore(true);
        return false;
    }
    return true;
}

void cSceneArchiverRestorer::SetScene()
{
    const sSceneNumber scene(mSetIndex);
    if (mTarget == nSceneDataTarget::SDT_SURFACE)
        mHub->SetSurfaceScene(scene, *static_cast<cSurfaceScene*>(mBuffer.get()));
    else if (mTarget == nSceneDataTarget::SDT_RORAVAZU)
        mHub->SetRoravAzuScene(scene, *static_cast<cRoravAzuScene*>(mBuffer.get()));
    else
        DEBUG_ERR("Unhandled Unit Type");
}

void cSceneArchiverRestorer::SetScenesFailed()
{
    DEBUG_ERR("Set Scenes Failed");
    EndRestore(true);
}
