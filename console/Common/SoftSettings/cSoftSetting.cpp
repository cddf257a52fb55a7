#include "cSoftSetting.h"

#include "DebugTrace.h"

#include <cstring>

cSoftSetting::cSoftSetting() : mFunction(nSoftKey::NO_FUNCTION), mLEDColour(RGB_LED_OFF) {}

cSoftSetting::cSoftSetting(nSoftKey::eFunction function, eRGBLEDColours colour)
    : mFunction(function), mLEDColour(colour)
{
}

cSoftSetting::~cSoftSetting() = default;

void cSoftSetting::SetLengthAndPackMessage(cVQNetMessage& message) const
{
    message.SetLength(GetSizeofData());
    UWORD position = 0;
    PackMessage(message, position);
}

bool cSoftSetting::operator==(const cSoftSetting& other) const
{
    return mFunction == other.mFunction && mLEDColour == other.mLEDColour;
}

UBYTE cSoftSetting::ReadByte(const cVQNetMessage& message, UWORD& position)
{
    const UBYTE value = position < message.GetLength() ? message.GetDataBufferUBYTE(position) : 0;
    ++position;
    return value;
}

UWORD cSoftSetting::ReadWord(const cVQNetMessage& message, UWORD& position)
{
    const UWORD high = ReadByte(message, position);
    const UWORD low = ReadByte(message, position);
    return static_cast<UWORD>((high << 8) | low);
}

void cSoftSetting::WriteByte(cVQNetMessage& message, UWORD& position, UBYTE value)
{
    if (position >= message.GetLength())
        message.SetLength(static_cast<UWORD>(position + 1));
    message.SetDataBufferUBYTE(value, position);
    ++position;
}

void cSoftSetting::WriteWord(cVQNetMessage& message, UWORD& position, UWORD value)
{
    WriteByte(message, position, static_cast<UBYTE>(value >> 8));
    WriteByte(message, position, static_cast<UBYTE>(value & 0xFF));
}

UWORD cSoftSetting::ReadImageWord(const UBYTE* image, UWORD& position)
{
    const UWORD low = image[position++];
    const UWORD high = image[position++];
    return static_cast<UWORD>((high << 8) | low);
}

void cSoftSetting::WriteImageWord(UBYTE* image, UWORD& position, UWORD value)
{
    image[position++] = static_cast<UBYTE>(value & 0xFF);
    image[position++] = static_cast<UBYTE>(value >> 8);
}

bool cSoftSetting::ReadPartVersion(const cVQNetMessage& message, UWORD& position, UBYTE expected, const char* text)
{
    const UBYTE version = ReadByte(message, position);
    if (version == expected)
        return true;
    DEBUG_ERR(text, version);
    return false;
}

void cSoftSetting::PackBaseDataMessage(cVQNetMessage& message, UWORD& position) const
{
    WriteByte(message, position, static_cast<UBYTE>(mFunction));
    WriteByte(message, position, BASE_VERSION);
    WriteByte(message, position, static_cast<UBYTE>(mLEDColour));
}

void cSoftSetting::UnpackBaseDataMessage(const cVQNetMessage& message, UWORD& position)
{
    mFunction = static_cast<nSoftKey::eFunction>(ReadByte(message, position));
    if (!ReadPartVersion(message, position, BASE_VERSION, VERSION_MISMATCH))
        return;
    mLEDColour = static_cast<eRGBLEDColours>(ReadByte(message, position));
}

void cSoftSetting::WriteBaseDataToBBSRAM(UBYTE* image, UWORD& position, size_t size) const
{
    if (size < GetSizeofData())
        DEBUG_ERR("GetSizeofData = %d,  Size = %d", GetSizeofData(), static_cast<int>(size));
    std::memset(image + position, 0, size);
    WriteImageByte(image, position, static_cast<UBYTE>(mFunction));
    WriteImageByte(image, position, static_cast<UBYTE>(mLEDColour));
}

void cSoftSetting::ReadBaseDataFromBBSRAM(const UBYTE* image, UWORD& position, size_t size)
{
    if (size < GetSizeofData())
        DEBUG_ERR("GetSizeofData = %d,  Size = %d", GetSizeofData(), static_cast<int>(size));
    mFunction = static_cast<nSoftKey::eFunction>(ReadImageByte(image, position));
    mLEDColour = static_cast<eRGBLEDColours>(ReadImageByte(image, position));
}

void cSoftSetting::CheckFunction(nSoftKey::eFunction expected) const
{
    if (mFunction != expected)
        DEBUG_ERR("mFunction = %d", static_cast<int>(mFunction));
}
