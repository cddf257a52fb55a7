// Before anything runs, a test binary checks that it was started with the test environment
// (CTest sets it on every test): its home, data, settings and runtime folders inside the build
// tree and the time zone UTC. Started any other way, for example by hand from a shell whose
// HOME is a user's real home, it refuses to run rather than write into that user's settings.
#include "TestEnvironmentGuard.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include <cstdio>
#include <cstring>

#ifndef KT_TEST_BUILD_TREE
#error "KT_TEST_BUILD_TREE must name the build tree"
#endif

namespace
{
const char* const FOLDER_VARIABLES[] = {
    "HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR", "KT_APP_SUPPORT_DIR",
};

QString CleanAbsolute(const QString& path)
{
    const QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    return QDir::cleanPath(canonical.isEmpty() ? info.absoluteFilePath() : canonical);
}

bool Inside(const QString& path, const QString& root)
{
    return path == root || path.startsWith(root + QLatin1Char('/'));
}

// Every way the environment differs from the test environment, one line each.
QStringList EnvironmentFaults()
{
    QStringList faults;
    const QString buildTree = CleanAbsolute(QString::fromLocal8Bit(KT_TEST_BUILD_TREE));
    for (const char* variable : FOLDER_VARIABLES)
    {
        const QString value = qEnvironmentVariable(variable);
        if (value.isEmpty())
            faults << QStringLiteral("%1 is not set").arg(QLatin1String(variable));
        else if (!Inside(CleanAbsolute(value), buildTree))
            faults << QStringLiteral("%1=%2 lies outside the build tree").arg(QLatin1String(variable), value);
    }
    const QString zone = qEnvironmentVariable("TZ");
    if (zone != QLatin1String("UTC"))
        faults << QStringLiteral("TZ is '%1', not UTC").arg(zone);
    return faults;
}

// Listing the cases (CTest's discovery does it without the environment) runs no test.
bool OnlyListsTests(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--gtest_list_tests") == 0)
            return true;
    return false;
}
}

bool TestEnvironmentAllowsRun(int argc, char** argv)
{
    if (OnlyListsTests(argc, argv))
        return true;
    const QStringList faults = EnvironmentFaults();
    if (faults.isEmpty())
        return true;
    std::fprintf(stderr,
                 "Refusing to run: this test binary needs the test environment, so that no test "
                 "reads or writes a user's own home, settings or data.\n  %s\n"
                 "Run it through CTest (cd %s && ctest -R <name>), which sets the environment.\n",
                 qPrintable(faults.join(QStringLiteral("\n  "))), KT_TEST_BUILD_TREE);
    return false;
}
