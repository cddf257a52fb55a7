// The surface's user identification against a stand-in profile store in this process.
#include "FakeUnitObjects.h"
#include "NetObjectSend.h"
#include "cUserIdentification.h"

#include <memory>
#include <utility>
#include <vector>

using namespace nPermissions;

namespace
{
// Publishes ten profiles as the rack's store does: profile n on parameter 4096 + n.
class cFakeProfileStore : public cNetObject
{
public:
    cFakeProfileStore() : cNetObject("User Profile Manager", 10)
    {
        mProfiles[0].CreateAdminProfile();
        for (int id = 1; id < 10; ++id)
            mProfiles[id].SetUserName(QStringLiteral("User %1").arg(id + 1));
    }
    ~cFakeProfileStore() override { Unregister(); }
    void EntrypointMessage(cVQNetMessage& message) override
    {
        if (message.mMethod < PARAMETER_BASE)
            cNetObject::EntrypointMessage(message);
    }
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override
    {
        if (mSilent)
            return;
        cVQNetMessage message;
        cUserProfile::PackVQNetMessage(mProfiles[sourceMethod - PARAMETER_BASE], message);
        SendToSubscriber(*this, message, connectionId, handle, destinationMethod);
    }
    void Publish(UWORD id, cVQNetMessage message)
    {
        message.mMethod = static_cast<UWORD>(PARAMETER_BASE + id);
        InformAllSubscribers(*this, message);
    }
    void Publish(UWORD id)
    {
        cVQNetMessage message;
        cUserProfile::PackVQNetMessage(mProfiles[id], message);
        Publish(id, message);
    }

    cUserProfile mProfiles[10];
    bool mSilent = false;
};

class cRecordingUserIdentification : public cUserIdentification
{
public:
    explicit cRecordingUserIdentification(UWORD savedId)
        : cUserIdentification("Surface User Identification", "User Profile Manager")
        , mSavedId(savedId)
    {
    }
    UWORD LoadSavedUserID() override { return mSavedId; }
    void SaveUserID(UWORD id) override { mSaves.push_back(id); }
    void UserIDChanged(UWORD id, bool same) override { mChanges.push_back({id, same}); }
    void UserValidityChanged(bool valid) override { mValidity.push_back(valid); }
    void UserProfileUpdated(UWORD id) override { mUpdated.push_back(id); }
    void InitialInquiryComplete() override { ++mComplete; }

    UWORD mSavedId;
    std::vector<UWORD> mSaves;
    std::vector<std::pair<UWORD, bool>> mChanges;
    std::vector<bool> mValidity;
    std::vector<UWORD> mUpdated;
    int mComplete = 0;
};

class UserIdentificationTest : public DiscoveryTest
{
protected:
    void TearDown() override
    {
        mListener.reset();
        mIdentification.reset();
        mStore.reset();
        DiscoveryTest::TearDown();
    }
    void Start(UWORD savedId = 0, bool profilesArrive = true)
    {
        mStore = std::make_unique<cFakeProfileStore>();
        mStore->mProfiles[2].SetActive(true);
        mStore->mProfiles[2].SetPermission(false, SCENE_STORE);
        mStore->mSilent = !profilesArrive;
        mIdentification = std::make_unique<cRecordingUserIdentification>(savedId);
        mIdentification->Init();
        Settle();
        // Another listener of the current user, as a touch screen is.
        mListener = std::make_unique<cRecordingObject>("Touch Screen Users", 14);
        Post(Subscription(mIdentification->GetHandle(), mListener->GetHandle(), PARAMETER_BASE, PARAMETER_BASE));
        Post(Subscription(mIdentification->GetHandle(), mListener->GetHandle(), PARAMETER_BASE + 9, PARAMETER_BASE + 13));
        Pump();
    }
    void Login(UWORD id, UWORD length = 2)
    {
        cVQNetMessage message = Message(mIdentification->GetHandle(), REGISTRY_HANDLE, PARAMETER_BASE, length);
        if (length >= 2)
            message.SetDataBufferUWORD(id, 0);
        Post(message);
        Pump();
    }
    size_t Forwarded() const { return mListener->Received(PARAMETER_BASE).size(); }
    bool AnyPermission() const
    {
        for (int p = 0; p < NUMBER_OF_PERMISSIONS; ++p)
            if (mIdentification->GetCurrentUserPermission(static_cast<eUserPermissions>(p)))
                return true;
        return false;
    }

    std::unique_ptr<cFakeProfileStore> mStore;
    std::unique_ptr<cRecordingUserIdentification> mIdentification;
    std::unique_ptr<cRecordingObject> mListener;
};

TEST_F(UserIdentificationTest, NoPermissionBeforeAnyLoginEvenWithEveryProfile)
{
    Start();
    EXPECT_TRUE(mIdentification->IsInitialInquiryComplete());
    EXPECT_EQ(mIdentification->mComplete, 1);
    EXPECT_EQ(mIdentification->GetCurrentUserID(), 0xFFFF);
    EXPECT_EQ(mIdentification->GetCurrentUserProfile(), nullptr);
    EXPECT_FALSE(AnyPermission());
}

TEST_F(UserIdentificationTest, InactiveUnknownAndShortLoginsAreRefusedAndNotForwarded)
{
    Start();
    struct sCase
    {
        UWORD mId;
        UWORD mLength;
        const char* mLog;
    };
    const sCase cases[] = {
        {3, 2, "User ID 3 Profile is not active"},
        {10, 2, "User ID 10 is not valid"},
        {0xFFFF, 2, "User ID 65535 is not valid"},
        {2, 1, "login message too short"},
    };
    for (const sCase& c : cases)
    {
        mTrace.Clear();
        Login(c.mId, c.mLength);
        EXPECT_EQ(mTrace.Count(c.mLog), 1) << c.mLog;
        EXPECT_EQ(mIdentification->GetCurrentUserID(), 0xFFFF) << c.mLog;
        EXPECT_EQ(mIdentification->GetCurrentUserProfile(), nullptr);
        EXPECT_FALSE(AnyPermission());
        EXPECT_EQ(Forwarded(), 0u) << c.mLog;
    }
    EXPECT_TRUE(mIdentification->mChanges.empty());
    EXPECT_TRUE(mIdentification->mValidity.empty());
}

TEST_F(UserIdentificationTest, LoginBeforeTheProfilesArriveIsRefused)
{
    Start(0, false);
    EXPECT_FALSE(mIdentification->IsInitialInquiryComplete());
    Login(0);
    EXPECT_EQ(mTrace.Count("User ID 0 Profile is not active"), 1);
    EXPECT_EQ(mIdentification->GetCurrentUserID(), 0xFFFF);
}

TEST_F(UserIdentificationTest, FirstLoginTellsWhetherItIsTheSavedUser)
{
    struct sCase
    {
        UWORD mSaved;
        UWORD mLogin;
        bool mSame;
    };
    const sCase cases[] = {{0, 0, true}, {0, 2, false}, {2, 2, true}, {0xFFFF, 2, true}};
    for (const sCase& c : cases)
    {
        TearDown();
        DiscoveryTest::SetUp();
        Start(c.mSaved);
        Login(c.mLogin);
        SCOPED_TRACE(c.mLogin);
        ASSERT_EQ(mIdentification->mChanges.size(), 1u);
        EXPECT_EQ(mIdentification->mChanges[0], std::make_pair(c.mLogin, c.mSame));
        EXPECT_EQ(mIdentification->mValidity, std::vector<bool>{true});
        EXPECT_EQ(mIdentification->mSaves, std::vector<UWORD>{c.mLogin});
        EXPECT_EQ(mIdentification->GetCurrentUserID(), c.mLogin);
        EXPECT_EQ(mIdentification->GetPreviousUserID(), 0xFFFF);
        EXPECT_EQ(Forwarded(), 1u) << "an accepted login goes on";
    }
}

TEST_F(UserIdentificationTest, PermissionsFollowTheCurrentUsersProfile)
{
    Start();
    Login(2);
    EXPECT_FALSE(mIdentification->GetCurrentUserPermission(SCENE_STORE));
    EXPECT_TRUE(mIdentification->GetCurrentUserPermission(SCENE_RECALL));
    EXPECT_STREQ(mIdentification->GetCurrentUserProfile()->GetUserName(), "User 3");

    // A repeated login of the same user calls no hook.
    Login(2);
    EXPECT_EQ(mIdentification->mChanges.size(), 1u);
    EXPECT_EQ(mIdentification->mValidity.size(), 1u);

    Login(0);
    EXPECT_EQ(mIdentification->mChanges.back(), std::make_pair(UWORD(0), false));
    EXPECT_EQ(mIdentification->GetPreviousUserID(), 2);
    EXPECT_TRUE(mIdentification->GetCurrentUserPermission(SCENE_STORE));
}

TEST_F(UserIdentificationTest, ProfileUpdatesAfterTheInquiryAreReportedAndBadOnesDropped)
{
    Start();
    Login(2);
    mStore->mProfiles[2].SetPermission(true, SCENE_STORE);
    mStore->Publish(2);
    Pump();
    EXPECT_EQ(mIdentification->mUpdated, std::vector<UWORD>{2});
    EXPECT_TRUE(mIdentification->GetCurrentUserPermission(SCENE_STORE));

    cVQNetMessage wrongVersion;
    cUserProfile open;
    open.SetActive(true);
    cUserProfile::PackVQNetMessage(open, wrongVersion);
    wrongVersion.SetDataBufferUBYTE(2, 0);
    mStore->Publish(5, wrongVersion);
    cVQNetMessage shortMessage = wrongVersion;
    shortMessage.SetDataBufferUBYTE(1, 0);
    shortMessage.SetLength(30);
    mStore->Publish(5, shortMessage);
    Pump();
    EXPECT_EQ(mTrace.Count("Version mismatch 2"), 1);
    EXPECT_EQ(mTrace.Count("User profile message too short"), 1);
    EXPECT_EQ(mIdentification->mUpdated, std::vector<UWORD>{2});
    Login(5);
    EXPECT_EQ(mTrace.Count("User ID 5 Profile is not active"), 1);
}

TEST_F(UserIdentificationTest, AdministratorCopyAlwaysHoldsEveryPermission)
{
    Start();
    cUserProfile stripped;
    for (int p = 0; p < NUMBER_OF_PERMISSIONS; ++p)
        stripped.SetPermission(false, static_cast<eUserPermissions>(p));
    cVQNetMessage message;
    cUserProfile::PackVQNetMessage(stripped, message);
    mStore->Publish(0, message);
    Pump();
    Login(0);
    EXPECT_EQ(mIdentification->GetCurrentUserID(), 0);
    EXPECT_STREQ(mIdentification->GetCurrentUserProfile()->GetUserName(), "Admin");
    EXPECT_TRUE(mIdentification->GetCurrentUserPermission(ROLES));
}

TEST_F(UserIdentificationTest, NewSubscribersGetTheUserIdsAndBlockedPermissionsReachListeners)
{
    Start(4);
    cRecordingObject late("Late Listener", 14);
    Post(Subscription(mIdentification->GetHandle(), late.GetHandle(), PARAMETER_BASE, PARAMETER_BASE, true));
    Post(Subscription(mIdentification->GetHandle(), late.GetHandle(), PARAMETER_BASE + 1, PARAMETER_BASE + 1, true));
    Pump();
    ASSERT_EQ(late.Received(PARAMETER_BASE).size(), 1u);
    EXPECT_EQ(late.Received(PARAMETER_BASE)[0].GetDataBufferUWORD(0), 0xFFFF);
    ASSERT_EQ(late.Received(PARAMETER_BASE + 1).size(), 1u);
    EXPECT_EQ(late.Received(PARAMETER_BASE + 1)[0].GetDataBufferUWORD(0), 4);

    mIdentification->PermissionBlocked();
    Pump();
    EXPECT_EQ(mListener->Received(PARAMETER_BASE + 9).size(), 1u);
}
} // namespace
