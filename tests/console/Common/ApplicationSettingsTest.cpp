#include "ApplicationSettings.h"
#include "SettingsKeys.h"

#include <QCoreApplication>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

TEST(ApplicationSettings, KeysLandInTheIniFileOfTheOrganisationAndApplication)
{
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, temp.path());
    {
        auto settings = nApplicationSettings::CreateApplicationSettings();
        EXPECT_FALSE(settings->value(nSettingsKeys::USB_DRIVE).toUrl().isValid());
        settings->setValue(nSettingsKeys::USB_DRIVE, QUrl::fromLocalFile("/media/stick"));
    }
    const QString file = temp.path() + "/Varlo & Druve/Kelvara Tavrenor.ini";
    ASSERT_TRUE(QFile::exists(file));
    QSettings reread(file, QSettings::IniFormat);
    EXPECT_EQ(reread.value("Setup/USBDrive").toUrl(), QUrl::fromLocalFile("/media/stick"));

    nApplicationSettings::InstallApplicationSettings();
    EXPECT_EQ(QCoreApplication::applicationName(), "Kelvara Tavrenor");
    EXPECT_EQ(QSettings().fileName(), file);
}
