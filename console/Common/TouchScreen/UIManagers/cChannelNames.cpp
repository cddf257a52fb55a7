// cChannel: the strip-type texts, names, number strings and colour.
#include "cChannel.h"

#include "ChannelTypeTexts.h"
#include "DebugTrace.h"
#include "cProjectUIUtility.h"
#include "cUINameColourManager.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace
{
const QColor MUTE_GROUP_COLOUR(0x80, 0x80, 0x80);

bool IsMonitorType(eChannelStripType type)
{
    return type == MONO_WEDGE_CHANNEL || type == STEREO_IEM_CHANNEL;
}

double RelativeLuminance(const QColor& colour)
{
    auto channel = [](double value) {
        value /= 255.0;
        return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(colour.red()) + 0.7152 * channel(colour.green()) + 0.0722 * channel(colour.blue());
}
} // namespace

QString cChannel::TypeName(eChannelStripType type, bool stereo)
{
    return nChannelTypeTexts::TypeName(type, stereo);
}

const char* cChannel::GetChannelTypeName() const
{
    return nChannelTypeTexts::FullName(mCST, mStereo);
}

const char* cChannel::GetChannelTypeShortName() const
{
    return nChannelTypeTexts::ShortName(mCST, mStereo);
}

QString cChannel::GetReallyShortChannelTypeName() const
{
    return nChannelTypeTexts::ReallyShortName(mCST, mStereo);
}

QString cChannel::getChannelTypeShortName()
{
    const char* name = GetChannelTypeShortName();
    return name ? QString::fromLatin1(name) : QString(QLatin1String(""));
}

bool cChannel::IsFXSend() const
{
    return nChannelTypeTexts::IsFXSend(mCST);
}

bool cChannel::IsMain() const
{
    return nChannelTypeTexts::IsMain(mCST);
}

bool cChannel::IsAux() const
{
    return nChannelTypeTexts::IsAux(mCST);
}

bool cChannel::IsGroup() const
{
    return nChannelTypeTexts::IsGroup(mCST);
}

bool cChannel::IsMatrix() const
{
    return nChannelTypeTexts::IsMatrix(mCST);
}

bool cChannel::IsPAFL() const
{
    return nChannelTypeTexts::IsPAFL(mCST);
}

nSafeTypes::eMixRow cChannel::mixSafeRow() const
{
    switch (mCST)
    {
    case MONO_GROUP_CHANNEL:
        return nSafeTypes::MIX_GROUP_CHANNEL;
    case STEREO_GROUP_CHANNEL:
        return nSafeTypes::MIX_STEREO_GROUP_CHANNEL;
    case MONO_AUX_CHANNEL:
        return nSafeTypes::MIX_AUX_CHANNEL;
    case STEREO_AUX_CHANNEL:
        return nSafeTypes::MIX_STEREO_AUX_CHANNEL;
    case MAIN_CHANNEL:
        return nSafeTypes::MIX_MAIN_CHANNEL;
    case MONO_MATRIX_CHANNEL:
        return nSafeTypes::MIX_MATRIX_CHANNEL;
    case STEREO_MATRIX_CHANNEL:
        return nSafeTypes::MIX_STEREO_MATRIX_CHANNEL;
    default:
        return nSafeTypes::NUMBER_OF_MIX_ROW_TYPES;
    }
}

nSafeTypes::eFXSendRow cChannel::fxSendSafeRow() const
{
    if (mCST == MONO_FX_SEND_CHANNEL)
        return nSafeTypes::FX_SEND_CHANNEL;
    if (mCST == STEREO_FX_SEND_CHANNEL)
        return nSafeTypes::FX_SEND_STEREO_CHANNEL;
    return nSafeTypes::FX_SEND_NO_FX_DUMMY_ROW;
}

QString cChannel::GetName() const
{
    if (isMuteGroup())
        return QStringLiteral("Mute Group %1").arg(mChannelNumber - (FIRST_MUTE_GROUP - 1));
    cUINameColourManager* names = NameColourManager();
    return names ? names->GetName(GetChannelStripKey()) : QString();
}

QString cChannel::GetChannelNumberString() const
{
    if (!mLeftHandSide)
        return mPairedChannel ? mPairedChannel->GetChannelNumberString() : QString();
    if ((mCST == INPUT_CHANNEL || mCST == MAIN_CHANNEL) && mStereo)
    {
        return QCoreApplication::translate("cUIArgumentOrderTr", "%1/%2",
                                           "Stereo channel separator - %1:Left channel number, %2:Right channel number")
            .arg(mCSTN + 1)
            .arg(mCSTN + 2);
    }
    if (mCST == DCA_CHANNEL)
        return QString::number(mCSTN < FIRST_MUTE_GROUP ? mCSTN + 1 : mCSTN - (FIRST_MUTE_GROUP - 1));
    if (IsMonitorType(mCST))
        return QString();
    return QString::number(mCSTN + 1);
}

QString cChannel::ShortName() const
{
    const QString type = QString::fromLatin1(GetChannelTypeShortName() ? GetChannelTypeShortName() : "");
    if (mCST == MAIN_CHANNEL || IsMonitorType(mCST))
        return type;
    QString stem = type;
    stem.remove(QLatin1Char(' '));
    return stem + GetChannelNumberString();
}

QString cChannel::reallyShortName() const
{
    const QString type = GetReallyShortChannelTypeName();
    if (mCST == MAIN_CHANNEL || IsMonitorType(mCST))
        return type;
    if (mLeftHandSide)
        return type + QString::number(mCSTN + 1);
    if (mPairedChannel)
        return type + QString::number(mPairedChannel->mCSTN + 1);
    return type;
}

QString cChannel::defaultName() const
{
    return QString::number(mCSTN + 1);
}

UBYTE cChannel::GetMixSourceNumber() const
{
    if (!mStereo)
        return mCSTN;
    if (mCST == MAIN_CHANNEL)
    {
        const UBYTE base = mCSTN == 0 ? 0 : 4;
        return static_cast<UBYTE>(base + (mLeftHandSide ? 0 : 1));
    }
    return static_cast<UBYTE>(2 * mCSTN + (mLeftHandSide ? 0 : 1));
}

eRGBLEDColours cChannel::GetColour() const
{
    if (isMuteGroup())
        return RGB_LED_OFF;
    cUINameColourManager* names = NameColourManager();
    return names ? names->GetLCDBacklightColour(GetChannelStripKey()) : RGB_LED_OFF;
}

QColor cChannel::GetQColour() const
{
    if (isMuteGroup())
        return MUTE_GROUP_COLOUR;
    cUINameColourManager* names = NameColourManager();
    return names ? names->GetQColor(GetChannelStripKey()) : cProjectUIUtility::GetQColour(RGB_LED_OFF);
}

eRGBLEDColours cChannel::defaultColour() const
{
    return cProjectUIUtility::GetChannelStripDefaultColour(mCST);
}

QColor cChannel::getQColorWithAlpha(int Alpha)
{
    QColor colour = GetQColour();
    colour.setAlpha(std::max(0, std::min(255, Alpha)));
    return colour;
}

double cChannel::getContrastRatio(QColor LighterColour, QColor DarkerColour)
{
    const double lighter = RelativeLuminance(LighterColour);
    const double darker = RelativeLuminance(DarkerColour);
    return (std::max(lighter, darker) + 0.05) / (std::min(lighter, darker) + 0.05);
}

void cChannel::SetName(const QString& name)
{
    if (isMuteGroup())
        return;
    if (cUINameColourManager* names = NameColourManager())
        names->SetName(GetChannelStripKey(), name);
}

void cChannel::ResetName()
{
    if (isMuteGroup())
        return;
    if (cUINameColourManager* names = NameColourManager())
        names->ResetName(GetChannelStripKey());
}

void cChannel::SetColour(eRGBLEDColours colour)
{
    if (isMuteGroup())
        return;
    if (cUINameColourManager* names = NameColourManager())
        names->SetColour(GetChannelStripKey(), colour);
}

void cChannel::UpdateName(sChannelStripKey, QString name)
{
    emit ChannelNameChanged(name, this);
    emit NameChanged(name);
}

void cChannel::UpdateColour(sChannelStripKey, eRGBLEDColours colour)
{
    const QColor qColour = cProjectUIUtility::GetQColour(colour);
    emit ChannelColourChanged(colour, qColour, this);
    emit ColourChanged(qColour);
}
