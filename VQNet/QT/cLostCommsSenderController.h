#pragma once
// Main-thread handle of the keep-alive sender; runs it at high priority.
//
// Thread rules: created and deleted on the main thread; its operations may be called from
// any thread (they emit signals queued to the worker's thread).
#include "cLostCommsSenderWorker.h"

class cLostCommsSenderController : public cThreadController
{
    Q_OBJECT
public:
    cLostCommsSenderController();

    void NewUDPConnection(UWORD ConnectionId) { emit NewUDPConnectionSignal(ConnectionId); }
    void ConnectionClosed(UWORD ConnectionId) { emit ConnectionClosedSignal(ConnectionId); }

signals:
    void NewUDPConnectionSignal(UWORD ConnectionId);
    void ConnectionClosedSignal(UWORD ConnectionId);
};
