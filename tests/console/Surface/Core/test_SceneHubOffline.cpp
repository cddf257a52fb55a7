// The scene hub with both real scene managers, linked as the surface root links them:
// a store-all writes both units' scene files, and a GO recalls through the surface's
// scene manager, whose links take the recall to the rack's.
#include "NetTestSupport.h"
#include "StatusTestObjects.h"
#include "LinkedSceneManagers.h"
#include "cFileLocations.h"
#include "cNonVolatileStorageManager.h"
#include "cProcessingObjectCatalog.h"
#include "cSceneManagerIntermediate.h"
#include "cSystemBuilder.h"
#include "cTestDataFolder.h"

#include <QFile>

#include <cstring>
#include <memory>

namespace
{
using Hub = cSceneManagerIntermediate;

class SceneHubOfflineTest : public NetTest
{
protected:
    void SetUp() override
    {
        NetTest::SetUp();
        mFolder = std::make_unique<cTestDataFolder>();
        ASSERT_TRUE(mFolder->IsValid());
        SetSystemBuilder(new cSystemBuilder("VQNet System Builder", 0, 40, CTB_REMOVE_UNIT_LINKS, nullptr));
        mInputs = std::make_unique<cStatusObject>("Input Mixer", std::vector<UBYTE>{1, 2, 3});
        mBrightness = std::make_unique<cStatusObject>("LED Brightness", std::vector<UBYTE>{1, 4});
        mManagers = std::make_unique<cLinkedSceneManagers>();
        mHubStorage = std::make_unique<cNonVolatileStorageManager>(mFolder->FilePath("Hub SRAM"), 0x10000, true, true);
        mHub = std::make_unique<Hub>(*mHubStorage, nullptr);
        mClient = std::make_unique<cClientObject>("Scene Client", 60);
        for (UWORD parameter : {Hub::P_SCENE_RECALLED, Hub::P_INDEXES, Hub::P_GO_PERFORMED, Hub::P_SCENE_STORED})
            Post(Subscription(mHub->GetHandle(), mClient->GetHandle(), parameter, parameter));
        TickUntil([] { return !gSystemBuilder->IsBusy(); });
        mClient->mReceived.clear();
    }
    void TearDown() override
    {
        mClient.reset();
        mHub.reset();
        mHubStorage.reset();
        mManagers.reset();
        mBrightness.reset();
        mInputs.reset();
        cProcessingObjectCatalog::Clear();
        mFolder.reset();
        NetTest::TearDown();
    }
    template <typename tDone> static bool TickUntil(tDone done, int limit = 3000)
    {
        for (int i = 0; i < limit && !done(); ++i)
        {
            Post(Message(REGISTRY_HANDLE, INVALID_HANDLE, M_REG_TICK));
            Pump();
        }
        Pump();
        return done();
    }
    void Send(UWORD method, const std::vector<UBYTE>& payload = {})
    {
        cVQNetMessage message = Message(mHub->GetHandle(), mClient->GetHandle(), method,
                                        static_cast<UWORD>(payload.size()));
        if (!payload.empty())
            std::memcpy(message.GetDataBuffer(), payload.data(), payload.size());
        Post(message);
        Pump();
    }
    int Count(UWORD parameter) const { return static_cast<int>(mClient->Received(parameter).size()); }

    std::unique_ptr<cTestDataFolder> mFolder;
    std::unique_ptr<cStatusObject> mInputs;
    std::unique_ptr<cStatusObject> mBrightness;
    std::unique_ptr<cLinkedSceneManagers> mManagers;
    std::unique_ptr<cNonVolatileStorageManager> mHubStorage;
    std::unique_ptr<Hub> mHub;
    std::unique_ptr<cClientObject> mClient;
};

TEST_F(SceneHubOfflineTest, StoreAllWritesBothUnitsScenesAndGoRecallsThemThroughTheLinks)
{
    Send(Hub::STORE_ALL, {0, 3});
    ASSERT_TRUE(TickUntil([&] { return Count(Hub::P_SCENE_STORED) > 0; }));
    EXPECT_TRUE(QFile::exists(cFileLocations::RoravAzuScenesDirectory() + "Scene 4.dat"));
    EXPECT_TRUE(QFile::exists(cFileLocations::SurfaceScenesDirectory() + "Scene 4.dat"));
    TickUntil([] { return false; }, 20);
    ASSERT_EQ(Count(Hub::P_SCENE_STORED), 1);
    EXPECT_EQ(mClient->Received(Hub::P_SCENE_STORED)[0].GetDataBufferUWORD(0), 3);
    ASSERT_TRUE(mHub->GetSceneExistsWithData(sSceneNumber(3)));

    Send(Hub::SET_GO_INDEX, {0, 3});
    mClient->mReceived.clear();
    const int inputsBefore = mInputs->Count(M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED);
    Send(Hub::GO);
    EXPECT_EQ(Count(Hub::P_GO_PERFORMED), 1);
    ASSERT_TRUE(TickUntil([&] { return Count(Hub::P_SCENE_RECALLED) > 0; }));
    TickUntil([] { return false; }, 20);
    ASSERT_EQ(Count(Hub::P_SCENE_RECALLED), 1);
    const cVQNetMessage recalled = mClient->Received(Hub::P_SCENE_RECALLED)[0];
    ASSERT_EQ(recalled.GetLength(), 23);
    EXPECT_EQ(recalled.GetDataBufferUWORD(0), 3);
    EXPECT_STREQ(recalled.GetDataBufferString(2), "Scene 4");
    // Both units set their objects.
    EXPECT_EQ(mInputs->Count(M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED), inputsBefore + 1);
    EXPECT_GE(mBrightness->Count(M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED), 1);
}
} // namespace
