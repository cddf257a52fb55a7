#include "sLibraryKey.h"

#include "MessageTextField.h"

#include "DebugTrace.h"
#include "cVQNetMessage.h"

namespace
{
using namespace nLibrary;

struct sTypeFacts
{
    const char* mAlias;
    QList<eObject> mObjects;
};

const sTypeFacts& Facts(eType type)
{
    static const sTypeFacts facts[NUMBER_OF_TYPES] = {
        {"Invalid", {}},
        {"Gate", {OBJECT_GATE, OBJECT_GATE_SC}},
        {"Comp", {OBJECT_COMP}},
        {"PEQ", {OBJECT_CHANNEL_PEQ}},
        {"GEQ", {OBJECT_GEQ}},
        {"FX", {OBJECT_FX_UNIT}},
        {"FX PEQ", {OBJECT_FX_UNIT_PEQ}},
        {"Input",
         {OBJECT_TRIM, OBJECT_HPF, OBJECT_LPF, OBJECT_GATE, OBJECT_GATE_SC, OBJECT_CHANNEL_PEQ, OBJECT_COMP,
          OBJECT_DELAY, OBJECT_PRE_AMP, OBJECT_STEREO_IMAGE, OBJECT_PREAMP_MODEL}},
        {"Mix", {OBJECT_TRIM, OBJECT_CHANNEL_PEQ, OBJECT_COMP, OBJECT_GEQ, OBJECT_DELAY, OBJECT_PRE_AMP}},
        {"Preamp Model", {OBJECT_PREAMP_MODEL}},
        {"Ballistics", {OBJECT_METERING_BALLISTICS}},
        {"Vym8", {OBJECT_DYNAMICS}},
    };
    static const sTypeFacts invalid = {"Invalid", {}};
    if (type < 0 || type >= NUMBER_OF_TYPES)
    {
        DEBUG_ERR("Unhandled LibraryType: %d", static_cast<int>(type));
        return invalid;
    }
    return facts[type];
}

const char* const OBJECT_DESCRIPTIONS[] = {
    "Library Object Trim",         "Library Object HPF",           "Library Object LPF",
    "Library Object Gate",         "Library Object Gate Sidechain", "Library Object Channel PEQ",
    "Library Object Compressor",   "Library Object Delay",         "Library Object Preamp",
    "Library Object GEQ",          "Library Object FX Unit",       "Library Object FX Unit PEQ",
    "Library Object Stereo Image", "Library Object Preamp Model",  "Library Object Metering Ballistics",
    "Library Object Vym8",
};
const int NUMBER_OF_OBJECTS = sizeof(OBJECT_DESCRIPTIONS) / sizeof(OBJECT_DESCRIPTIONS[0]);
} // namespace

sLibraryKey::sLibraryKey()
    : mName(QString::fromLatin1(DEFAULT_NAME)), mLocation(nLibrary::INVALID_LIBRARY_LOCATION),
      mType(nLibrary::INVALID_TYPE)
{
}

sLibraryKey::sLibraryKey(QString name, nLibrary::eLocation location, nLibrary::eType type)
    : mName(std::move(name)), mLocation(location), mType(type)
{
}

bool sLibraryKey::operator==(const sLibraryKey& other) const
{
    return mName == other.mName && mLocation == other.mLocation && mType == other.mType;
}

bool sLibraryKey::IsValid() const
{
    return !(*this == sLibraryKey());
}

QString sLibraryKey::LocationDescription(nLibrary::eLocation location)
{
    switch (location)
    {
    case nLibrary::FACTORY_LIBRARIES: return QStringLiteral("Factory");
    case nLibrary::LOCAL_LIBRARIES: return QStringLiteral("User");
    case nLibrary::USB_LIBRARIES: return QStringLiteral("USB");
    default: return QStringLiteral("Invalid");
    }
}

QString sLibraryKey::Description() const
{
    return QStringLiteral("%1: Lib:\"%2\" -- T:\"%3\"").arg(LocationDescription(mLocation), mName, GetTypeAlias(false));
}

bool sLibraryKey::CaseInsensitiveLibraryCompare(const sLibraryKey& first, const sLibraryKey& second)
{
    return first.mName.toLower() < second.mName.toLower();
}

QString sLibraryKey::GetTypeAlias(nLibrary::eType type, bool shortForm)
{
    if (shortForm && type == nLibrary::TYPE_PREAMP_MODEL)
        return QStringLiteral("PreModel");
    return QString::fromLatin1(Facts(type).mAlias);
}

QList<nLibrary::eObject> sLibraryKey::GetLibraryObjects(nLibrary::eType type)
{
    return Facts(type).mObjects;
}

UBYTE sLibraryKey::GetLibraryObjectIndex(nLibrary::eType type, nLibrary::eObject object)
{
    const int index = Facts(type).mObjects.indexOf(object);
    if (index < 0)
    {
        DEBUG_ERR("nLibrary::eObject %d not found for nLibrary::eType %d", static_cast<int>(object),
                  static_cast<int>(type));
        return OBJECT_NOT_FOUND;
    }
    return static_cast<UBYTE>(index);
}

QString sLibraryKey::GetLibraryObjectDescription(nLibrary::eObject object)
{
    if (object < 0 || object >= NUMBER_OF_OBJECTS)
    {
        DEBUG_ERR("Unhandled LibraryObject: %d", static_cast<int>(object));
        return QStringLiteral("InvalidObject");
    }
    return QString::fromLatin1(OBJECT_DESCRIPTIONS[object]);
}

QByteArray sLibraryKey::CutName(const QString& name, int bytes)
{
    return CutUtf8(name, bytes);
}

void sLibraryKey::PutNameField(cVQNetMessage& message, int offset, const QString& name)
{
    PutMessageTextField(message, offset, name, NAME_FIELD_SIZE);
}

QString sLibraryKey::GetNameField(const cVQNetMessage& message, int offset)
{
    return GetMessageTextField(message, offset, NAME_FIELD_SIZE);
}
