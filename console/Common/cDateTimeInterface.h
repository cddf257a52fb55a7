#pragma once
// A source of the current date and time (the console's clock once connected). The event
// logger stamps events with it; GetDateTime may be called from any thread and must not
// report through the trace functions (it is called from inside them).
#include "VQTypes.h"

#include <QDateTime>

class cDateTimeInterface
{
public:
    virtual ~cDateTimeInterface() = default;
    virtual void SetDateTime(ULONG secondsSince1970Utc) = 0;
    virtual QDateTime GetDateTime() = 0;
};
