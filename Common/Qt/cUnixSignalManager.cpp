#include "cUnixSignalManager.h"

#include "DebugTrace.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace
{
// Shared by every manager: the handler cannot know which one exists.
int gSignalSockets[2] = {-1, -1};
} // namespace

cUnixSignalManager::cUnixSignalManager(QObject* parent)
    : QObject(parent)
    , mNotifier(nullptr)
{
    if (gSignalSockets[0] < 0 && ::socketpair(AF_UNIX, SOCK_STREAM, 0, gSignalSockets) != 0)
    {
        gSignalSockets[0] = gSignalSockets[1] = -1;
        DEBUG_ERR("Couldn't create signal socketpair");
        return;
    }
    mNotifier = new QSocketNotifier(gSignalSockets[1], QSocketNotifier::Read, this);
    connect(mNotifier, &QSocketNotifier::activated, this, &cUnixSignalManager::HandleSigInt);
}

cUnixSignalManager::~cUnixSignalManager() = default;

int cUnixSignalManager::SetUpUnixHandler()
{
    const int handledSignals[] = {SIGHUP, SIGINT, SIGQUIT, SIGTERM, SIGUSR1};
    struct sigaction action;
    action.sa_handler = &cUnixSignalManager::UnixSignalHandler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;
    for (int signalNumber : handledSignals)
    {
        if (sigaction(signalNumber, &action, nullptr) != 0)
        {
            DEBUG_ERR("Error setting up unix signal handler");
            return 1;
        }
    }
    return 0;
}

void cUnixSignalManager::UnixSignalHandler(int signalNumber)
{
    if (signalNumber == SIGUSR1 || gSignalSockets[0] < 0)
        return;
    const ssize_t written = ::write(gSignalSockets[0], &signalNumber, sizeof(signalNumber));
    (void)written; // nothing can be reported from signal context
}

void cUnixSignalManager::HandleSigInt()
{
    mNotifier->setEnabled(false);
    int signalNumber = 0;
    const ssize_t count = ::read(gSignalSockets[1], &signalNumber, sizeof(signalNumber));
    (void)count;
    QCoreApplication::quit();
    mNotifier->setEnabled(true);
}
