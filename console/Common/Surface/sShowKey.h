#pragma once
// The identity of one stored show: its name and the folder it lies in, with its size and
// modification time for display. It travels in every show request and show-list message.
//
// Thread rules: a value; any thread.
#include "ShowManagerTypes.h"
#include "VQTypes.h"

#include <QString>

class cVQNetMessage;

struct sShowKey
{
    static constexpr const char* DEFAULT_NAME = "InvalidShow";
    static constexpr const char* DEFAULT_LAST_MODIFIED = "Invalid";
    // The message form: name field, location byte, size, date field, flag byte.
    static const int NAME_FIELD_SIZE = 17;
    static const int LOCATION_OFFSET = 17;
    static const int SIZE_OFFSET = 18;
    static const int LAST_MODIFIED_OFFSET = 20;
    static const int LAST_MODIFIED_FIELD_SIZE = 21;
    static const int FLAG_OFFSET = 41;
    static const int KEY_LENGTH = 42;
    static const int NEW_NAME_OFFSET = 42;
    static const int RENAME_LENGTH = NEW_NAME_OFFSET + NAME_FIELD_SIZE;

    sShowKey();
    sShowKey(QString name, eShowLocation location, UWORD size, QString lastModified);

    // Name (case-sensitive) and location; size and date are only shown.
    bool operator==(const sShowKey& other) const;
    bool operator!=(const sShowKey& other) const { return !(*this == other); }
    bool IsValid() const;
    QString Description() const;

    static QString LocationDescription(eShowLocation location);
    static bool CaseInsensitiveShowCompare(const sShowKey& first, const sShowKey& second);

    // The flag form: 42 bytes plus `extraBytes` that the caller fills after this call.
    void PutShowKeyInMessage(cVQNetMessage& message, UWORD method, bool flag, int extraBytes = 0) const;
    // The rename form: 59 bytes, the new name after the key.
    void PutShowKeyInMessage(cVQNetMessage& message, UWORD method, const QString& newName) const;
    // A payload too short to hold a key (41 bytes from `offset`) gives the default key.
    static sShowKey GetShowKeyFromMessage(const cVQNetMessage& message, UBYTE offset = 0);
    static QString GetNewNameFromMessage(const cVQNetMessage& message);
    // A payload without the flag byte reads false.
    static bool GetLegacyBoolFromMessage(const cVQNetMessage& message);

    QString mName;
    eShowLocation mLocation;
    UWORD mSize;
    QString mLastModified;
};
