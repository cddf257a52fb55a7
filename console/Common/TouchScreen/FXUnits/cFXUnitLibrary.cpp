// cFXUnit: the panel type of the running program and of stored FX programs. A stored FX
// program is the library's byte lists, the first one the FX engine object's status block:
// version byte, a byte 1, the big-endian program type.
#include "cFXUnit.h"

#include "DebugTrace.h"

#include <QStringList>

namespace
{
const int EMPTY_RACK_GUI_TYPE = 0;
const UBYTE EMPTY_RACK_CLASS_INDEX = 14;
const int STATUS_PROGRAM_LOW_BYTE = 3;
const int STATUS_MINIMUM_LENGTH = 4;
const UBYTE OLDEST_VALID_STATUS_VERSION = 5;

// The panel type of each program; programs without a panel of their own show the empty rack.
int GUITypeOfProgram(int program)
{
    static const int TABLE[FX_PROGRAM_COUNT] = {0,  0,  1,  1,  1,  1,  2,  3,  4,  5,  6,  7,  8,  9, 10,
                                                11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 0,  0,  21, 0};
    return program >= 0 && program < FX_PROGRAM_COUNT ? TABLE[program] : EMPTY_RACK_GUI_TYPE;
}

// The library class under which each panel type is filed.
QString ClassNameOfGUIType(int guiType)
{
    static const char* const NAMES[] = {"Empty Rack",     "Reverbs",           "Flange",
                                        "Chorus",         "ADT",               "Symphonic",
                                        "Sub Harmonics",  "Gated Verb",        "Phaser",
                                        "De-Esser",       "Pitch Shift",       "Pitch Shift",
                                        "Rotary Speaker", "Dynamic EQ",        "Multi Band Comp 4",
                                        "Multi Band Comp 3", "Transient Controller", "Bucket Brigade",
                                        "Stereo Tap Delay", "Echo",            "Dimension Chorus",
                                        "Empty Rack"};
    const int count = static_cast<int>(sizeof(NAMES) / sizeof(NAMES[0]));
    return QString::fromLatin1(guiType >= 0 && guiType < count ? NAMES[guiType] : NAMES[0]);
}

// The FX library's class list, in its display order.
const QStringList& ClassTypeList()
{
    static const QStringList list{"Reverbs",    "Stereo Tap Delay", "Bucket Brigade",       "Echo",
                                  "ADT",        "Chorus",           "Flange",               "Phaser",
                                  "Symphonic",  "Sub Harmonics",    "Gated Verb",           "De-Esser",
                                  "Transient Controller", "Dimension Chorus", "Empty Rack"};
    return list;
}
} // namespace

int cFXUnit::GetGUIType() const
{
    return GUITypeOfProgram(mProgramType.load());
}

int cFXUnit::GetFXGUITypeFromLibrary(const QString& libraryName, const QList<QList<UBYTE>>& data)
{
    const QByteArray name = libraryName.toUtf8();
    if (data.isEmpty())
    {
        DEBUG_ERR("LibraryData missing: %s", name.constData());
        return EMPTY_RACK_GUI_TYPE;
    }
    const QList<UBYTE>& status = data.first();
    if (status.size() < STATUS_MINIMUM_LENGTH || status.at(0) < OLDEST_VALID_STATUS_VERSION)
    {
        DEBUG_ERR("LibraryData invalid: %s", name.constData());
        return EMPTY_RACK_GUI_TYPE;
    }
    return GUITypeOfProgram(status.at(STATUS_PROGRAM_LOW_BYTE));
}

QString cFXUnit::GetFXClassNameFromLibrary(const QString& libraryName, const QList<QList<UBYTE>>& data)
{
    return ClassNameOfGUIType(GetFXGUITypeFromLibrary(libraryName, data));
}

UBYTE cFXUnit::GetFXClassTypeIndex(const QString& libraryName, const QList<QList<UBYTE>>& data)
{
    const int index = ClassTypeList().indexOf(GetFXClassNameFromLibrary(libraryName, data));
    return index < 0 ? EMPTY_RACK_CLASS_INDEX : static_cast<UBYTE>(index);
}
