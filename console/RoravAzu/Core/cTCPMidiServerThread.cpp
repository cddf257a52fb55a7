#include "cTCPMidiServerThread.h"

#include "cTCPMidiServer.h"

cTCPMidiServerThread::cTCPMidiServerThread(QObject* parent)
    : QThread(parent), mStarted(false), mListening(false), mPort(0)
{
}

cTCPMidiServerThread::~cTCPMidiServerThread()
{
    quit();
    wait();
}

void cTCPMidiServerThread::run()
{
    setPriority(QThread::NormalPriority);
    {
        cTCPMidiServer server(nullptr);
        mListening.store(server.isListening());
        mPort.store(server.isListening() ? server.serverPort() : 0);
        mStarted.store(true);
        exec();
    }
    mListening.store(false);
    mPort.store(0);
}
