#include "cFollowPanSettingsBase.h"

#include "DebugTrace.h"
#include "VQConvert.h"
#include "cVQNetMessage.h"

#include <QString>
#include <QStringList>
#include <QTextStream>

void cFollowPanSettingsBase::PackVQNetMessage(cVQNetMessage& message, const containerType& settings) const
{
    const size_t length = settings.size() * BYTES_PER_SETTING;
    message.SetLength(static_cast<UWORD>(length));
    int at = 0;
    for (const sFollowPanSetting& setting : settings)
    {
        message.SetDataBufferUBYTE(static_cast<UBYTE>(setting.mKey.mChannelStripType), at);
        message.SetDataBufferUBYTE(setting.mKey.mChannelStripTypeNumber, at + 1);
        message.SetDataBufferUBYTE(BoolToUBYTE(setting.mFollow), at + 2);
        message.SetDataBufferUBYTE(BoolToUBYTE(setting.mInvert), at + 3);
        at += BYTES_PER_SETTING;
    }
    if (static_cast<size_t>(at) != message.GetLength())
        DEBUG_ERR("Message length not correct");
}

bool cFollowPanSettingsBase::UnpackVQNetMessage(containerType& settings, const cVQNetMessage& message) const
{
    const UWORD length = message.GetLength();
    if (length % BYTES_PER_SETTING != 0)
    {
        DEBUG_ERR("Unexpected message length");
        return false;
    }
    settings.clear();
    for (UWORD at = 0; at < length; at += BYTES_PER_SETTING)
    {
        const UBYTE type = message.GetDataBufferUBYTE(at);
        if (type >= FIRST_INVALID_TYPE)
        {
            DEBUG_ERR("Invalid channel type");
            continue;
        }
        if (type == UNUSED_CHANNEL)
            continue;
        sFollowPanSetting setting;
        setting.mKey = sChannelStripKey(static_cast<eChannelStripType>(type), message.GetDataBufferUBYTE(at + 1));
        setting.mFollow = UBYTEToBool(message.GetDataBufferUBYTE(at + 2));
        setting.mInvert = UBYTEToBool(message.GetDataBufferUBYTE(at + 3));
        settings.push_back(setting);
    }
    return true;
}

QTextStream& operator<<(QTextStream& stream, const sFollowPanSetting& setting)
{
    stream << static_cast<int>(setting.mKey.mChannelStripType) << ','
           << static_cast<int>(setting.mKey.mChannelStripTypeNumber) << ',' << (setting.mFollow ? 1 : 0) << ','
           << (setting.mInvert ? 1 : 0) << '\n';
    return stream;
}

QString& operator>>(QString& line, sFollowPanSetting& setting)
{
    const QStringList parts = line.split(',');
    if (parts.size() != 4)
    {
        DEBUG_ERR("Invalid input string");
        return line;
    }
    const UBYTE type = static_cast<UBYTE>(parts[0].toInt());
    if (type >= cFollowPanSettingsBase::FIRST_INVALID_TYPE)
    {
        DEBUG_ERR("Invalid channel type %d", type);
        return line;
    }
    setting.mKey = sChannelStripKey(static_cast<eChannelStripType>(type), static_cast<UBYTE>(parts[1].toInt()));
    setting.mFollow = parts[2].toInt() != 0;
    setting.mInvert = parts[3].toInt() != 0;
    return line;
}
