#pragma once
// Copying of the fixed-size text fields of records (user names, comments, role names)
// from untrusted bytes: network payloads, files, the user interface.
//
// Thread rules: pure functions, any thread.
#include <QString>

#include <cstddef>

// Copies at most `maxLength` bytes of `source` into `destination` (which holds
// maxLength + 1 bytes), stopping early at a NUL or after `sourceLength` bytes, and always
// terminates the copy. Line breaks and other control bytes become spaces, so a stored
// text can never shift the lines of a file it is written to. Returns the number of bytes
// stored (the stored text's length).
size_t CopyTextField(char* destination, size_t maxLength, const char* source, size_t sourceLength);

// The same from a QString (UTF-8); an embedded NUL character is cleaned like a line break.
size_t CopyTextField(char* destination, size_t maxLength, const QString& source);
