#include "NetTestSupport.h"
#include "cNonVolatileStorageManager.h"
#include "cProcessingObjectCatalog.h"
#include "cSurfaceEngineInterface.h"
#include "cSurfaceUserIdentification.h"
#include "cSystemBuilder.h"
#include "cUserProfileManager.h"

#include <QTemporaryDir>

#include <memory>
#include <string>
#include <vector>

namespace
{
class cLockRecorder : public cSurfaceEngineInterface
{
public:
    void SetSurfaceLock(bool locked) override { mCalls.push_back(locked ? "lock" : "unlock"); }
    void PortBInputSocketTypeChanging(UBYTE, UBYTE) override {}
    void PortBInputSocketTypeChanged(UBYTE, UBYTE) override {}
    void UserChanged() override { mCalls.push_back("user"); }
    std::vector<std::string> mCalls;
};

class cProbeIdentification : public cSurfaceUserIdentification
{
public:
    using cSurfaceUserIdentification::cSurfaceUserIdentification;
    using cSurfaceUserIdentification::UserValidityChanged;
    using cSurfaceUserIdentification::LoadSavedUserID;
};

class SurfaceUserTest : public NetTest
{
protected:
    void SetUp() override
    {
        InitialiseSyscall(CTB_REMOVE_UNIT_LINKS, true);
        ASSERT_TRUE(mDir.isValid());
        mProfiles.reset(new cUserProfileManager(mDir.path() + QStringLiteral("/UserProfiles/")));
        SetUser(3, "Anna", 12);
        SetUser(4, "Ben", cUserProfile::NO_SCENE);
        mListener.reset(new cRecordingObject("Listener", 32));
    }
    void TearDown() override
    {
        mIdentification.reset();
        mStorage.reset();
        mProfiles.reset();
        mListener.reset();
        cProcessingObjectCatalog::Clear();
        NetTest::TearDown();
    }
    void SetUser(UWORD id, const char* name, UWORD scene)
    {
        cUserProfile profile = mProfiles->GetUserProfile(id);
        profile.SetActive(true);
        profile.SetUserName(name);
        profile.SetSceneRecallNumber(scene);
        mProfiles->SetUserProfile(profile, id);
    }
    void Make()
    {
        mIdentification.reset();
        mStorage.reset(new cNonVolatileStorageManager(mDir.filePath("Surface SRAM"), 4096, false, true));
        mIdentification.reset(new cProbeIdentification(&mEngine, mStorage.get(), "User Profile Manager"));
        mIdentification->Init();
        for (int i = 0; i < 200 && gSystemBuilder->IsBusy(); ++i)
            Pump();
        Post(Subscription(mIdentification->GetHandle(), mListener->GetHandle(), 4108, 4108));
        Pump();
    }
    void Login(UWORD id)
    {
        cVQNetMessage message = Message(mIdentification->GetHandle(), INVALID_HANDLE, 4096, 2);
        message.SetDataBufferUWORD(id, 0);
        Post(message);
        Pump();
    }

    QTemporaryDir mDir;
    std::unique_ptr<cUserProfileManager> mProfiles;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    std::unique_ptr<cProbeIdentification> mIdentification;
    std::unique_ptr<cRecordingObject> mListener;
    cLockRecorder mEngine;
};
} // namespace

TEST_F(SurfaceUserTest, LoginRecallsTheUsersSceneOnceAndUnlocksTheSurface)
{
    Make();
    EXPECT_STREQ(mIdentification->GetName(), "Surface User Identification");
    Login(3);
    ASSERT_EQ(mListener->Received(4108).size(), 1u);
    const cVQNetMessage recall = mListener->Received(4108)[0];
    ASSERT_EQ(recall.GetLength(), 3);
    EXPECT_EQ(recall.GetDataBufferUBYTE(0), 0x00);
    EXPECT_EQ(recall.GetDataBufferUBYTE(1), 0x0C);
    EXPECT_EQ(recall.GetDataBufferUBYTE(2), 0x00);
    EXPECT_EQ(mTrace.Count("Anna logged in"), 1);
    EXPECT_EQ((std::vector<std::string>{"lock", "user", "unlock"}), mEngine.mCalls);

    Login(3);
    EXPECT_EQ(mListener->Received(4108).size(), 1u);

    Login(4);
    EXPECT_EQ(mListener->Received(4108).size(), 1u);
    EXPECT_EQ(mTrace.Count("Ben logged in"), 1);
    EXPECT_EQ(mEngine.mCalls.back(), "user");

    mIdentification->UserValidityChanged(false);
    EXPECT_EQ(mEngine.mCalls.back(), "lock");
}

TEST_F(SurfaceUserTest, EveryStartBeginsFromUserZeroAndLinksTheSceneManagerWhenBuilt)
{
    Make();
    Login(3);
    EXPECT_EQ(mIdentification->LoadSavedUserID(), 3);
    cProcessingObjectCatalog::Add("Surface Scene Manager");
    Make();
    EXPECT_EQ(mIdentification->LoadSavedUserID(), 0);
    bool found = false;
    for (const sParameterLinkingCommand& link : gSystemBuilder->GetPendingLinks())
        if (std::string(link.mSourcePath) == "Surface Scene Manager")
        {
            found = true;
            EXPECT_EQ(link.mSourceParam, 4096);
            EXPECT_EQ(link.mDestParam, 4108);
            EXPECT_EQ(link.mSync, 0);
            EXPECT_EQ(link.mBidirect, 1);
        }
    EXPECT_TRUE(found);
}
