#pragma once
// The backend of the unconnected screen that a position root shows when a connection
// fails, and the texts of the connection-failure popup: a title per failure subtype, a
// detail built from the units' hardware states and unit type, and the text of a hardware
// failure code.
//
// Thread rules: the backend lives on the GUI thread; the text functions are pure.
#include "DiscoveryTypes.h"
#include "TouchScreenTypes.h"
#include "cControlData.h"

#include <QObject>
#include <QString>

class cUnconnectedRootFormBackend : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int subType READ GetSubType CONSTANT)

public:
    cUnconnectedRootFormBackend(eTouchScreenConnectionFailedSubTypes subType, const cControlData& controlData,
                                QObject* parent);

    int GetSubType() const { return static_cast<int>(mSubType); }
    const cControlData& GetControlData() const { return mControlData; }

    static QString GetTitleForFailedSubType(eTouchScreenConnectionFailedSubTypes subType, QString productName);
    static QString GetDetailForFailedSubType(eTouchScreenConnectionFailedSubTypes subType,
                                             eHardwareFailure roravAzuHardwareState,
                                             eHardwareFailure surfaceHardwareState, const char* surfaceUnitType,
                                             QString productName);
    static QString GetErrorString(eHardwareFailure failure);

private:
    eTouchScreenConnectionFailedSubTypes mSubType;
    cControlData mControlData;
};
