#pragma once
// Which neighbouring inputs are linked as stereo pairs: byte k is 1 when inputs 2k and
// 2k+1 form one stereo channel, 0 when they are two mono channels. All 48 bytes are stored,
// sent and compared (the screens edit the first 32).
//
// sIPStereoConfigurationData is the 48-byte image kept in memory images;
// sInputConfigurationSettings adds the message and text forms and no fields, so the two
// assign to each other.
//
// Thread rules: value types; each copy belongs to one thread.
#include "cVQNetMessage.h"

#include <type_traits>

class QTextStream;

struct sIPStereoConfigurationData
{
    static const int NUMBER_OF_INPUT_PAIRS = 48;

    sIPStereoConfigurationData();
    // Copying and assignment are the compiler's: all 48 bytes, so the record stays
    // trivially copyable and can live in a memory image.
    bool operator!=(const sIPStereoConfigurationData& other) const;

    UBYTE mInputPairIsStereo[NUMBER_OF_INPUT_PAIRS];
};

static_assert(sizeof(sIPStereoConfigurationData) == 48, "the record is stored byte for byte in memory images");
static_assert(std::is_trivially_copyable<sIPStereoConfigurationData>::value, "kept in memory images");

struct sInputConfigurationSettings : public sIPStereoConfigurationData
{
    static const UWORD MESSAGE_LENGTH = NUMBER_OF_INPUT_PAIRS;
    static const int TEXT_VERSION = 1;

    sInputConfigurationSettings() = default;
    sInputConfigurationSettings(const sIPStereoConfigurationData& data) : sIPStereoConfigurationData(data) {}
    sInputConfigurationSettings& operator=(const sIPStereoConfigurationData& data)
    {
        sIPStereoConfigurationData::operator=(data);
        return *this;
    }

    bool operator==(const sInputConfigurationSettings& other) const { return !(*this != other); }
    bool operator!=(const sInputConfigurationSettings& other) const
    {
        return sIPStereoConfigurationData::operator!=(other);
    }

    static UWORD GetVQNetMessageLength() { return MESSAGE_LENGTH; }
    UWORD PackVQNetMessage(cVQNetMessage& message, UWORD offset) const;
    // The values are taken unchecked. A message too short to hold 48 bytes at offset is
    // logged and leaves the record as it was.
    UWORD UnpackVQNetMessage(const cVQNetMessage& message, UWORD offset);
};

QTextStream& operator<<(QTextStream& stream, const sInputConfigurationSettings& settings);
QTextStream& operator>>(QTextStream& stream, sInputConfigurationSettings& settings);
