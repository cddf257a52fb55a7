#pragma once
// The backend of the scene-update page (QML "SceneUpdateFormBackend",
// `UI.sceneUpdateManager`): which stored scenes a scene update writes into. The page lists
// the scene client's all-scenes or cue-list model with a "selectedForUpdate" mark per
// scene (the mark belongs to the scene item, so a scene listed twice in the cue list is
// marked in both rows), offers all, none and a range, sends the chosen scenes through the
// client on apply and says when both units have answered.
//
// A row is selectable when its scene exists, is not locked and is allowed for the role; a
// selected scene that stops being selectable loses its mark.
//
// Thread rules: GUI thread only. The client emits its signals on the GUI thread.
#include "SceneNumbers.h"
#include "SceneUpdateTypes.h"
#include "cBooleanRoleFilterModel.h"
#include "cDecorateProxyModel.h"

#include <QModelIndex>
#include <QObject>
#include <QVector>

class cManualUpdateSafesPopup;
class cSceneInfo;
class cSceneManagerIntermediateClient;
class cSceneUpdateBlockingWidget;
class cUISceneSafeManager;

using UpdateModel = cDecorateProxyModel<cSceneInfo*, bool>;

class cSceneUpdateManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(cManualUpdateSafesPopup* manualUpdateSafes READ GetManualUpdateSafes CONSTANT)
    Q_PROPERTY(bool validLastSceneRecalled READ GetValidLastSceneRecalled WRITE setValidLastSceneRecalled NOTIFY validLastSceneRecalledChanged)
    Q_PROPERTY(bool viewingCueList READ GetViewingCueList WRITE setViewingCueList NOTIFY viewingCueListChanged)
    Q_PROPERTY(UpdateModel* scenes READ GetScenes CONSTANT)
    Q_PROPERTY(cBooleanRoleFilterModel* scenesToUpdate READ GetScenesToUpdate CONSTANT)

public:
    static constexpr const char* SELECTED_ROLE_NAME = "selectedForUpdate";

    cSceneUpdateManager(cSceneManagerIntermediateClient* client, cUISceneSafeManager* safeManager,
                        QObject* parent = nullptr);
    ~cSceneUpdateManager() override;

    cManualUpdateSafesPopup* GetManualUpdateSafes() const { return mManualUpdateSafes; }
    bool GetValidLastSceneRecalled() const { return mValidLastSceneRecalled; }
    bool GetViewingCueList() const { return mViewingCueList; }
    UpdateModel* GetScenes() const { return mScenes; }
    cBooleanRoleFilterModel* GetScenesToUpdate() const { return mScenesToUpdate; }
    cSceneManagerIntermediateClient* GetSceneClient() const { return mSceneClient; }
    cSceneUpdateBlockingWidget* GetBlockingWidget() const { return mBlockingWidget; }
    // The scene numbers of the selected rows, in row order.
    QList<sSceneNumber> SelectedScenes() const;

public slots:
    void selectAll();
    void selectNone();
    void selectRange(int StartSceneNumberAsInt, int EndSceneNumberAsInt);
    void UpdateModelData(const QModelIndex& topLeft, const QModelIndex& bottomRight, const QVector<int>& roles);
    void applyUpdate();
    void LastSceneRecalledChanged(sSceneNumber scene);
    void SceneUpdateCompleteSlot();
    void AutoUpdateStatusChangedSlot(bool active);
    nSceneUpdate::eScope GetSceneUpdateScope() const;
    void setValidLastSceneRecalled(bool validLastSceneRecalled);
    void setViewingCueList(bool ViewingCueList);

signals:
    void validLastSceneRecalledChanged(bool validLastSceneRecalled);
    void viewingCueListChanged(bool viewingCueList);
    void updateComplete();

private:
    void ConnectSignalSlots();
    bool IsRowSelectable(int row) const;
    bool IsRowSelected(int row) const;
    void SetRowSelected(int row, bool selected);
    // Sets the mark of a row's scene and reports every row that lists that scene.
    void SetSceneSelected(cSceneInfo* scene, bool selected);

    cSceneManagerIntermediateClient* mSceneClient;
    cManualUpdateSafesPopup* mManualUpdateSafes;
    bool mValidLastSceneRecalled;
    UpdateModel* mScenes;
    cBooleanRoleFilterModel* mScenesToUpdate;
    bool mViewingCueList;
    cSceneUpdateBlockingWidget* mBlockingWidget;
    bool mReportingSameScene;
};
