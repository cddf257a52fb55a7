#pragma once
// The follow-pan list as the rack object, the surface copy and the show archiver share it:
// its message form (parameter 4096: four bytes per entry, strip type, number, follow,
// invert, in list order and nothing else) and its show-file line form
// ("type,number,follow,invert").
//
// Thread rules: no state of its own; each owner guards its own list.
#include "sFollowPanSetting.h"

#include <list>

class cVQNetMessage;
class QString;
class QTextStream;

class cFollowPanSettingsBase
{
public:
    using containerType = std::list<sFollowPanSetting>;

    static constexpr UWORD SETTINGS_PARAMETER = 4096;
    static constexpr UWORD BYTES_PER_SETTING = 4;
    // Strip types from this one on name no strip.
    static constexpr SLONG FIRST_INVALID_TYPE = 18;

    virtual ~cFollowPanSettingsBase() = default;

    // Sets the message's length and data; the header is the caller's.
    void PackVQNetMessage(cVQNetMessage& message, const containerType& settings) const;
    // False (list untouched) for a length that is not a multiple of four. Entries of type 0
    // and types beyond the strip types are skipped.
    bool UnpackVQNetMessage(containerType& settings, const cVQNetMessage& message) const;
};

// One show-file line, newline included.
QTextStream& operator<<(QTextStream& stream, const sFollowPanSetting& setting);
// Parses one line into the setting; a malformed line is logged and leaves it untouched.
QString& operator>>(QString& line, sFollowPanSetting& setting);
