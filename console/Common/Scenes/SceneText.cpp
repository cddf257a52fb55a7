#include "SceneText.h"

#include <cstring>

std::string CutUtf8(const std::string& text, size_t maxBytes)
{
    if (text.size() <= maxBytes)
        return text;
    size_t cut = maxBytes;
    // Back off over continuation bytes (10xxxxxx) to the start of the straddling character.
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80)
        --cut;
    return text.substr(0, cut);
}

std::string TextFromField(const char* field, size_t fieldSize, size_t maxBytes)
{
    const void* nul = memchr(field, 0, fieldSize);
    const size_t length = nul ? static_cast<size_t>(static_cast<const char*>(nul) - field) : fieldSize;
    return CutUtf8(std::string(field, length), maxBytes);
}
