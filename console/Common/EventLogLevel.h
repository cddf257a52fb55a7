#pragma once
// How serious a logged event is; the values are stored in log files and sent in messages.
namespace EventLogger
{
enum eEventLogLevel
{
    EVENT_LEVEL_HISTORY = 0,
    EVENT_LEVEL_NOTIFICATION = 1,
    EVENT_LEVEL_ERROR = 2,
    EVENT_LEVEL_EVENT = 3,
    EVENT_LEVEL_EXPLICIT_ERROR = 4,
};
} // namespace EventLogger
