#include "cSceneUpdateManager.h"

#include "DebugTrace.h"
#include "SceneNotification.h"
#include "cManualUpdateSafesPopup.h"
#include "cSceneInfo.h"
#include "cSceneManagerIntermediateClient.h"
#include "cSceneUpdateBlockingWidget.h"

#include <QScopedValueRollback>

cSceneUpdateManager::cSceneUpdateManager(cSceneManagerIntermediateClient* client, cUISceneSafeManager* safeManager,
                                         QObject* parent)
    : QObject(parent)
    , mSceneClient(client)
    , mManualUpdateSafes(nullptr)
    , mValidLastSceneRecalled(client && client->GetLastSceneRecalled().mNumber != nSceneNumbers::NO_SCENE_NUMBER)
    , mScenes(nullptr)
    , mScenesToUpdate(nullptr)
    , mViewingCueList(false)
    , mBlockingWidget(nullptr)
    , mReportingSameScene(false)
{
    mScenes = new UpdateModel(QList<QByteArray>{SELECTED_ROLE_NAME}, this);
    if (mSceneClient)
    {
        mScenes->setSourceModel(mSceneClient->GetAllScenes());
        connect(mSceneClient->GetAllScenes(), &QAbstractItemModel::dataChanged, this, &cSceneUpdateManager::UpdateModelData);
    }
    mScenesToUpdate = new cBooleanRoleFilterModel(mScenes->FirstDecorationRole(), this, mScenes);
    mScenesToUpdate->setSourceModel(mScenes);
    // The mark belongs to the scene: a change reported for one row is reported for every
    // other row that lists the same scene, so views and the selected list follow.
    connect(mScenes, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& topLeft, const QModelIndex& bottomRight, const QVector<int>& roles) {
                if (mReportingSameScene || topLeft.row() != bottomRight.row() || !roles.contains(mScenes->FirstDecorationRole()))
                    return;
                QScopedValueRollback<bool> guard(mReportingSameScene, true);
                cSceneInfo* scene = mScenes->SourceItemAt(topLeft.row());
                for (int row = 0; scene && row < mScenes->rowCount(); ++row)
                {
                    if (row != topLeft.row() && mScenes->SourceItemAt(row) == scene)
                    {
                        const QModelIndex same = mScenes->index(row, 0);
                        emit mScenes->dataChanged(same, same, roles);
                    }
                }
            });
    mManualUpdateSafes = new cManualUpdateSafesPopup(safeManager, this);
    mBlockingWidget = new cSceneUpdateBlockingWidget(this);
    ConnectSignalSlots();
}

cSceneUpdateManager::~cSceneUpdateManager() = default;

void cSceneUpdateManager::ConnectSignalSlots()
{
    if (!mSceneClient)
        return;
    connect(mSceneClient, &cSceneManagerIntermediateClient::ScenesUpdateCompleteSignal, this,
            &cSceneUpdateManager::SceneUpdateCompleteSlot);
    connect(mSceneClient, &cSceneManagerIntermediateClient::LastRecalledSceneNumberChangedSignal, this,
            &cSceneUpdateManager::LastSceneRecalledChanged, Qt::QueuedConnection);
    connect(mSceneClient, &cSceneManagerIntermediateClient::AutoUpdateStatusChangedSignal, this,
            &cSceneUpdateManager::AutoUpdateStatusChangedSlot);
}

// ---- Rows -----------------------------------------------------------------------------------

bool cSceneUpdateManager::IsRowSelectable(int row) const
{
    const cSceneInfo* scene = mScenes->SourceItemAt(row);
    return scene && scene->allowed() && !scene->locked() && scene->exists();
}

bool cSceneUpdateManager::IsRowSelected(int row) const
{
    return mScenes->data(mScenes->index(row, 0), mScenes->FirstDecorationRole()).toBool();
}

void cSceneUpdateManager::SetRowSelected(int row, bool selected)
{
    mScenes->setData(mScenes->index(row, 0), selected, mScenes->FirstDecorationRole());
}

void cSceneUpdateManager::SetSceneSelected(cSceneInfo* scene, bool selected)
{
    // One row is enough: the other rows of the same scene are reported with it.
    for (int row = 0; row < mScenes->rowCount(); ++row)
    {
        if (mScenes->SourceItemAt(row) == scene)
        {
            SetRowSelected(row, selected);
            return;
        }
    }
}

QList<sSceneNumber> cSceneUpdateManager::SelectedScenes() const
{
    QList<sSceneNumber> scenes;
    for (int row = 0; row < mScenes->rowCount(); ++row)
    {
        const cSceneInfo* scene = mScenes->SourceItemAt(row);
        if (scene && IsRowSelected(row))
            scenes.append(scene->GetSceneNumber());
    }
    return scenes;
}

void cSceneUpdateManager::selectAll()
{
    for (int row = 0; row < mScenes->rowCount(); ++row)
    {
        if (IsRowSelectable(row))
            SetRowSelected(row, true);
    }
}

void cSceneUpdateManager::selectNone()
{
    for (int row = 0; row < mScenes->rowCount(); ++row)
        SetRowSelected(row, false);
}

void cSceneUpdateManager::selectRange(int StartSceneNumberAsInt, int EndSceneNumberAsInt)
{
    const int first = qMax(StartSceneNumberAsInt - 1, 0);
    const int last = qMin(EndSceneNumberAsInt - 1, mScenes->rowCount() - 1);
    for (int row = first; row <= last; ++row)
    {
        if (IsRowSelectable(row))
            SetRowSelected(row, true);
    }
}

void cSceneUpdateManager::UpdateModelData(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                                          const QVector<int>& roles)
{
    if (!mSceneClient || roles.isEmpty())
        return;
    const QQmlObjectListModel<cSceneInfo>* all = mSceneClient->GetAllScenes();
    const bool concerned = roles.contains(all->roleForName("locked")) || roles.contains(all->roleForName("allowed"))
                           || roles.contains(all->roleForName("exists"));
    if (!concerned)
        return;
    // The rows name scenes of the all-scenes list; the mark is cleared by scene, so it goes
    // in whichever list is shown.
    for (int row = topLeft.row(); row <= bottomRight.row() && row < all->itemCount(); ++row)
    {
        cSceneInfo* scene = all->at(row);
        if (!scene || (scene->allowed() && !scene->locked() && scene->exists()))
            continue;
        for (int shown = 0; shown < mScenes->rowCount(); ++shown)
        {
            if (mScenes->SourceItemAt(shown) == scene && IsRowSelected(shown))
            {
                SetSceneSelected(scene, false);
                break;
            }
        }
    }
}

// ---- Apply and answers ----------------------------------------------------------------------

void cSceneUpdateManager::applyUpdate()
{
    const QList<sSceneNumber> scenes = SelectedScenes();
    if (scenes.isEmpty())
    {
        DEBUG_ERR("Scene Update request but no valid scenes selected");
        return;
    }
    if (!mSceneClient)
        return;
    if (mSceneClient->GetUpdateScope() == nSceneUpdate::AUTO)
    {
        mSceneClient->ApplySceneUpdate(scenes, nullptr, nullptr);
        return;
    }
    mSceneClient->ApplySceneUpdate(scenes, mManualUpdateSafes->GetRoravAzuSceneSafesOrRecallFilter(),
                                   mManualUpdateSafes->GetSurfaceSceneSafesOrRecallFilter());
}

void cSceneUpdateManager::SceneUpdateCompleteSlot()
{
    ShowSceneNotification(tr("Scenes Updated"));
    emit updateComplete();
}

void cSceneUpdateManager::AutoUpdateStatusChangedSlot(bool active)
{
    if (GetSceneUpdateScope() == nSceneUpdate::AUTO && !active)
        emit updateComplete();
}

void cSceneUpdateManager::LastSceneRecalledChanged(sSceneNumber)
{
    if (mValidLastSceneRecalled)
        return;
    mValidLastSceneRecalled = true;
    emit validLastSceneRecalledChanged(true);
}

nSceneUpdate::eScope cSceneUpdateManager::GetSceneUpdateScope() const
{
    return mSceneClient ? mSceneClient->GetUpdateScope() : nSceneUpdate::NO_SCOPE;
}

void cSceneUpdateManager::setValidLastSceneRecalled(bool validLastSceneRecalled)
{
    if (validLastSceneRecalled == mValidLastSceneRecalled)
        return;
    mValidLastSceneRecalled = validLastSceneRecalled;
    emit validLastSceneRecalledChanged(validLastSceneRecalled);
}

void cSceneUpdateManager::setViewingCueList(bool ViewingCueList)
{
    if (ViewingCueList == mViewingCueList)
        return;
    mViewingCueList = ViewingCueList;
    if (mSceneClient)
    {
        if (ViewingCueList)
            mScenes->setSourceModel(mSceneClient->GetCueListModel());
        else
            mScenes->setSourceModel(mSceneClient->GetAllScenes());
    }
    // The marks belong to the scenes and outlive a switch of list: the newly shown list
    // starts with none.
    selectNone();
    mScenes->sort(0, Qt::AscendingOrder);
    emit viewingCueListChanged(ViewingCueList);
}
