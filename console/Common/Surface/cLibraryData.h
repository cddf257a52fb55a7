#pragma once
// One library item: its key and one list of status bytes per processing object of its
// kind, in the kind's object order (each list is that object's get-status reply, version
// byte first; its content is opaque here). The number of lists always equals the number
// of objects of the key's kind.
//
// Three forms: the text record of the library files (and the reader of the older record
// form), and the message form in which an item travels between the library file manager
// and its clients. Neither text reader reads or writes the location: an item keeps the
// location it had before reading.
//
// Thread rules: a value owned by one thread at a time.
#include "VQTypes.h"
#include "sLibraryKey.h"

#include <QList>
#include <QString>
#include <QVector>

class QTextStream;
class cVQNetMessage;

class cLibraryData
{
public:
    static const int RECORD_VERSION = 2;
    static const int MOST_MESSAGE_LENGTH = 40000;
    // Name field, location, type and list count.
    static const int MESSAGE_HEADER_LENGTH = 22;
    static const int LOCATION_OFFSET = 19;
    static const int TYPE_OFFSET = 20;
    static const int COUNT_OFFSET = 21;
    static constexpr const char* VERSION_LABEL = "[Library Data Version]";

    cLibraryData();
    cLibraryData(QString name, nLibrary::eLocation location, nLibrary::eType type);
    explicit cLibraryData(const sLibraryKey& key);
    cLibraryData(const cLibraryData& other);
    virtual ~cLibraryData();
    cLibraryData& operator=(const cLibraryData& other);
    bool operator==(const cLibraryData& other) const;

    const sLibraryKey& GetKey() const { return mKey; }
    UBYTE GetDataSize() const { return mDataSize; }
    void SetKeyAndResetData(const sLibraryKey& key);
    void UpdateKey(QString name, nLibrary::eLocation location);
    void ResetData();
    bool IsDataSet() const;
    void AddLibraryData(QList<UBYTE>& data, nLibrary::eObject object);
    // False (and nothing stored) when the count differs from the kind's object count.
    bool AddAllLibraryData(QList<QList<UBYTE>>& data);
    QList<QList<UBYTE>> GetAllLibraryData() const;

    // Writes the item with `method`; false (message untouched) when it would exceed
    // 40000 bytes.
    bool PutLibraryInMessage(cVQNetMessage& message, UWORD method) const;
    // Reads the message form: key and lists. False when the payload ends before the
    // fields it names. The location byte is taken as it is; the caller judges it.
    static bool ReadLibraryFromMessage(const cVQNetMessage& message, sLibraryKey& key,
                                       QList<QList<UBYTE>>& lists);

    void ConvertLegacyV1Library(QTextStream& in);

    friend QTextStream& operator<<(QTextStream& out, const cLibraryData& data);
    friend QTextStream& operator>>(QTextStream& in, cLibraryData& data);

private:
    sLibraryKey mKey;
    QVector<QList<UBYTE>> mData;
    UBYTE mDataSize;
};

QTextStream& operator<<(QTextStream& out, const cLibraryData& data);
QTextStream& operator>>(QTextStream& in, cLibraryData& data);
