#pragma once
// The cue-list file form and the names that may become cue-list files. A file holds a
// format byte (1) and then the list's non-empty entries as little-endian words; readers
// skip values above 500 and take at most the list's length.
//
// Thread rules: pure functions and synchronous file access, any thread.
#include "VQTypes.h"

#include <QByteArray>
#include <QString>

#include <string>

namespace nCuelistFiles
{
constexpr UBYTE FORMAT_BYTE = 1;
constexpr UWORD HIGHEST_VALUE = 500;
constexpr UWORD EMPTY_ENTRY = 0xFFFF;
// More than any list's file; a longer file is read only this far.
constexpr qint64 MAX_READ_BYTES = 65536;

// A name that names nothing but a plain file of the scenes folder: not empty, no leading
// ".", no "/", "\", ".." or control character, valid UTF-8. "Cuelist.dat" (the current
// list) only where `allowCurrent` is set.
bool IsUsableName(const std::string& name, bool allowCurrent);

QByteArray Encode(const UWORD* words, UWORD count);
// `words` (count entries) is filled from the bytes, the rest with EMPTY_ENTRY.
void Decode(const QByteArray& bytes, UWORD* words, UWORD count);

// False (logged "Could not open file %s") when the file exists but cannot be read.
bool ReadBytes(const QString& path, QByteArray& bytes);
// A missing file reads as an empty list; false (logged) when it cannot be read.
bool ReadCuelist(const QString& path, UWORD* words, UWORD count = 500);
// Creates the folder, then writes the file whole under a temporary name; false (logged)
// on any failure, and the file stays as it was.
bool WriteBytes(const QString& path, const QByteArray& bytes);
} // namespace nCuelistFiles
