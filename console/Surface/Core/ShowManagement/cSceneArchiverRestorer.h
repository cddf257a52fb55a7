#pragma once
// Every scene of one unit (rack or surface) as a show area: the current settings and the
// 500 scenes, each in its own file in "Scenes" ("RoravAzuScene001.dat" ... "500", and
// "...65535" for the current settings), each packed into its own gzip tar archive.
//
// Archive fetches the scenes one after the other through the scene hub (the current
// settings first, then 0 to 499), posting the next fetch before the scene in hand is
// written; the packing runs on the compression helper's thread. Restore unpacks, reads and
// sets them in the order 0 to 499 and then the current settings, reading the next file
// while a set is under way. The scene files of a restore are consumed.
//
// A failed fetch ends the archive (failed); a scene that cannot be written is not packed
// but still counted, so the archive ends (failed). A restore ends (failed) at the first
// scene file that cannot be unpacked, opened or read whole, or at a failed set.
//
// Thread rules: Archive, Restore and the hub's callbacks on the message thread; see
// cSceneCompressionHelper for the packing. Create it on the thread that is to pack.
#include "../cSceneArchiverRestorerCallbacks.h"
#include "SceneNumbers.h"
#include "cArchiverRestorerBase.h"
#include "cSceneManagerIntermediateDataTarget.h"

#include <QDir>
#include <QString>

#include <memory>

class cScene;
class cSceneArchiveHub;
class cSceneCompressionHelper;

class cSceneArchiverRestorer : public cArchiverRestorerBase, public cSceneArchiverRestorerCallbacks
{
public:
    using eSceneDataTarget = nSceneDataTarget::eSceneDataTarget;

    static constexpr const char* SCENES_SUBDIRECTORY = "Scenes";
    static constexpr UWORD NUMBER_OF_SCENES = nSceneNumbers::NUMBER_OF_SCENES;
    static constexpr UWORD CURRENT_SETTINGS = nSceneNumbers::CURRENT_SETTINGS_SCENE_NUMBER;
    static constexpr UWORD PROGRESS_STEPS = NUMBER_OF_SCENES + 1;

    // `hub`: the surface's scene hub (none: nothing can be archived or restored, logged).
    cSceneArchiverRestorer(eSceneDataTarget target, cSceneArchiveHub* hub);
    ~cSceneArchiverRestorer() override;

    bool GetArchiveComplete() const override;
    bool GetRestoreComplete() const override { return mRestoringDone; }
    UWORD GetProgressSteps() const override { return PROGRESS_STEPS; }
    UWORD GetArchiveProgress() const override;
    UWORD GetRestoreProgress() const override;
    bool GetArchiveFailed() const override;
    bool GetRestoreFailed() const override { return mRestoreFailed; }
    void Archive(QDir folder) override;
    void Restore(QDir folder, UBYTE version) override;

    void GetSceneSuccessful(const cScene& scene) override;
    void GetScenesFailed() override;
    void SetSceneSuccessful() override;
    void SetScenesFailed() override;

    QString GetTargetPatchesDirectory() const;
    QString GetSceneFileName(UWORD scene) const;

private:
    void GetScene();
    bool SaveScene(const QString& path, const cScene& scene);
    bool LoadScene(const QString& path);
    void SetScene();
    void RestoreCurrentSettings();
    void Register(bool on);
    // Ends the restore; `failed` marks it failed.
    void EndRestore(bool failed);
    const char* Prefix() const;

    eSceneDataTarget mTarget;
    cSceneArchiveHub* mHub;
    std::unique_ptr<cSceneCompressionHelper> mCompressor;
    std::unique_ptr<cScene> mBuffer;
    QDir mFolder;
    UWORD mFetchIndex;
    UWORD mSetIndex;
    UWORD mLoadIndex;
    bool mRestoringDone;
    bool mArchiveGivenUp; // ended without packing (no hub or buffer)
    bool mFetchFailed;
    bool mWriteFailed;
    bool mRestoreFailed;
    bool mRegistered;
    int mNumberWidth;
};
