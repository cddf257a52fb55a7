#pragma once
// Both units' real scene managers in one process, linked as the surface root links them
// (recall parameters both ways, the embedded-recall ones from rack to surface), each with
// its own scene store and the two names in the processing-object catalog. Header only, for
// tests and benchmarks that link the rack and surface engines; a system builder must
// exist. Destroy it before the registry.
#include "cAudioDriver.h"
#include "cKWVRoravAzuSceneManager.h"
#include "cKWVSceneStorageManager.h"
#include "cKWVSurfaceSceneManager.h"
#include "cProcessingObjectCatalog.h"

class cLinkedSceneManagers
{
public:
    static constexpr const char* SURFACE_SCENE_MANAGER = "Surface Scene Manager";

    cLinkedSceneManagers()
        : mRackStore(cKWVSceneStorageManager::RORAVAZU_SCENES)
        , mSurfaceStore(cKWVSceneStorageManager::SURFACE_SCENES)
        , mRack(cKWVRoravAzuSceneManager::OBJECT_NAME, nullptr, &mRackStore)
        , mSurface(SURFACE_SCENE_MANAGER, nullptr, &mSurfaceStore)
    {
        cProcessingObjectCatalog::Add(cKWVRoravAzuSceneManager::OBJECT_NAME);
        cProcessingObjectCatalog::Add(SURFACE_SCENE_MANAGER);
        for (UWORD i = 0; i < 5; ++i)
        {
            cAudioDriver::AddLinkCommand(cKWVRoravAzuSceneManager::OBJECT_NAME, 4096 + i, SURFACE_SCENE_MANAGER,
                                         4096 + i, 0, 0, true);
            cAudioDriver::AddLinkCommand(cKWVRoravAzuSceneManager::OBJECT_NAME, 4102 + i, SURFACE_SCENE_MANAGER,
                                         4102 + i, 0, 0, false);
        }
    }
    ~cLinkedSceneManagers()
    {
        cProcessingObjectCatalog::Remove(cKWVRoravAzuSceneManager::OBJECT_NAME);
        cProcessingObjectCatalog::Remove(SURFACE_SCENE_MANAGER);
    }
    cLinkedSceneManagers(const cLinkedSceneManagers&) = delete;
    cLinkedSceneManagers& operator=(const cLinkedSceneManagers&) = delete;

    cKWVSceneStorageManager mRackStore;
    cKWVSceneStorageManager mSurfaceStore;
    cKWVRoravAzuSceneManager mRack;
    cKWVSurfaceSceneManager mSurface;
};
