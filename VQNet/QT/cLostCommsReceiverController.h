#pragma once
// Main-thread handle of the keep-alive watch; runs it at the lowest priority.
//
// Thread rules: created and deleted on the main thread; the signal-emitting operations
// may be called from any thread (queued to the worker's thread in order). The report
// flag accessors go through the worker's report mutex.
#include "cLostCommsReceiverWorker.h"

class cLostCommsReceiverController : public cThreadController
{
    Q_OBJECT
public:
    cLostCommsReceiverController();

    void ReceivedMessage(UWORD ConnectionId) { emit ReceivedMessageSignal(ConnectionId); }
    void NewUDPConnection(UWORD ConnectionId) { emit NewUDPConnectionSignal(ConnectionId); }
    void ConnectionClosed(UWORD ConnectionId) { emit ConnectionClosedSignal(ConnectionId); }
    void SetReportLostComms(UWORD ConnectionId, bool report) { mWorker->SetReportLostComms(ConnectionId, report); }
    bool GetReportLostComms(UWORD ConnectionId) { return mWorker->GetReportLostComms(ConnectionId); }

signals:
    void ReceivedMessageSignal(UWORD LocalConnectionId);
    void NewUDPConnectionSignal(UWORD ConnectionId);
    void ConnectionClosedSignal(UWORD ConnectionId);
    void UnitLowTTLWarning(UWORD ConnectionId, bool Low);

private:
    cLostCommsReceiverWorker* mWorker;
};
