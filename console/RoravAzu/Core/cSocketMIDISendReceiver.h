#pragma once
// One MIDI-over-TCP client: its socket, and the MIDI manager "TCP MIDI Manager %02d" that
// reads it every tick and is linked both ways to the rack's "MIDI Manager". Plain MIDI
// bytes without framing in both directions.
//
// Received bytes wait in a locked store that the manager drains, at most 1024 a tick;
// reading from the socket pauses while more than 64 KiB wait and resumes once the manager
// has taken them. Bytes to send wait in a second locked store and go to the socket on the
// server thread through a queued signal; nothing waits for the socket to write them out,
// and a client that leaves more than 1 MiB unsent is ended. When the connection ends the
// manager stops and the server is told at once, so it can take the slot back.
//
// Thread rules: constructed, run (every slot) and deleted on the server thread; GetData
// and SendData are called on the message thread by the manager. The manager is created
// and deleted under the registry's poll lock.
#include "VQTypes.h"
#include "cAbstractMIDISendReceiver.h"

#include <QAbstractSocket>
#include <QByteArray>
#include <QObject>

#include <atomic>
#include <mutex>

class QTcpSocket;
class cMIDIManager;

class cSocketMIDISendReceiver : public QObject, public cAbstractMIDISendReceiver
{
    Q_OBJECT
public:
    static constexpr const char* MANAGER_NAME_FORMAT = "TCP MIDI Manager %02d";
    static constexpr const char* RACK_MIDI_MANAGER = "MIDI Manager";
    static const int MAX_PENDING_RECEIVE = 64 * 1024;
    static const qint64 MAX_UNSENT = 1024 * 1024;

    cSocketMIDISendReceiver(qintptr descriptor, UBYTE index, QObject* parent = nullptr);
    ~cSocketMIDISendReceiver() override;

    UWORD GetData(UBYTE* buffer) override;
    void SendData(const UBYTE* data, UWORD length) override;

    bool GetFinished() const { return mFinished.load(); }
    UBYTE GetConnectionIndex() const { return mConnectionIndex; }
    // Bytes received and not yet taken by the manager; any thread.
    int GetPendingReceiveCount();
    cMIDIManager* GetMIDIManager() const { return mMIDIManager; }
    // Ends the connection: the manager stops; nothing is closed or deleted here.
    void Disconnect();

signals:
    void MIDIDataToSend();
    void ResumeReading();
    void Finished(int index);

private slots:
    void TCPReadReady();
    void TCPSendReady();
    void SocketStateChanged(QAbstractSocket::SocketState state);

private:
    void CreateMIDIManager();

    QTcpSocket* mSocket;
    qintptr mSocketDescriptor;
    UBYTE mConnectionIndex;
    cMIDIManager* mMIDIManager;
    std::atomic<bool> mFinished;
    QString mPeer;

    std::mutex mReceiveMutex;
    QByteArray mReceivedData;
    std::atomic<bool> mDataAvailable;
    bool mReadPaused;

    std::mutex mSendMutex;
    QByteArray mDataToSend;
};
