#pragma once
// The safes that a manual-scope scene update applies: one rack set and one surface set, a
// set flag keeping that setting out of the update. Both start clear; the rack set is made
// for the console's mixer configuration of the moment. (The grid that edits them joins
// with the safes screens.)
//
// Thread rules: GUI thread only.
#include <QObject>

#include <memory>

class cRoravAzuSceneSafesOrRecallFilter;
class cSurfaceSceneSafesOrRecallFilter;
class cUISceneSafeManager;

class cManualUpdateSafesPopup : public QObject
{
    Q_OBJECT

public:
    cManualUpdateSafesPopup(cUISceneSafeManager* safeManager, QObject* parent = nullptr);
    ~cManualUpdateSafesPopup() override;

    const cRoravAzuSceneSafesOrRecallFilter* GetRoravAzuSceneSafesOrRecallFilter() const { return mRoravAzuFilter.get(); }
    const cSurfaceSceneSafesOrRecallFilter* GetSurfaceSceneSafesOrRecallFilter() const { return mSurfaceFilter.get(); }
    cRoravAzuSceneSafesOrRecallFilter* GetRoravAzuSceneSafesOrRecallFilterForChange() { return mRoravAzuFilter.get(); }
    cSurfaceSceneSafesOrRecallFilter* GetSurfaceSceneSafesOrRecallFilterForChange() { return mSurfaceFilter.get(); }
    cUISceneSafeManager* GetSceneSafeManager() const { return mSafeManager; }

public slots:
    // Clears both sets and fits the rack set to the current mixer configuration again.
    void Reset();

private:
    cUISceneSafeManager* mSafeManager;
    std::unique_ptr<cRoravAzuSceneSafesOrRecallFilter> mRoravAzuFilter;
    std::unique_ptr<cSurfaceSceneSafesOrRecallFilter> mSurfaceFilter;
};
