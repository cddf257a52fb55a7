// The offline start as a user runs it from the start page, to the released editor
// interface, with the in-process engines answering a raw network client.
#include "OfflineStartupTestSupport.h"
#include "RawNetClientTestSupport.h"
#include "cRegistryRouter.h"
#include "cKZBox.h"
#include "cShowFileManager.h"
#include "cStripInputChannel.h"
#include "cSurface.h"
#include "cSurfaceChannels.h"
#include "cUserIdentification.h"
#include "cUserProfileManager.h"

namespace
{
const UWORD INPUT_1_FADER = 9472;
const UWORD INPUT_2_FADER = 9473;
const UWORD BANK_FADER_FIRST_STRIP = 4096;
const UWORD UNITY_FADER_POSITION = 196;

UWORD SurfaceCurrentUser()
{
    cSyscallPollLocker lock;
    auto* identification =
        dynamic_cast<cUserIdentification*>(gRegistryRouter->FindObjectByName(cUserIdentification::OBJECT_NAME));
    return identification ? identification->GetCurrentUserID() : 0xFFFE;
}
} // namespace

TEST_F(OfflineStartupTest, RunOfflineLogsInContinuesAndReleasesTheInterfaceWithNoLinkPending)
{
    cApplicationLauncher launcher(nullptr, 1.0);
    Follow(launcher);
    ASSERT_TRUE(RunOfflineToLogin(launcher));
    const sRun& run = mRun;
    // Offline the rack is reached before the surface reports it: the "connecting to the
    // rack" step may be passed over.
    ASSERT_GE(run.mStates.size(), 3u);
    EXPECT_EQ(run.mStates.front(), TSAS_CONNECTING_TO_SURFACE);
    EXPECT_EQ(run.mStates[1], TSAS_CONNECTED_TO_SURFACE_WAITING_FOR_RORAVAZU);
    EXPECT_EQ(run.mStates.back(), TSAS_CONNECTED_OK);
    for (int state : run.mStates)
        EXPECT_LE(state, TSAS_CONNECTED_OK);
    EXPECT_TRUE(Inhibited());
    // The factory profiles: the administrator alone, without a password.
    ASSERT_NE(Users(), nullptr);
    EXPECT_TRUE(Users()->IsInitialEnquiryComplete());
    EXPECT_TRUE(Users()->adminHasNoPasswordAndNoOtherUsers());
    ASSERT_NE(ListedUser("Admin"), nullptr);
    EXPECT_EQ(ListedUser("Admin")->GetUserId(), 0);

    ASSERT_TRUE(LogInAndContinue("Admin", ""));
    EXPECT_EQ(run.mLoginPrompts, 1);
    EXPECT_EQ(run.mShowRecallPrompts, 1);
    EXPECT_EQ(PendingLinks(), std::vector<std::string>());
    cApplication* application = cApplication::Instance();
    EXPECT_EQ(application->GetSurfaceApplicationState(), SAS_CONNECTED_OK);
    EXPECT_TRUE(application->IsConnected());
    EXPECT_FALSE(application->runningConfiguration().isEmpty());
    // The login reached the surface engine's user identification.
    EXPECT_TRUE(WaitUntil([] { return SurfaceCurrentUser() == 0; }, 20000));
    EXPECT_EQ(Users()->GetCurrentUserID(), 0);
    EXPECT_TRUE(Users()->IsInitialLoginComplete());
    EXPECT_EQ(mTrace.Count("Link still pending"), 0);
    {
        // Offline the surface engine's show file manager stores and recalls; the
        // application makes none of its own.
        cSyscallPollLocker lock;
        const cShowFileManager* shows = application->GetSurfaceEngine()->GetShowFileManager();
        ASSERT_NE(shows, nullptr);
        EXPECT_TRUE(shows->HasArchivers());
        EXPECT_GT(shows->GetTotalProgressSteps(), 0);
        EXPECT_EQ(application->GetOnlineShowFileManager(), nullptr);
    }

    cRawClient listener;
    cRawClient mover;
    const UWORD mixer = OpenListenerAndMover(listener, mover, cNetworkSettings::GetTCPPort(), "Input Mixer");
    ASSERT_NE(mixer, 0xFFFF);
    const UWORD bankFader = listener.Find("Channel Left Bank Switcher Fader");
    ASSERT_NE(bankFader, 0xFFFF);
    ASSERT_EQ(mover.Find("Channel Left Bank Switcher Fader"), bankFader);
    listener.Subscribe(mixer, INPUT_1_FADER);
    listener.Subscribe(bankFader, BANK_FADER_FIRST_STRIP + 1);
    // The listener's subscriptions are in place once it has had an answer after them.
    ASSERT_NE(listener.Find("Surface Strip, Input Channel 02"), 0xFFFF);
    mover.Write(Frame(mixer, INPUT_2_FADER, WordPayload(0x7C00)));
    mover.Write(Frame(bankFader, BANK_FADER_FIRST_STRIP, WordPayload(UNITY_FADER_POSITION)));
    EXPECT_TRUE(Hears(listener, mixer, INPUT_1_FADER, [](const QByteArray& payload) { return IsWord(payload, 0x8000); }));
    // The mixer's change reached the strip of input 2 (its fader parameter 4096).
    EXPECT_TRUE(WaitUntil([] {
        cSyscallPollLocker lock;
        const cSurface* surface = cApplication::Instance()->GetSurfaceEngine();
        return surface->GetSurfaceChannels()->GetInputStrip(1)->GetMainGain() == 0x7C00;
    }, 20000));
    launcher.disconnectFromRemoteUnitSlot();
}

// Disconnecting stops the engines in order; a second and a third start each run the whole
// chain again from a fresh application object.
TEST_F(OfflineStartupTest, DisconnectThenRunOfflineAgainReachesTheReleasedStateEachTime)
{
    cApplicationLauncher launcher(nullptr, 1.0);
    Follow(launcher);
    for (int start = 1; start <= 3; ++start)
    {
        SCOPED_TRACE(start);
        ASSERT_TRUE(RunOfflineToLogin(launcher));
        ASSERT_TRUE(LogInAndContinue("Admin", ""));
        EXPECT_EQ(mRun.mLoginPrompts, 1);
        EXPECT_EQ(PendingLinks(), std::vector<std::string>());
        launcher.disconnectFromRemoteUnitSlot();
        EXPECT_EQ(cApplication::Instance(), nullptr);
        EXPECT_TRUE(Inhibited());
    }
    EXPECT_EQ(mTrace.Count("Link still pending"), 0);
}

// The login list and the password check, against the rack's own profile store: a profile
// edited here goes to the store and comes back, and only an active user with the right
// password logs in.
TEST_F(OfflineStartupTest, OnlyAnActiveListedUserWithTheRightPasswordLogsIn)
{
    cApplicationLauncher launcher(nullptr, 1.0);
    Follow(launcher);
    ASSERT_TRUE(RunOfflineToLogin(launcher));
    cUIUserProfileManager* users = Users();
    ASSERT_NE(users, nullptr);
    cUserProfileInfo* engineer = users->GetUserProfile(1);
    cUserProfileInfo* guest = users->GetUserProfile(2);
    engineer->setUserName("Engineer");
    engineer->setPassword("desk");
    engineer->setActive(true);
    guest->setUserName("Guest");
    // The edits reach the rack's store (and from it the surface's identification, before
    // any later login message).
    ASSERT_TRUE(WaitUntil([] {
        cSyscallPollLocker lock;
        const cKZBox* rack = cApplication::Instance()->GetRoravAzuEngine();
        const cUserProfile stored = rack->GetUserProfileManager()->GetUserProfile(1);
        return stored.IsActive() && stored.HasPassword() && QString(stored.GetUserName()) == "Engineer";
    }, 20000));
    ASSERT_NE(ListedUser("Engineer"), nullptr);
    EXPECT_FALSE(users->adminHasNoPasswordAndNoOtherUsers());
    EXPECT_EQ(ListedUser("Guest"), nullptr) << "an inactive user is not listed";
    EXPECT_TRUE(engineer->HasPassword());

    struct sCase
    {
        cUserProfileInfo* mUser;
        const char* mPassword;
        bool mLogsIn;
    };
    const sCase cases[] = {
        {engineer, "", false},
        {engineer, "Desk", false},
        {engineer, "a password far too long", false},
        {guest, "", false},
        {nullptr, "", false},
        {engineer, "desk", true},
    };
    for (const sCase& item : cases)
    {
        SCOPED_TRACE(item.mPassword);
        EXPECT_EQ(users->loginUser(item.mUser, item.mPassword), item.mLogsIn);
    }
    EXPECT_EQ(users->GetCurrentUserID(), 1);
    EXPECT_TRUE(WaitUntil([] { return SurfaceCurrentUser() == 1; }, 20000));
    EXPECT_TRUE(engineer->validateCurrentPassword("desk"));
    // While nobody was logged in every permission was granted; now the engineer's own.
    EXPECT_EQ(users->GetCurrentUserPermission(nPermissions::CHANNEL_SELECT),
              engineer->GetProfile().HasPermission(nPermissions::CHANNEL_SELECT));
    EXPECT_FALSE(users->GetCurrentUserPermission(static_cast<nPermissions::eUserPermissions>(49)));
    EXPECT_EQ(mTrace.Count("Unknown permission 49"), 1);
    cApplication::Instance()->userLoggedIn();
    cApplication::Instance()->continueConnection(false);
    EXPECT_TRUE(WaitUntil([] { return !Inhibited(); }, 60000));
    launcher.disconnectFromRemoteUnitSlot();
}
