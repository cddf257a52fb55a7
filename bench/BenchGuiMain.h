#pragma once
// The main of benchmark programs that draw: Google Benchmark inside a GUI application on
// the offscreen platform, with optional set-up and clean-up around the runs.
#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <functional>

inline int RunGuiBenchmarks(int argc, char** argv, const std::function<void()>& setUp = {},
                            const std::function<void()>& cleanUp = {})
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    if (setUp)
        setUp();
    benchmark::RunSpecifiedBenchmarks();
    if (cleanUp)
        cleanUp();
    return 0;
}
