#pragma once
// The process's one owner of unit connections: hands out connection ids 1 to 70, keeps
// each connection's controller, opens connections for finds, serves those the TCP server
// accepts, routes outgoing messages, tears connections down and owns the two
// lost-communications workers. It is the object network's network layer (cNetworkLayer).
//
// Thread rules: created, deleted and torn down on the main thread; removals
// (DisconnectAtIndex) always run there, queued, whoever asks for them. Sends and lookups
// come from any thread.
// Locks: mTableMutex (recursive) guards mTable, mInUse and mNumberOfConnections;
// mLostCommsMutex the two lost-comms controllers; mPendingMutex the pending attempt.
// Lock order: poll lock -> system builder mutex -> mTableMutex -> worker link mutex ->
// transmit-queue mutex. Nothing calls into net objects (the builder among them) while
// holding mTableMutex: DisconnectAtIndex tells the registry after releasing it.
// mLostCommsMutex and mPendingMutex are taken alone or after mTableMutex. No thread waits
// for a connection's thread to end (which includes writing "BYE") while holding the poll
// lock or mTableMutex.
#include "VQNetMethods.h"
#include "VQNetwork.h"

#include <QAbstractSocket>
#include <QHostAddress>
#include <QObject>

#include <mutex>
#include <string>

class cConnectionThreadControllerBase;
class cClientConnectionThreadController;
class cLostCommsSenderController;
class cLostCommsReceiverController;

class cNetworkConnection : public QObject, public cNetworkLayer
{
    Q_OBJECT
public:
    static cNetworkConnection* Instance();
    static void DeleteInstance();
    static void AllowInstanceOf(bool allow);
    // The instance the free functions and the links use; null when there is none.
    static cNetworkConnection* GetCurrent();
    static void SetNetworkConnection(cNetworkConnection* connection);
    // Makes NetworkInitialise (inside InitialiseSyscall) create the instance.
    static void InstallNetworkInitialiser();

    void Uninitialise();

    // Connection ids.
    UWORD AcquireNextAvaiableConnectionID();
    void ReleaseConnectionID(UWORD connectionId);
    UWORD OutgoingRemoteConnection(const std::string& hostName);
    void IncomingRemoteConnection(qintptr socketDescriptor);
    void SetPendingClientConnectionThread(cClientConnectionThreadController* controller);
    void AbortPendingClientConnection();
    void SetConnectionThreadAtIndex(cConnectionThreadControllerBase* controller, UWORD index);
    void DisconnectConnectionID(UWORD connectionId);
    void DisconnectFromHost(const std::string& hostName);
    void LostCommsForConnectionID(UWORD connectionId);

    // Sending and lookups.
    void SendNetworkMessage(const cVQNetMessage& message) override;
    void SendNetworkDatagramMessage(const cVQNetMessage& message) override;
    void SendNetworkDatagramMessage(const UBYTE* data, UWORD length, UWORD connectionId);
    UWORD NetworkFindConnection(const char* hostName) override;
    QString NetworkGetHostNameFromConnId(UWORD connectionId) override;
    int NetworkGetNumberOfConnections() override { return GetNumberOfConnections(); }
    UWORD GetConnectionIDFromHostName(const std::string& hostName);
    QHostAddress GetRemoteAddressFromHostName(const std::string& hostName);
    std::string GetHostNameFromConnectionID(UWORD connectionId);
    std::string GetHostStringFromConnectionID(UWORD connectionId);
    cConnectionThreadControllerBase* GetConnectionThreadFromConnectionID(UWORD connectionId);
    int GetNumberOfConnections();

    // Lost communications.
    void InitialiseLostComms();
    void UninitialiseLostComms();
    void RegisterConnectionWithLostComms(UWORD connectionId);
    void KeepAliveReceived(UWORD connectionId);
    void UtilityMessageReceived(const UBYTE* data, int length, UWORD connectionId);
    void SetReportLostComms(UWORD connectionId, bool report);

signals:
    void LostComms(UWORD ConnectionId, std::string HostName);
    void ConnectionDisconnected(UWORD ConnectionId, std::string HostName, bool ErrorOccured,
                                QAbstractSocket::SocketError Error);
    void NumberOfConnectionsChanged(UBYTE NumberOfConnections);
    void UnitLowTTLWarning(UWORD ConnectionId, bool Low);
    void CallDisconnectAtIndex(UWORD Index, bool Lost);

public slots:
    void ConnectionThreadHasDisconnected(UWORD ConnectionID);
    void DisconnectAtIndex(UWORD Index, bool Lost);

private:
    cNetworkConnection();
    ~cNetworkConnection() override;

    static bool IsValidId(UWORD connectionId) { return connectionId >= 1 && connectionId <= MAX_CONNECTION_ID; }
    void ReleaseIndexLocked(UWORD index);
    void TellLostCommsClosed(UWORD connectionId);
    static bool OnMainThread();

    static cNetworkConnection* mNetworkConnection;
    static std::mutex mSingletonMutex;
    static bool mAllowInstanceOf;
    static std::mutex mAllowInstanceMutex;

    // Taken after the poll lock and the system builder's mutex, never before them.
    std::recursive_mutex mTableMutex;
    cConnectionThreadControllerBase* mTable[MAX_CONNECTION_ID];
    bool mInUse[MAX_CONNECTION_ID];
    UBYTE mNumberOfConnections;
    std::mutex mLostCommsMutex;
    cLostCommsSenderController* mLostCommsSender;
    cLostCommsReceiverController* mLostCommsReceiver;
    std::mutex mPendingMutex;
    cClientConnectionThreadController* mPendingClient;
};
