// The touch screen's channel model against the offline rack engine in the default
// configuration: building the pool of 189 channels with their 40 lists, and the time until
// the system builder has made every link the channels queued (the channels claim their
// points from a send/receive point manager built once); then a mixer configuration
// change and back, with and without a QML list view following a typed list. Counters: link
// commands per build, the process's resident memory, delegates the view held.
#include "BenchProcess.h"
#include "BenchRackEngine.h"
#include "BenchRackWithPoints.h"
#include "Syscall.h"
#include "cChannelManager.h"
#include "cKZBox.h"
#include "cRegistryRouter.h"
#include "cSystemBuilder.h"
#include "cTestDataFolder.h"

#include <QCoreApplication>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

namespace
{
const int MOST_POLLS = 20000;

cChannelManager* BuildChannels(cAudioSendReceivePointManager* points)
{
    cSyscallPollLocker lock;
    return new cChannelManager(points, DefaultMixerConfiguration(), sInputConfigurationSettings(), nullptr);
}

void DeleteChannels(cChannelManager* manager)
{
    {
        cSyscallPollLocker lock;
        manager->DestroyDrivers();
        delete manager;
    }
    gSystemBuilder->AbortAllLinksAndExitbusy();
    gRegistryRouter->SyscallPoll();
}


void BM_ChannelModelDefault(benchmark::State& state)
{
    cTestDataFolder folder;
    if (!folder.IsValid())
    {
        state.SkipWithError("no temporary folder");
        return;
    }
    sRackWithPoints rack(MOST_POLLS);
    double requested = 0.0;
    double idleMs = 0.0;
    double resident = 0.0;
    for (auto _ : state)
    {
        const ULONG before = gSystemBuilder->GetRequested();
        cChannelManager* manager = BuildChannels(rack.mPointsOwner.get());
        state.PauseTiming();
        const auto start = std::chrono::steady_clock::now();
        PollUntilBuilderSettles(MOST_POLLS);
        idleMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        requested += static_cast<double>(gSystemBuilder->GetRequested() - before);
        resident = ResidentMegabytes();
        DeleteChannels(manager);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
    const double iterations = static_cast<double>(state.iterations());
    state.counters["link_commands"] = requested / iterations;
    state.counters["builder_idle_ms"] = idleMs / iterations;
    state.counters["rss_MB"] = resident;
}
BENCHMARK(BM_ChannelModelDefault)->Unit(benchmark::kMillisecond);

// Argument 1: a QML list view shows the visible mix outputs while the configuration moves.
void BM_MixerConfigurationChangeAndBack(benchmark::State& state)
{
    cTestDataFolder folder;
    if (!folder.IsValid())
    {
        state.SkipWithError("no temporary folder");
        return;
    }
    sRackWithPoints rack(MOST_POLLS);
    cChannelManager* manager = BuildChannels(rack.mPointsOwner.get());
    PollUntilBuilderSettles(MOST_POLLS);
    std::unique_ptr<QQmlEngine> engine;
    std::unique_ptr<QObject> view;
    if (state.range(0) != 0)
    {
        engine = std::make_unique<QQmlEngine>();
        engine->rootContext()->setContextProperty("channels", manager);
        QQmlComponent component(engine.get());
        component.setData("import QtQuick 2.0\n"
                          "ListView { width: 100; height: 500; model: channels.visibleMixOutputChannels\n"
                          "  delegate: Item { width: 100; height: 10; property string n: model.name\n"
                          "                   property string s: model.shortName } }",
                          QUrl());
        view.reset(component.create());
        if (!view)
        {
            state.SkipWithError(qPrintable(component.errorString()));
            DeleteChannels(manager);
            return;
        }
    }
    sMixerConfigurationSettings other = DefaultMixerConfiguration();
    other.mMonoGroups = 4;
    other.mStereoGroups = 2;
    other.mStereoAuxes = 4;
    other.UpdateCache();
    const sMixerConfigurationSettings original = DefaultMixerConfiguration();
    for (auto _ : state)
    {
        manager->NewMixerConfiguration(other, sInputConfigurationSettings(), false);
        manager->NewMixerConfiguration(original, sInputConfigurationSettings(), false);
        state.PauseTiming();
        gSystemBuilder->AbortAllLinksAndExitbusy();
        gRegistryRouter->SyscallPoll();
        state.ResumeTiming();
    }
    state.counters["delegates"] = view ? view->property("count").toDouble() : 0.0;
    view.reset();
    engine.reset();
    DeleteChannels(manager);
}
BENCHMARK(BM_MixerConfigurationChangeAndBack)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
} // namespace
