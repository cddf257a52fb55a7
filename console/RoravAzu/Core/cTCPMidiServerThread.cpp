#include "cTCPMidiServerThread.h"

#include "cTCPMidiServer.h"

cTCPMidiServerThread::cTCPMidiServerThread(QObject* parent) : QThread(parent), mStarted(false), mListening(false)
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
        mStarted.store(true);
        exec();
    }
    mListening.store(false);
}
