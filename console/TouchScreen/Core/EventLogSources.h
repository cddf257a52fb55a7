#pragma once
// Where an event shown by the user interface was logged.
#include <QMetaType>

enum eEventLogSources
{
    EVENT_SOURCE_RORAVAZU = 0,
    EVENT_SOURCE_SURFACE = 1,
    EVENT_SOURCE_THIS_APPLICATION = 2,
    EVENT_SOURCE_EDITOR_RORAVAZU = 3,
    EVENT_SOURCE_EDITOR_SURFACE = 4,
    EVENT_SOURCE_EDITOR_TOUCHSCREEN = 5,
};

Q_DECLARE_METATYPE(eEventLogSources)
