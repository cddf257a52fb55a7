#pragma once
// A fresh registry and a threaded file event logger over temporary folders, plus a net
// object that subscribes to another's parameters and records what it is sent.
#include "EventLoggerTestSupport.h"
#include "Syscall.h"
#include "TraceCapture.h"
#include "cEventLoggerController.h"
#include "cNetObject.h"
#include "cRegistryRouter.h"

#include <QThread>

#include <vector>

class cEventRecorder : public cNetObject
{
public:
    explicit cEventRecorder(const char* name, UWORD parameters = 11)
        : cNetObject(name, parameters)
    {
    }
    ~cEventRecorder() override { Unregister(); }

    void EntrypointMessage(cVQNetMessage& message) override
    {
        if (message.mMethod >= PARAMETER_BASE)
            mReceived.push_back(message);
        else
            cNetObject::EntrypointMessage(message);
    }

    // Subscribes this object's `method` to `target`'s parameter `method`.
    void Subscribe(const cNetObject& target, UWORD method, bool sync = false)
    {
        cVQNetMessage message(SUBSCRIPTION_LENGTH);
        message.mConnectionId = LOCAL_CONNECTION_ID;
        message.mDestination = target.GetHandle();
        message.mSource = GetHandle();
        message.mMethod = M_OBJECT_ADD_TO_INFORM_LIST;
        message.SetDataBufferUWORD(LOCAL_CONNECTION_ID, 0);
        message.SetDataBufferUWORD(GetHandle(), 2);
        message.SetDataBufferUWORD(method, 4);
        message.SetDataBufferUWORD(method, 6);
        message.SetDataBufferUBYTE(0, 8);
        message.SetDataBufferUBYTE(sync ? 1 : 0, 9);
        SyscallSendMessage(message);
    }

    void Send(const cNetObject& target, UWORD method, UWORD length = 0)
    {
        cVQNetMessage message(length);
        message.mConnectionId = LOCAL_CONNECTION_ID;
        message.mDestination = target.GetHandle();
        message.mSource = GetHandle();
        message.mMethod = method;
        SyscallSendMessage(message);
    }

    std::vector<cVQNetMessage> Received(UWORD method) const
    {
        std::vector<cVQNetMessage> result;
        for (const cVQNetMessage& message : mReceived)
            if (message.mMethod == method)
                result.push_back(message);
        return result;
    }

    std::vector<cVQNetMessage> mReceived;
};

class EventLogNetFixture : public EventLoggerFixture
{
protected:
    void SetUp() override
    {
        EventLoggerFixture::SetUp();
        InitialiseSyscall(CTB_REMOVE_UNIT_LINKS, true);
        mController.reset(cEventLoggerController::InitEventLogger(
            new cFileEventLogger(QDir(LogFolder()), LOG_NAME, QDir(ExportFolder()))));
        // Traces of the code under test go to the capture, not into the logger's list.
        mTrace = std::make_unique<cTraceCapture>();
    }
    void TearDown() override
    {
        mTrace.reset();
        mController.reset();
        UninitialiseSyscall();
    }

    cBaseEventLogger& Logger() { return *mController->GetLogger(); }

    static void Pump()
    {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        if (gRegistryRouter)
            gRegistryRouter->SyscallPoll();
    }

    template <typename tCondition>
    static bool WaitFor(tCondition condition, int boundMs = 20000)
    {
        return WaitUntil([&] {
            Pump();
            return condition();
        }, boundMs);
    }

    static void Settle(int ms)
    {
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < ms)
        {
            Pump();
            QThread::msleep(2);
        }
    }

    std::unique_ptr<cEventLoggerController> mController;
    std::unique_ptr<cTraceCapture> mTrace;
};
