// One main for every test binary: a QCoreApplication exists (queued signals, timers and
// threads need it) and GoogleTest runs inside it, once the environment has been checked.
#include "TestEnvironmentGuard.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    if (!TestEnvironmentAllowsRun(argc, argv))
        return 1;
    QCoreApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
