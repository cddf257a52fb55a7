#include "VQStrlcpy.h"

#ifndef KT_HAVE_STRLCPY
size_t strlcpy(char* destination, const char* source, size_t size)
{
    const size_t length = strlen(source);
    if (size != 0)
    {
        const size_t copied = length >= size ? size - 1 : length;
        memcpy(destination, source, copied);
        destination[copied] = '\0';
    }
    return length;
}

size_t strlcat(char* destination, const char* source, size_t size)
{
    const size_t existing = strnlen(destination, size);
    if (existing == size)
        return size + strlen(source);
    return existing + strlcpy(destination + existing, source, size - existing);
}
#endif
