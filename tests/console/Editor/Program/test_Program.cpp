// The editor program as a user starts it: under the test run's virtual X server, with its
// data, settings and runtime folders in a temporary folder.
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

bool WaitUntil(const std::function<bool()>& condition, int milliseconds)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition())
    {
        if (timer.elapsed() > milliseconds)
            return false;
        QThread::msleep(100);
    }
    return true;
}

class ProgramTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (qEnvironmentVariableIsEmpty("DISPLAY"))
            GTEST_SKIP() << "needs an X server (the test command runs one)";
        ASSERT_TRUE(mHome.isValid());
        QDir(mHome.path()).mkpath("runtime");
        QFile::setPermissions(mHome.filePath("runtime"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        mEnvironment = QProcessEnvironment::systemEnvironment();
        mEnvironment.insert("HOME", mHome.path());
        mEnvironment.insert("XDG_RUNTIME_DIR", mHome.filePath("runtime"));
        mEnvironment.insert("XDG_CONFIG_HOME", mHome.filePath("config"));
        mEnvironment.insert("KT_APP_SUPPORT_DIR", mHome.filePath("support"));
        mEnvironment.insert("QT_QPA_PLATFORM", "xcb");
    }
    void TearDown() override
    {
        for (auto& process : mProcesses)
        {
            if (process->state() != QProcess::NotRunning)
            {
                process->kill();
                process->waitForFinished(5000);
            }
        }
    }
    QProcess* Start()
    {
        mProcesses.push_back(std::make_unique<QProcess>());
        QProcess* process = mProcesses.back().get();
        process->setProcessEnvironment(mEnvironment);
        process->setProcessChannelMode(QProcess::MergedChannels);
        process->start(KT_PROGRAM, QStringList());
        EXPECT_TRUE(process->waitForStarted(10000));
        return process;
    }
    bool HoldsTheGuard() const { return QFile::exists(mHome.filePath("runtime/kelvaraTavrenorRunning.lock")); }
    static QString Output(QProcess* process)
    {
        process->waitForReadyRead(100);
        return QString::fromLocal8Bit(process->readAll());
    }
    static int DistinctColours(const QImage& image)
    {
        QSet<QRgb> colours;
        for (int y = 0; y < image.height(); y += 4)
            for (int x = 0; x < image.width(); x += 4)
                colours.insert(image.pixel(x, y));
        return colours.size();
    }

    QTemporaryDir mHome;
    QProcessEnvironment mEnvironment;
    std::vector<std::unique_ptr<QProcess>> mProcesses;
};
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
