#include "NetTestSupport.h"
#include "cNonVolatileStorageManager.h"
#include "cProcessingObjectCatalog.h"
#include "cRoleManager.h"
#include "cSurfaceEngineInterface.h"
#include "cSurfaceRoleManager.h"
#include "cSurfaceSceneSafeManager.h"
#include "cSystemBuilder.h"

#include <QTemporaryDir>

#include <memory>
#include <string>
#include <vector>

namespace
{
class cRecordingEngine : public cSurfaceEngineInterface
{
public:
    void SetSurfaceLock(bool locked) override { mCalls.push_back(locked ? "lock" : "unlock"); }
    void PortBInputSocketTypeChanging(UBYTE, UBYTE) override {}
    void PortBInputSocketTypeChanged(UBYTE, UBYTE) override {}
    void RoleChanged(UBYTE roleId) override { mCalls.push_back("role " + std::to_string(roleId)); }
    void CurrentRoleProfileChanged() override { mCalls.push_back("profile"); }
    void UserChanged() override { mCalls.push_back("user"); }
    std::vector<std::string> mCalls;
};

class SurfaceStateTest : public NetTest
{
protected:
    void SetUp() override
    {
        InitialiseSyscall(CTB_REMOVE_UNIT_LINKS, true);
        ASSERT_TRUE(mDir.isValid());
        mListener.reset(new cRecordingObject("Listener", 64));
    }
    void TearDown() override
    {
        mRoles.reset();
        mSafes.reset();
        mRack.reset();
        mStorage.reset();
        mRackStorage.reset();
        mListener.reset();
        cProcessingObjectCatalog::Clear();
        NetTest::TearDown();
    }
    void OpenStorage()
    {
        mStorage.reset(new cNonVolatileStorageManager(mDir.filePath("Surface SRAM"), 8192, false, true));
    }
    static cVQNetMessage Bytes(UWORD target, UWORD source, UWORD method, std::vector<UBYTE> bytes)
    {
        cVQNetMessage message = Message(target, source, method, static_cast<UWORD>(bytes.size()));
        for (size_t i = 0; i < bytes.size(); ++i)
            message.SetDataBufferUBYTE(bytes[i], static_cast<int>(i));
        return message;
    }
    static void MakeLinks()
    {
        for (int i = 0; i < 200 && gSystemBuilder->IsBusy(); ++i)
            Pump();
    }

    QTemporaryDir mDir;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    std::unique_ptr<cNonVolatileStorageManager> mRackStorage;
    std::unique_ptr<cSurfaceSceneSafeManager> mSafes;
    std::unique_ptr<cSurfaceRoleManager> mRoles;
    std::unique_ptr<cRoleManager> mRack;
    std::unique_ptr<cRecordingObject> mListener;
    cRecordingEngine mEngine;
};
} // namespace

TEST_F(SurfaceStateTest, StripSafeSetsBothFlagsAndInformsRecordAndStrip)
{
    OpenStorage();
    mSafes.reset(new cSurfaceSceneSafeManager(cSurfaceSceneSafeManager::GLOBAL_NAME, *mStorage));
    for (UWORD method : {4101, 4128})
        Post(Subscription(mSafes->GetHandle(), mListener->GetHandle(), method, method));
    Pump();
    Post(Bytes(mSafes->GetHandle(), INVALID_HANDLE, 4101, {1}));
    Pump();
    ASSERT_EQ(mListener->Received(4128).size(), 1u);
    const cVQNetMessage record = mListener->Received(4128)[0];
    ASSERT_EQ(record.GetLength(), 273);
    for (int i = 0; i < 273; ++i)
        EXPECT_EQ(record.GetDataBufferUBYTE(i), (i == 37 || i == 38) ? 1 : 0) << i;
    // The new all-safe flag, then the set passed on.
    ASSERT_EQ(mListener->Received(4101).size(), 2u);
    EXPECT_EQ(mListener->Received(4101)[0].GetDataBufferUBYTE(0), 1);
    EXPECT_TRUE(mSafes->IsMIDIStripAllSafe(5));

    // Kept across a restart; a status get answers 274 bytes.
    mSafes.reset();
    OpenStorage();
    mSafes.reset(new cSurfaceSceneSafeManager(cSurfaceSceneSafeManager::GLOBAL_NAME, *mStorage));
    EXPECT_TRUE(mSafes->IsMIDIStripAllSafe(5));
    Post(Message(mSafes->GetHandle(), mListener->GetHandle(), M_ALL_GET_CURRENT_STORE));
    Pump();
    const auto replies = mListener->Received(M_REPLY_OK);
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(replies[0].GetLength(), 274);
    EXPECT_EQ(replies[0].GetDataBufferUBYTE(0), 1);
    EXPECT_EQ(replies[0].GetDataBufferUBYTE(38), 1);
}

TEST_F(SurfaceStateTest, BadStatusAndShortRecordsChangeNothing)
{
    OpenStorage();
    mSafes.reset(new cSurfaceSceneSafeManager(cSurfaceSceneSafeManager::GLOBAL_NAME, *mStorage));
    std::vector<UBYTE> status(274, 1);
    status[0] = 2;
    Post(Bytes(mSafes->GetHandle(), INVALID_HANDLE, M_ALL_SET_CURRENT_STORE, status));
    Post(Bytes(mSafes->GetHandle(), INVALID_HANDLE, 4128, std::vector<UBYTE>(100, 1)));
    Pump();
    EXPECT_EQ(mTrace.Count("Version mismatch"), 1);
    EXPECT_EQ(mTrace.Count("too short"), 1);
    EXPECT_FALSE(mSafes->GetRecord().AreAnyFiltersSet());
    // Only the name-and-colour flag of strip 0: not all safe.
    std::vector<UBYTE> record(273, 0);
    record[28] = 1;
    Post(Bytes(mSafes->GetHandle(), INVALID_HANDLE, 4128, record));
    Pump();
    EXPECT_FALSE(mSafes->IsMIDIStripAllSafe(0));
}

TEST_F(SurfaceStateTest, RoleManagerFollowsTheRacksRoleProfiles)
{
    cProcessingObjectCatalog::Add(cRoleManager::OBJECT_NAME);
    mRackStorage.reset(new cNonVolatileStorageManager(mDir.filePath("Audio Core SRAM"), 4096, false, false));
    mRack.reset(new cRoleManager(*mRackStorage));
    sRoleProfile role2;
    role2.mStartScene = 10;
    role2.mEndScene = 20;
    role2.SetRoleName("Monitor", 7);
    cVQNetMessage profile = Message(mRack->GetHandle(), INVALID_HANDLE, 4098);
    cRoleManager::PackRoleMessage(role2, profile);
    Post(profile);
    Pump();

    OpenStorage();
    mRoles.reset(new cSurfaceRoleManager(&mEngine, *mStorage));
    EXPECT_EQ(mRoles->GetCurrentRoleID(), 0);
    mRoles->Init();
    auto links = gSystemBuilder->GetPendingLinks();
    ASSERT_EQ(links.size(), 1u);
    EXPECT_STREQ(links[0].mSourcePath, "Role Manager");
    EXPECT_EQ(links[0].mSourceParam, 4096);
    EXPECT_EQ(links[0].mDestParam, 4097);
    EXPECT_EQ(links[0].mSync, 1);
    MakeLinks();
    EXPECT_TRUE(mRoles->IsSceneAllowed(499));
    EXPECT_FALSE(mRoles->IsSceneAllowed(500));
    EXPECT_FALSE(mRoles->IsSceneAllowed(0xFFFF));

    Post(Subscription(mRoles->GetHandle(), mListener->GetHandle(), 4096, 4096));
    Pump();
    mRoles->SetCurrentRoleID(2);
    links = gSystemBuilder->GetPendingLinks();
    ASSERT_EQ(links.size(), 2u);
    EXPECT_EQ(links[0].mSourceParam, 4096);
    EXPECT_EQ(links[0].mRemove, 1);
    EXPECT_EQ(links[1].mSourceParam, 4098);
    EXPECT_EQ(links[1].mRemove, 0);
    MakeLinks();
    EXPECT_EQ(mRoles->GetCurrentRoleProfile().mStartScene, 10);
    EXPECT_TRUE(mRoles->IsSceneAllowed(15));
    EXPECT_FALSE(mRoles->IsSceneAllowed(9));
    EXPECT_EQ((std::vector<std::string>{"role 2", "profile"}), mEngine.mCalls);
    EXPECT_TRUE(mListener->Received(4096).empty());

    // A set status informs the new role; the same role again informs nothing.
    Post(Bytes(mRoles->GetHandle(), INVALID_HANDLE, M_ALL_SET_CURRENT_STORE, {1, 3}));
    Post(Bytes(mRoles->GetHandle(), INVALID_HANDLE, M_ALL_SET_CURRENT_STORE, {1, 3}));
    Pump();
    MakeLinks();
    ASSERT_EQ(mListener->Received(4096).size(), 1u);
    EXPECT_EQ(mListener->Received(4096)[0].GetDataBufferUBYTE(0), 3);
    mListener->mReceived.clear();

    // Role 7 is refused and the role in force is told to everyone, the sender included.
    Post(Bytes(mRoles->GetHandle(), mListener->GetHandle(), 4096, {7}));
    Pump();
    EXPECT_EQ(mRoles->GetCurrentRoleID(), 3);
    ASSERT_EQ(mListener->Received(4096).size(), 1u);
    EXPECT_EQ(mListener->Received(4096)[0].GetDataBufferUBYTE(0), 3);
    Post(Bytes(mRoles->GetHandle(), INVALID_HANDLE, M_ALL_SET_CURRENT_STORE, {1, 7}));
    Pump();
    EXPECT_EQ(mRoles->GetCurrentRoleID(), 3);
    EXPECT_EQ(mListener->Received(4096).size(), 2u);

    // The status answers version 1 and the role; a bad version changes nothing.
    Post(Message(mRoles->GetHandle(), mListener->GetHandle(), M_ALL_GET_CURRENT_STORE));
    Post(Bytes(mRoles->GetHandle(), INVALID_HANDLE, M_ALL_SET_CURRENT_STORE, {2, 1}));
    Pump();
    ASSERT_EQ(mListener->Received(M_REPLY_OK).size(), 1u);
    EXPECT_EQ(mListener->Received(M_REPLY_OK)[0].GetDataBufferUBYTE(1), 3);
    EXPECT_EQ(mTrace.Count("Bad version number in cSurfaceRoleManager message, Version = 2"), 1);
    EXPECT_EQ(mRoles->GetCurrentRoleID(), 3);

    // Five role scene-safe managers.
    EXPECT_STREQ(mRoles->GetRoleSceneSafeManager(0)->GetName(), "Surface Role Scene Safe Manager 1");
    EXPECT_STREQ(mRoles->GetRoleSceneSafeManager(4)->GetName(), "Surface Role Scene Safe Manager 5");
    EXPECT_EQ(mRoles->GetRoleSceneSafeManager(5), nullptr);
}

TEST_F(SurfaceStateTest, KeptRoleSurvivesAndAnImpossibleKeptRoleStartsAtZero)
{
    OpenStorage();
    mRoles.reset(new cSurfaceRoleManager(&mEngine, *mStorage));
    mRoles->SetCurrentRoleID(3);
    mRoles.reset();
    OpenStorage();
    mRoles.reset(new cSurfaceRoleManager(&mEngine, *mStorage));
    EXPECT_EQ(mRoles->GetCurrentRoleID(), 3);
    mRoles->ForceNoRole();
    EXPECT_EQ(mRoles->GetCurrentRoleID(), 0);
    mRoles.reset();
    // The role byte follows the start sentinel.
    mStorage.reset();
    {
        cNonVolatileStorageManager image(mDir.filePath("Surface SRAM"), 8192, false, true);
        UBYTE* start = image.AllocateBBSRAM(2);
        UBYTE* role = image.AllocateBBSRAM(1);
        ASSERT_NE(start, nullptr);
        *role = 9;
        image.Flush();
    }
    OpenStorage();
    mRoles.reset(new cSurfaceRoleManager(&mEngine, *mStorage));
    EXPECT_EQ(mRoles->GetCurrentRoleID(), 0);
}
