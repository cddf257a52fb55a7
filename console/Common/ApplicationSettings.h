#pragma once
// Where the program keeps its settings: an INI file in the user scope of the organisation
// and application below. InstallApplicationSettings runs once at program entry, after the
// QCoreApplication exists and before any thread starts, so that every QSettings made later
// without arguments uses this file.
#include <QSettings>
#include <QString>

#include <memory>

namespace nApplicationSettings
{
inline const QString ORGANISATION_NAME = QStringLiteral("Varlo & Druve");
inline const QString APPLICATION_NAME = QStringLiteral("Kelvara Tavrenor");

void InstallApplicationSettings();
// The same file without relying on the application-wide defaults (usable from any thread;
// each QSettings object belongs to the thread that made it).
std::unique_ptr<QSettings> CreateApplicationSettings();
} // namespace nApplicationSettings
