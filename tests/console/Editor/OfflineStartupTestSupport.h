#pragma once
// The offline start run as the start page runs it: "Run Offline", the log-in of a listed
// user through the user profile manager, continuing without a show recall, and the bounded
// wait for the released editor interface.
#include "ApplicationTestSupport.h"
#include "Syscall.h"
#include "cSystemBuilder.h"
#include "cUIManagerHolder.h"
#include "cSimpleFilterModel.h"
#include "cUIUserProfileManager.h"
#include "sParameterLinkingCommand.h"

#include <string>
#include <vector>

class OfflineStartupTest : public ApplicationTest
{
protected:
    // The states the touch-screen machine announced, and the prompts it gave.
    struct sRun
    {
        std::vector<int> mStates;
        int mLoginPrompts = 0;
        int mShowRecallPrompts = 0;
    };

    // Follows every application object the launcher makes into `mRun` (reset per start).
    void Follow(cApplicationLauncher& launcher)
    {
        QObject::connect(&launcher, &cApplicationLauncher::applicationChanged, &launcher, [this] {
            cApplication* application = cApplication::Instance();
            if (!application)
                return;
            QObject::connect(application, &cApplication::stateChanged, application, [this, application] {
                mRun.mStates.push_back(application->GetTouchScreenApplicationState());
            });
            QObject::connect(application, &cApplication::promptForUserLogin, application,
                             [this] { ++mRun.mLoginPrompts; });
            QObject::connect(application, &cApplication::promptForShowRecall, application,
                             [this] { ++mRun.mShowRecallPrompts; });
        });
    }

    // Presses "Run Offline" and waits (bounded) for the login prompt.
    bool RunOfflineToLogin(cApplicationLauncher& launcher)
    {
        mRun = sRun();
        launcher.GetConnectionFormBackend()->runOffline();
        return WaitUntil([this] { return mRun.mLoginPrompts > 0; }, 60000);
    }

    static cUIUserProfileManager* Users()
    {
        cUIManagerHolder* holder = cUIManagerHolder::Instance();
        return holder ? holder->GetUserProfileManager() : nullptr;
    }

    // The listed (active) user of that name, as the login list offers it.
    static cUserProfileInfo* ListedUser(const QString& name)
    {
        cUIUserProfileManager* users = Users();
        auto* listed = users ? qobject_cast<cSimpleFilterModelObject*>(users->GetActiveUsersObject()) : nullptr;
        for (int row = 0; listed && row < listed->count(); ++row)
        {
            auto* user = qobject_cast<cUserProfileInfo*>(listed->get(row));
            if (user && user->GetUserName() == name)
                return user;
        }
        return nullptr;
    }

    // The page's calls: log in, tell the application, continue without a recall; then the
    // bounded wait for the release.
    bool LogInAndContinue(const QString& name, const QString& password)
    {
        cApplication* application = cApplication::Instance();
        if (!Users() || !application || !Users()->loginUser(ListedUser(name), password))
            return false;
        application->userLoggedIn();
        application->continueConnection(false);
        return WaitUntil([] { return !Inhibited(); }, 60000);
    }

    static std::vector<std::string> PendingLinks()
    {
        cSyscallPollLocker lock;
        std::vector<std::string> pending;
        if (gSystemBuilder)
            for (const sParameterLinkingCommand& command : gSystemBuilder->GetPendingLinks())
                pending.push_back(std::string(command.mSourcePath) + " -> " + command.mDestinationPath);
        return pending;
    }

    sRun mRun;
};
