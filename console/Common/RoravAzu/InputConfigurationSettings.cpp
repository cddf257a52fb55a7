#include "InputConfigurationSettings.h"

#include "DebugTrace.h"

#include <QTextStream>

#include <cstring>

sIPStereoConfigurationData::sIPStereoConfigurationData() : mInputPairIsStereo{} {}

bool sIPStereoConfigurationData::operator!=(const sIPStereoConfigurationData& other) const
{
    return memcmp(mInputPairIsStereo, other.mInputPairIsStereo, sizeof(mInputPairIsStereo)) != 0;
}

UWORD sInputConfigurationSettings::PackVQNetMessage(cVQNetMessage& message, UWORD offset) const
{
    for (int k = 0; k < NUMBER_OF_INPUT_PAIRS; ++k)
        message.SetDataBufferUBYTE(mInputPairIsStereo[k], offset + k);
    return static_cast<UWORD>(offset + MESSAGE_LENGTH);
}

UWORD sInputConfigurationSettings::UnpackVQNetMessage(const cVQNetMessage& message, UWORD offset)
{
    if (message.GetLength() < offset + MESSAGE_LENGTH)
    {
        DEBUG_ERR("Input configuration message too short: Length %d, Offset %d", message.GetLength(), offset);
        return static_cast<UWORD>(offset + MESSAGE_LENGTH);
    }
    for (int k = 0; k < NUMBER_OF_INPUT_PAIRS; ++k)
        mInputPairIsStereo[k] = message.GetDataBufferUBYTE(offset + k);
    return static_cast<UWORD>(offset + MESSAGE_LENGTH);
}

QTextStream& operator<<(QTextStream& stream, const sInputConfigurationSettings& settings)
{
    stream << sInputConfigurationSettings::TEXT_VERSION << '\n';
    for (int k = 0; k < sInputConfigurationSettings::NUMBER_OF_INPUT_PAIRS; ++k)
        stream << static_cast<int>(settings.mInputPairIsStereo[k]) << '\n';
    return stream;
}

QTextStream& operator>>(QTextStream& stream, sInputConfigurationSettings& settings)
{
    // The whole number is compared: a low-byte match would take "257" for version 1.
    bool isNumber = false;
    const int version = stream.readLine().trimmed().toInt(&isNumber);
    if (!isNumber || version != sInputConfigurationSettings::TEXT_VERSION)
    {
        DEBUG_ERR("Invalid Version Number");
        return stream;
    }
    for (int k = 0; k < sInputConfigurationSettings::NUMBER_OF_INPUT_PAIRS; ++k)
    {
        // A missing line reads as empty and a line that is no number gives 0.
        const int value = stream.readLine().trimmed().toInt();
        settings.mInputPairIsStereo[k] = static_cast<UBYTE>(value & 0xFF);
    }
    return stream;
}
