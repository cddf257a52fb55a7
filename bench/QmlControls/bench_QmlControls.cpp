// The value text singleton's calls per second for a gain, a frequency and a time kind, and
// appending 500 items one by one to a variant list that a ListView shows (the view creates
// a delegate for each visible row as it arrives).
#include "BenchGuiMain.h"
#include "QQmlVariantListModel.h"
#include "cQmlValueInterpreterSingleton.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>

#include <benchmark/benchmark.h>

#include <memory>

namespace
{
void BM_InterpretValueAndUnits(benchmark::State& state)
{
    cQmlValueInterpreterSingleton interpreter;
    const QVariant type(static_cast<int>(state.range(0)));
    UWORD value = 0;
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(interpreter.interpretValueAndUnits(value, type, cVQCCFormat::ONE_DECIMAL_PLACE));
        value = static_cast<UWORD>(value + 257);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_InterpretValueAndUnits)->Arg(cVQCCFormat::GAIN_OFFSET_DB)->Arg(cVQCCFormat::FREQ_HZ)
    ->Arg(cVQCCFormat::TIME_8_DOT_8_SECONDS);

void BM_AppendToAShownVariantList(benchmark::State& state)
{
    QQmlEngine engine;
    for (auto _ : state)
    {
        QQmlVariantListModel model;
        QQmlContext context(engine.rootContext());
        context.setContextProperty("listModel", &model);
        QQmlComponent component(&engine);
        component.setData("import QtQuick 2.12\n"
                          "ListView { width: 200; height: 400; model: listModel;"
                          " delegate: Text { height: 20; text: qtVariant } }",
                          QUrl());
        std::unique_ptr<QObject> view(component.create(&context));
        for (int i = 0; i < 500; ++i)
            model.append(QStringLiteral("Item %1").arg(i));
        QMetaObject::invokeMethod(view.get(), "forceLayout");
        benchmark::DoNotOptimize(view->property("count").toInt());
    }
    state.SetItemsProcessed(state.iterations() * 500);
}
BENCHMARK(BM_AppendToAShownVariantList)->Unit(benchmark::kMillisecond);
} // namespace

int main(int argc, char** argv)
{
    return RunGuiBenchmarks(argc, argv);
}
