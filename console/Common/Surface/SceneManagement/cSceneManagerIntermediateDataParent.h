#pragma once
// What a scene-data cache reports to its owner. Every call names the unit the cache
// serves first. The two failure reports of a store and of a recall-filter download do
// nothing unless the owner wants them.
//
// Thread rules: called on the message thread, by the cache.
#include "SceneNumbers.h"
#include "SceneUpdateTypes.h"
#include "cSceneManagerIntermediateDataTarget.h"

class cSceneManagerIntermediateDataParent
{
public:
    using eSceneDataTarget = nSceneDataTarget::eSceneDataTarget;

    virtual void SceneHeaderChanged(eSceneDataTarget target, sSceneNumber scene) = 0;
    virtual void SceneRecalled(eSceneDataTarget target, sSceneNumber scene) = 0;
    virtual void SceneRecallFilterReceived(eSceneDataTarget target, sSceneNumber scene) = 0;
    virtual void SceneStored(eSceneDataTarget target, sSceneNumber scene) = 0;
    virtual void SceneReceived(eSceneDataTarget target) = 0;
    virtual void GetSceneFailed(eSceneDataTarget target) = 0;
    virtual void SceneSet(eSceneDataTarget target) = 0;
    virtual void SetSceneFailed(eSceneDataTarget target) = 0;
    virtual void ScenesUpdated(eSceneDataTarget target) = 0;
    virtual void LastRecalledSceneNumberChanged(eSceneDataTarget target, sSceneNumber scene) = 0;
    virtual void LastRecalledEmbeddedSceneNumberChanged(eSceneDataTarget target, sSceneNumber scene) = 0;
    virtual void GotAllHeaders(eSceneDataTarget target) = 0;
    virtual void AddingObjectBusyStatusChanged(eSceneDataTarget target, unsigned int count) = 0;
    virtual void PreviewModeStatusChanged(eSceneDataTarget target, bool on) = 0;
    virtual void SceneUpdateStatusChanged(eSceneDataTarget target, nSceneUpdate::eScope scope) = 0;
    // The owner's current scene; above 499 means none.
    virtual sSceneNumber GetCurrentSceneNumber() = 0;
    virtual ~cSceneManagerIntermediateDataParent() = default;

    // The scene manager refused a store (reply 3).
    virtual void SceneStoreFailed(eSceneDataTarget, sSceneNumber) {}
    // The scene manager refused a recall-filter download (reply 3).
    virtual void SceneRecallFilterFailed(eSceneDataTarget, sSceneNumber) {}
};
