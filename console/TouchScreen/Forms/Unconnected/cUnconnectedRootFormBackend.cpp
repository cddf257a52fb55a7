#include "cUnconnectedRootFormBackend.h"

#include "DebugTrace.h"

cUnconnectedRootFormBackend::cUnconnectedRootFormBackend(eTouchScreenConnectionFailedSubTypes subType,
                                                         const cControlData& controlData, QObject* parent)
    : QObject(parent)
    , mSubType(subType)
    , mControlData(controlData)
{
}

namespace
{
// The unit this program plays the part of, in the texts.
const char* const OWN_UNIT_NAME = "Tavrenor";
} // namespace

QString cUnconnectedRootFormBackend::GetTitleForFailedSubType(eTouchScreenConnectionFailedSubTypes subType,
                                                              QString productName)
{
    switch (subType)
    {
    case TSCFST_SURFACE_CONNECTION_TIMEOUT:
    case TSCFST_RORAVAZU_CONNECTION_TIMEOUT_OR_CANCELLED:
        return QString("Connection to %1 failed").arg(productName);
    case TSCFST_SURFACE_HARDWARE_FAILURE:
    case TSCFST_RORAVAZU_HARDWARE_FAILURE:
    case TSCFST_SURFACE_REPORTS_RORAVAZU_HARDWARE_FAILURE:
        return QString("%1 hardware failure").arg(productName);
    case TSCFST_SURFACE_FIRMWARE_VERSION_MISMATCH:
    case TSCFST_RORAVAZU_FIRMWARE_VERSION_MISMATCH:
    case TSCFST_SURFACE_REPORTS_RORAVAZU_FIRMWARE_VERSION_MISMATCH:
        return QString("Version mismatch with %1").arg(productName);
    case TSCFST_SURFACE_UNIT_TYPE_INVALID:
        return QStringLiteral("Invalid Surface type");
    case TSCFST_RORAVAZU_UNIT_TYPE_INVALID:
    case TSCFST_SURFACE_REPORTS_RORAVAZU_UNIT_TYPE_INVALID:
        return QString("Invalid %1 type").arg(productName);
    case TSCFST_SURFACE_REPORTS_CONNECTION_TIMEOUT_OR_CANCELLED:
        return QStringLiteral("Surface's connection to Tarnell failed");
    case TSCFST_CONNECTION_CANCELLED:
        return QStringLiteral("Connection cancelled");
    case TSCFST_INVALID_STATE:
        break;
    }
    return QStringLiteral("Unknown error");
}

QString cUnconnectedRootFormBackend::GetDetailForFailedSubType(eTouchScreenConnectionFailedSubTypes subType,
                                                               eHardwareFailure roravAzuHardwareState,
                                                               eHardwareFailure surfaceHardwareState,
                                                               const char* surfaceUnitType, QString productName)
{
    switch (subType)
    {
    case TSCFST_SURFACE_CONNECTION_TIMEOUT:
        return QString("%1 connection to %2 timed out.").arg(OWN_UNIT_NAME, productName);
    case TSCFST_SURFACE_HARDWARE_FAILURE:
        return GetErrorString(surfaceHardwareState);
    case TSCFST_SURFACE_FIRMWARE_VERSION_MISMATCH:
        return QString("%1 Firmware mismatch with %2.").arg(OWN_UNIT_NAME, productName);
    case TSCFST_SURFACE_UNIT_TYPE_INVALID:
        return QString("Invalid %1 Unit Type: %2")
            .arg(productName, surfaceUnitType ? QString::fromUtf8(surfaceUnitType) : QString());
    case TSCFST_RORAVAZU_HARDWARE_FAILURE:
        return GetErrorString(roravAzuHardwareState);
    case TSCFST_SURFACE_REPORTS_CONNECTION_TIMEOUT_OR_CANCELLED:
        return QStringLiteral("Surface reports connection to Tarnell timed out.");
    case TSCFST_SURFACE_REPORTS_RORAVAZU_HARDWARE_FAILURE:
        return QString("%1 reports hardware failure").arg(productName);
    case TSCFST_SURFACE_REPORTS_RORAVAZU_FIRMWARE_VERSION_MISMATCH:
        return QStringLiteral("Surface reports Firmware mismatch with Tarnell.");
    case TSCFST_SURFACE_REPORTS_RORAVAZU_UNIT_TYPE_INVALID:
        return QStringLiteral("Surface reports Invalid Tarnell Unit Type.");
    default:
        break;
    }
    return QStringLiteral("Connected");
}

QString cUnconnectedRootFormBackend::GetErrorString(eHardwareFailure failure)
{
    static const char* const texts[] = {
        QT_TR_NOOP("Hardware okay"),
        QT_TR_NOOP("Failed to connect to Main board"),
        QT_TR_NOOP("Failed to connect to left motor faders"),
        QT_TR_NOOP("Failed to connect to middle motor faders"),
        QT_TR_NOOP("Failed to connect to right motor faders"),
        QT_TR_NOOP("Failed to connect to surface processing board"),
        QT_TR_NOOP("Failed to program Mixer FPGA"),
        QT_TR_NOOP("Failed to program WJ FPGA"),
        QT_TR_NOOP("Failed to program DSP FX FPGA"),
        QT_TR_NOOP("Failed to program routing FPGA"),
        QT_TR_NOOP("Failed to program DSPs"),
        QT_TR_NOOP("USB audio link failure"),
        nullptr,
        QT_TR_NOOP("Hardware state unknown"),
    };
    const int code = static_cast<int>(failure);
    if (code < 0 || code >= static_cast<int>(sizeof(texts) / sizeof(texts[0])) || !texts[code])
    {
        DEBUG_ERR("Unhandled boot failure");
        return tr("Unhandled boot failure");
    }
    return tr(texts[code]);
}
