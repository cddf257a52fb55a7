#pragma once
// The file work every show area shares: where an area's folder and file lie in a show,
// making the folder, writing a whole file safely, and the status-line form (each byte in
// decimal followed by a comma) in both directions.
//
// Area files are UTF-8 whatever the locale, so a show reads back the same on any machine.
//
// Thread rules: none of its own; the archiver-restorers call it on the message thread.
#include "VQTypes.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTextStream>

#include <memory>

class cNetObject;
class cVQNetMessage;

namespace nShowAreaFiles
{
QString FolderPath(const QDir& show, const QString& subFolder);
QString FilePath(const QDir& show, const QString& subFolder, const QString& fileName);
// Writes the area file whole into its sub-folder of the show, making the folder first.
// Failures are logged with the area's own texts (each with one %s for the path); false
// when the folder or the file could not be made or written.
bool WriteAreaFile(const QDir& show, const QString& subFolder, const QString& fileName, const QByteArray& contents,
                   const char* folderFailure, const char* fileFailure);
enum eAreaFile
{
    AREA_FILE_MISSING,    // the show has no file for the area
    AREA_FILE_UNREADABLE, // logged with the area's text
    AREA_FILE_OPEN,
};
// Opens `file` (named already) for reading as text; a file that exists but will not open
// is logged with `openFailure` (one %s for the path).
eAreaFile OpenAreaFile(QFile& file, const char* openFailure);
// Makes the folder with every missing parent; false when it cannot be made or a file
// already holds its name.
bool MakeFolder(const QString& path);
// "1,48," for the bytes 1 and 48; an empty text for no bytes.
QString StatusLine(const UBYTE* bytes, int length);
// The whole status text form of a block: the version line "1", then its status line.
QString StatusFileText(const UBYTE* bytes, int length);
// Every part before the last comma, as its number's low byte; the text after the last
// comma is dropped. False (logged, nothing taken) when a part is not decimal digits or the
// line holds more bytes than one message carries: such a file is refused whole.
bool ParseStatusLine(const QString& line, QByteArray& bytes);
// One status value: decimal digits only (no sign, no blanks), within 32 bits.
bool ParseStatusValue(const QString& part, quint32& value);
// Reads the stream as UTF-8. ReadNumberLine: the next line as a decimal number, 0 when it
// is none.
void UseUTF8(QTextStream& stream);
// Reads the version line; false (logged "Invalid Version") unless its low byte is 1.
bool TakeVersionLine(QTextStream& stream);
enum eStatusFile
{
    STATUS_FILE_MISSING, // the show has no file for the area
    STATUS_FILE_REFUSED, // unreadable, another version or a bad status line (logged)
    STATUS_FILE_TAKEN,
};
// Reads a file of the status text form whole: the version line, then the status line's bytes.
eStatusFile ReadStatusFile(const QString& path, const char* openFailure, QByteArray& bytes);
// The bytes as the message's whole payload.
void SetPayload(cVQNetMessage& message, const QByteArray& bytes);
int ReadNumberLine(QTextStream& stream);
// Informs every subscriber of `method` of `object` with the one byte `value` (through a
// two-way link this sets the linked object's parameter).
void InformOneByte(cNetObject& object, UWORD method, UBYTE value);
} // namespace nShowAreaFiles
