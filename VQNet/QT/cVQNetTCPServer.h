#pragma once
// Accepts the connections units open to this process and hands each to the connection
// table.
//
// Thread rules: lives on the main thread (the connection table serves accepted sockets
// there). Uses no locks of its own.
#include <QTcpServer>

class cVQNetTCPServer : public QTcpServer
{
    Q_OBJECT
public:
    explicit cVQNetTCPServer(QObject* parent = nullptr);

protected:
    void incomingConnection(qintptr socketDescriptor) override;
};
