#pragma once
// A unit finder on a free loopback port, its ageing driven by the test, looking for the
// given find strings (version-2 announcements only). For tests that link the links' library.
#include "cMultiUnitFinder.h"

#include <QStringList>

#include <memory>

inline std::unique_ptr<cMultiUnitFinder> MakeLoopbackFinder(const QStringList& findStrings)
{
    sMultiUnitFinderSettings settings;
    settings.mDiscoveryBindAddress = QHostAddress(QHostAddress::LocalHost);
    settings.mDiscoveryPort = 0;
    auto finder = std::make_unique<cMultiUnitFinder>(nullptr, settings);
    finder->GetAgeingTimer()->stop();
    for (const QString& findString : findStrings)
        finder->StartFindingUnits(findString, false);
    return finder;
}
