#pragma once
// Ages a time-to-live per watched connection that only keep-alives reset; warns when it
// runs low and reports the connection lost when it reaches zero.
//
// Thread rules: owned by the lost-communications receiver thread; the time-to-live and
// low records are touched only there. mReportMutex guards the report flags, which other
// threads set and read. On a loss it calls the connection table, which queues the
// teardown to the main thread (it takes the table lock only briefly).
#include "VQNetMethods.h"
#include "cThreadController.h"

#include <QTimer>

#include <mutex>

class cLostCommsReceiverWorker : public cThreadWorker
{
    Q_OBJECT
public:
    cLostCommsReceiverWorker();

    void SetReportLostComms(UWORD ConnectionId, bool report);
    bool GetReportLostComms(UWORD ConnectionId);

signals:
    void UnitLowTTLWarning(UWORD ConnectionId, bool Low);

public slots:
    void InitOnThread() override;
    void ReceivedMessageSlot(UWORD LocalConnectionId);
    void NewUDPConnectionSlot(UWORD ConnectionId);
    void ConnectionClosedSlot(UWORD ConnectionId);
    void TimerFired();

private:
    struct sRecord
    {
        UBYTE mTimeToLive; // 0: not watched
        bool mReport;
        bool mLow;
    };

    void AgeTTL();
    void LogLostComms(UWORD ConnectionId);

    sRecord mRecords[MAX_CONNECTION_ID];
    std::mutex mReportMutex;
    QTimer* mTimer;
};
