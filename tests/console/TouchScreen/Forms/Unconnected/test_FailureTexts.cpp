#include "cUnconnectedRootFormBackend.h"

#include "TraceCapture.h"

#include <gtest/gtest.h>

namespace
{
const QString PRODUCT = QStringLiteral("Kelvara");

QString Detail(int subType, int rack = 0, int surface = 0, const char* unitType = nullptr)
{
    return cUnconnectedRootFormBackend::GetDetailForFailedSubType(
        static_cast<eTouchScreenConnectionFailedSubTypes>(subType), static_cast<eHardwareFailure>(rack),
        static_cast<eHardwareFailure>(surface), unitType, PRODUCT);
}
} // namespace

TEST(FailureTexts, TitlePerSubType)
{
    const char* const titles[] = {
        "Unknown error",
        "Connection to Kelvara failed",
        "Kelvara hardware failure",
        "Version mismatch with Kelvara",
        "Invalid Surface type",
        "Connection to Kelvara failed",
        "Kelvara hardware failure",
        "Version mismatch with Kelvara",
        "Invalid Kelvara type",
        "Surface's connection to Tarnell failed",
        "Kelvara hardware failure",
        "Version mismatch with Kelvara",
        "Invalid Kelvara type",
        "Connection cancelled",
        "Unknown error",
    };
    for (int subType = 0; subType < 15; ++subType)
        EXPECT_EQ(cUnconnectedRootFormBackend::GetTitleForFailedSubType(
                      static_cast<eTouchScreenConnectionFailedSubTypes>(subType), PRODUCT),
                  titles[subType])
            << subType;
}

TEST(FailureTexts, DetailPerSubType)
{
    EXPECT_EQ(Detail(1), "Tavrenor connection to Kelvara timed out.");
    EXPECT_EQ(Detail(2, 0, 3), "Failed to connect to middle motor faders");
    EXPECT_EQ(Detail(3), "Tavrenor Firmware mismatch with Kelvara.");
    EXPECT_EQ(Detail(4, 0, 0, "ZorvelOther"), "Invalid Kelvara Unit Type: ZorvelOther");
    EXPECT_EQ(Detail(4), "Invalid Kelvara Unit Type: ");
    EXPECT_EQ(Detail(6, 13), "Hardware state unknown");
    EXPECT_EQ(Detail(9), "Surface reports connection to Tarnell timed out.");
    EXPECT_EQ(Detail(10), "Kelvara reports hardware failure");
    EXPECT_EQ(Detail(11), "Surface reports Firmware mismatch with Tarnell.");
    EXPECT_EQ(Detail(12), "Surface reports Invalid Tarnell Unit Type.");
    for (int subType : {0, 5, 7, 8, 13, 14, 200})
        EXPECT_EQ(Detail(subType), "Connected") << subType;
}

TEST(FailureTexts, UnhandledBootFailureIsLogged)
{
    cTraceCapture capture;
    EXPECT_EQ(cUnconnectedRootFormBackend::GetErrorString(HF_HARDWARE_OK), "Hardware okay");
    EXPECT_EQ(cUnconnectedRootFormBackend::GetErrorString(HF_USB_AUDIO_LINK), "USB audio link failure");
    EXPECT_EQ(capture.Count("Unhandled boot failure"), 0);
    for (int code : {12, 14, -1})
        EXPECT_EQ(cUnconnectedRootFormBackend::GetErrorString(static_cast<eHardwareFailure>(code)),
                  "Unhandled boot failure");
    EXPECT_EQ(capture.Count("Unhandled boot failure"), 3);
}
