#pragma once
// The message set of "Fader Calibration Manager", shared by the surface engine's manager
// and the setup screen's client: parameter 4096 + n, and the five points of the fader
// scale, sent as one byte in the order a calibration takes them.
#include "VQNetMethods.h"
#include "VQTypes.h"

enum eFaderCalibrationPoint : UBYTE
{
    FCP_PLUS_10_DB = 0,
    FCP_0_DB = 1,
    FCP_GEQ_LINE = 2,
    FCP_MINUS_30_DB = 3,
    FCP_MINUS_INF = 4,
    FCP_NUMBER_OF_POINTS = 5,
};

namespace nFaderCalibration
{
constexpr const char* MANAGER_NAME = "Fader Calibration Manager";
constexpr UWORD NUMBER_OF_PARAMETERS = 10;
constexpr UWORD P_ENTER = PARAMETER_BASE;
constexpr UWORD P_CANCEL = PARAMETER_BASE + 1;
constexpr UWORD P_EXIT = PARAMETER_BASE + 2;
constexpr UWORD P_CALIBRATE = PARAMETER_BASE + 3;
constexpr UWORD P_CALIBRATED = PARAMETER_BASE + 4;
constexpr UWORD P_START_PID = PARAMETER_BASE + 5;
constexpr UWORD P_CHECK_PID = PARAMETER_BASE + 6;
constexpr UWORD P_EXIT_PID = PARAMETER_BASE + 7;
constexpr UWORD P_START_TOUCH = PARAMETER_BASE + 8;
constexpr UWORD P_EXIT_TOUCH = PARAMETER_BASE + 9;
constexpr UWORD START_TOUCH_LENGTH = 3;
} // namespace nFaderCalibration
