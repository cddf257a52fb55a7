#pragma once
// The editor program as a user starts it: under the test run's virtual X server, with its
// data, settings and runtime folders in a temporary folder. Waits are bounded and poll the
// program's state (its output, its files, its network answers).
#include "DisplayConnection.h"
#include "TestWait.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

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
        // Between two programs of one test the X server must not reset.
        mDisplay = std::make_unique<cDisplayConnection>();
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
        mDisplay.reset();
    }
    QProcess* Start()
    {
        mOutputs.emplace_back();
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
    // Everything the latest program wrote so far (its output is read as it comes).
    QString& AllOutput(QProcess* process)
    {
        for (size_t i = 0; i < mProcesses.size(); ++i)
            if (mProcesses[i].get() == process)
            {
                mOutputs[i] += QString::fromLocal8Bit(process->readAll());
                return mOutputs[i];
            }
        return mOutputs.back();
    }
    // Waits (bounded) until the program's output holds the text `count` times.
    bool WaitForOutput(QProcess* process, const QString& text, int count = 1, int milliseconds = 120000)
    {
        return WaitUntil([&] {
            process->waitForReadyRead(50);
            return AllOutput(process).count(text) >= count;
        }, milliseconds);
    }
    static int DistinctColours(const QImage& image)
    {
        QSet<QRgb> colours;
        for (int y = 0; y < image.height(); y += 4)
            for (int x = 0; x < image.width(); x += 4)
                colours.insert(image.pixel(x, y));
        return colours.size();
    }

    std::unique_ptr<cDisplayConnection> mDisplay;
    QTemporaryDir mHome;
    QProcessEnvironment mEnvironment;
    std::vector<std::unique_ptr<QProcess>> mProcesses;
    std::vector<QString> mOutputs;
};
