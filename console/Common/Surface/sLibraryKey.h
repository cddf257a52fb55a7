#pragma once
// The identity of one library item: its name as the user gave it, where it is stored and
// its kind. Also the fixed facts of each kind (alias, ordered object list) and of each
// object (description), and the name field of the library messages.
//
// Thread rules: a value; the lookups are pure.
#include "VQTypes.h"
#include "nLibrary.h"

#include <QByteArray>
#include <QList>
#include <QString>

class cVQNetMessage;

struct sLibraryKey
{
    static constexpr const char* DEFAULT_NAME = "InvalidLibrary";
    // The name field of the library messages: at most 18 bytes of UTF-8 and a NUL.
    static const int NAME_FIELD_SIZE = 19;
    static const int NAME_BYTES = NAME_FIELD_SIZE - 1;
    static const UBYTE OBJECT_NOT_FOUND = 255;

    sLibraryKey();
    sLibraryKey(QString name, nLibrary::eLocation location, nLibrary::eType type);

    bool operator==(const sLibraryKey& other) const;
    bool operator!=(const sLibraryKey& other) const { return !(*this == other); }
    bool IsValid() const;
    QString Description() const;

    static bool CaseInsensitiveLibraryCompare(const sLibraryKey& first, const sLibraryKey& second);
    static QString GetTypeAlias(nLibrary::eType type, bool shortForm);
    QString GetTypeAlias(bool shortForm) const { return GetTypeAlias(mType, shortForm); }
    static QList<nLibrary::eObject> GetLibraryObjects(nLibrary::eType type);
    QList<nLibrary::eObject> GetLibraryObjects() const { return GetLibraryObjects(mType); }
    static UBYTE GetLibraryObjectIndex(nLibrary::eType type, nLibrary::eObject object);
    UBYTE GetLibraryObjectIndex(nLibrary::eObject object) const { return GetLibraryObjectIndex(mType, object); }
    static QString GetLibraryObjectDescription(nLibrary::eObject object);
    static QString LocationDescription(nLibrary::eLocation location);

    // The name as UTF-8, cut to at most `bytes` bytes without splitting a character.
    static QByteArray CutName(const QString& name, int bytes = NAME_BYTES);
    // Writes the 19-byte name field at `offset` (the bytes after the NUL are zero).
    static void PutNameField(cVQNetMessage& message, int offset, const QString& name);
    // The name field at `offset`: the text up to its NUL, the field's end or the payload's
    // end, whichever comes first. The caller has checked that the payload reaches offset.
    static QString GetNameField(const cVQNetMessage& message, int offset);

    QString mName;
    nLibrary::eLocation mLocation;
    nLibrary::eType mType;
};
