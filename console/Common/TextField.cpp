#include "TextField.h"

#include <QByteArray>

#include <cstring>

namespace
{
char Clean(char c)
{
    const unsigned char u = static_cast<unsigned char>(c);
    return (u < 0x20 || u == 0x7F) ? ' ' : c;
}
} // namespace

size_t CopyTextField(char* destination, size_t maxLength, const char* source, size_t sourceLength)
{
    size_t length = 0;
    const size_t limit = maxLength < sourceLength ? maxLength : sourceLength;
    while (source && length < limit && source[length] != '\0')
    {
        destination[length] = Clean(source[length]);
        ++length;
    }
    memset(destination + length, 0, maxLength + 1 - length);
    return length;
}

size_t CopyTextField(char* destination, size_t maxLength, const QString& source)
{
    QByteArray bytes = source.toUtf8();
    // A NUL inside the text would end it early; clean it instead so nothing after it is lost.
    bytes.replace('\0', ' ');
    return CopyTextField(destination, maxLength, bytes.constData(), static_cast<size_t>(bytes.size()));
}
