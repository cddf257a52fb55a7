#pragma once
// The MIDI-over-TCP server of the offline rack engine: listens on any IPv4 address at the
// port of the links' settings (51325 by default) and serves at most four clients, each
// with its own transport and MIDI manager. A connection beyond the fourth is closed at
// once; a connection that ends gives its slot back at once.
//
// Thread rules: lives on the server thread, which creates it, runs its event loop and
// deletes it; every member is touched there only.
#include "VQTypes.h"

#include <QTcpServer>

class cSocketMIDISendReceiver;

class cTCPMidiServer : public QTcpServer
{
    Q_OBJECT
public:
    static const UBYTE NUMBER_OF_CONNECTIONS = 4;

    explicit cTCPMidiServer(QObject* parent = nullptr);
    ~cTCPMidiServer() override;

    // The first empty slot after reaping finished connections; NUMBER_OF_CONNECTIONS when
    // all are taken.
    UBYTE GetNextSpareConnection();
    int GetNumberOfConnections() const;

protected:
    void incomingConnection(qintptr descriptor) override;

private slots:
    void ReapConnection(int index);

private:
    cSocketMIDISendReceiver* mConnections[NUMBER_OF_CONNECTIONS];
};
