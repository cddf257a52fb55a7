// The whole offline start as the start page runs it: "Run Offline", the log-in of the
// administrator through the user profile manager, continuing without a show recall, and
// the release of the editor interface once the system builder has made every link. Each
// run ends with a disconnect, outside the timing. Counters: the process's resident memory
// after the release, and the runs that were not released within the bound.
#include "BenchProcess.h"
#include "TestWait.h"
#include "cApplication.h"
#include "cApplicationLauncher.h"
#include "cEditorContextProperties.h"
#include "cNetworkSettings.h"
#include "cTestDataFolder.h"
#include "cUIManagerHolder.h"
#include "cUIUserProfileManager.h"

#include <QApplication>
#include <QTcpServer>
#include <QUdpSocket>

#include <benchmark/benchmark.h>


namespace
{
const int BOUND_MS = 120000;

bool Inhibited()
{
    return cEditorContextProperties::Instance()->GetProperty(cEditorContextProperties::INHIBIT).toBool();
}

UWORD FreeTcpPort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

// The network on loopback and free ports, so a running editor is never disturbed.
void UseLoopbackPorts()
{
    cNetworkSettings::Reset();
    cNetworkSettings::SetListenAddress(QHostAddress(QHostAddress::LocalHost));
    cNetworkSettings::SetTCPPort(FreeTcpPort());
    QUdpSocket probe;
    probe.bind(QHostAddress(QHostAddress::LocalHost), 0);
    cNetworkSettings::SetUDPBasePort(static_cast<UWORD>(probe.localPort() - 1));
    cNetworkSettings::SetMIDIPort(FreeTcpPort());
}

void BM_RunOfflineToReleased(benchmark::State& state)
{
    cTestDataFolder folder;
    if (!folder.IsValid())
    {
        state.SkipWithError("no temporary folder");
        return;
    }
    UseLoopbackPorts();
    cApplicationLauncher launcher(nullptr, 1.0);
    int prompts = 0;
    QObject::connect(&launcher, &cApplicationLauncher::applicationChanged, &launcher, [&prompts] {
        if (cApplication* application = cApplication::Instance())
            QObject::connect(application, &cApplication::promptForUserLogin, application, [&prompts] { ++prompts; });
    });
    double resident = 0.0;
    double unreleased = 0.0;
    for (auto _ : state)
    {
        prompts = 0;
        launcher.GetConnectionFormBackend()->runOffline();
        bool released = WaitUntil([&prompts] { return prompts > 0; }, BOUND_MS);
        cUIUserProfileManager* users =
            cUIManagerHolder::Instance() ? cUIManagerHolder::Instance()->GetUserProfileManager() : nullptr;
        cApplication* application = cApplication::Instance();
        if (released && users && application && users->loginAdminNoPassword())
        {
            application->userLoggedIn();
            application->continueConnection(false);
            released = WaitUntil([] { return !Inhibited(); }, BOUND_MS);
        }
        else
        {
            released = false;
        }
        state.PauseTiming();
        unreleased += released ? 0.0 : 1.0;
        resident = ResidentMegabytes();
        launcher.disconnectFromRemoteUnitSlot();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
    state.counters["rss_MB"] = resident;
    state.counters["runs_not_released"] = unreleased;
    cNetworkSettings::Reset();
}
BENCHMARK(BM_RunOfflineToReleased)->Unit(benchmark::kMillisecond)->Iterations(5);
} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    cUIManagerHolder::DeleteInstance();
    return 0;
}
