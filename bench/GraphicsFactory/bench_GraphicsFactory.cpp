// A full screen's worth of factory images: 12 strips, each with six buttons in four states,
// two value widgets, four cells, three icons and two LEDs, plus progress bars and pager
// dots. Asked for directly through the elements' cached getters and through the QML image
// provider from four threads, each with a fresh cache (cold) and with every image cached
// (warm).
#include "BenchGuiMain.h"
#include "cProjectFontManager.h"
#include "cProjectGraphicsFactory.h"
#include "cProjectThemeColours.h"
#include "cQMLFactoryImageProvider.h"

#include <benchmark/benchmark.h>

#include <thread>
#include <vector>

namespace
{
using tFactory = cProjectGraphicsFactory;

enum eKind
{
    BUTTON,
    VALUE,
    CELL,
    ICON,
    LED,
    PROGRESS,
    PAGER_DOT,
};

struct sRequest
{
    eKind mKind;
    QSize mSize;
    QString mStyle; // the element's style
    QString mId;    // the same image as the QML screens name it
};

std::vector<sRequest> ScreenRequests()
{
    static const char* const colours[] = {"RED", "GREEN", "BLUE", "YELLOW"};
    static const char* const states[] = {"*ON**UP*", "*OFF**UP*", "*ON**DOWN*", "*DISABLED*"};
    static const char* const icons[] = {"ICON_TICK", "ICON_LOCK", "ICON_USB"};
    std::vector<sRequest> requests;
    auto add = [&requests](eKind kind, QSize size, const QString& style, const QString& id) {
        requests.push_back({kind, size, style, id});
    };
    for (int strip = 0; strip < 12; ++strip)
    {
        const QString colour = QString::fromLatin1(colours[strip % 4]);
        const QStringList buttons = {
            QStringLiteral("LATCHING_GREY_%1").arg(colour),
            QStringLiteral("MOMENTARY_%1").arg(colour),
            QStringLiteral("MOMENTARY_%1_ICON_TICK").arg(colour),
            QStringLiteral("LATCHING_SOFTKEY_%1").arg(colour),
            QStringLiteral("%1_RECT_BUTTON").arg(colour),
            QStringLiteral("ROUND_ICON_%1_POWER").arg(colour),
        };
        for (const QString& button : buttons)
            for (const char* state : states)
            {
                const QString style = button + QLatin1String(state);
                add(BUTTON, QSize(140, 48), style, QStringLiteral("BUTTON_") + style);
            }
        for (int v = 0; v < 2; ++v)
        {
            const QString style = QStringLiteral("VALUE_%1 PEQ_BAND_%2").arg(v ? "ACTIVE" : "INACTIVE").arg(strip % 4 + 1);
            add(VALUE, QSize(140, 60), style, style);
        }
        for (int c = 0; c < 4; ++c)
        {
            const QString style = c % 2 ? QStringLiteral("CELL_STEREO_VS") : QStringLiteral("CELL INVALID");
            add(CELL, QSize(40, 40), style, style);
        }
        for (const char* icon : icons)
            add(ICON, QSize(32, 32), QString::fromLatin1(icon), QString::fromLatin1(icon));
        for (int l = 0; l < 2; ++l)
        {
            const QString style = QStringLiteral("LED %1 %2").arg(l ? "GREEN" : "RED").arg(strip % 2 ? "*ON*" : "*OFF*");
            add(LED, QSize(20, 20), style, style);
        }
    }
    for (int p = 0; p < 4; ++p)
        add(PROGRESS, QSize(300 + p, 12), QStringLiteral("PROGRESS_BAR"), QStringLiteral("PROGRESS_BAR"));
    for (int d = 0; d < 8; ++d)
    {
        const QString style = d ? QStringLiteral("PAGER_DOT_OFF") : QStringLiteral("PAGER_DOT_ON");
        add(PAGER_DOT, QSize(16, 16), style, style);
    }
    return requests;
}

const std::vector<sRequest>& Requests()
{
    static const std::vector<sRequest> requests = ScreenRequests();
    return requests;
}

QImage Direct(const sRequest& request)
{
    switch (request.mKind)
    {
    case BUTTON:
        return tFactory::ButtonPixmap::GetCachedPixmap(request.mSize, request.mStyle);
    case VALUE:
        return tFactory::ValueWidgetBase::GetCachedPixmap(request.mSize, request.mStyle);
    case CELL:
        return tFactory::Cell::GetCachedPixmap(request.mSize, request.mStyle);
    case ICON:
        return tFactory::Icon::GetCachedPixmap(request.mSize, request.mStyle);
    case LED:
        return tFactory::LED::GetCachedPixmap(request.mSize, request.mStyle);
    case PROGRESS:
        return tFactory::ProgressBar::GetCachedPixmap(request.mSize, request.mStyle);
    case PAGER_DOT:
        return tFactory::FlickablePagerDot::GetCachedPixmap(request.mSize, request.mStyle);
    }
    return QImage();
}

void RequestDirect()
{
    for (const sRequest& request : Requests())
        benchmark::DoNotOptimize(Direct(request));
}

// Four loader threads share the screen's requests, as QML's image threads do.
void RequestThroughProvider(cQMLFactoryImageProvider& provider)
{
    const int threads = 4;
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t)
        workers.emplace_back([&provider, t] {
            const std::vector<sRequest>& requests = Requests();
            for (size_t i = static_cast<size_t>(t); i < requests.size(); i += threads)
            {
                QSize size;
                benchmark::DoNotOptimize(provider.requestImage(requests[i].mId, &size, requests[i].mSize));
            }
        });
    for (std::thread& worker : workers)
        worker.join();
}

void FreshCache()
{
    tFactory::tInterface::DeleteInstance();
    tFactory::tInterface::Instance();
}

void BM_FactoryScreenDirectCold(benchmark::State& state)
{
    for (auto _ : state)
    {
        state.PauseTiming();
        FreshCache();
        state.ResumeTiming();
        RequestDirect();
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(Requests().size()));
}
BENCHMARK(BM_FactoryScreenDirectCold)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_FactoryScreenDirectWarm(benchmark::State& state)
{
    RequestDirect();
    for (auto _ : state)
        RequestDirect();
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(Requests().size()));
}
BENCHMARK(BM_FactoryScreenDirectWarm)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_FactoryScreenProviderCold(benchmark::State& state)
{
    cQMLFactoryImageProvider provider;
    for (auto _ : state)
    {
        state.PauseTiming();
        FreshCache();
        state.ResumeTiming();
        RequestThroughProvider(provider);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(Requests().size()));
}
BENCHMARK(BM_FactoryScreenProviderCold)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_FactoryScreenProviderWarm(benchmark::State& state)
{
    cQMLFactoryImageProvider provider;
    RequestThroughProvider(provider);
    for (auto _ : state)
        RequestThroughProvider(provider);
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(Requests().size()));
}
BENCHMARK(BM_FactoryScreenProviderWarm)->Unit(benchmark::kMicrosecond)->UseRealTime();
} // namespace

int main(int argc, char** argv)
{
    return RunGuiBenchmarks(
        argc, argv,
        [] {
            cProjectGraphicsFactory::InitResources();
            gThemeColours = new cProjectThemeColours();
            cProjectFontManager::Init(1.0f);
        },
        [] {
            cProjectFontManager::Cleanup();
            delete gThemeColours;
            gThemeColours = nullptr;
        });
}
