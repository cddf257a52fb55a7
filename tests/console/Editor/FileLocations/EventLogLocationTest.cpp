#include "TraceEventText.h"
#include "cBaseEventLogger.h"
#include "cEventLoggerController.h"
#include "cFileLocations.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

TEST(EventLogLocation, TheProgramsLogLiesUnderThePersistentDataFolder)
{
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    qputenv(cFileLocations::APP_SUPPORT_DIR_VARIABLE, temp.path().toUtf8());
    cFileLocations::ReloadBasePaths();
    {
        std::unique_ptr<cEventLoggerController> controller(cEventLoggerController::InitEventLogger());
        DEBUG_NOTIF("started :: with & escapes");
    }
    const QString path = cFileLocations::EventLogDirectory() + cFileLocations::EventLogFileName();
    qunsetenv(cFileLocations::APP_SUPPORT_DIR_VARIABLE);
    cFileLocations::ReloadBasePaths();

    EXPECT_EQ(path, temp.path() + "/VarloAndDruve/VarloDruve/KelvaraV1.12/PersistentData/Tavrenor/EventLogs/"
                                  "TavrenorEventLog.log");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = file.readAll().split('\n');
    ASSERT_EQ(lines.size(), 2); // one line and its end
    EXPECT_TRUE(lines[0].endsWith(" :: started&delim;with &amp; escapes :: 1 :: -1")) << lines[0].constData();
}
