#include "AudioPointTexts.h"

#include <QCoreApplication>

namespace
{
const char* const SEND_CONTEXT = "cAudioSendPoint";
const char* const RECEIVE_CONTEXT = "cAudioReceivePoint";
const char* const COMMON_CONTEXT = "cUICommonTr";

const char* const NUMBER_COMMENT = "%1:Number";
const char* const TYPE_NAME_SIDE_COMMENT = "%1:Channel type, %2:Channel name, %3:Left/Right";
const char* const TYPE_NAME_COMMENT = "%1:Channel type, %2:Channel name";
const char* const STEREO_TYPE_NAME_SIDE_COMMENT = "%1:'St', %2:Channel type, %3:Channel name, %4:Left/Right";
const char* const STEREO_SHORT_COMMENT = "%1:'St', %2:Channel type, %3:Channel number, %4:'L'/'R'";
const char* const STEREO_SHORT_NO_SIDE_COMMENT = "%1:'St', %2:Channel type, %3:Channel number";
const char* const TYPE_NUMBER_COMMENT = "%1:Channel type, %2:Channel number";
const char* const PAIR_SIDE_COMMENT = "%1:Number, %2:Left/Right";

QString Tr(const char* context, const char* text, const char* comment = nullptr)
{
    return QCoreApplication::translate(context, text, comment);
}

QString Unassigned()
{
    return Tr(COMMON_CONTEXT, "Unassigned", "Audio source/destination");
}

QString Plus1(UWORD n)
{
    return QString::number(static_cast<int>(n) + 1);
}

QString PairPlus1(UWORD n)
{
    return QString::number(n / 2 + 1);
}

// FX units count 16; the display wraps like the byte it came from.
QString FXUnitPlus1(UWORD n)
{
    return QString::number((n / 2) % 256 + 1);
}

bool IsRight(UWORD n)
{
    return (n & 1) != 0;
}

QString InputSideSuffix(UWORD channel, const cAudioPointNames& names)
{
    if (!names.IsInputPairStereo(static_cast<UBYTE>(channel / 2)))
        return QString();
    return names.GetSideSuffix(IsRight(channel));
}

template <typename tPoint> QString NameOf(const tPoint& point, const cAudioPointNames& names)
{
    return names.GetStripName(names.GetStripKey(point));
}

// The strip type whose name a mix-kind source shows.
eChannelStripType MixSourceStripType(eAudioSourceType type)
{
    switch (type)
    {
    case SOURCE_MONO_GROUP_OUTPUT:
    case SOURCE_MONO_GROUP_INSERT_SEND:
        return MONO_GROUP_CHANNEL;
    case SOURCE_STEREO_GROUP_OUTPUT:
    case SOURCE_STEREO_GROUP_INSERT_SEND:
        return STEREO_GROUP_CHANNEL;
    case SOURCE_MONO_AUX_OUTPUT:
    case SOURCE_MONO_AUX_INSERT_SEND:
        return MONO_AUX_CHANNEL;
    case SOURCE_STEREO_AUX_OUTPUT:
    case SOURCE_STEREO_AUX_INSERT_SEND:
        return STEREO_AUX_CHANNEL;
    case SOURCE_MONO_MATRIX_OUTPUT:
    case SOURCE_MONO_MATRIX_INSERT_SEND:
        return MONO_MATRIX_CHANNEL;
    default:
        return STEREO_MATRIX_CHANNEL;
    }
}

eChannelStripType MixTargetStripType(eAudioTargetType type)
{
    switch (type)
    {
    case MONO_GROUP_INSERT_RETURN_TARGET:
    case MONO_GROUP_EXTERNAL_INPUT_TARGET:
        return MONO_GROUP_CHANNEL;
    case STEREO_GROUP_INSERT_RETURN_LEFT_TARGET:
    case STEREO_GROUP_INSERT_RETURN_RIGHT_TARGET:
    case STEREO_GROUP_EXTERNAL_INPUT_LEFT_TARGET:
    case STEREO_GROUP_EXTERNAL_INPUT_RIGHT_TARGET:
        return STEREO_GROUP_CHANNEL;
    case MONO_AUX_INSERT_RETURN_TARGET:
    case MONO_AUX_EXTERNAL_INPUT_TARGET:
        return MONO_AUX_CHANNEL;
    case STEREO_AUX_INSERT_RETURN_LEFT_TARGET:
    case STEREO_AUX_INSERT_RETURN_RIGHT_TARGET:
    case STEREO_AUX_EXTERNAL_INPUT_LEFT_TARGET:
    case STEREO_AUX_EXTERNAL_INPUT_RIGHT_TARGET:
        return STEREO_AUX_CHANNEL;
    case MONO_MATRIX_INSERT_RETURN_TARGET:
    case MONO_MATRIX_EXTERNAL_INPUT_TARGET:
        return MONO_MATRIX_CHANNEL;
    default:
        return STEREO_MATRIX_CHANNEL;
    }
}

bool IsRightTarget(eAudioTargetType type)
{
    switch (type)
    {
    case STEREO_GROUP_INSERT_RETURN_RIGHT_TARGET:
    case STEREO_AUX_INSERT_RETURN_RIGHT_TARGET:
    case STEREO_MATRIX_INSERT_RETURN_RIGHT_TARGET:
    case STEREO_GROUP_EXTERNAL_INPUT_RIGHT_TARGET:
    case STEREO_AUX_EXTERNAL_INPUT_RIGHT_TARGET:
    case STEREO_MATRIX_EXTERNAL_INPUT_RIGHT_TARGET:
        return true;
    default:
        return false;
    }
}
} // namespace

namespace nAudioPointTexts
{
QString UsbPlayRecText(int channel)
{
    switch (channel)
    {
    case 0:
        return QStringLiteral("USB Rec L");
    case 1:
        return QStringLiteral("USB Rec R");
    case 2:
        return QStringLiteral("USB Play L");
    default:
        return QStringLiteral("USB Play R");
    }
}

QString UnhandledSourceText(const sAudioSource& source)
{
    return QStringLiteral("Unhandled Send Point. SourceType: %1  Num: %2")
        .arg(static_cast<int>(source.mSourceType))
        .arg(source.mSourceNumber);
}

QString UnhandledTargetText(const sAudioTarget& target)
{
    return QStringLiteral("Unhandled Receive Point. TargetType: %1  Num: %2")
        .arg(static_cast<int>(target.mTargetType))
        .arg(target.mTargetNumber);
}

QString GetSourceDescription(const sAudioSource& source, const cAudioPointNames& names)
{
    const UWORD n = source.mSourceNumber;
    switch (source.mSourceType)
    {
    case SOURCE_LOCAL_INPUT:
        if (n < 12)
            return Tr(SEND_CONTEXT, "Local Input, %1", NUMBER_COMMENT).arg(Plus1(n));
        return QStringLiteral("Local Input, Number: %1").arg(n);
    case SOURCE_IO_PORT_1_INPUT:
        return Tr(SEND_CONTEXT, "I/O Port 1, Input %1", NUMBER_COMMENT).arg(Plus1(n));
    case SOURCE_IO_PORT_2_INPUT:
        return Tr(SEND_CONTEXT, "I/O Port 2, Input %1", NUMBER_COMMENT).arg(Plus1(n));
    case SOURCE_NPATH_INPUT:
        return Tr(SEND_CONTEXT, "NPath Input, %1", NUMBER_COMMENT).arg(Plus1(n));
    case SOURCE_INPUT_DIRECT_OUTPUT:
        return Tr(SEND_CONTEXT, "%1 Direct Output, %2 %3", TYPE_NAME_SIDE_COMMENT)
            .arg(names.GetShortStripTypeName(INPUT_CHANNEL), NameOf(source, names), InputSideSuffix(n, names));
    case SOURCE_INPUT_INSERT_A_SEND:
        return Tr(SEND_CONTEXT, "%1 Insert A Send, %2 %3", TYPE_NAME_SIDE_COMMENT)
            .arg(names.GetFullStripTypeName(INPUT_CHANNEL), NameOf(source, names), InputSideSuffix(n, names));
    case SOURCE_INPUT_INSERT_B_SEND:
        return Tr(SEND_CONTEXT, "%1 Insert B Send, %2 %3", TYPE_NAME_SIDE_COMMENT)
            .arg(names.GetFullStripTypeName(INPUT_CHANNEL), NameOf(source, names), InputSideSuffix(n, names));
    case SOURCE_MIX_OUTPUT:
        return Tr(SEND_CONTEXT, "Mix Outs, %1", NUMBER_COMMENT).arg(Plus1(n));
    case SOURCE_MIX_INSERT_SEND:
        return Tr(SEND_CONTEXT, "Mix Insert Send, %1", NUMBER_COMMENT).arg(Plus1(n));
    case SOURCE_MONO_GROUP_OUTPUT:
    case SOURCE_MONO_AUX_OUTPUT:
    case SOURCE_MONO_MATRIX_OUTPUT:
        return Tr(SEND_CONTEXT, "%1 Out, %2", TYPE_NAME_COMMENT)
            .arg(names.GetFullStripTypeName(MixSourceStripType(source.mSourceType)), NameOf(source, names));
    case SOURCE_STEREO_GROUP_OUTPUT:
    case SOURCE_STEREO_AUX_OUTPUT:
    case SOURCE_STEREO_MATRIX_OUTPUT:
        return Tr(SEND_CONTEXT, "%1 %2 Out, %3 %4", STEREO_TYPE_NAME_SIDE_COMMENT)
            .arg(names.GetStereoPrefix(), names.GetFullStripTypeName(MixSourceStripType(source.mSourceType)),
                 NameOf(source, names), names.GetSideSuffix(IsRight(n)));
    case SOURCE_MAIN_OUTPUT:
        return Tr(SEND_CONTEXT, "%1 Out, %2", TYPE_NAME_COMMENT)
            .arg(names.GetMainAudioDescription(static_cast<UBYTE>(n)), NameOf(source, names));
    case SOURCE_PAFL:
        return Tr(SEND_CONTEXT, "PAFL %1 - %2", PAIR_SIDE_COMMENT).arg(PairPlus1(n), names.GetSideSuffix(IsRight(n)));
    case SOURCE_MUTED_CHANNEL:
        return Unassigned();
    case SOURCE_MONO_GROUP_INSERT_SEND:
    case SOURCE_MONO_AUX_INSERT_SEND:
    case SOURCE_MONO_MATRIX_INSERT_SEND:
        return Tr(SEND_CONTEXT, "%1 Insert Send, %2", TYPE_NAME_COMMENT)
            .arg(names.GetFullStripTypeName(MixSourceStripType(source.mSourceType)), NameOf(source, names));
    case SOURCE_STEREO_GROUP_INSERT_SEND:
    case SOURCE_STEREO_AUX_INSERT_SEND:
    case SOURCE_STEREO_MATRIX_INSERT_SEND:
        return Tr(SEND_CONTEXT, "%1 %2 Insert Send, %3 %4", STEREO_TYPE_NAME_SIDE_COMMENT)
            .arg(names.GetStereoPrefix(), names.GetFullStripTypeName(MixSourceStripType(source.mSourceType)),
                 NameOf(source, names), names.GetSideSuffix(IsRight(n)));
    case SOURCE_MAIN_INSERT_SEND:
        return Tr(SEND_CONTEXT, "%1 Insert Send, %2", TYPE_NAME_COMMENT)
            .arg(names.GetMainAudioDescription(static_cast<UBYTE>(n)), NameOf(source, names));
    case SOURCE_FX_UNIT_OUTPUT:
        return Tr(SEND_CONTEXT, "FX Unit %1, Output %2").arg(FXUnitPlus1(n), QString::number((n & 1) + 1));
    case SOURCE_FX_SEND:
        return Tr(SEND_CONTEXT, "%1 %2", TYPE_NUMBER_COMMENT)
            .arg(names.GetFullStripTypeName(MONO_FX_SEND_CHANNEL), Plus1(n));
    case SOURCE_MONO_WEDGE:
        return Tr(SEND_CONTEXT, "%1", "%1:Channel type").arg(names.GetFullStripTypeName(MONO_WEDGE_CHANNEL));
    case SOURCE_STEREO_IEM:
        return Tr(SEND_CONTEXT, "%1 %2", "%1:Channel type, %2:Left/Right")
            .arg(names.GetFullStripTypeName(STEREO_IEM_CHANNEL), names.GetSideSuffix(n != 0));
    case SOURCE_VIRTUAL_SOUND_CHECK_INPUT:
        return Tr(SEND_CONTEXT, "Virtual SoundCheck Input %1").arg(Plus1(n));
    case SOURCE_VYM8_OUTPUT:
        return QStringLiteral("Vym8 Output: %1").arg(Plus1(n));
    case SOURCE_USB:
        return UsbPlayRecText(n);
    case SOURCE_SIG_GEN:
        return Tr(SEND_CONTEXT, "SigGen");
    default:
        return UnhandledSourceText(source);
    }
}

QString GetSourceShortDescription(const sAudioSource& source, const cAudioPointNames& names)
{
    const UWORD n = source.mSourceNumber;
    switch (source.mSourceType)
    {
    case SOURCE_LOCAL_INPUT:
        return Tr(SEND_CONTEXT, "Local %1", NUMBER_COMMENT).arg(Plus1(n));
    case SOURCE_IO_PORT_1_INPUT:
        return Tr(SEND_CONTEXT, "I/O Port1 %1", NUMBER_COMMENT).arg(Plus1(n));
    case SOURCE_IO_PORT_2_INPUT:
        return Tr(SEND_CONTEXT, "I/O Port2 %1", NUMBER_COMMENT).arg(Plus1(n));
    case SOURCE_NPATH_INPUT:
        return Tr(SEND_CONTEXT, "NPath %1", NUMBER_COMMENT).arg(Plus1(n));
    case SOURCE_INPUT_DIRECT_OUTPUT:
        return Tr(SEND_CONTEXT, "Dir Out %1", NUMBER_COMMENT).arg(Plus1(n));
    case SOURCE_INPUT_INSERT_A_SEND:
        return Tr(SEND_CONTEXT, "%1 Ins A %2", TYPE_NUMBER_COMMENT)
            .arg(names.GetShortStripTypeName(INPUT_CHANNEL), Plus1(n));
    case SOURCE_INPUT_INSERT_B_SEND:
        return Tr(SEND_CONTEXT, "%1 Ins B %2", TYPE_NUMBER_COMMENT)
            .arg(names.GetShortStripTypeName(INPUT_CHANNEL), Plus1(n));
    case SOURCE_MIX_OUTPUT:
        return Tr(SEND_CONTEXT, "Mix Outs %1", NUMBER_COMMENT).arg(Plus1(n));
    case SOURCE_MIX_INSERT_SEND:
        return Tr(SEND_CONTEXT, "Mix Ins %1", NUMBER_COMMENT).arg(Plus1(n));
    case SOURCE_MONO_GROUP_OUTPUT:
    case SOURCE_MONO_AUX_OUTPUT:
    case SOURCE_MONO_MATRIX_OUTPUT:
        return Tr(SEND_CONTEXT, "%1 %2", TYPE_NUMBER_COMMENT)
            .arg(names.GetShortStripTypeName(MixSourceStripType(source.mSourceType)), Plus1(n));
    case SOURCE_STEREO_GROUP_OUTPUT:
    case SOURCE_STEREO_AUX_OUTPUT:
    case SOURCE_STEREO_MATRIX_OUTPUT:
        return Tr(SEND_CONTEXT, "%1 %2 %3 %4", STEREO_SHORT_COMMENT)
            .arg(names.GetStereoPrefix(), names.GetShortStripTypeName(MixSourceStripType(source.mSourceType)),
                 PairPlus1(n), names.GetShortSideSuffix(IsRight(n)));
    case SOURCE_MAIN_OUTPUT:
        return names.GetMainAudioDescription(static_cast<UBYTE>(n));
    case SOURCE_PAFL:
        return Tr(SEND_CONTEXT, "PAFL %1 - %2", PAIR_SIDE_COMMENT).arg(PairPlus1(n), names.GetSideSuffix(IsRight(n)));
    case SOURCE_MUTED_CHANNEL:
        return Unassigned();
    case SOURCE_MONO_GROUP_INSERT_SEND:
    case SOURCE_MONO_AUX_INSERT_SEND:
    case SOURCE_MONO_MATRIX_INSERT_SEND:
        return Tr(SEND_CONTEXT, "%1 Ins %2", TYPE_NUMBER_COMMENT)
            .arg(names.GetShortStripTypeName(MixSourceStripType(source.mSourceType)), Plus1(n));
    case SOURCE_STEREO_GROUP_INSERT_SEND:
    case SOURCE_STEREO_AUX_INSERT_SEND:
    case SOURCE_STEREO_MATRIX_INSERT_SEND:
        // The number, not the pair: both legs of an insert send are told apart by it.
        return Tr(SEND_CONTEXT, "%1 %2 Ins %3", STEREO_SHORT_NO_SIDE_COMMENT)
            .arg(names.GetStereoPrefix(), names.GetShortStripTypeName(MixSourceStripType(source.mSourceType)),
                 Plus1(n));
    case SOURCE_MAIN_INSERT_SEND:
        return Tr(SEND_CONTEXT, "%1 Ins").arg(names.GetMainAudioDescription(static_cast<UBYTE>(n)));
    case SOURCE_FX_UNIT_OUTPUT:
        return Tr(SEND_CONTEXT, "FX %1 Out %2").arg(FXUnitPlus1(n), QString::number((n & 1) + 1));
    case SOURCE_FX_SEND:
        return Tr(SEND_CONTEXT, "%1 %2", TYPE_NUMBER_COMMENT)
            .arg(names.GetShortStripTypeName(MONO_FX_SEND_CHANNEL), Plus1(n));
    case SOURCE_MONO_WEDGE:
        return names.GetFullStripTypeName(MONO_WEDGE_CHANNEL);
    case SOURCE_STEREO_IEM:
        return Tr(SEND_CONTEXT, "%1 %2 %3", "%1:'St', %2:Channel type, %3:'L'/'R'")
            .arg(names.GetStereoPrefix(), names.GetFullStripTypeName(STEREO_IEM_CHANNEL),
                 names.GetShortSideSuffix(n != 0));
    case SOURCE_VIRTUAL_SOUND_CHECK_INPUT:
        return Tr(SEND_CONTEXT, "Virtual SoundCheck Input %1").arg(Plus1(n));
    case SOURCE_VYM8_OUTPUT:
        return QStringLiteral("Vym Out: %1").arg(Plus1(n));
    case SOURCE_USB:
        return UsbPlayRecText(n);
    case SOURCE_SIG_GEN:
        return Tr(SEND_CONTEXT, "SigGen");
    default:
        return UnhandledSourceText(source);
    }
}

QString GetTargetDescription(const sAudioTarget& target, const cAudioPointNames& names)
{
    const UWORD n = target.mTargetNumber;
    const eAudioTargetType type = target.mTargetType;
    switch (type)
    {
    case INVALID_TARGET:
        return Unassigned();
    case LOCAL_OUTPUT_TARGET:
        return Tr(RECEIVE_CONTEXT, "Local Output, %1", NUMBER_COMMENT).arg(Plus1(n));
    case NPATH_OUTPUT_TARGET:
        return Tr(RECEIVE_CONTEXT, "NPath Output, %1", NUMBER_COMMENT).arg(Plus1(n));
    case IO_PORT_1_OUTPUT_TARGET:
        return Tr(RECEIVE_CONTEXT, "I/O Port 1, Output %1", NUMBER_COMMENT).arg(Plus1(n));
    case IO_PORT_2_OUTPUT_TARGET:
        return Tr(RECEIVE_CONTEXT, "I/O Port 2, Output %1", NUMBER_COMMENT).arg(Plus1(n));
    case INPUT_CHANNEL_SOURCE_TARGET:
        return Tr(RECEIVE_CONTEXT, "%1 Channel Source, %2 %3", TYPE_NAME_SIDE_COMMENT)
            .arg(names.GetFullStripTypeName(INPUT_CHANNEL), NameOf(target, names), InputSideSuffix(n, names));
    case INPUT_CHANNEL_VIRTUAL_SOURCE_TARGET:
        return Tr(RECEIVE_CONTEXT, "%1 Channel Virtual Source, %2 %3")
            .arg(names.GetFullStripTypeName(INPUT_CHANNEL), NameOf(target, names), InputSideSuffix(n, names));
    case INPUT_INSERT_RETURN_A_TARGET:
        return Tr(RECEIVE_CONTEXT, "%1 Insert Return A, %2 %3", TYPE_NAME_SIDE_COMMENT)
            .arg(names.GetFullStripTypeName(INPUT_CHANNEL), NameOf(target, names), InputSideSuffix(n, names));
    case INPUT_INSERT_RETURN_B_TARGET:
        return Tr(RECEIVE_CONTEXT, "%1 Insert Return B, %2 %3", TYPE_NAME_SIDE_COMMENT)
            .arg(names.GetFullStripTypeName(INPUT_CHANNEL), NameOf(target, names), InputSideSuffix(n, names));
    case FX_RETURN_TARGET:
        return Tr(RECEIVE_CONTEXT, "%1, %2 %3", TYPE_NAME_SIDE_COMMENT)
            .arg(names.GetFullStripTypeName(FX_RETURN_CHANNEL), NameOf(target, names),
                 names.GetSideSuffix(IsRight(n)));
    case MONO_GROUP_INSERT_RETURN_TARGET:
    case MONO_AUX_INSERT_RETURN_TARGET:
    case MONO_MATRIX_INSERT_RETURN_TARGET:
        return Tr(RECEIVE_CONTEXT, "%1 Insert Return, %2", TYPE_NAME_COMMENT)
            .arg(names.GetFullStripTypeName(MixTargetStripType(type)), NameOf(target, names));
    case STEREO_GROUP_INSERT_RETURN_LEFT_TARGET:
    case STEREO_GROUP_INSERT_RETURN_RIGHT_TARGET:
    case STEREO_AUX_INSERT_RETURN_LEFT_TARGET:
    case STEREO_AUX_INSERT_RETURN_RIGHT_TARGET:
    case STEREO_MATRIX_INSERT_RETURN_LEFT_TARGET:
    case STEREO_MATRIX_INSERT_RETURN_RIGHT_TARGET:
        return Tr(RECEIVE_CONTEXT, "%1 %2 Insert Return, %3 %4", STEREO_TYPE_NAME_SIDE_COMMENT)
            .arg(names.GetStereoPrefix(), names.GetFullStripTypeName(MixTargetStripType(type)),
                 NameOf(target, names), names.GetSideSuffix(IsRightTarget(type)));
    case MAIN_INSERT_RETURN_TARGET:
        return Tr(RECEIVE_CONTEXT, "%1 Insert Return, %2", TYPE_NAME_COMMENT)
            .arg(names.GetMainAudioDescription(static_cast<UBYTE>(n)), NameOf(target, names));
    case MONO_GROUP_EXTERNAL_INPUT_TARGET:
    case MONO_AUX_EXTERNAL_INPUT_TARGET:
    case MONO_MATRIX_EXTERNAL_INPUT_TARGET:
        return Tr(RECEIVE_CONTEXT, "%1 Ext In, %2", TYPE_NAME_COMMENT)
            .arg(names.GetFullStripTypeName(MixTargetStripType(type)), NameOf(target, names));
    case STEREO_GROUP_EXTERNAL_INPUT_LEFT_TARGET:
    case STEREO_GROUP_EXTERNAL_INPUT_RIGHT_TARGET:
    case STEREO_AUX_EXTERNAL_INPUT_LEFT_TARGET:
    case STEREO_AUX_EXTERNAL_INPUT_RIGHT_TARGET:
    case STEREO_MATRIX_EXTERNAL_INPUT_LEFT_TARGET:
    case STEREO_MATRIX_EXTERNAL_INPUT_RIGHT_TARGET:
        return Tr(RECEIVE_CONTEXT, "%1 %2 Ext In, %3 %4", STEREO_TYPE_NAME_SIDE_COMMENT)
            .arg(names.GetStereoPrefix(), names.GetFullStripTypeName(MixTargetStripType(type)),
                 NameOf(target, names), names.GetSideSuffix(IsRightTarget(type)));
    case MAIN_EXTERNAL_INPUT_TARGET:
        return Tr(RECEIVE_CONTEXT, "%1 Ext In, %2", TYPE_NAME_COMMENT)
            .arg(names.GetMainAudioDescription(static_cast<UBYTE>(n)), NameOf(target, names));
    case FX_UNIT_INPUT_TARGET:
        return Tr(RECEIVE_CONTEXT, "FX Unit %1, Input %2").arg(FXUnitPlus1(n), QString::number((n & 1) + 1));
    case TALKBACK_TARGET:
        return Tr(RECEIVE_CONTEXT, "Talkback");
    case PAFL_TARGET:
        return QStringLiteral("PAFL: %1, %2").arg(PairPlus1(n), names.GetSideSuffix(IsRight(n)));
    case ZU_OUTPUT_TARGET:
        return Tr(RECEIVE_CONTEXT, "ZU Output, %1").arg(Plus1(n));
    case VYM8_INPUT_TARGET:
        return Tr(RECEIVE_CONTEXT, "Vym8 %1").arg(Plus1(n));
    case USB_RECORD_TARGET:
        return n == 0 ? QStringLiteral("USB Rec L") : QStringLiteral("USB Rec R");
    default:
        return UnhandledTargetText(target);
    }
}

QString GetTargetShortDescription(const sAudioTarget& target, const cAudioPointNames& names)
{
    const UWORD n = target.mTargetNumber;
    const eAudioTargetType type = target.mTargetType;
    switch (type)
    {
    case INVALID_TARGET:
        return Unassigned();
    case LOCAL_OUTPUT_TARGET:
        return Tr(RECEIVE_CONTEXT, "Local Output %1", NUMBER_COMMENT).arg(Plus1(n));
    case NPATH_OUTPUT_TARGET:
        return QStringLiteral("NPath %1").arg(Plus1(n));
    case IO_PORT_1_OUTPUT_TARGET:
        return QStringLiteral("I/O Port 1 %1").arg(Plus1(n));
    case IO_PORT_2_OUTPUT_TARGET:
        return QStringLiteral("I/O Port 2 %1").arg(Plus1(n));
    case INPUT_CHANNEL_SOURCE_TARGET:
        if (names.IsInputPairStereo(static_cast<UBYTE>(n / 2)))
            return Tr(RECEIVE_CONTEXT, "%1 %2 %3 %4", STEREO_SHORT_COMMENT)
                .arg(names.GetStereoPrefix(), names.GetShortStripTypeName(INPUT_CHANNEL), Plus1(n),
                     names.GetShortSideSuffix(IsRight(n)));
        return Tr(RECEIVE_CONTEXT, "%1 %2", TYPE_NUMBER_COMMENT)
            .arg(names.GetShortStripTypeName(INPUT_CHANNEL), Plus1(n));
    case INPUT_CHANNEL_VIRTUAL_SOURCE_TARGET:
        if (names.IsInputPairStereo(static_cast<UBYTE>(n / 2)))
            return Tr(RECEIVE_CONTEXT, "%1 %2 Virtual %3 %4", STEREO_SHORT_COMMENT)
                .arg(names.GetStereoPrefix(), names.GetShortStripTypeName(INPUT_CHANNEL), Plus1(n),
                     names.GetShortSideSuffix(IsRight(n)));
        return Tr(RECEIVE_CONTEXT, "%1 %2 Virtual", TYPE_NUMBER_COMMENT)
            .arg(names.GetShortStripTypeName(INPUT_CHANNEL), Plus1(n));
    case INPUT_INSERT_RETURN_A_TARGET:
        return Tr(RECEIVE_CONTEXT, "%1 InsA %2", TYPE_NUMBER_COMMENT)
            .arg(names.GetShortStripTypeName(INPUT_CHANNEL), Plus1(n));
    case INPUT_INSERT_RETURN_B_TARGET:
        return Tr(RECEIVE_CONTEXT, "%1 InsB %2", TYPE_NUMBER_COMMENT)
            .arg(names.GetShortStripTypeName(INPUT_CHANNEL), Plus1(n));
    case FX_RETURN_TARGET:
        return Tr(RECEIVE_CONTEXT, "%1 %2%3", "%1:Channel type, %2:Channel number, %3:'L'/'R'")
            .arg(names.GetShortStripTypeName(FX_RETURN_CHANNEL), PairPlus1(n), names.GetShortSideSuffix(IsRight(n)));
    case MONO_GROUP_INSERT_RETURN_TARGET:
    case MONO_AUX_INSERT_RETURN_TARGET:
    case MONO_MATRIX_INSERT_RETURN_TARGET:
        return Tr(RECEIVE_CONTEXT, "%1 Ins %2", TYPE_NUMBER_COMMENT)
            .arg(names.GetShortStripTypeName(MixTargetStripType(type)), Plus1(n));
    case STEREO_GROUP_INSERT_RETURN_LEFT_TARGET:
    case STEREO_GROUP_INSERT_RETURN_RIGHT_TARGET:
    case STEREO_AUX_INSERT_RETURN_LEFT_TARGET:
    case STEREO_AUX_INSERT_RETURN_RIGHT_TARGET:
    case STEREO_MATRIX_INSERT_RETURN_LEFT_TARGET:
    case STEREO_MATRIX_INSERT_RETURN_RIGHT_TARGET:
        return Tr(RECEIVE_CONTEXT, "%1 %2 Ins %3%4", STEREO_SHORT_COMMENT)
            .arg(names.GetStereoPrefix(), names.GetShortStripTypeName(MixTargetStripType(type)), Plus1(n),
                 names.GetShortSideSuffix(IsRightTarget(type)));
    case MAIN_INSERT_RETURN_TARGET:
        return Tr(RECEIVE_CONTEXT, "%1 Ins").arg(names.GetMainAudioDescription(static_cast<UBYTE>(n)));
    case MONO_GROUP_EXTERNAL_INPUT_TARGET:
    case MONO_AUX_EXTERNAL_INPUT_TARGET:
    case MONO_MATRIX_EXTERNAL_INPUT_TARGET:
        return Tr(RECEIVE_CONTEXT, "%1 %2", TYPE_NUMBER_COMMENT)
            .arg(names.GetShortStripTypeName(MixTargetStripType(type)), Plus1(n));
    case STEREO_GROUP_EXTERNAL_INPUT_LEFT_TARGET:
    case STEREO_GROUP_EXTERNAL_INPUT_RIGHT_TARGET:
    case STEREO_AUX_EXTERNAL_INPUT_LEFT_TARGET:
    case STEREO_AUX_EXTERNAL_INPUT_RIGHT_TARGET:
    case STEREO_MATRIX_EXTERNAL_INPUT_LEFT_TARGET:
    case STEREO_MATRIX_EXTERNAL_INPUT_RIGHT_TARGET:
        return Tr(RECEIVE_CONTEXT, "%1 %2 %3%4", STEREO_SHORT_COMMENT)
            .arg(names.GetStereoPrefix(), names.GetShortStripTypeName(MixTargetStripType(type)), Plus1(n),
                 names.GetShortSideSuffix(IsRightTarget(type)));
    case MAIN_EXTERNAL_INPUT_TARGET:
        return names.GetMainAudioDescription(static_cast<UBYTE>(n));
    case FX_UNIT_INPUT_TARGET:
        return Tr(RECEIVE_CONTEXT, "FX %1 Ip %2").arg(FXUnitPlus1(n), QString::number((n & 1) + 1));
    case TALKBACK_TARGET:
        return Tr(RECEIVE_CONTEXT, "Talkback");
    case PAFL_TARGET:
        return QStringLiteral("PAFL: %1, %2").arg(PairPlus1(n), names.GetShortSideSuffix(IsRight(n)));
    case ZU_OUTPUT_TARGET:
        return QStringLiteral("ZU %1").arg(Plus1(n));
    case VYM8_INPUT_TARGET:
        return Tr(RECEIVE_CONTEXT, "Vym8 %1").arg(Plus1(n));
    case USB_RECORD_TARGET:
        return n == 0 ? QStringLiteral("USB Rec L") : QStringLiteral("USB Rec R");
    default:
        return UnhandledTargetText(target);
    }
}
} // namespace nAudioPointTexts
