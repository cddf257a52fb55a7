#include "cNetworkConnection.h"

#include "DebugTrace.h"
#include "Syscall.h"
#include "cClientConnectionThreadController.h"
#include "cLostCommsReceiverController.h"
#include "cLostCommsSenderController.h"
#include "cNetworkSettings.h"
#include "cRegistryRouter.h"
#include "cServerConnectionThreadController.h"

#include <QCoreApplication>
#include <QTcpSocket>
#include <QThread>

#include <atomic>
#include <vector>

cNetworkConnection* cNetworkConnection::mNetworkConnection = nullptr;
std::mutex cNetworkConnection::mSingletonMutex;
bool cNetworkConnection::mAllowInstanceOf = true;
std::mutex cNetworkConnection::mAllowInstanceMutex;

namespace
{
std::atomic<cNetworkConnection*> gCurrentNetworkConnection{nullptr};

void CreateNetworkConnection()
{
    cNetworkConnection::Instance();
}

// Linking the table into a program is enough for InitialiseSyscall to create it.
struct sInitialiserInstaller
{
    sInitialiserInstaller() { SetNetworkInitialiser(&CreateNetworkConnection); }
} gInitialiserInstaller;
} // namespace

// ---- Instance -----------------------------------------------------------------------

bool cNetworkConnection::OnMainThread()
{
    QCoreApplication* application = QCoreApplication::instance();
    return application && QThread::currentThread() == application->thread();
}

void cNetworkConnection::InstallNetworkInitialiser()
{
    SetNetworkInitialiser(&CreateNetworkConnection);
}

cNetworkConnection* cNetworkConnection::Instance()
{
    std::lock_guard<std::mutex> allowLock(mAllowInstanceMutex);
    if (!mAllowInstanceOf)
    {
        DEBUG_ERR("Network Connection access after destruction");
        return nullptr;
    }
    if (mNetworkConnection)
        return mNetworkConnection;
    std::lock_guard<std::mutex> lock(mSingletonMutex);
    if (!mNetworkConnection)
    {
        if (!OnMainThread())
        {
            DEBUG_ERR("Attempting to create instance on non-main thread");
            return nullptr;
        }
        mNetworkConnection = new cNetworkConnection();
        SetNetworkConnection(mNetworkConnection);
    }
    return mNetworkConnection;
}

void cNetworkConnection::AllowInstanceOf(bool allow)
{
    std::lock_guard<std::mutex> lock(mAllowInstanceMutex);
    mAllowInstanceOf = allow;
}

cNetworkConnection* cNetworkConnection::GetCurrent()
{
    return gCurrentNetworkConnection;
}

void cNetworkConnection::SetNetworkConnection(cNetworkConnection* connection)
{
    gCurrentNetworkConnection = connection;
    SetNetworkLayer(connection);
}

void cNetworkConnection::DeleteInstance()
{
    if (!OnMainThread())
    {
        DEBUG_ERR("Attempting to delete instance on non-main thread");
        return;
    }
    cNetworkConnection* instance = nullptr;
    {
        std::lock_guard<std::mutex> lock(mSingletonMutex);
        if (!mNetworkConnection)
            return;
        instance = mNetworkConnection;
        SetNetworkConnection(nullptr);
        instance->Uninitialise();
        mNetworkConnection = nullptr;
    }
    delete instance;
}

cNetworkConnection::cNetworkConnection()
    : mNumberOfConnections(0)
    , mLostCommsSender(nullptr)
    , mLostCommsReceiver(nullptr)
    , mPendingClient(nullptr)
{
    qRegisterMetaType<std::string>("std::string");
    qRegisterMetaType<QAbstractSocket::SocketError>("QAbstractSocket::SocketError");
    qRegisterMetaType<UWORD>("UWORD");
    qRegisterMetaType<UBYTE>("UBYTE");
    for (int i = 0; i < MAX_CONNECTION_ID; ++i)
    {
        mTable[i] = nullptr;
        mInUse[i] = false;
    }
    connect(this, &cNetworkConnection::CallDisconnectAtIndex, this, &cNetworkConnection::DisconnectAtIndex,
            Qt::QueuedConnection);
}

cNetworkConnection::~cNetworkConnection()
{
    // A launcher that forgot UninitialiseLostComms must not leave threads calling a
    // deleted table.
    UninitialiseLostComms();
}

void cNetworkConnection::Uninitialise()
{
    std::vector<cConnectionThreadControllerBase*> closing;
    {
        std::lock_guard<std::recursive_mutex> lock(mTableMutex);
        for (UWORD index = 0; index < MAX_CONNECTION_ID; ++index)
        {
            if (!mTable[index])
                continue;
            closing.push_back(mTable[index]);
            mTable[index]->Quit();
            ReleaseIndexLocked(index);
        }
    }
    // Each worker writes its "BYE" on the way out; waited for without the table lock.
    for (cConnectionThreadControllerBase* controller : closing)
    {
        controller->Wait();
        delete controller;
    }
}

// ---- Connection ids -----------------------------------------------------------------

UWORD cNetworkConnection::AcquireNextAvaiableConnectionID()
{
    std::lock_guard<std::recursive_mutex> lock(mTableMutex);
    for (UWORD index = 0; index < MAX_CONNECTION_ID; ++index)
    {
        if (mInUse[index])
            continue;
        mInUse[index] = true;
        ++mNumberOfConnections;
        emit NumberOfConnectionsChanged(mNumberOfConnections);
        return static_cast<UWORD>(index + 1);
    }
    DEBUG_ERR("All availible connections are in use");
    return INVALID_CONNECTION_ID;
}

void cNetworkConnection::ReleaseIndexLocked(UWORD index)
{
    if (!mInUse[index])
    {
        mTable[index] = nullptr;
        return;
    }
    mInUse[index] = false;
    mTable[index] = nullptr;
    --mNumberOfConnections;
    emit NumberOfConnectionsChanged(mNumberOfConnections);
}

void cNetworkConnection::ReleaseConnectionID(UWORD connectionId)
{
    if (!IsValidId(connectionId))
        return;
    std::lock_guard<std::recursive_mutex> lock(mTableMutex);
    ReleaseIndexLocked(static_cast<UWORD>(connectionId - 1));
}

void cNetworkConnection::SetPendingClientConnectionThread(cClientConnectionThreadController* controller)
{
    std::lock_guard<std::mutex> lock(mPendingMutex);
    if (controller && mPendingClient)
        DEBUG_ERR("Pending thread already set");
    mPendingClient = controller;
}

void cNetworkConnection::AbortPendingClientConnection()
{
    std::lock_guard<std::mutex> lock(mPendingMutex);
    if (mPendingClient)
        mPendingClient->AbortPendingConnectionAttempt();
}

void cNetworkConnection::SetConnectionThreadAtIndex(cConnectionThreadControllerBase* controller, UWORD index)
{
    if (index >= MAX_CONNECTION_ID)
        return;
    std::lock_guard<std::recursive_mutex> lock(mTableMutex);
    if ((controller && !mInUse[index]) || (!controller && mInUse[index]))
        DEBUG_ERR("Inconsistent state");
    mTable[index] = controller;
}

UWORD cNetworkConnection::OutgoingRemoteConnection(const std::string& hostName)
{
    const UWORD id = AcquireNextAvaiableConnectionID();
    if (id == INVALID_CONNECTION_ID)
    {
        DEBUG_DIAG("Outgoing Remote Connection rejected: \"%s\"", hostName.c_str());
        return INVALID_CONNECTION_ID;
    }
    DEBUG_DIAG("Outgoing Remote Connection: %d - \"%s\"", id, hostName.c_str());
    cClientConnectionThreadController* controller = new cClientConnectionThreadController(id, hostName);
    connect(controller, &cConnectionThreadControllerBase::ConnectionThreadDisconnected, this,
            &cNetworkConnection::ConnectionThreadHasDisconnected);
    controller->Start();
    SetPendingClientConnectionThread(controller);

    // The caller is normally the message thread holding the poll lock: it must not wait
    // on an unreachable address for as long as the platform takes to give up.
    const int timeoutMs = cNetworkSettings::GetConnectTimeoutMs();
    if (!controller->WaitForSocketAttemptingConnection(timeoutMs))
    {
        DEBUG_ERR("Connection attempt timed out after %d ms: \"%s\"", timeoutMs, hostName.c_str());
        controller->AbortPendingConnectionAttempt();
        controller->WaitForSocketAttemptingConnection(timeoutMs);
    }
    SetPendingClientConnectionThread(nullptr);

    if (controller->IsSocketConnected())
    {
        // Its signals are handled on the main thread whichever thread asked.
        if (QCoreApplication* application = QCoreApplication::instance())
            controller->moveToThread(application->thread());
        SetConnectionThreadAtIndex(controller, static_cast<UWORD>(id - 1));
        return id;
    }
    DEBUG_DIAG("Unsuccessful Connection: %d, Code: %d, Resolved: %s - \"%s\"", id, controller->GetSocketErrorValue(),
               controller->DidHostNameResolve() ? "True" : "False", hostName.c_str());
    disconnect(controller, &cConnectionThreadControllerBase::ConnectionThreadDisconnected, this,
               &cNetworkConnection::ConnectionThreadHasDisconnected);
    controller->DontRegisterForLostComms();
    TellLostCommsClosed(id);
    ReleaseConnectionID(id);
    delete controller;
    return INVALID_CONNECTION_ID;
}

void cNetworkConnection::IncomingRemoteConnection(qintptr socketDescriptor)
{
    DEBUG_DIAG("Incoming Remote Connection");
    const UWORD id = AcquireNextAvaiableConnectionID();
    if (id == INVALID_CONNECTION_ID)
    {
        // Not served, so not kept: the peer sees the connection close at once.
        QTcpSocket socket;
        if (socket.setSocketDescriptor(socketDescriptor))
            socket.abort();
        return;
    }
    cServerConnectionThreadController* controller = new cServerConnectionThreadController(id, socketDescriptor);
    connect(controller, &cConnectionThreadControllerBase::ConnectionThreadDisconnected, this,
            &cNetworkConnection::ConnectionThreadHasDisconnected);
    controller->Start();
    if (QCoreApplication* application = QCoreApplication::instance())
        controller->moveToThread(application->thread());
    SetConnectionThreadAtIndex(controller, static_cast<UWORD>(id - 1));
}

void cNetworkConnection::ConnectionThreadHasDisconnected(UWORD ConnectionID)
{
    if (!IsValidId(ConnectionID))
        return;
    std::lock_guard<std::recursive_mutex> lock(mTableMutex);
    cConnectionThreadControllerBase* controller = mTable[ConnectionID - 1];
    if (!controller)
        return;
    disconnect(controller, &cConnectionThreadControllerBase::ConnectionThreadDisconnected, this,
               &cNetworkConnection::ConnectionThreadHasDisconnected);
    emit CallDisconnectAtIndex(static_cast<UWORD>(ConnectionID - 1), false);
}

void cNetworkConnection::TellLostCommsClosed(UWORD connectionId)
{
    std::lock_guard<std::mutex> lock(mLostCommsMutex);
    if (mLostCommsReceiver)
        mLostCommsReceiver->ConnectionClosed(connectionId);
    if (mLostCommsSender)
        mLostCommsSender->ConnectionClosed(connectionId);
}

void cNetworkConnection::DisconnectAtIndex(UWORD Index, bool Lost)
{
    if (Index >= MAX_CONNECTION_ID)
        return;
    const UWORD id = static_cast<UWORD>(Index + 1);
    cConnectionThreadControllerBase* controller = nullptr;
    std::string hostName;
    {
        cSyscallPollLocker pollLock;
        {
            std::lock_guard<std::recursive_mutex> lock(mTableMutex);
            TellLostCommsClosed(id);
            controller = mTable[Index];
            if (!controller)
                return;
            hostName = controller->GetHostName();
            if (Lost)
                controller->SetHasLostComms(true);
            emit ConnectionDisconnected(id, hostName, controller->WasSocketErrorReported(),
                                        controller->GetSocketError());
        }
        // The objects (the system builder among them) are told without the table lock: the
        // builder takes its own mutex and then asks the table for the host name, and the lock
        // order is builder mutex before table mutex. The entry still exists here, so the
        // objects can still look the host name up; only this thread removes entries.
        if (gRegistryRouter)
            gRegistryRouter->ConnectionTerminated(id, Lost);
        // Nothing is routed to the connection from now on, but its id stays taken until
        // its thread has ended, so a new connection never meets the old one's traffic.
        std::lock_guard<std::recursive_mutex> lock(mTableMutex);
        mTable[Index] = nullptr;
    }
    // The worker may wait for its "BYE" to be written: never with the poll lock or the
    // table lock held.
    delete controller;
    ReleaseConnectionID(id);
    if (Lost)
        emit LostComms(id, hostName);
}

void cNetworkConnection::DisconnectConnectionID(UWORD connectionId)
{
    if (!IsValidId(connectionId))
        return;
    std::lock_guard<std::recursive_mutex> lock(mTableMutex);
    if (mTable[connectionId - 1])
        emit CallDisconnectAtIndex(static_cast<UWORD>(connectionId - 1), false);
}

void cNetworkConnection::DisconnectFromHost(const std::string& hostName)
{
    const UWORD id = GetConnectionIDFromHostName(hostName);
    if (id == INVALID_CONNECTION_ID)
    {
        DEBUG_ERR("Cannot find connection for host: %s", hostName.c_str());
        return;
    }
    emit CallDisconnectAtIndex(static_cast<UWORD>(id - 1), false);
}

void cNetworkConnection::LostCommsForConnectionID(UWORD connectionId)
{
    if (!IsValidId(connectionId))
        return;
    std::lock_guard<std::recursive_mutex> lock(mTableMutex);
    cConnectionThreadControllerBase* controller = mTable[connectionId - 1];
    if (!controller)
        return;
    // The links close without "BYE"; the teardown itself runs on the main thread, which
    // owns the objects the registry tells.
    controller->SetHasLostComms(true);
    emit CallDisconnectAtIndex(static_cast<UWORD>(connectionId - 1), true);
}

// ---- Sending and lookups ------------------------------------------------------------

void cNetworkConnection::SendNetworkMessage(const cVQNetMessage& message)
{
    if (!IsValidId(message.mConnectionId))
        return;
    std::lock_guard<std::recursive_mutex> lock(mTableMutex);
    if (cConnectionThreadControllerBase* controller = mTable[message.mConnectionId - 1])
        controller->SendNetworkMessage(message);
}

void cNetworkConnection::SendNetworkDatagramMessage(const cVQNetMessage& message)
{
    if (!IsValidId(message.mConnectionId))
        return;
    std::lock_guard<std::recursive_mutex> lock(mTableMutex);
    if (cConnectionThreadControllerBase* controller = mTable[message.mConnectionId - 1])
        controller->SendNetworkDatagramMessage(message);
}

void cNetworkConnection::SendNetworkDatagramMessage(const UBYTE* data, UWORD length, UWORD connectionId)
{
    if (!IsValidId(connectionId))
        return;
    std::lock_guard<std::recursive_mutex> lock(mTableMutex);
    if (cConnectionThreadControllerBase* controller = mTable[connectionId - 1])
        controller->SendNetworkDatagramMessage(data, length);
}

UWORD cNetworkConnection::NetworkFindConnection(const char* hostName)
{
    if (!hostName)
        return INVALID_CONNECTION_ID;
    const UWORD id = GetConnectionIDFromHostName(hostName);
    if (id != INVALID_CONNECTION_ID)
        return id;
    return OutgoingRemoteConnection(hostName);
}

QString cNetworkConnection::NetworkGetHostNameFromConnId(UWORD connectionId)
{
    return QString::fromStdString(GetHostNameFromConnectionID(connectionId));
}

UWORD cNetworkConnection::GetConnectionIDFromHostName(const std::string& hostName)
{
    std::lock_guard<std::recursive_mutex> lock(mTableMutex);
    for (UWORD index = 0; index < MAX_CONNECTION_ID; ++index)
        if (mTable[index] && mTable[index]->GetHostName() == hostName)
            return static_cast<UWORD>(index + 1);
    return INVALID_CONNECTION_ID;
}

QHostAddress cNetworkConnection::GetRemoteAddressFromHostName(const std::string& hostName)
{
    std::lock_guard<std::recursive_mutex> lock(mTableMutex);
    for (UWORD index = 0; index < MAX_CONNECTION_ID; ++index)
        if (mTable[index] && mTable[index]->GetHostName() == hostName)
            return mTable[index]->GetRemoteAddress();
    return QHostAddress();
}

std::string cNetworkConnection::GetHostNameFromConnectionID(UWORD connectionId)
{
    if (!IsValidId(connectionId))
        return std::string();
    std::lock_guard<std::recursive_mutex> lock(mTableMutex);
    cConnectionThreadControllerBase* controller = mTable[connectionId - 1];
    return controller ? controller->GetHostName() : std::string();
}

std::string cNetworkConnection::GetHostStringFromConnectionID(UWORD connectionId)
{
    if (!IsValidId(connectionId))
        return std::string();
    std::lock_guard<std::recursive_mutex> lock(mTableMutex);
    cConnectionThreadControllerBase* controller = mTable[connectionId - 1];
    return controller ? controller->GetHostDescription() : std::string();
}

cConnectionThreadControllerBase* cNetworkConnection::GetConnectionThreadFromConnectionID(UWORD connectionId)
{
    return IsValidId(connectionId) ? mTable[connectionId - 1] : nullptr;
}

int cNetworkConnection::GetNumberOfConnections()
{
    std::lock_guard<std::recursive_mutex> lock(mTableMutex);
    return mNumberOfConnections;
}

// ---- Lost communications ------------------------------------------------------------

void cNetworkConnection::InitialiseLostComms()
{
    if (!OnMainThread())
    {
        DEBUG_ERR("Must be called on main thread");
        return;
    }
    std::lock_guard<std::mutex> lock(mLostCommsMutex);
    if (mLostCommsSender || mLostCommsReceiver)
    {
        DEBUG_ERR("Inconsistent state");
        return;
    }
    mLostCommsSender = new cLostCommsSenderController();
    mLostCommsReceiver = new cLostCommsReceiverController();
    connect(mLostCommsReceiver, &cLostCommsReceiverController::UnitLowTTLWarning, this,
            &cNetworkConnection::UnitLowTTLWarning);
}

void cNetworkConnection::UninitialiseLostComms()
{
    if (!OnMainThread())
    {
        DEBUG_ERR("Must be called on main thread");
        return;
    }
    cLostCommsReceiverController* receiver = nullptr;
    cLostCommsSenderController* sender = nullptr;
    {
        std::lock_guard<std::mutex> lock(mLostCommsMutex);
        if ((mLostCommsReceiver == nullptr) != (mLostCommsSender == nullptr))
            DEBUG_ERR("Inconsistent state: %s,  %s", mLostCommsReceiver ? "Reciever Present" : "Reciever Null",
                      mLostCommsSender ? "Sender Present" : "Sender Null");
        receiver = mLostCommsReceiver;
        sender = mLostCommsSender;
        mLostCommsReceiver = nullptr;
        mLostCommsSender = nullptr;
    }
    // Each waits for its thread; not under the mutex the links take on keep-alives.
    delete receiver;
    delete sender;
}

void cNetworkConnection::RegisterConnectionWithLostComms(UWORD connectionId)
{
    std::lock_guard<std::mutex> lock(mLostCommsMutex);
    if (mLostCommsSender)
        mLostCommsSender->NewUDPConnection(connectionId);
    if (mLostCommsReceiver)
        mLostCommsReceiver->NewUDPConnection(connectionId);
}

void cNetworkConnection::KeepAliveReceived(UWORD connectionId)
{
    std::lock_guard<std::mutex> lock(mLostCommsMutex);
    if (mLostCommsReceiver)
        mLostCommsReceiver->ReceivedMessage(connectionId);
}

void cNetworkConnection::UtilityMessageReceived(const UBYTE* data, int length, UWORD connectionId)
{
    if (length <= 0)
    {
        DEBUG_ERR("Empty utility message dropped, ConnId: %d", connectionId);
        return;
    }
    if (data[0] == 0x03)
        KeepAliveReceived(connectionId);
    else
        DEBUG_ERR("Unknown Util Message Received Byte[0] %d", data[0]);
}

void cNetworkConnection::SetReportLostComms(UWORD connectionId, bool report)
{
    std::lock_guard<std::mutex> lock(mLostCommsMutex);
    if (mLostCommsReceiver)
        mLostCommsReceiver->SetReportLostComms(connectionId, report);
}
