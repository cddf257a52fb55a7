// Message throughput of the object network against Qt's own queued calls, and the frame
// parser against a plain memcpy of the same bytes.
#include "Syscall.h"
#include "cConnectionBase.h"
#include "cNetObject.h"
#include "cRegistryRouter.h"
#include "cSyscallThread.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QMetaObject>
#include <QThread>

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstring>
#include <vector>

namespace
{
const int MESSAGES_PER_ITERATION = 10000;

class cCountingObject : public cNetObject
{
public:
    cCountingObject()
        : cNetObject("Bench Counter", 1)
    {
    }
    ~cCountingObject() override { Unregister(); }
    void EntrypointMessage(cVQNetMessage&) override { mCount.fetch_add(1, std::memory_order_relaxed); }
    std::atomic<long> mCount{0};
};

class cQtReceiver : public QObject
{
public:
    std::atomic<long> mCount{0};
    void Receive(int) { mCount.fetch_add(1, std::memory_order_relaxed); }
};

void WaitUntil(const std::atomic<long>& counter, long target)
{
    while (counter.load(std::memory_order_relaxed) < target)
        QThread::yieldCurrentThread();
}
} // namespace

// Posted from this thread, dispatched by the message thread to a net object.
static void BM_RegistryDispatch(benchmark::State& state)
{
    InitialiseSyscall(CTB_REMOVE_UNIT_LINKS, false);
    {
        cCountingObject target;
        cSyscallThread thread;
        thread.StartSyscall();
        cVQNetMessage message(0);
        message.mConnectionId = 0;
        message.mDestination = target.GetHandle();
        message.mSource = 0;
        message.mMethod = PARAMETER_BASE;
        long sent = 0;
        for (auto _ : state)
        {
            for (int i = 0; i < MESSAGES_PER_ITERATION; ++i)
                SyscallSendMessage(message);
            sent += MESSAGES_PER_ITERATION;
            WaitUntil(target.mCount, sent);
        }
        thread.QuitSyscallAndWait();
        cSyscallPollLocker lock;
        target.Unregister();
    }
    UninitialiseSyscall();
    state.SetItemsProcessed(state.iterations() * MESSAGES_PER_ITERATION);
}
BENCHMARK(BM_RegistryDispatch)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same work through a Qt queued connection to an object living on another thread.
static void BM_QtQueuedConnection(benchmark::State& state)
{
    QThread thread;
    cQtReceiver receiver;
    receiver.moveToThread(&thread);
    thread.start();
    long sent = 0;
    for (auto _ : state)
    {
        for (int i = 0; i < MESSAGES_PER_ITERATION; ++i)
            QMetaObject::invokeMethod(&receiver, [&receiver, i] { receiver.Receive(i); }, Qt::QueuedConnection);
        sent += MESSAGES_PER_ITERATION;
        WaitUntil(receiver.mCount, sent);
    }
    thread.quit();
    thread.wait();
    state.SetItemsProcessed(state.iterations() * MESSAGES_PER_ITERATION);
}
BENCHMARK(BM_QtQueuedConnection)->Unit(benchmark::kMillisecond)->UseRealTime();

namespace
{
class cNullConnection : public cConnectionBase
{
public:
    bool SendMessage(const cVQNetMessage&) override { return true; }
    bool SendMessage(const UBYTE*, UWORD) override { return true; }
    void VQNetMessageReceived(cVQNetMessage& message) override { mBytes += message.GetLength(); }
    void UtilMessageReceived(UBYTE*, UWORD) override {}
    void CheckDisconnectMessage(UBYTE*, UWORD) override {}
    size_t mBytes = 0;
};

std::vector<UBYTE> MakeStream(UWORD payload, int frames)
{
    cNullConnection codec;
    cVQNetMessage message(payload);
    memset(message.GetDataBuffer(), 0x5A, payload);
    message.mConnectionId = 1;
    message.mDestination = 2;
    message.mSource = 3;
    message.mMethod = PARAMETER_BASE;
    std::vector<UBYTE> stream;
    const UWORD length = codec.PackageMessage(message);
    for (int i = 0; i < frames; ++i)
        stream.insert(stream.end(), codec.GetTransmitBuffer(), codec.GetTransmitBuffer() + length);
    return stream;
}
} // namespace

static void BM_FrameParser(benchmark::State& state)
{
    const std::vector<UBYTE> stream = MakeStream(static_cast<UWORD>(state.range(0)), 256);
    cNullConnection codec;
    for (auto _ : state)
    {
        codec.MessageReceived(stream.data(), static_cast<ULONG>(stream.size()));
        benchmark::DoNotOptimize(codec.mBytes);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * stream.size()));
}
BENCHMARK(BM_FrameParser)->Arg(8)->Arg(64)->Arg(1280);

static void BM_MemcpyOfTheSameBytes(benchmark::State& state)
{
    const std::vector<UBYTE> stream = MakeStream(static_cast<UWORD>(state.range(0)), 256);
    std::vector<UBYTE> copy(stream.size());
    for (auto _ : state)
    {
        memcpy(copy.data(), stream.data(), stream.size());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * stream.size()));
}
BENCHMARK(BM_MemcpyOfTheSameBytes)->Arg(8)->Arg(64)->Arg(1280);

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
