#include "AudioPointParentNames.h"

#include <QCoreApplication>

namespace
{
const char* const SEND_CONTEXT = "cAudioSendPoint";
const char* const RECEIVE_CONTEXT = "cAudioReceivePoint";
const char* const COMMON_CONTEXT = "cUICommonTr";
const char* const NAME_TYPE_COMMENT = "%1:Channel name, %2:Channel type";

QString Tr(const char* context, const char* text, const char* comment = nullptr)
{
    return QCoreApplication::translate(context, text, comment);
}

QString Plus1(UWORD n)
{
    return QString::number(static_cast<int>(n) + 1);
}

// "Bus Unavailable" while the point belongs to no strip; otherwise the strip's name with
// its short type name, or with the main strip's type description.
template <typename tPoint>
QString BusName(const tPoint& point, const cAudioPointNames& names, const char* context, bool main)
{
    const sChannelStripKey key = names.GetStripKey(point);
    if (key.mChannelStripType == UNUSED_CHANNEL)
        return Tr(context, "Bus Unavailable");
    if (main)
        return QStringLiteral("%1 - %2").arg(names.GetStripName(key), names.GetMainTypeDescription(key.mChannelStripTypeNumber));
    return Tr(context, "%1 - %2", NAME_TYPE_COMMENT)
        .arg(names.GetStripName(key), names.GetShortStripTypeNameWithPrefix(key.mChannelStripType));
}

template <typename tPoint>
QString ChannelName(const tPoint& point, const cAudioPointNames& names, const char* context, const char* format)
{
    const sChannelStripKey key = names.GetStripKey(point);
    return Tr(context, format, NAME_TYPE_COMMENT)
        .arg(names.GetStripName(key), names.GetShortStripTypeNameWithPrefix(key.mChannelStripType));
}
} // namespace

namespace nAudioPointTexts
{
QString GetSourceParentBasedName(const sAudioSource& source, const cAudioPointNames& names, const QString* socketName)
{
    const UWORD n = source.mSourceNumber;
    switch (source.mSourceType)
    {
    case SOURCE_LOCAL_INPUT:
    case SOURCE_IO_PORT_1_INPUT:
    case SOURCE_IO_PORT_2_INPUT:
    case SOURCE_NPATH_INPUT:
    case SOURCE_VIRTUAL_SOUND_CHECK_INPUT:
        return socketName ? *socketName : GetSourceDescription(source, names);
    case SOURCE_INPUT_DIRECT_OUTPUT:
        return Tr(SEND_CONTEXT, "Direct Out - %1", "%1:Ip number").arg(names.GetStripName(names.GetStripKey(source)));
    case SOURCE_INPUT_INSERT_A_SEND:
        return ChannelName(source, names, SEND_CONTEXT, "%1 - %2 A");
    case SOURCE_INPUT_INSERT_B_SEND:
        return ChannelName(source, names, SEND_CONTEXT, "%1 - %2 B");
    case SOURCE_MONO_GROUP_OUTPUT:
    case SOURCE_STEREO_GROUP_OUTPUT:
    case SOURCE_MONO_AUX_OUTPUT:
    case SOURCE_STEREO_AUX_OUTPUT:
    case SOURCE_MONO_MATRIX_OUTPUT:
    case SOURCE_STEREO_MATRIX_OUTPUT:
    case SOURCE_MONO_GROUP_INSERT_SEND:
    case SOURCE_STEREO_GROUP_INSERT_SEND:
    case SOURCE_MONO_AUX_INSERT_SEND:
    case SOURCE_STEREO_AUX_INSERT_SEND:
    case SOURCE_MONO_MATRIX_INSERT_SEND:
    case SOURCE_STEREO_MATRIX_INSERT_SEND:
    case SOURCE_FX_SEND:
        return BusName(source, names, SEND_CONTEXT, false);
    case SOURCE_MAIN_OUTPUT:
    case SOURCE_MAIN_INSERT_SEND:
        return BusName(source, names, SEND_CONTEXT, true);
    case SOURCE_MUTED_CHANNEL:
        return Tr(COMMON_CONTEXT, "Unassigned", "Audio source/destination");
    case SOURCE_FX_UNIT_OUTPUT:
        return Tr(SEND_CONTEXT, "FX - %1", "%1:FX number").arg(n / 2 + 1);
    case SOURCE_MONO_WEDGE:
    case SOURCE_STEREO_WEDGE:
    case SOURCE_MONO_IEM:
    case SOURCE_STEREO_IEM:
        return names.GetStripName(names.GetStripKey(source));
    case SOURCE_VYM8_OUTPUT:
        return QStringLiteral("Vym8 %1").arg(Plus1(n));
    case SOURCE_USB:
        return UsbPlayRecText(n);
    default:
        return GetSourceDescription(source, names);
    }
}

QString GetTargetParentBasedName(const sAudioTarget& target, const cAudioPointNames& names, const QString* socketName)
{
    const UWORD n = target.mTargetNumber;
    switch (target.mTargetType)
    {
    case LOCAL_OUTPUT_TARGET:
    case NPATH_OUTPUT_TARGET:
    case IO_PORT_1_OUTPUT_TARGET:
    case IO_PORT_2_OUTPUT_TARGET:
        return socketName ? *socketName : GetTargetDescription(target, names);
    case INPUT_CHANNEL_SOURCE_TARGET:
    case INPUT_INSERT_RETURN_A_TARGET:
    case INPUT_INSERT_RETURN_B_TARGET:
    case FX_RETURN_TARGET:
        return ChannelName(target, names, RECEIVE_CONTEXT, "%1 - %2");
    case MAIN_INSERT_RETURN_TARGET:
    case MAIN_EXTERNAL_INPUT_TARGET:
        return BusName(target, names, RECEIVE_CONTEXT, true);
    case FX_UNIT_INPUT_TARGET:
        return Tr(RECEIVE_CONTEXT, "FX - %1", "%1:FX number").arg(n / 2 + 1);
    case VYM8_INPUT_TARGET:
        return Tr(RECEIVE_CONTEXT, "Vym - %1").arg(Plus1(n));
    case USB_RECORD_TARGET:
        return UsbPlayRecText(n);
    default:
        if (target.mTargetType >= MONO_GROUP_INSERT_RETURN_TARGET &&
            target.mTargetType <= STEREO_MATRIX_EXTERNAL_INPUT_RIGHT_TARGET)
            return BusName(target, names, RECEIVE_CONTEXT, false);
        return GetTargetDescription(target, names);
    }
}

bool IsSourceStereoRightHandSide(const sAudioSource& source, const cAudioPointNames& names)
{
    const bool odd = (source.mSourceNumber & 1) != 0;
    switch (source.mSourceType)
    {
    case SOURCE_INPUT_DIRECT_OUTPUT:
    case SOURCE_INPUT_INSERT_A_SEND:
    case SOURCE_INPUT_INSERT_B_SEND:
        return odd && names.IsInputPairStereo(static_cast<UBYTE>(source.mSourceNumber / 2));
    case SOURCE_MAIN_OUTPUT:
    case SOURCE_MAIN_INSERT_SEND:
    {
        const sChannelStripKey key = names.GetStripKey(source);
        return odd && key.mChannelStripType == MAIN_CHANNEL && names.IsMainStripStereo(key.mChannelStripTypeNumber);
    }
    case SOURCE_FX_SEND:
        return odd && names.GetStripKey(source).mChannelStripType == STEREO_FX_SEND_CHANNEL;
    case SOURCE_STEREO_GROUP_OUTPUT:
    case SOURCE_STEREO_AUX_OUTPUT:
    case SOURCE_STEREO_MATRIX_OUTPUT:
    case SOURCE_STEREO_GROUP_INSERT_SEND:
    case SOURCE_STEREO_AUX_INSERT_SEND:
    case SOURCE_STEREO_MATRIX_INSERT_SEND:
    case SOURCE_STEREO_WEDGE:
    case SOURCE_STEREO_IEM:
        return odd;
    default:
        return false;
    }
}
} // namespace nAudioPointTexts
