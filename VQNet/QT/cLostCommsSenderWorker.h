#pragma once
// Sends the keep-alive on every watched connection's UDP link once per period.
//
// Thread rules: owned by the lost-communications sender thread; the active flags and the
// timer are touched only there (slots reached through queued signals). For each send it
// takes the connection table lock, then a worker's UDP-link mutex, then the link's
// transmit-queue mutex (the lock order of the links).
#include "VQNetMethods.h"
#include "cThreadController.h"

#include <QTimer>

class cLostCommsSenderWorker : public cThreadWorker
{
    Q_OBJECT
public:
    cLostCommsSenderWorker();

    // Asks for real-time round-robin scheduling for the calling thread; false when the
    // system refuses it (an ordinary user normally lacks the right).
    static bool SetRealTimeScheduling();

public slots:
    void InitOnThread() override;
    void NewUDPConnectionSlot(UWORD ConnectionId);
    void ConnectionClosedSlot(UWORD ConnectionId);
    void TimerFired();

private:
    bool mActive[MAX_CONNECTION_ID];
    QTimer* mTimer;
};
