// The touch screen's user profile manager on its own: what it makes of the current user
// and the profiles it receives, and when the log-in is offered. Messages are handed to it
// directly, as the message thread would.
#include "UIManagersTestSupport.h"
#include "cUIUserProfileManager.h"

#include <QSignalSpy>

#include <memory>
#include <vector>

namespace
{
cVQNetMessage UserIdMessage(UWORD id)
{
    cVQNetMessage message(2);
    message.mMethod = cUIUserProfileManager::P_CURRENT_USER_ID;
    message.SetDataBufferUWORD(id, 0);
    return message;
}

cVQNetMessage ProfileMessage(UWORD id, const cUserProfile& profile)
{
    cVQNetMessage message(512);
    cUserProfile::PackVQNetMessage(profile, message);
    message.mMethod = static_cast<UWORD>(cUIUserProfileManager::P_FIRST_USER_PROFILE + id);
    return message;
}

cUserProfile Admin()
{
    cUserProfile profile;
    profile.CreateAdminProfile();
    return profile;
}

class UIUserProfileManagerTest : public UIManagersTest
{
protected:
    void SetUp() override
    {
        UIManagersTest::SetUp();
        cSyscallPollLocker lock;
        mUsers = std::make_unique<cUIUserProfileManager>(nullptr, "", "");
    }
    void TearDown() override
    {
        {
            cSyscallPollLocker lock;
            mUsers.reset();
        }
        UIManagersTest::TearDown();
    }
    void Receive(cVQNetMessage message)
    {
        cSyscallPollLocker lock;
        mUsers->EntrypointMessage(message);
    }
    // The user id and the ten factory profiles (the administrator active, no other user).
    void ReceiveFactoryState(UWORD currentUser = cUserProfile::NO_USER_ID)
    {
        Receive(UserIdMessage(currentUser));
        for (UWORD id = 0; id < cUserProfile::NUMBER_OF_USERS; ++id)
            Receive(ProfileMessage(id, id == 0 ? Admin() : cUserProfile()));
    }

    std::unique_ptr<cUIUserProfileManager> mUsers;
};
} // namespace

TEST_F(UIUserProfileManagerTest, TheLoginIsOfferedOnlyOnceTheUserAndAllTenProfilesHaveArrived)
{
    // Orders of arrival: the user id first, last, and among the profiles.
    const std::vector<std::vector<int>> orders = {
        {-1, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9},
        {9, 8, 7, 6, 5, 4, 3, 2, 1, 0, -1},
        {3, 1, 4, -1, 5, 9, 2, 6, 8, 0, 7},
    };
    for (const std::vector<int>& order : orders)
    {
        {
            cSyscallPollLocker lock;
            mUsers = std::make_unique<cUIUserProfileManager>(nullptr, "", "");
        }
        QSignalSpy complete(mUsers.get(), &cUIUserProfileManager::UserProfileInquiryComplete);
        for (size_t step = 0; step < order.size(); ++step)
        {
            EXPECT_FALSE(mUsers->IsInitialEnquiryComplete()) << step;
            if (order[step] < 0)
                Receive(UserIdMessage(cUserProfile::NO_USER_ID));
            else
                Receive(ProfileMessage(static_cast<UWORD>(order[step]), cUserProfile()));
        }
        EXPECT_TRUE(mUsers->IsInitialEnquiryComplete());
        EXPECT_EQ(complete.count(), 1);
        // A repeat changes nothing more.
        Receive(UserIdMessage(cUserProfile::NO_USER_ID));
        EXPECT_EQ(complete.count(), 1);
    }
}

TEST_F(UIUserProfileManagerTest, ReceivedUserIdsAreStoredOnlyWhenTheyNameAUserOrNobody)
{
    ReceiveFactoryState();
    EXPECT_TRUE(mUsers->CurrentUserNeedsLogin());
    EXPECT_TRUE(mUsers->GetCurrentUserPermission(nPermissions::CHANNEL_SELECT)) << "nobody logged in: all granted";
    QSignalSpy logins(mUsers.get(), &cUIUserProfileManager::UserLogin);
    QSignalSpy initial(mUsers.get(), &cUIUserProfileManager::InitialLogin);
    struct sCase
    {
        UWORD mReceived;
        UWORD mCurrentAfter;
        int mLoginsAfter;
    };
    const sCase cases[] = {
        {12, cUserProfile::NO_USER_ID, 0},
        {0, 0, 1},
        {0, 0, 2},
        {10, 0, 2},
        {cUserProfile::NO_USER_ID, cUserProfile::NO_USER_ID, 2},
    };
    for (const sCase& item : cases)
    {
        SCOPED_TRACE(item.mReceived);
        Receive(UserIdMessage(item.mReceived));
        EXPECT_EQ(mUsers->GetCurrentUserID(), item.mCurrentAfter);
        EXPECT_EQ(logins.count(), item.mLoginsAfter);
    }
    EXPECT_EQ(initial.count(), 1);
    EXPECT_EQ(mTrace.Count("Unknown User ID 12"), 1);
    EXPECT_EQ(mTrace.Count("Unknown User ID 10"), 1);
    EXPECT_EQ(mUsers->GetCurrentUserProfile()->GetUserId(), cUserProfile::NO_USER_ID);
    // A short message is refused before it is read.
    cVQNetMessage shortMessage(1);
    shortMessage.mMethod = cUIUserProfileManager::P_CURRENT_USER_ID;
    Receive(shortMessage);
    EXPECT_EQ(mUsers->GetCurrentUserID(), cUserProfile::NO_USER_ID);
}

TEST_F(UIUserProfileManagerTest, LoggingInTheSameUserAgainChangesNoUserAndSendsNothingNew)
{
    ReceiveFactoryState();
    QSignalSpy logins(mUsers.get(), &cUIUserProfileManager::UserLogin);
    QSignalSpy changes(mUsers.get(), &cUIUserProfileManager::CurrentUserChanged);
    QSignalSpy permissions(mUsers.get(), &cUIUserProfileManager::PermissionChanged);
    ASSERT_TRUE(mUsers->loginAdminNoPassword());
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(permissions.count(), nPermissions::NUMBER_OF_PERMISSIONS) << "from nobody: every permission";
    ASSERT_TRUE(mUsers->loginUser(mUsers->GetUserProfile(0), ""));
    EXPECT_EQ(logins.count(), 2);
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(permissions.count(), nPermissions::NUMBER_OF_PERMISSIONS);
    EXPECT_TRUE(mUsers->IsInitialLoginComplete());
}

TEST_F(UIUserProfileManagerTest, AReceivedProfileUpdatesItsRowAndTheListOfActiveUsers)
{
    ReceiveFactoryState();
    QAbstractItemModel* listed = qobject_cast<QAbstractItemModel*>(mUsers->GetActiveUsersObject());
    ASSERT_NE(listed, nullptr);
    EXPECT_EQ(listed->rowCount(), 1);
    QSignalSpy changed(mUsers.get(), &cUIUserProfileManager::UserProfileChanged);
    QSignalSpy active(mUsers.get(), &cUIUserProfileManager::NumberOfActiveUsersChanged);

    Receive(ProfileMessage(3, cUserProfile()));
    EXPECT_EQ(changed.count(), 0) << "an equal profile changes nothing";

    cUserProfile engineer;
    engineer.SetUserName("Engineer");
    engineer.SetActive(true);
    engineer.SetPermission(false, nPermissions::CHANNEL_SELECT);
    Receive(ProfileMessage(3, engineer));
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(active.count(), 1);
    EXPECT_EQ(mUsers->GetUserProfile(3)->GetUserName(), "Engineer");
    EXPECT_EQ(listed->rowCount(), 2);
    EXPECT_FALSE(mUsers->adminHasNoPasswordAndNoOtherUsers());
    ASSERT_TRUE(mUsers->LoginUser(3, BLANK_PASSWORD_VALUE));
    EXPECT_FALSE(mUsers->GetCurrentUserPermission(nPermissions::CHANNEL_SELECT));

    // Nobody again: the permissions the engineer lacked are granted once more.
    QSignalSpy permissions(mUsers.get(), &cUIUserProfileManager::PermissionChanged);
    Receive(UserIdMessage(cUserProfile::NO_USER_ID));
    ASSERT_EQ(permissions.count(), 1);
    EXPECT_EQ(permissions.at(0).at(0).toBool(), true);
    EXPECT_TRUE(mUsers->GetCurrentUserPermission(nPermissions::CHANNEL_SELECT));
}
