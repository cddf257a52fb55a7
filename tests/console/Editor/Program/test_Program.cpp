// The editor program as a user starts it: under the test run's virtual X server, with its
// data, settings and runtime folders in a temporary folder.
#include "ProgramTestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <memory>

namespace
{
const char* const REFUSAL = "Kelvara Tavrenor is already running. Only one instance can run at once.";
} // namespace

TEST_F(ProgramTest, StartPageIsDrawnInTheMainWindow)
{
    QProcess* editor = Start();
    ASSERT_TRUE(WaitUntil([this] { return HoldsTheGuard(); }, 30000));
    const QString shot = mHome.filePath("start-page.png");
    // The page is drawn once the QML has loaded: grab until the screen shows more than the
    // empty background. A sanitized program on a loaded machine can take a minute to get there.
    int colours = 0;
    ASSERT_TRUE(WaitUntil(
        [&] {
            QProcess grab;
            grab.setProcessEnvironment(mEnvironment);
            grab.start(KT_SCREEN_GRAB, {shot});
            grab.waitForFinished(10000);
            colours = DistinctColours(QImage(shot));
            return colours > 8;
        },
        120000))
        << "colours on screen: " << colours;
    EXPECT_EQ(editor->state(), QProcess::Running);
    const QString output = Output(editor);
    EXPECT_FALSE(output.contains("qrc:/Editor/main.qml")) << output.toStdString();
}

TEST_F(ProgramTest, SecondInstanceIsRefusedAndAKilledOneDoesNotLockTheUserOut)
{
    QProcess* first = Start();
    ASSERT_TRUE(WaitUntil([this] { return HoldsTheGuard(); }, 30000));

    QProcess* second = Start();
    QString secondOutput;
    ASSERT_TRUE(WaitUntil(
        [&] {
            secondOutput += Output(second);
            return secondOutput.contains(REFUSAL);
        },
        30000))
        << secondOutput.toStdString();
    second->kill(); // the message waits for a user
    second->waitForFinished(5000);
    EXPECT_EQ(first->state(), QProcess::Running);

    ::kill(static_cast<pid_t>(first->processId()), SIGKILL);
    first->waitForFinished(5000);
    QProcess* third = Start();
    QThread::sleep(3);
    const QString thirdOutput = Output(third);
    EXPECT_EQ(third->state(), QProcess::Running);
    EXPECT_FALSE(thirdOutput.contains(REFUSAL)) << thirdOutput.toStdString();
}
