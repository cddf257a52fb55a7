// The UI singleton's login wave against the offline rack engine in the default
// configuration: the enquiry and login waves, the event-loop turn that enables the
// interface, and the message-thread polls until the system builder has made every link it
// can; then everything is unloaded again. Counters: link commands requested per wave,
// links still pending at the end (their targets do not exist offline yet), and the
// process's resident memory after the wave.
#include "BenchGuiMain.h"
#include "BenchProcess.h"
#include "BenchRackEngine.h"
#include "Syscall.h"
#include "cKZBox.h"
#include "cRegistryRouter.h"
#include "cSystemBuilder.h"
#include "cTestDataFolder.h"
#include "cUIManagerHolder.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <memory>


namespace
{
const int MOST_POLLS = 200;

void BM_LoginWaveOffline(benchmark::State& state)
{
    cTestDataFolder folder;
    if (!folder.IsValid())
    {
        state.SkipWithError("no temporary folder");
        return;
    }
    InitialiseSyscall(CTB_REMOVE_UNIT_LINKS, true);
    std::unique_ptr<cKZBox> box = BuildRackEngine();
    PollUntilBuilderSettles(MOST_POLLS);
    cUIManagerHolder::CreateInstance();
    cUIManagerHolder* holder = cUIManagerHolder::Instance();

    double requested = 0.0;
    double pending = 0.0;
    double resident = 0.0;
    for (auto _ : state)
    {
        const ULONG before = gSystemBuilder->GetRequested();
        holder->InitialEnquiryComplete();
        holder->InitialUserLoginComplete(nullptr, nullptr);
        while (!holder->IsInitialEnquiryComplete())
            QCoreApplication::processEvents();
        PollUntilBuilderSettles(MOST_POLLS);
        state.PauseTiming();
        requested += static_cast<double>(gSystemBuilder->GetRequested() - before);
        pending += gSystemBuilder->HasPendingLinks() ? 1.0 : 0.0;
        resident = ResidentMegabytes();
        holder->UnloadAll();
        gSystemBuilder->AbortAllLinksAndExitbusy();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        gRegistryRouter->SyscallPoll();
        state.ResumeTiming();
    }
    const double iterations = static_cast<double>(state.iterations());
    state.counters["link_commands"] = requested / iterations;
    state.counters["waves_with_links_pending"] = pending / iterations;
    state.counters["rss_MB"] = resident;

    cUIManagerHolder::DeleteInstance();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    DeleteRackEngine(box);
    gRegistryRouter->SyscallPoll();
    UninitialiseSyscall();
}
BENCHMARK(BM_LoginWaveOffline)->Unit(benchmark::kMillisecond);
} // namespace

int main(int argc, char** argv)
{
    return RunGuiBenchmarks(argc, argv);
}
