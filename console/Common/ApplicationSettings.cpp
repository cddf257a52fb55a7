#include "ApplicationSettings.h"

#include <QCoreApplication>
#include <QSettings>

namespace nApplicationSettings
{
void InstallApplicationSettings()
{
    QCoreApplication::setOrganizationName(ORGANISATION_NAME);
    QCoreApplication::setApplicationName(APPLICATION_NAME);
    QSettings::setDefaultFormat(QSettings::IniFormat);
}

std::unique_ptr<QSettings> CreateApplicationSettings()
{
    return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, ORGANISATION_NAME,
                                       APPLICATION_NAME);
}
} // namespace nApplicationSettings
