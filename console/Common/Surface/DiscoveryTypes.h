#pragma once
// Small enumerations shared by the discovery objects and the application.
#include "VQTypes.h"

enum eUnitType : SLONG
{
    UNIT_TYPE_NONE = 0,
    UNIT_TYPE_ZORVEL = 1,
    // A unit of this line that cannot name its own type.
    UNIT_TYPE_ZORVEL_UNKNOWN = 3,
};

enum eEnableLocalObjects : SLONG
{
    ELO_NO_LOCAL_OBJECTS = 0,
    ELO_ENABLE_LOCAL_OBJECTS = 1,
};

enum eForceLocalConnection : SLONG
{
    FLC_NETWORK_CONNECTION = 0,
    FLC_FORCE_LOCAL_CONNECTION = 1,
};

// A unit's boot status: what failed while it started (0: nothing).
enum eHardwareFailure : SLONG
{
    HF_HARDWARE_OK = 0,
    HF_MAIN_BOARD = 1,
    HF_LEFT_MOTOR_FADERS = 2,
    HF_MIDDLE_MOTOR_FADERS = 3,
    HF_RIGHT_MOTOR_FADERS = 4,
    HF_SURFACE_PROCESSING_BOARD = 5,
    HF_MIXER_FPGA = 6,
    HF_WJ_FPGA = 7,
    HF_DSP_FX_FPGA = 8,
    HF_ROUTING_FPGA = 9,
    HF_DSPS = 10,
    HF_USB_AUDIO_LINK = 11,
    HF_UNUSED = 12,
    HF_HARDWARE_STATE_UNKNOWN = 13,
};
