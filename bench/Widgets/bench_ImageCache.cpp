// A full screen's worth of widget images through the graphics-factory cache, cold (a fresh
// cache, every image drawn) and warm (every image a lookup), from one thread and from four;
// and the switch image sets of a screen of switches through the switch image factory.
#include "BenchGuiMain.h"
#include "cGraphicsFactoryInterface.h"
#include "cSwitchImageFactory.h"
#include "cSwitchImages.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <benchmark/benchmark.h>

#include <thread>
#include <vector>

namespace
{
struct sBenchFactory
{
};
using tAccess = cGraphicsFactoryInterface<sBenchFactory>;

// Draws what the real elements mostly draw: a rounded body with a vertical gradient and a
// rounded border.
struct sBenchElement
{
    static QImage GetPixmap(QSize size, QString style)
    {
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        const qreal radius = qMin(size.width(), size.height()) / 5.0;
        QLinearGradient body(0, 0, 0, size.height());
        const int tint = static_cast<int>(qHash(style) % 200);
        body.setColorAt(0, QColor(tint, 60, 200 - tint));
        body.setColorAt(1, QColor(20, 20, 20));
        QPainterPath outline;
        outline.addRoundedRect(QRectF(0.5, 0.5, size.width() - 1, size.height() - 1), radius, radius);
        painter.fillPath(outline, body);
        painter.setPen(QPen(QColor(200, 200, 200), 1.0));
        painter.drawPath(outline);
        QLinearGradient gloss(0, 0, 0, size.height() / 2.0);
        gloss.setColorAt(0, QColor(255, 255, 255, 120));
        gloss.setColorAt(1, QColor(255, 255, 255, 20));
        painter.fillPath(outline, gloss);
        return image;
    }
};

struct sRequest
{
    QSize mSize;
    QString mStyle;
};

// The 186 requests of one screen: value and list rows, meters, knobs, icons and two large
// panels with their backgrounds.
std::vector<sRequest> ScreenRequests()
{
    std::vector<sRequest> requests;
    for (int i = 0; i < 72; ++i)
        requests.push_back({QSize(120 + (i % 21), 40), QStringLiteral("ROW %1").arg(i % 6)});
    for (int i = 0; i < 24; ++i)
        requests.push_back({QSize(8, 272), QStringLiteral("METER %1").arg(i % 2 ? "ACTIVE" : "INACTIVE")});
    for (int i = 0; i < 48; ++i)
        requests.push_back({QSize(33, 33), QStringLiteral("KNOB %1").arg(i % 8)});
    for (int i = 0; i < 36; ++i)
        requests.push_back({QSize(30 + i % 5, 30 + i % 5), QStringLiteral("ICON %1").arg(i % 12)});
    for (int i = 0; i < 6; ++i)
        requests.push_back({QSize(578 + i % 3, 890 + i % 3), QStringLiteral("PANEL %1").arg(i % 2)});
    return requests;
}

const std::vector<sRequest>& Requests()
{
    static const std::vector<sRequest> requests = ScreenRequests();
    return requests;
}

void RequestRange(tAccess* access, size_t first, size_t step)
{
    const std::vector<sRequest>& requests = Requests();
    for (size_t i = first; i < requests.size(); i += step)
        benchmark::DoNotOptimize(access->GetPixmap<sBenchElement>(requests[i].mSize, requests[i].mStyle));
}

void RequestFromThreads(tAccess* access, int threads)
{
    if (threads == 1)
    {
        RequestRange(access, 0, 1);
        return;
    }
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t)
        workers.emplace_back([access, t, threads] { RequestRange(access, static_cast<size_t>(t), static_cast<size_t>(threads)); });
    for (std::thread& worker : workers)
        worker.join();
}

void BM_ScreenImagesCold(benchmark::State& state)
{
    const int threads = static_cast<int>(state.range(0));
    for (auto _ : state)
    {
        state.PauseTiming();
        tAccess::DeleteInstance();
        tAccess* access = tAccess::Instance();
        state.ResumeTiming();
        RequestFromThreads(access, threads);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(Requests().size()));
}
BENCHMARK(BM_ScreenImagesCold)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond)->UseRealTime();

// Every benchmark thread asks for the whole screen: lookups contend on the cache mutex.
void BM_ScreenImagesWarm(benchmark::State& state)
{
    tAccess* access = tAccess::Instance();
    RequestRange(access, 0, 1); // fills the cache before the timing starts
    for (auto _ : state)
        RequestRange(access, 0, 1);
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(Requests().size()));
}
BENCHMARK(BM_ScreenImagesWarm)->Threads(1)->Threads(4)->Unit(benchmark::kMicrosecond)->UseRealTime();

// A drawing switch factory: two-state sets of the bench element's images.
class cBenchSwitchFactory : public cSwitchImageFactoryInterface
{
public:
    UBYTE GetDefaultNumberOfSwitchStates(QString) const override { return 2; }
    cSwitchImages* GetSwitchImages(QSize size, QString style) override
    {
        auto* set = new cSwitchImages(2);
        for (UBYTE s = 0; s < 2; ++s)
            for (int d = 0; d < cSwitchImages::NUMBER_OF_DISPLAY_STATES; ++d)
                set->SetPixmap(s, static_cast<cSwitchImages::eDisplayState>(d),
                               sBenchElement::GetPixmap(size, QStringLiteral("%1 %2 %3").arg(style).arg(s).arg(d)));
        return set;
    }
};

// 40 switches in six styles at two sizes, cold (fresh factory) and warm.
void RequestSwitchSets()
{
    static const char* const styles[] = {"GREEN_RECT_BUTTON", "RED_RECT_BUTTON", "BLUE_OVAL_BUTTON",
                                         "MOMENTARY_DEFAULT", "LATCHING_DEFAULT", "HELP_BUTTON"};
    for (int i = 0; i < 40; ++i)
        benchmark::DoNotOptimize(cSwitchImageFactory::Instance()->GetSwitchImages(
            i % 2 ? QSize(80, 40) : QSize(60, 30), QString::fromLatin1(styles[i % 6])));
}

void BM_SwitchSetsCold(benchmark::State& state)
{
    cBenchSwitchFactory drawing;
    gProjectSwitchImageFactory = &drawing;
    for (auto _ : state)
    {
        state.PauseTiming();
        cSwitchImageFactory::DeleteInstance();
        state.ResumeTiming();
        RequestSwitchSets();
    }
    cSwitchImageFactory::DeleteInstance();
    gProjectSwitchImageFactory = nullptr;
}
BENCHMARK(BM_SwitchSetsCold)->Unit(benchmark::kMillisecond);

void BM_SwitchSetsWarm(benchmark::State& state)
{
    cBenchSwitchFactory drawing;
    gProjectSwitchImageFactory = &drawing;
    RequestSwitchSets();
    for (auto _ : state)
        RequestSwitchSets();
    cSwitchImageFactory::DeleteInstance();
    gProjectSwitchImageFactory = nullptr;
}
BENCHMARK(BM_SwitchSetsWarm)->Unit(benchmark::kMicrosecond);
} // namespace

int main(int argc, char** argv)
{
    return RunGuiBenchmarks(argc, argv);
}
