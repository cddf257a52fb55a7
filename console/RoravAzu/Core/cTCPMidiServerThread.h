#pragma once
// The thread of the MIDI-over-TCP server: its event loop owns the server and every client
// socket. The rack engine root creates it with no parent, starts it, and stops it with
// quit and an unbounded wait before the engine is taken down.
//
// Thread rules: created, started, stopped and deleted on the GUI thread; run executes on
// the new thread. IsListening may be read from any thread.
#include <QThread>

#include <atomic>

class cTCPMidiServerThread : public QThread
{
    Q_OBJECT
public:
    explicit cTCPMidiServerThread(QObject* parent = nullptr);
    ~cTCPMidiServerThread() override;

    // Set once the server exists: whether it could bind its port.
    bool IsStarted() const { return mStarted.load(); }
    bool IsListening() const { return mListening.load(); }
    // The port the server listens on (the settings' port, or the one the system chose
    // for port 0); 0 while not listening.
    quint16 GetPort() const { return mPort.load(); }

protected:
    void run() override;

private:
    std::atomic<bool> mStarted;
    std::atomic<bool> mListening;
    std::atomic<quint16> mPort;
};
