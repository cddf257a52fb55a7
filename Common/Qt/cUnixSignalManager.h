#pragma once
// Turns termination signals into an orderly quit of the Qt event loop: the handler only
// writes the signal number into a socket pair; the main thread reads it through a notifier.
//
// Thread rules: lives on the main thread. UnixSignalHandler runs in signal context and
// touches nothing but the write end of the socket pair. No locks.
#include <QObject>

class QSocketNotifier;

class cUnixSignalManager : public QObject
{
    Q_OBJECT
public:
    explicit cUnixSignalManager(QObject* parent = nullptr);
    ~cUnixSignalManager() override;

    // 0 on success, 1 at the first handler that could not be installed.
    static int SetUpUnixHandler();
    static void UnixSignalHandler(int signalNumber);

public slots:
    void HandleSigInt();

private:
    QSocketNotifier* mNotifier;
};
