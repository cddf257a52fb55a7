#pragma once
// Text fields of fixed size inside message payloads: a name or date written as UTF-8, cut
// without splitting a character, NUL-terminated and zero-filled to the field's end; read
// back up to the NUL, the field's end or the payload's end, whichever comes first, so a
// short or unterminated payload is never read past.
//
// Thread rules: pure functions, any thread.
#include <QByteArray>
#include <QString>

class cVQNetMessage;

// The UTF-8 form of `text`, at most `maxBytes` bytes; a character that would straddle the
// limit is dropped whole.
QByteArray CutUtf8(const QString& text, int maxBytes);

// Writes `text` into the `fieldSize` bytes at `offset`: at most fieldSize - 1 bytes of it,
// then zeros. The message's length already covers the field.
void PutMessageTextField(cVQNetMessage& message, int offset, const QString& text, int fieldSize);

// The field's text, decoded as UTF-8.
QString GetMessageTextField(const cVQNetMessage& message, int offset, int fieldSize);
