#pragma once
// The texts of the connection-failure popup: a title per failure subtype, a detail built
// from the units' hardware states and unit type, and the text of a hardware failure code.
#include "DiscoveryTypes.h"
#include "TouchScreenTypes.h"

#include <QCoreApplication>
#include <QString>

class cUnconnectedRootFormBackend
{
    Q_DECLARE_TR_FUNCTIONS(cUnconnectedRootFormBackend)
public:
    static QString GetTitleForFailedSubType(eTouchScreenConnectionFailedSubTypes subType, QString productName);
    static QString GetDetailForFailedSubType(eTouchScreenConnectionFailedSubTypes subType,
                                             eHardwareFailure roravAzuHardwareState,
                                             eHardwareFailure surfaceHardwareState, const char* surfaceUnitType,
                                             QString productName);
    static QString GetErrorString(eHardwareFailure failure);
};
