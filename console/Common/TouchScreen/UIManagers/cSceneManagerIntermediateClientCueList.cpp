// The scene client's GUI-thread slots: the cue-list model and its files, and the short
// notifications of store, copy, paste and undo.
#include "cSceneManagerIntermediateClient.h"

#include "DebugTrace.h"

#include <QCoreApplication>

namespace
{
const UWORD NO_SCENE = nSceneNumbers::NO_SCENE_NUMBER;

QString Tr(const char* text)
{
    return QCoreApplication::translate("cSceneManagerIntermediateClient", text, "%1:Scene Number");
}
} // namespace

// ---- Cue list -------------------------------------------------------------------------------

void cSceneManagerIntermediateClient::UpdateCueListModel()
{
    QList<cSceneInfo*> items;
    for (UWORD scene : qAsConst(mGuiCueList))
    {
        if (scene < nSceneNumbers::NUMBER_OF_SCENES)
            items.append(mAllScenes->at(scene));
    }
    mCueListModel->clear();
    mCueListModel->append(items);
    // A list rebuilt from the hub is the hub's own: clean.
    if (mLastLoadedCueListIsDirty)
    {
        mLastLoadedCueListIsDirty = false;
        emit lastLoadedCueListIsDirtyChanged(false);
    }
}

void cSceneManagerIntermediateClient::CueListRowsChanged()
{
    if (mLastLoadedCueListIsDirty)
        return;
    mLastLoadedCueListIsDirty = true;
    emit lastLoadedCueListIsDirtyChanged(true);
}

void cSceneManagerIntermediateClient::flushCueListModelToManager()
{
    UWORD scenes[CUE_LIST_LENGTH];
    std::fill(scenes, scenes + CUE_LIST_LENGTH, NO_SCENE);
    const int rows = mCueListModel->itemCount();
    if (rows > CUE_LIST_LENGTH)
        DEBUG_ERR("%s - the cue list holds %d entries; only the first %d are sent", OBJECT_NAME, rows, CUE_LIST_LENGTH);
    for (int row = 0; row < rows && row < CUE_LIST_LENGTH; ++row)
        scenes[row] = mCueListModel->at(row)->GetSceneNumber().mNumber;
    SetCuelist(scenes);
}

bool cSceneManagerIntermediateClient::cueListExists(const QString& name) const
{
    for (int row = 0; row < mCueListNames->count(); ++row)
    {
        if (mCueListNames->get(row).toString() == name)
            return true;
    }
    return false;
}

void cSceneManagerIntermediateClient::ClearingCueFileList() { mCueListNames->clear(); }

void cSceneManagerIntermediateClient::AddingCueFileName(const QString& name) { mCueListNames->append(name); }

void cSceneManagerIntermediateClient::DeletingCueFileName(const QString& name)
{
    for (int row = mCueListNames->count() - 1; row >= 0; --row)
    {
        if (mCueListNames->get(row).toString() == name)
            mCueListNames->remove(row);
    }
}

void cSceneManagerIntermediateClient::CueFileNameLoaded(const QString& name)
{
    if (name == mLastLoadedCueListName)
        return;
    mLastLoadedCueListName = name;
    emit lastLoadedCueListNameChanged(name);
}

void cSceneManagerIntermediateClient::CueFileNowDirtyChanged(bool dirty)
{
    if (dirty == mLastLoadedCueListIsDirty)
        return;
    mLastLoadedCueListIsDirty = dirty;
    emit lastLoadedCueListIsDirtyChanged(dirty);
}

// ---- Notifications --------------------------------------------------------------------------

void cSceneManagerIntermediateClient::SceneCopied(sSceneNumber scene)
{
    ShowNotification(Tr("Copied Scene %1").arg(scene.mNumber + 1));
}

void cSceneManagerIntermediateClient::ScenePasted(sSceneNumber scene)
{
    ShowNotification(Tr("Pasted to Scene %1").arg(scene.mNumber + 1));
}

void cSceneManagerIntermediateClient::SceneWasStored(sSceneNumber scene)
{
    if (scene.mNumber == nSceneNumbers::CURRENT_SETTINGS_SCENE_NUMBER)
    {
        emit CurrentSettingsStored();
        return;
    }
    ShowNotification(Tr("Scene %1 stored").arg(scene.mNumber + 1));
}

void cSceneManagerIntermediateClient::SceneListWasFull() { ShowNotification(Tr("Scene list full")); }

void cSceneManagerIntermediateClient::SceneUndoActioned()
{
    mGuiRecallActive = false;
    mGuiSceneBeingRecalled = sSceneNumber(NO_SCENE);
    emit sceneRecallActiveUpdated(false);
    emit sceneRecallCancelled();
    ShowNotification(Tr("Scene Undo"));
}
