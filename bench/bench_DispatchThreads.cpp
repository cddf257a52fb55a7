// Message throughput through the registry when several threads post at once: 1, 4 and 16
// posting threads, payloads of 0, 64, 1280 (the largest that the static pool serves) and
// 1281 bytes (the smallest that goes to the heap pool), all dispatched by the message
// thread to one net object.
#include "Syscall.h"
#include "cNetObject.h"
#include "cRegistryRouter.h"
#include "cSyscallThread.h"

#include <QThread>

#include <benchmark/benchmark.h>

#include <atomic>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <thread>
#include <vector>

namespace
{
// Divisible by every thread count below, so each iteration posts the same total.
const int MESSAGES_PER_ITERATION = 16000;

class cThreadsCountingObject : public cNetObject
{
public:
    cThreadsCountingObject()
        : cNetObject("Bench Threads Counter", 1)
    {
    }
    ~cThreadsCountingObject() override
    {
        cSyscallPollLocker lock;
        Unregister();
    }
    void EntrypointMessage(cVQNetMessage&) override { mCount.fetch_add(1, std::memory_order_relaxed); }
    std::atomic<long> mCount{0};
};

// Posting threads that stay alive across iterations, so that starting threads is not what
// gets measured. Each round every poster sends its share once.
class cPosterPool
{
public:
    cPosterPool(int threads, UWORD destination, UWORD payload)
        : mGeneration(0)
        , mStop(false)
    {
        const int share = MESSAGES_PER_ITERATION / threads;
        for (int t = 0; t < threads; ++t)
            mThreads.emplace_back([this, share, destination, payload] { Run(share, destination, payload); });
    }
    ~cPosterPool()
    {
        {
            std::lock_guard<std::mutex> lock(mMutex);
            mStop = true;
        }
        mWake.notify_all();
        for (std::thread& thread : mThreads)
            thread.join();
    }
    void StartRound()
    {
        {
            std::lock_guard<std::mutex> lock(mMutex);
            ++mGeneration;
        }
        mWake.notify_all();
    }

private:
    void Run(int share, UWORD destination, UWORD payload)
    {
        cVQNetMessage message(payload);
        if (payload)
            memset(message.GetDataBuffer(), 0x5A, payload);
        message.mConnectionId = LOCAL_CONNECTION_ID;
        message.mDestination = destination;
        message.mSource = 0;
        message.mMethod = PARAMETER_BASE;
        long seen = 0;
        for (;;)
        {
            {
                std::unique_lock<std::mutex> lock(mMutex);
                mWake.wait(lock, [&] { return mStop || mGeneration != seen; });
                if (mStop)
                    return;
                seen = mGeneration;
            }
            for (int i = 0; i < share; ++i)
                SyscallSendMessage(message);
        }
    }

    std::mutex mMutex;
    std::condition_variable mWake;
    long mGeneration;
    bool mStop;
    std::vector<std::thread> mThreads;
};

void WaitForCount(const std::atomic<long>& counter, long target)
{
    while (counter.load(std::memory_order_relaxed) < target)
        QThread::yieldCurrentThread();
}
} // namespace

// Arguments: posting threads, payload bytes.
static void BM_DispatchFromThreads(benchmark::State& state)
{
    const int threads = static_cast<int>(state.range(0));
    const UWORD payload = static_cast<UWORD>(state.range(1));
    InitialiseSyscall(CTB_REMOVE_UNIT_LINKS, false);
    {
        cThreadsCountingObject target;
        cSyscallThread syscall;
        syscall.StartSyscall();
        {
            cPosterPool posters(threads, target.GetHandle(), payload);
            long sent = 0;
            for (auto _ : state)
            {
                posters.StartRound();
                sent += MESSAGES_PER_ITERATION;
                WaitForCount(target.mCount, sent);
            }
        }
        syscall.QuitSyscallAndWait();
    }
    UninitialiseSyscall();
    state.SetItemsProcessed(state.iterations() * MESSAGES_PER_ITERATION);
    state.SetBytesProcessed(state.iterations() * MESSAGES_PER_ITERATION * static_cast<int64_t>(payload));
}
BENCHMARK(BM_DispatchFromThreads)
    ->ArgNames({"threads", "payload"})
    ->ArgsProduct({{1, 4, 16}, {0, 64, 1280, 1281}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
