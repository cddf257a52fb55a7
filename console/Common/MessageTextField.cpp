#include "MessageTextField.h"

#include "cVQNetMessage.h"

#include <QtGlobal>

QByteArray CutUtf8(const QString& text, int maxBytes)
{
    QByteArray bytes = text.toUtf8();
    if (bytes.size() <= maxBytes)
        return bytes;
    int cut = qMax(maxBytes, 0);
    // A byte of the form 10xxxxxx continues the character before it: the cut moves back
    // to that character's start so that no half character travels.
    while (cut > 0 && (static_cast<unsigned char>(bytes[cut]) & 0xC0) == 0x80)
        --cut;
    bytes.truncate(cut);
    return bytes;
}

void PutMessageTextField(cVQNetMessage& message, int offset, const QString& text, int fieldSize)
{
    const QByteArray bytes = CutUtf8(text, fieldSize - 1);
    for (int i = 0; i < fieldSize; ++i)
        message.SetDataBufferUBYTE(i < bytes.size() ? static_cast<UBYTE>(bytes[i]) : 0, offset + i);
}

QString GetMessageTextField(const cVQNetMessage& message, int offset, int fieldSize)
{
    const int end = qMin(static_cast<int>(message.GetLength()), offset + fieldSize);
    QByteArray bytes;
    for (int i = offset; i < end; ++i)
    {
        const UBYTE byte = message.GetDataBufferUBYTE(i);
        if (byte == 0)
            break;
        bytes += static_cast<char>(byte);
    }
    return QString::fromUtf8(bytes);
}
