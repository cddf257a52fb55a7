#include "sShowKey.h"

#include "MessageTextField.h"

#include "DebugTrace.h"
#include "VQConvert.h"
#include "cVQNetMessage.h"

sShowKey::sShowKey()
    : mName(QString::fromLatin1(DEFAULT_NAME))
    , mLocation(INVALID_SHOW_LOCATION)
    , mSize(0)
    , mLastModified(QString::fromLatin1(DEFAULT_LAST_MODIFIED))
{
}

sShowKey::sShowKey(QString name, eShowLocation location, UWORD size, QString lastModified)
    : mName(std::move(name))
    , mLocation(location)
    , mSize(size)
    , mLastModified(std::move(lastModified))
{
}

bool sShowKey::operator==(const sShowKey& other) const
{
    return mName == other.mName && mLocation == other.mLocation;
}

bool sShowKey::IsValid() const
{
    return !(mName == QLatin1String(DEFAULT_NAME) && mLocation == INVALID_SHOW_LOCATION);
}

QString sShowKey::LocationDescription(eShowLocation location)
{
    switch (location)
    {
    case FACTORY_SHOWS:
        return QStringLiteral("Factory");
    case USER_SHOWS:
        return QStringLiteral("User");
    case USB_SHOWS:
        return QStringLiteral("USB");
    case INTERNAL_SHOWS:
        return QStringLiteral("Internal");
    default:
        return QStringLiteral("Invalid");
    }
}

QString sShowKey::Description() const
{
    return QStringLiteral("%1: Show:\"%2\", Size: %3KB, Last Modified: %4")
        .arg(LocationDescription(mLocation), mName)
        .arg(mSize)
        .arg(mLastModified);
}

bool sShowKey::CaseInsensitiveShowCompare(const sShowKey& first, const sShowKey& second)
{
    return first.mName.toLower() < second.mName.toLower();
}

namespace
{
void PutKey(const sShowKey& key, cVQNetMessage& message)
{
    PutMessageTextField(message, 0, key.mName, sShowKey::NAME_FIELD_SIZE);
    message.SetDataBufferUBYTE(static_cast<UBYTE>(key.mLocation), sShowKey::LOCATION_OFFSET);
    message.SetDataBufferUWORD(key.mSize, sShowKey::SIZE_OFFSET);
    PutMessageTextField(message, sShowKey::LAST_MODIFIED_OFFSET, key.mLastModified,
                        sShowKey::LAST_MODIFIED_FIELD_SIZE);
}
} // namespace

void sShowKey::PutShowKeyInMessage(cVQNetMessage& message, UWORD method, bool flag, int extraBytes) const
{
    message.mMethod = method;
    message.SetLength(static_cast<UWORD>(KEY_LENGTH + extraBytes));
    PutKey(*this, message);
    message.SetDataBufferUBYTE(flag ? 1 : 0, FLAG_OFFSET);
}

void sShowKey::PutShowKeyInMessage(cVQNetMessage& message, UWORD method, const QString& newName) const
{
    message.mMethod = method;
    message.SetLength(RENAME_LENGTH);
    PutKey(*this, message);
    // The flag byte has no meaning in a rename; it is cleared so nothing stale travels.
    message.SetDataBufferUBYTE(0, FLAG_OFFSET);
    PutMessageTextField(message, NEW_NAME_OFFSET, newName, NAME_FIELD_SIZE);
}

sShowKey sShowKey::GetShowKeyFromMessage(const cVQNetMessage& message, UBYTE offset)
{
    if (message.GetLength() < offset + FLAG_OFFSET)
    {
        DEBUG_ERR("Show key of %d bytes from offset %d is too short (needs %d): read as the default key",
                  static_cast<int>(message.GetLength()), static_cast<int>(offset), FLAG_OFFSET);
        return sShowKey();
    }
    const UBYTE location = message.GetDataBufferUBYTE(offset + LOCATION_OFFSET);
    return sShowKey(GetMessageTextField(message, offset, NAME_FIELD_SIZE),
                    static_cast<eShowLocation>(location),
                    message.GetDataBufferUWORD(offset + SIZE_OFFSET),
                    GetMessageTextField(message, offset + LAST_MODIFIED_OFFSET, LAST_MODIFIED_FIELD_SIZE));
}

QString sShowKey::GetNewNameFromMessage(const cVQNetMessage& message)
{
    return GetMessageTextField(message, NEW_NAME_OFFSET, NAME_FIELD_SIZE);
}

bool sShowKey::GetLegacyBoolFromMessage(const cVQNetMessage& message)
{
    if (message.GetLength() <= FLAG_OFFSET)
        return false;
    return UBYTEToBool(message.GetDataBufferUBYTE(FLAG_OFFSET));
}
