#pragma once
// Fixtures of the scene tests (each with a private data folder): objects that answer the
// status protocol and record what they are sent, and a scene manager whose unit is a list
// of such objects and whose scenes are surface scenes.
#include "NetTestSupport.h"
#include "StatusTestObjects.h"
#include "cFileLocations.h"
#include "cKWVSceneStorageManager.h"
#include "cSceneManager.h"
#include "cSurfaceScene.h"
#include "cTestDataFolder.h"
#include "cTestSceneManager.h"

#include <memory>
#include <string>
#include <vector>

// Storage that can be told to fail every save.
class cFailableStorage : public cKWVSceneStorageManager
{
public:
    cFailableStorage()
        : cKWVSceneStorageManager(SURFACE_SCENES)
    {
    }
    bool SaveScene(UWORD scene, cScene& content) override
    {
        return mFailSaves ? false : cKWVSceneStorageManager::SaveScene(scene, content);
    }
    bool mFailSaves = false;
};

// A registry, a data folder, the unit's objects and the manager, with a client object that
// sends the manager its commands and subscribes to its parameters.
class SceneManagerTest : public NetTest
{
protected:
    static constexpr const char* MANAGER_NAME = "Test Scene Manager";

    void SetUp() override;
    void TearDown() override;

    // Builds `count` objects "Status 01" ... each with a status of `statusLength` bytes.
    void MakeObjects(int count, size_t statusLength = 8);
    void MakeManager();
    // Sends a command from the client and runs the queue.
    void Send(UWORD method, const std::vector<UBYTE>& payload, UWORD connectionId = LOCAL_CONNECTION_ID);
    void Subscribe(UWORD parameter, bool sync = false);
    static std::vector<UBYTE> Scene(UWORD scene);
    std::vector<cVQNetMessage> ClientReceived(UWORD method) const { return mClient->Received(method); }
    int ClientReplies(UWORD method) const { return static_cast<int>(mClient->Received(method).size()); }
    void ClearClient() { mClient->mReceived.clear(); }
    QByteArray FileBytes(UWORD scene) const;

    std::unique_ptr<cTestDataFolder> mFolder;
    std::unique_ptr<cFailableStorage> mStorage;
    std::vector<std::unique_ptr<cStatusObject>> mObjects;
    std::unique_ptr<cClientObject> mClient;
    std::unique_ptr<cTestSceneManager> mManager;
};
