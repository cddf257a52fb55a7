#include "sMultiUnitFinderSettings.h"

#include <QMutex>
#include <QMutexLocker>

namespace
{
QMutex gProcessSettingsMutex;

sMultiUnitFinderSettings& ProcessSettings()
{
    static sMultiUnitFinderSettings settings;
    return settings;
}
} // namespace

sMultiUnitFinderSettings sMultiUnitFinderSettings::GetProcessSettings()
{
    QMutexLocker lock(&gProcessSettingsMutex);
    return ProcessSettings();
}

void sMultiUnitFinderSettings::SetProcessSettings(const sMultiUnitFinderSettings& settings)
{
    QMutexLocker lock(&gProcessSettingsMutex);
    ProcessSettings() = settings;
}

void sMultiUnitFinderSettings::ResetProcessSettings()
{
    SetProcessSettings(sMultiUnitFinderSettings());
}
