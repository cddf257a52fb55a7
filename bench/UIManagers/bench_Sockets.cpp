// The touch screen's sockets against the offline rack engine in the default configuration,
// after the login wave: building the socket manager (its time, the net objects it
// registers, the link commands it queues, the time until the system builder is idle
// again, and the resident memory), and sizing all 256 sockets of one I/O port.
#include "BenchProcess.h"
#include "BenchRackEngine.h"
#include "Syscall.h"
#include "cKZBox.h"
#include "cRegistryRouter.h"
#include "cSocketManager.h"
#include "cSystemBuilder.h"
#include "cTestDataFolder.h"
#include "cUIManagerHolder.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

namespace
{
const int MOST_POLLS = 2000;

int RegisteredObjects()
{
    cSyscallPollLocker lock;
    int count = 0;
    for (int handle = 1; handle < NUMBER_OF_HANDLES; ++handle)
        if (gRegistryRouter->GetObject(static_cast<UWORD>(handle)))
            ++count;
    return count;
}

// The rack engine and the login wave's managers; everything goes with it.
struct sLoggedIn
{
    sLoggedIn()
    {
        InitialiseSyscall(CTB_REMOVE_UNIT_LINKS, true);
        mBox = BuildRackEngine();
        PollUntilBuilderSettles(MOST_POLLS);
        cUIManagerHolder::CreateInstance();
        mHolder = cUIManagerHolder::Instance();
        mHolder->InitialEnquiryComplete();
        mHolder->InitialUserLoginComplete(nullptr, nullptr);
        while (!mHolder->IsInitialEnquiryComplete())
            QCoreApplication::processEvents();
        PollUntilBuilderSettles(MOST_POLLS);
    }
    ~sLoggedIn()
    {
        mHolder->UnloadAll();
        gSystemBuilder->AbortAllLinksAndExitbusy();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        cUIManagerHolder::DeleteInstance();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        DeleteRackEngine(mBox);
        gRegistryRouter->SyscallPoll();
        UninitialiseSyscall();
    }

    std::unique_ptr<cKZBox> mBox;
    cUIManagerHolder* mHolder = nullptr;
};

void BM_SocketManagerBuild(benchmark::State& state)
{
    cTestDataFolder folder;
    if (!folder.IsValid())
    {
        state.SkipWithError("no temporary folder");
        return;
    }
    sLoggedIn rack;
    // The wave's own sockets give up their names, so the measured ones can register them.
    if (cSocketManager* waves = rack.mHolder->GetSocketManager())
        waves->DestroyDrivers();
    double objects = 0.0;
    double links = 0.0;
    double settleMs = 0.0;
    double resident = 0.0;
    for (auto _ : state)
    {
        state.PauseTiming();
        const int before = RegisteredObjects();
        const ULONG requested = gSystemBuilder->GetRequested();
        state.ResumeTiming();
        auto* manager = new cSocketManager();
        state.PauseTiming();
        objects += RegisteredObjects() - before;
        links += static_cast<double>(gSystemBuilder->GetRequested() - requested);
        const auto start = std::chrono::steady_clock::now();
        PollUntilBuilderSettles(MOST_POLLS);
        settleMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        resident = ResidentMegabytes();
        manager->DestroyDrivers();
        delete manager;
        PollUntilBuilderSettles(MOST_POLLS);
        state.ResumeTiming();
    }
    const double iterations = static_cast<double>(state.iterations());
    state.counters["net_objects"] = objects / iterations;
    state.counters["link_commands"] = links / iterations;
    state.counters["builder_idle_ms"] = settleMs / iterations;
    state.counters["rss_MB"] = resident;
}
BENCHMARK(BM_SocketManagerBuild)->Unit(benchmark::kMillisecond);

void BM_SetIOPortSizeAndAES(benchmark::State& state)
{
    cTestDataFolder folder;
    if (!folder.IsValid())
    {
        state.SkipWithError("no temporary folder");
        return;
    }
    sLoggedIn rack;
    cSocketManager* sockets = rack.mHolder->GetSocketManager();
    if (!sockets)
    {
        state.SkipWithError("no socket manager");
        return;
    }
    bool full = false;
    for (auto _ : state)
    {
        full = !full;
        // Every one of the 256 sockets changes its presence each time.
        sockets->SetIOPortSizeAndAES(0, full ? 128 : 0, full ? 128 : 0, 0, full);
        state.PauseTiming();
        PollUntilBuilderSettles(MOST_POLLS);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SetIOPortSizeAndAES)->Unit(benchmark::kMicrosecond);
} // namespace
