#pragma once
// What a unit's scene archiver needs of the scene hub (the surface's scene manager
// intermediate): to register for the unit's fetch and set results, to fetch one scene of
// a unit, and to set one through the unit's scene-data cache. The hub answers through the
// registered archiver's callbacks, one result per request.
//
// Thread rules: message thread only.
#include "SceneNumbers.h"
#include "cSceneManagerIntermediateDataTarget.h"

class cRoravAzuScene;
class cSurfaceScene;
class cSceneArchiverRestorerCallbacks;

class cSceneArchiveHub
{
public:
    using eSceneDataTarget = nSceneDataTarget::eSceneDataTarget;

    virtual ~cSceneArchiveHub() = default;

    // Makes `archiver` (or, with null, nobody) the receiver of the target's results.
    virtual void SetSceneArchiverRestorer(eSceneDataTarget target, cSceneArchiverRestorerCallbacks* archiver) = 0;
    // Asks the unit's scene manager for one scene; the result is GetSceneSuccessful with
    // the cache's copy, or GetScenesFailed.
    virtual void PostGetRoravAzuScene(sSceneNumber scene) = 0;
    virtual void PostGetSurfaceScene(sSceneNumber scene) = 0;
    // Sends one scene to the unit through its scene-data cache, which copies what it sends
    // before it returns; the result is SetSceneSuccessful or SetScenesFailed.
    virtual void SetRoravAzuScene(sSceneNumber scene, cRoravAzuScene& content) = 0;
    virtual void SetSurfaceScene(sSceneNumber scene, cSurfaceScene& content) = 0;
};
