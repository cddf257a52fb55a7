#pragma once
// One entry of the event log: when, what, how serious. A plain value, copied freely and
// carried through queued signals (RegisterTraceEventMetaTypes).
//
// Text form: one line per event (TraceEventText.h). Message form: at any payload offset,
// big-endian, L + 24 bytes for a text of L bytes:
//   +0  4  Julian day / 4294967295      +4  4  Julian day % 4294967295
//   +8  4  milliseconds since midnight  +12 1  level
//   +13 4  value (signed)               +17 4  event number (two's complement)
//   +21 2  L                            +23 L+1 text and NUL
// An invalid date travels as 0xFFFFFFFF in both day words, which reads back as invalid.
#include "VQTypes.h"

#include <QDateTime>
#include <QList>
#include <QMetaType>

class cVQNetMessage;

struct sTraceEvent
{
    static constexpr int TEXT_SIZE = 512;
    static constexpr UWORD MESSAGE_OVERHEAD = 24;

    QDateTime mDateTime;
    char mText[TEXT_SIZE] = {};
    int mLevel = 0;
    int mValue = 0;
    int mEventNumber = 0;

    // Copies at most 511 bytes, never ending inside a UTF-8 character, and terminates.
    void SetText(const char* text);
    void SetText(const QByteArray& text);

    UWORD PackVQNetMessageLength() const;
    // The caller has sized the message; a record that does not fit is not written (error
    // logged) and the offset is returned unchanged.
    UWORD PackVQNetMessage(cVQNetMessage& message, UWORD offset) const;
    // A record that runs past the payload is refused (error logged, record untouched) and
    // the payload length is returned, so that a reading loop ends.
    UWORD UnpackVQNetMessage(const cVQNetMessage& message, UWORD offset);
};

Q_DECLARE_METATYPE(sTraceEvent)

// Idempotent; needed before sTraceEvent or QList<sTraceEvent> crosses a queued connection.
void RegisterTraceEventMetaTypes();
