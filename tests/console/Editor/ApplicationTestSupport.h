#pragma once
// Fixture for the application object and its launcher: data folders in a temporary folder,
// the object network's ports on free loopback ports, and bounded waits that run the event
// loop.
#include "TestWait.h"
#include "TraceCapture.h"
#include "cApplication.h"
#include "cApplicationLauncher.h"
#include "cEditorContextProperties.h"
#include "cFileLocations.h"
#include "cNetworkSettings.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QUdpSocket>

#include <gtest/gtest.h>

#include <functional>

class ApplicationTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(mAppSupport.isValid());
        qputenv(cFileLocations::APP_SUPPORT_DIR_VARIABLE, mAppSupport.path().toUtf8());
        cFileLocations::ReloadBasePaths();
        cNetworkSettings::Reset();
        cNetworkSettings::SetListenAddress(QHostAddress(QHostAddress::LocalHost));
        cNetworkSettings::SetTCPPort(FreeTcpPort());
        cNetworkSettings::SetUDPBasePort(static_cast<UWORD>(FreeUdpPort() - 1));
        cNetworkSettings::SetByeWaitMs(2000);
        cNetworkSettings::SetMIDIPort(FreeTcpPort());
    }
    void TearDown() override
    {
        cNetworkSettings::Reset();
        cEditorContextProperties::Instance()->SetProperty(cEditorContextProperties::INHIBIT, true);
    }

    static UWORD FreeTcpPort()
    {
        QTcpServer probe;
        probe.listen(QHostAddress::LocalHost, 0);
        return probe.serverPort();
    }
    static UWORD FreeUdpPort()
    {
        QUdpSocket probe;
        probe.bind(QHostAddress(QHostAddress::LocalHost), 0);
        return probe.localPort();
    }
    static bool Inhibited()
    {
        return cEditorContextProperties::Instance()->GetProperty(cEditorContextProperties::INHIBIT).toBool();
    }

    QTemporaryDir mAppSupport;
    cTraceCapture mTrace;
};
