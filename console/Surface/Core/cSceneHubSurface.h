#pragma once
// What the scene hub asks of the surface engine root: the scene preferences it reads
// directly, the control-blocked notice, the role in force and the user's permissions.
// The root implements it; the preferences and the notice belong to the surface's
// preferences manager, so while the root has none every preference reads false and the
// notice is only logged.
//
// Thread rules: called on the message thread (or under the registry's poll lock).
#include "VQTypes.h"

class cSurfacePermissionSource;
class cSurfaceRoleManager;

class cSceneHubSurface
{
public:
    // The preferences manager's parameters that the hub reads.
    enum eScenePreference : UWORD
    {
        SCENE_STORE_CONFIRMATION = 4103,
        SCENE_RECALL_CONFIRMATION = 4104,
        SCENE_DISABLE_SURFACE_CONTROLS = 4110,
    };

    virtual ~cSceneHubSurface() = default;

    virtual bool GetScenePreference(eScenePreference preference) const = 0;
    // The notice that a surface control is blocked (a scene outside the role's range, or
    // the surface's scene controls switched off).
    virtual void SceneControlBlocked() = 0;
    // Null: no role in force (every scene 0 to 499 allowed).
    virtual const cSurfaceRoleManager* GetSceneRoleManager() const = 0;
    // Null: every action is allowed.
    virtual cSurfacePermissionSource* GetScenePermissions() const = 0;
};
