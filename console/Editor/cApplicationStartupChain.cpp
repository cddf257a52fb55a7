// The start-up chain that follows a completed connection: user identification and login,
// the show-recall prompt, and the release of the editor interface once every pending link
// has been made; and the safe shutdown a unit can ask for.
#include "cApplication.h"

#include "DebugTrace.h"
#include "Syscall.h"
#include "cEditorContextProperties.h"
#include "cLibraryFileManager.h"
#include "cShowFileManager.h"
#include "cNetworkConnection.h"
#include "cSystemBuilder.h"
#include "sParameterLinkingCommand.h"
#include "cSystemBusyStatusNode.h"
#include "cDiscovery.h"
#include "cUIManagerHolder.h"
#include "cUIUserProfileManager.h"
#include "cUserInterfaceDialog.h"

#include <QCoreApplication>
#include <QTimer>
#include <QTimerEvent>

#include <vector>

namespace
{
const int PENDING_LINK_CHECK_MS = 1000;

const char* RoravAzuHostPrefix()
{
    cDiscovery* discovery = cDiscovery::Instance();
    cRoravAzuDiscoveryObject* rack = discovery ? discovery->GetRoravAzuDiscoveryObject() : nullptr;
    return rack ? rack->GetHostPrefix() : "";
}
} // namespace

void cApplication::InitialEnquiryComplete()
{
    if (!mOffline)
        CreateUserIdentification();
    if (cUIManagerHolder* holder = cUIManagerHolder::Instance())
        holder->InitialEnquiryComplete();
    mInitialEnquiryObjectsBuilt = true;
    // The login is offered once the user profiles and the current user have been read.
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    cUIUserProfileManager* users = holder ? holder->GetUserProfileManager() : nullptr;
    if (!users)
    {
        emit promptForUserLogin();
        return;
    }
    connect(users, &cUIUserProfileManager::UserProfileInquiryComplete, this, &cApplication::promptForUserLogin,
            Qt::UniqueConnection);
    if (users->IsInitialEnquiryComplete())
        emit promptForUserLogin();
}

void cApplication::userLoggedIn()
{
    InitialUserLoginComplete();
}

void cApplication::InitialUserLoginComplete()
{
    if (!mLoginObjectsBuilt)
    {
        if (gSystemBusyStatusNode)
            gSystemBusyStatusNode->CreateAssignments(RoravAzuHostPrefix(), 0);
        // Offline the surface engine has made its own library file manager.
        if (!mOffline && !mLibraryFileManager)
        {
            cSyscallPollLocker lock;
            mLibraryFileManager = std::make_unique<cLibraryFileManager>(mUSBHotPlugFileManager);
        }
        // Online the editor's own disk has a show file manager without archivers: it
        // serves lists and transfers and never stores or recalls.
        if (!mOffline && !mShowFileManager)
        {
            cSyscallPollLocker lock;
            cShowFileManager::sSetup setup;
            cDiscovery* discovery = cDiscovery::Instance();
            setup.mRack = discovery ? discovery->GetRoravAzuDiscoveryObject() : nullptr;
            setup.mUSB = mUSBHotPlugFileManager;
            mShowFileManager = new cShowFileManager(setup, this);
        }
        // The busy status client, the show clients and backends and the show-recall
        // activation client are created and linked here once they exist.
        mLoginObjectsBuilt = true;
    }
    emit promptForShowRecall();
}

void cApplication::continueConnection(bool recallShow, QObject*, bool, bool)
{
    // Recalling a show goes through the show clients, which do not exist yet: the editor
    // interface is released either way.
    if (recallShow)
        DEBUG_NOTIF("Show recall requested before the show managers exist; continuing without it");
    AllowUI();
}

void cApplication::AllowUI()
{
    InitialShowRecallComplete();
    // The histogram manager is built here once it exists.
    if (!mUserInterfaceLoginDone)
    {
        mUserInterfaceLoginDone = true;
        // The show-recall activation and system-busy clients are handed over here once
        // they exist.
        if (cUIManagerHolder* holder = cUIManagerHolder::Instance())
            holder->InitialUserLoginComplete(nullptr, nullptr);
        for (cUserInterfaceDialog* dialog : mUserInterfaceDialogs)
        {
            if (dialog)
                dialog->InitialEnquiryComplete();
        }
    }
    if (mLinkWaitTimerId == 0)
        mLinkWaitTimerId = startTimer(0, Qt::CoarseTimer);
}

void cApplication::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != mLinkWaitTimerId)
    {
        cApplicationBase::timerEvent(event);
        return;
    }
    // The interface may only be built once every pending link has been made.
    if (gSystemBuilder && gSystemBuilder->IsBusy())
        return;
    qDebug("%s", Q_FUNC_INFO);
    killTimer(mLinkWaitTimerId);
    mLinkWaitTimerId = 0;
    cEditorContextProperties::Instance()->SetProperty(cEditorContextProperties::INHIBIT, false);
    emit userInterfaceAllowed();
    // Every link the start-up queued should be made by now; one still waiting a second
    // later names an object that is never built, which is a fault worth its own line.
    QTimer::singleShot(PENDING_LINK_CHECK_MS, this, &cApplication::ReportLinksStillPending);
}

void cApplication::ReportLinksStillPending()
{
    cSyscallPollLocker lock;
    if (!gSystemBuilder)
        return;
    const std::vector<sParameterLinkingCommand> pending = gSystemBuilder->GetPendingLinks();
    for (const sParameterLinkingCommand& command : pending)
        DEBUG_ERR("Link still pending after the interface was released: %s %d -> %s %d", command.mSourcePath,
                  command.mSourceParam, command.mDestinationPath, command.mDestParam);
    qDebug("Links pending a second after the release: %d", static_cast<int>(pending.size()));
}

void cApplication::SafeShutDown(bool quit)
{
    DEBUG_DIAG("System Shutdown");
    SyscallSetStartTicks(false);
    if (cUIManagerHolder* holder = cUIManagerHolder::Instance())
        holder->Unload();
    cApplication* application = Instance();
    if (application)
        application->QuitSyscallAndWait();
    if (cNetworkConnection* network = cNetworkConnection::GetCurrent())
        network->UninitialiseLostComms();
    cNetworkConnection::DeleteInstance();
    {
        QMutexLocker lock(&sInstanceMutex);
        sInstance = nullptr;
    }
    // Called from inside the application object's own state handler: it goes once that
    // handler has returned.
    if (application)
        application->deleteLater();
    if (quit)
        QCoreApplication::quit();
}
