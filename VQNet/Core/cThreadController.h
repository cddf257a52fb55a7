#pragma once
// The standard way to run a worker object on a thread of its own. The controller owns the
// thread; the worker is moved onto it, InitOnThread runs there before any queued call
// reaches the worker, and the worker is deleted on its own thread when the thread ends.
//
// Thread rules: create and destroy the controller on one thread (normally the main
// thread). Other threads reach the worker only through queued signals. Destroying the
// controller quits the thread's event loop and waits for it without a time limit.
#include <QObject>
#include <QThread>

class cThreadWorker : public QObject
{
    Q_OBJECT
public:
    explicit cThreadWorker(QObject* parent = nullptr);
    ~cThreadWorker() override;

public slots:
    virtual void InitOnThread();
};

class cThreadController : public QObject
{
    Q_OBJECT
public:
    explicit cThreadController(QThread::Priority priority = QThread::InheritPriority);
    ~cThreadController() override;

    void SetThreadWorkerAndStartThread(cThreadWorker* worker);
    QThread* GetThread() { return &mThread; }

private:
    QThread mThread;
    QThread::Priority mPriority;
};
