#include "cGUIMeteringUtility.h"

#include "DebugTrace.h"

#include <QCoreApplication>

const char* cGUIMeteringUtility::GetMeterSourceText(eMeterType type)
{
    switch (type)
    {
    case MT_INPUT_POST_DIGITAL_ATTEN:
        return QT_TRANSLATE_NOOP("Metering Source Points", "Post Digital Attenuation");
    case MT_INPUT_POST_PREAMP:
    case MT_MIX_POST_DIGITAL_ATTEN:
        return QT_TRANSLATE_NOOP("Metering Source Points", "Post Preamp");
    case MT_INPUT_POST_PEQ:
        return QT_TRANSLATE_NOOP("Metering Source Points", "Post Gate/PEQ");
    case MT_INPUT_POST_COMP:
    case MT_MIX_POST_COMP:
        return QT_TRANSLATE_NOOP("Metering Source Points", "Post Compressor");
    case MT_INPUT_POST_DELAY:
        return QT_TRANSLATE_NOOP("Metering Source Points", "Post Delay");
    case MT_INPUT_POST_GATE_SC:
        return QT_TRANSLATE_NOOP("Metering Source Points", "Post Gate Sidechain");
    case MT_INPUT_POST_COMP_SC:
    case MT_MIX_POST_COMP_SC:
        return QT_TRANSLATE_NOOP("Metering Source Points", "Post Compressor Sidechain");
    case MT_MIX_POST_MIX_MATRIX:
        return QT_TRANSLATE_NOOP("Metering Source Points", "Post Mix Matrix");
    case MT_MIX_POST_PEQ:
        return QT_TRANSLATE_NOOP("Metering Source Points", "Post PEQ");
    case MT_MIX_POST_GEQ:
        return QT_TRANSLATE_NOOP("Metering Source Points", "Post GEQ");
    case MT_MIX_POST_FADER_MUTE:
        return QT_TRANSLATE_NOOP("Metering Source Points", "Post Fader");
    case MT_MIX_POST_INSERT:
        return QT_TRANSLATE_NOOP("Metering Source Points", "Post Insert Return");
    default:
        return nullptr;
    }
}

QString cGUIMeteringUtility::GetMeterSourceDescription(eMeterType type)
{
    const char* text = GetMeterSourceText(type);
    if (!text)
    {
        DEBUG_ERR("Invalid Meter Type: %d", static_cast<int>(type));
        return QString();
    }
    return QCoreApplication::translate(TRANSLATION_CONTEXT, QString::fromLocal8Bit(text).toLocal8Bit().constData());
}
