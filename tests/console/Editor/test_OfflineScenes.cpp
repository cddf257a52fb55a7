// The offline editor's two scene managers: a recall sent to the rack's reaches the
// surface's through their links, which reports it as its last recalled scene.
#include "ApplicationTestSupport.h"
#include "RawNetClientTestSupport.h"
#include "Syscall.h"
#include "cLastShowRecalledManager.h"
#include "cRegistryRouter.h"
#include "cShowRecallActivationManager.h"
#include "cKWVSurfaceSceneManager.h"
#include "cSurface.h"
#include "cSystemBuilder.h"

namespace
{
const UWORD RECALL_SCENE_ROLE_0 = 4096;
const UWORD LAST_SCENE_RECALLED = 4109;

TEST_F(ApplicationTest, ARackRecallReachesTheSurfaceSceneManager)
{
    cApplicationLauncher launcher(nullptr, 1.0);
    launcher.runOfflineSlot();
    ASSERT_TRUE(WaitUntil([] {
        cSyscallPollLocker lock;
        cApplication* application = cApplication::Instance();
        cSurface* surface = application ? application->GetSurfaceEngine() : nullptr;
        return surface && surface->IsInitialEnquiryComplete() && surface->GetSceneManager() && gSystemBuilder
               && !gSystemBuilder->HasPendingLinks();
    }, 30000));
    {
        cRawClient client;
        ASSERT_TRUE(client.Open(cNetworkSettings::GetTCPPort()));
        const UWORD surfaceManager = client.Find("Surface Scene Manager");
        ASSERT_NE(surfaceManager, 0xFFFF);
        const UWORD rackManager = client.Find("RoravAzu Scene Manager");
        ASSERT_NE(rackManager, 0xFFFF);
        client.Subscribe(surfaceManager, LAST_SCENE_RECALLED);
        client.Write(Frame(rackManager, RECALL_SCENE_ROLE_0, QByteArray("\x00\x00", 2)));
        const sFrame* last = client.WaitFor(LAST_SCENE_RECALLED, surfaceManager);
        ASSERT_NE(last, nullptr);
        EXPECT_EQ(last->mPayload, QByteArray("\x00\x00\x00", 3));
    }
    {
        // The rack's show record and the launcher's show-recall activation exist with the engines.
        cSyscallPollLocker lock;
        EXPECT_NE(gRegistryRouter->FindObjectByName(cLastShowRecalledManager::OBJECT_NAME), nullptr);
        EXPECT_NE(gRegistryRouter->FindObjectByName(cShowRecallActivationManager::OBJECT_NAME), nullptr);
    }
    EXPECT_NE(launcher.GetShowRecallActivationManager(), nullptr);
    launcher.disconnectFromRemoteUnitSlot();
    EXPECT_EQ(cApplication::Instance(), nullptr);
    EXPECT_EQ(launcher.GetShowRecallActivationManager(), nullptr);
}
} // namespace
