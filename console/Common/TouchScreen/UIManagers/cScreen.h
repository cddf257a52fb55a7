#pragma once
// The screen states with which forms ask a position root for a screen.
#include <QObject>

class cScreen
{
    Q_GADGET
public:
    enum eScreenState
    {
        USB_AUDIO_SCREEN_STATE = 0,
        TFT_BRIGHTNESS_SCREEN_STATE = 1,
        EVENT_LOG_STATE = 2,
        EVENT_LOG_RORAVAZU_ERROR_STATE = 3,
        EVENT_LOG_SURFACE_ERROR_STATE = 4,
        EVENT_LOG_TOUCHSCREEN_ERROR_STATE = 5,
        HOME_SCREEN_STATE = 6,
        USB_OUTPUT_STATE = 7,
        USB_INPUT_STATE = 8,
        SURFACE_STRIP_ASSIGNS_STATE = 9,
        SCENES_CUE_LIST_EDITOR_STATE = 10,
        SCENES_UPDATE_STATE = 11,
        TARNELL_AUDIO_SYNC_STATE = 12,
        SURFACE_SOFT_KEY_STATE = 13,
        VIRTUAL_SOUNDCHECK_IO_STATE = 14,
        SCENES_FORM_STATE = 15,
        TARNELL_CONFIG_EXTERNAL_DEVICES_STATE = 16,
        SIP_SETUP_STATE = 17,
        NUMBER_OF_SCREEN_STATE = 18,
    };
    Q_ENUM(eScreenState)
};
