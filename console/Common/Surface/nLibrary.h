#pragma once
// The library enumerations: where a library item is stored, the processing objects a
// library can hold, and the library kinds. Registered with the meta-object system, so
// their enumerator names can be looked up as text (log lines) and used from QML
// ("Libraries").
#include <QObject>

namespace nLibrary
{
Q_NAMESPACE

enum eLocation : int
{
    FACTORY_LIBRARIES = 0,
    LOCAL_LIBRARIES = 1,
    USB_LIBRARIES = 2,
    INVALID_LIBRARY_LOCATION = 3,
};
Q_ENUM_NS(eLocation)

enum eObject : int
{
    OBJECT_TRIM = 0,
    OBJECT_HPF = 1,
    OBJECT_LPF = 2,
    OBJECT_GATE = 3,
    OBJECT_GATE_SC = 4,
    OBJECT_CHANNEL_PEQ = 5,
    OBJECT_COMP = 6,
    OBJECT_DELAY = 7,
    OBJECT_PRE_AMP = 8,
    OBJECT_GEQ = 9,
    OBJECT_FX_UNIT = 10,
    OBJECT_FX_UNIT_PEQ = 11,
    OBJECT_STEREO_IMAGE = 12,
    OBJECT_PREAMP_MODEL = 13,
    OBJECT_METERING_BALLISTICS = 14,
    OBJECT_DYNAMICS = 15,
};
Q_ENUM_NS(eObject)

enum eType : int
{
    INVALID_TYPE = 0,
    TYPE_GATE = 1,
    TYPE_COMP = 2,
    TYPE_CHANNEL_PEQ = 3,
    TYPE_GEQ = 4,
    TYPE_FX = 5,
    TYPE_FX_UNIT_PEQ = 6,
    TYPE_INPUT = 7,
    TYPE_MIX = 8,
    TYPE_PREAMP_MODEL = 9,
    TYPE_METERING_BALLISTICS = 10,
    TYPE_DYNAMICS = 11,
};
Q_ENUM_NS(eType)

const int NUMBER_OF_LOCATIONS = 3;
const int NUMBER_OF_TYPES = 12;

// The enumerator's name ("TYPE_GATE"), or the number as text outside the enumeration.
QString TypeName(eType type);
} // namespace nLibrary
