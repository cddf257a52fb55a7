#include "cProjectUIUtility.h"

#include "AudioPointStripKeys.h"
#include "AudioPointTexts.h"
#include "DebugTrace.h"
#include "ProjectConstants.h"
#include "cProjectConfigurationSource.h"
#include "cThemeColours.h"

#include <QCoreApplication>

#include <array>

namespace
{
const char* const CHANNEL_TYPES_CONTEXT = "Channel Types";
const char* const COMMON_CONTEXT = "cUICommonTr";
const char* const ARGUMENT_ORDER_CONTEXT = "cUIArgumentOrderTr";

const cProjectConfigurationSource* gConfigurationSource = nullptr;

template <int N>
struct sList
{
    std::array<UWORD, N> mValues{};
    std::array<QString, N> mTexts;

    sRepresentedData Data(bool ready) const
    {
        sRepresentedData data;
        if (ready)
        {
            data.mValues = mValues.data();
            data.mTexts = mTexts.data();
            data.mCount = N;
        }
        return data;
    }
};

struct sTexts
{
    bool mReady = false;
    sList<cProjectUIUtility::NUMBER_OF_MAINS> mMains; // short texts and values
    std::array<QString, cProjectUIUtility::NUMBER_OF_MAINS> mMainAudio;
    std::array<QString, cProjectUIUtility::NUMBER_OF_MAINS> mMainType;
    sList<cProjectUIUtility::NUMBER_OF_MAINS> mMonoMains;
    sList<cProjectUIUtility::NUMBER_OF_INPUTS> mInputs;
    sList<cProjectUIUtility::NUMBER_OF_INPUTS> mMonoInputs;
};

sTexts& Texts()
{
    static sTexts texts;
    return texts;
}

QString ChannelTypesTr(const char* text)
{
    return QCoreApplication::translate(CHANNEL_TYPES_CONTEXT, text);
}

QString CommonTr(const char* text, const char* comment = nullptr)
{
    return QCoreApplication::translate(COMMON_CONTEXT, text, comment);
}

QString ArgumentOrderTr(const char* text, const char* comment)
{
    return QCoreApplication::translate(ARGUMENT_ORDER_CONTEXT, text, comment);
}

sMixerConfigurationSettings CurrentMixerConfiguration()
{
    sMixerConfigurationSettings configuration;
    if (gConfigurationSource)
        configuration = gConfigurationSource->GetMixerConfiguration();
    else
        DEBUG_ERR("No configuration source installed: using the default mixer configuration");
    configuration.UpdateCache();
    return configuration;
}

sInputConfigurationSettings CurrentInputConfiguration()
{
    if (gConfigurationSource)
        return gConfigurationSource->GetInputConfiguration();
    DEBUG_ERR("No configuration source installed: using the default input configuration");
    return sInputConfigurationSettings();
}

QString Labelled(const char* format, const char* label)
{
    return QString::fromLatin1(format).arg(QString::fromLatin1(label));
}

void ResetMains(sTexts& texts)
{
    for (int i = 0; i < cProjectUIUtility::NUMBER_OF_MAINS; ++i)
    {
        texts.mMains.mValues[i] = static_cast<UWORD>(i);
        texts.mMains.mTexts[i] = QStringLiteral("%1").arg(i + 1);
        texts.mMainAudio[i] = texts.mMainType[i] = QStringLiteral("Main %1").arg(i + 1);
    }
}

// One main named by a label in all three texts.
void NameMain(sTexts& texts, int main, const char* label)
{
    const QString number = QString::number(main + 1);
    texts.mMains.mTexts[main] = QStringLiteral("%1 (%2)").arg(number, QString::fromLatin1(label));
    texts.mMainAudio[main] = texts.mMainType[main] = Labelled("Main (%1)", label);
}

// A left/right pair of mains; with the pair joined as one stereo strip both share a name.
void NamePair(sTexts& texts, int left, const char* leftLabel, const char* rightLabel, const char* pairLabel,
              bool joined)
{
    const int right = left + 1;
    if (!joined)
    {
        NameMain(texts, left, leftLabel);
        NameMain(texts, right, rightLabel);
        return;
    }
    const QString shortText = QStringLiteral("%1 (%2)").arg(QString::number(left + 1), QString::fromLatin1(pairLabel));
    texts.mMains.mTexts[left] = texts.mMains.mTexts[right] = shortText;
    texts.mMains.mValues[right] = static_cast<UWORD>(left);
    texts.mMainType[left] = texts.mMainType[right] = Labelled("Main (%1)", pairLabel);
    texts.mMainAudio[left] = Labelled("Main (%1)", leftLabel);
    texts.mMainAudio[right] = Labelled("Main (%1)", rightLabel);
}

void RebuildMonoMains(sTexts& texts, const sMixerConfigurationSettings& configuration)
{
    bool mono[cProjectUIUtility::NUMBER_OF_MAINS];
    int first = -1;
    for (int k = 0; k < cProjectUIUtility::NUMBER_OF_MAINS; ++k)
    {
        const UBYTE main = static_cast<UBYTE>(k);
        mono[k] = configuration.IsMainChannelStripNumberValid(main) &&
                  !configuration.IsMixChannelStereo(configuration.GetNumberOfMixChannel(MAIN_CHANNEL, main));
        if (mono[k] && first < 0)
            first = k;
    }
    if (first < 0)
    {
        for (int k = 0; k < cProjectUIUtility::NUMBER_OF_MAINS; ++k)
        {
            texts.mMonoMains.mValues[k] = 0;
            texts.mMonoMains.mTexts[k] = CommonTr("No Monos");
        }
        return;
    }
    int current = first;
    for (int k = 0; k < cProjectUIUtility::NUMBER_OF_MAINS; ++k)
    {
        if (mono[k])
            current = k;
        texts.mMonoMains.mValues[k] = static_cast<UWORD>(current);
        texts.mMonoMains.mTexts[k] = texts.mMains.mTexts[current];
    }
}

void DefaultInputLists(sTexts& texts)
{
    for (int i = 0; i < cProjectUIUtility::NUMBER_OF_INPUTS; ++i)
    {
        texts.mInputs.mValues[i] = texts.mMonoInputs.mValues[i] = static_cast<UWORD>(i);
        texts.mInputs.mTexts[i] = texts.mMonoInputs.mTexts[i] = QString::number(i + 1);
    }
}
} // namespace

void cProjectUIUtility::SetConfigurationSource(const cProjectConfigurationSource* source)
{
    gConfigurationSource = source;
}

const cProjectConfigurationSource* cProjectUIUtility::GetConfigurationSource()
{
    return gConfigurationSource;
}

void cProjectUIUtility::Init()
{
    sTexts& texts = Texts();
    ResetMains(texts);
    for (int k = 0; k < NUMBER_OF_MAINS; ++k)
    {
        texts.mMonoMains.mValues[k] = static_cast<UWORD>(k);
        texts.mMonoMains.mTexts[k] = texts.mMains.mTexts[k];
    }
    DefaultInputLists(texts);
    texts.mReady = true;
}

void cProjectUIUtility::CleanUp()
{
    Texts() = sTexts();
}

void cProjectUIUtility::MixerConfigurationChanged()
{
    using namespace nProjectConstants;
    const sMixerConfigurationSettings configuration = CurrentMixerConfiguration();
    sTexts& texts = Texts();
    ResetMains(texts);
    const bool joined = configuration.mMainStereo;
    switch (configuration.mMainMixMode)
    {
    case nMixerConfig::NONE:
        break;
    case nMixerConfig::LR:
        NamePair(texts, 0, MAIN_LABEL_L, MAIN_LABEL_R, MAIN_LABEL_LR, joined);
        break;
    case nMixerConfig::LRM_SUM:
        NamePair(texts, 0, MAIN_LABEL_L, MAIN_LABEL_R, MAIN_LABEL_LR, joined);
        NameMain(texts, 2, MAIN_LABEL_MSUM);
        break;
    case nMixerConfig::LRM:
        NamePair(texts, 0, MAIN_LABEL_L, MAIN_LABEL_R, MAIN_LABEL_LR, joined);
        NameMain(texts, 2, MAIN_LABEL_M);
        break;
    case nMixerConfig::LCR:
    case nMixerConfig::LCR_PLUS:
        NamePair(texts, 0, MAIN_LABEL_L, MAIN_LABEL_R, MAIN_LABEL_LR, joined);
        NameMain(texts, 2, MAIN_LABEL_C);
        break;
    case nMixerConfig::SURR_5P1:
        NamePair(texts, 0, MAIN_LABEL_L, MAIN_LABEL_R, MAIN_LABEL_LR, joined);
        NameMain(texts, 2, MAIN_LABEL_C);
        NameMain(texts, 3, MAIN_LABEL_LFE);
        NamePair(texts, 4, MAIN_LABEL_SL, MAIN_LABEL_SR, MAIN_LABEL_SLR, joined);
        break;
    default:
        DEBUG_ERR("Unknown Main Mix Mode %d", configuration.mMainMixMode);
        break;
    }
    RebuildMonoMains(texts, configuration);
    texts.mReady = true;
}

void cProjectUIUtility::InputConfigurationChanged()
{
    const sInputConfigurationSettings configuration = CurrentInputConfiguration();
    sTexts& texts = Texts();
    auto pairIsStereo = [&configuration](int pair) { return configuration.mInputPairIsStereo[pair] != 0; };
    int firstMono = -1;
    for (int i = 0; i < NUMBER_OF_INPUTS; ++i)
    {
        const int pair = i / 2;
        if (pairIsStereo(pair))
        {
            texts.mInputs.mValues[i] = static_cast<UWORD>(2 * pair);
            texts.mInputs.mTexts[i] =
                ArgumentOrderTr("%1/%2", "Stereo channel separator - %1:Left channel number, %2:Right channel number")
                    .arg(2 * pair + 1)
                    .arg(2 * pair + 2);
        }
        else
        {
            texts.mInputs.mValues[i] = static_cast<UWORD>(i);
            texts.mInputs.mTexts[i] = QStringLiteral("%1").arg(i + 1);
            if (firstMono < 0)
                firstMono = i;
        }
    }
    if (firstMono < 0)
    {
        for (int j = 0; j < NUMBER_OF_INPUTS; ++j)
        {
            texts.mMonoInputs.mValues[j] = 0;
            texts.mMonoInputs.mTexts[j] = CommonTr("No Monos");
        }
    }
    else
    {
        int current = firstMono;
        for (int j = 0; j < NUMBER_OF_INPUTS; ++j)
        {
            if (!pairIsStereo(j / 2))
                current = j;
            texts.mMonoInputs.mValues[j] = static_cast<UWORD>(current);
            texts.mMonoInputs.mTexts[j] = QStringLiteral("%1").arg(current + 1);
        }
    }
    texts.mReady = true;
}

QString cProjectUIUtility::GetChannelTypeFullMonoPrefix()
{
    return ChannelTypesTr("Mono");
}

QString cProjectUIUtility::GetChannelTypeFullStereoPrefix()
{
    return ChannelTypesTr("Stereo");
}

QString cProjectUIUtility::GetChannelTypeShortStereoPrefix()
{
    return ChannelTypesTr("St");
}

QString cProjectUIUtility::GetChannelTypeFullName(eChannelStripType type, bool withPrefix)
{
    const char* base = nullptr;
    bool stereo = false;
    switch (type)
    {
    case INPUT_CHANNEL:
        return ChannelTypesTr("Input");
    case MAIN_CHANNEL:
        return ChannelTypesTr("Main");
    case FX_RETURN_CHANNEL:
        return ChannelTypesTr("FX Return");
    case DCA_CHANNEL:
        return ChannelTypesTr("DCA");
    case MIDI_STRIP:
        return ChannelTypesTr("MIDI");
    case MONO_GROUP_CHANNEL:
    case STEREO_GROUP_CHANNEL:
        base = "Group";
        stereo = type == STEREO_GROUP_CHANNEL;
        break;
    case MONO_AUX_CHANNEL:
    case STEREO_AUX_CHANNEL:
        base = "Aux";
        stereo = type == STEREO_AUX_CHANNEL;
        break;
    case MONO_FX_SEND_CHANNEL:
    case STEREO_FX_SEND_CHANNEL:
        base = "FX Send";
        stereo = type == STEREO_FX_SEND_CHANNEL;
        break;
    case MONO_MATRIX_CHANNEL:
    case STEREO_MATRIX_CHANNEL:
        base = "Matrix";
        stereo = type == STEREO_MATRIX_CHANNEL;
        break;
    case MONO_WEDGE_CHANNEL:
        base = "Wedge";
        break;
    case STEREO_IEM_CHANNEL:
        base = "IEM";
        stereo = true;
        break;
    default:
        return ChannelTypesTr("Unused");
    }
    if (!withPrefix)
        return ChannelTypesTr(base);
    return ArgumentOrderTr("%1 %2", "%1:Stereo prefix, %2:Channel type")
        .arg(stereo ? GetChannelTypeFullStereoPrefix() : GetChannelTypeFullMonoPrefix(), ChannelTypesTr(base));
}

QString cProjectUIUtility::GetChannelTypeShortName(eChannelStripType type, bool withPrefix)
{
    const char* name = nullptr;
    bool stereo = false;
    switch (type)
    {
    case INPUT_CHANNEL:
        name = "Ip";
        break;
    case MONO_GROUP_CHANNEL:
        name = "Grp";
        break;
    case STEREO_GROUP_CHANNEL:
        name = "Grp";
        stereo = true;
        break;
    case MONO_AUX_CHANNEL:
        name = "Aux";
        break;
    case STEREO_AUX_CHANNEL:
        name = "Aux";
        stereo = true;
        break;
    case MONO_FX_SEND_CHANNEL:
        name = "FX";
        break;
    case STEREO_FX_SEND_CHANNEL:
        name = "FX";
        stereo = true;
        break;
    case MAIN_CHANNEL:
        name = "Main";
        break;
    case MONO_MATRIX_CHANNEL:
        name = "Mtx";
        break;
    case STEREO_MATRIX_CHANNEL:
        name = "Mtx";
        stereo = true;
        break;
    case FX_RETURN_CHANNEL:
        name = "FXRet";
        break;
    case DCA_CHANNEL:
        name = "DCA";
        break;
    case MONO_WEDGE_CHANNEL:
    case STEREO_IEM_CHANNEL:
        name = "PAFL";
        break;
    case MIDI_STRIP:
        name = "MIDI";
        break;
    default:
        return ChannelTypesTr("");
    }
    if (!stereo || !withPrefix)
        return ChannelTypesTr(name);
    return ArgumentOrderTr("%1%2", "%1:Short stereo prefix, %2:Short channel type")
        .arg(GetChannelTypeShortStereoPrefix(), ChannelTypesTr(name));
}

QString cProjectUIUtility::GetStereoSideSuffix(bool stereo, bool left)
{
    if (!stereo)
        return QString();
    return CommonTr(left ? "Left" : "Right", "Channel name suffix");
}

QString cProjectUIUtility::GetStereoSideShortSuffix(bool stereo, bool left)
{
    if (!stereo)
        return QString();
    return CommonTr(left ? "L" : "R", "Channel name suffix");
}

QString cProjectUIUtility::GetMainChannelAudioDescription(UBYTE main)
{
    if (main >= NUMBER_OF_MAINS)
    {
        DEBUG_ERR("GetMainChannelAudioDescription out of range: %d", main);
        return QStringLiteral("Unknown Main");
    }
    return Texts().mMainAudio[main];
}

QString cProjectUIUtility::GetMainChannelTypeDescription(UBYTE main)
{
    if (main >= NUMBER_OF_MAINS)
    {
        DEBUG_ERR("GetMainChannelTypeDescription out of range: %d", main);
        return QStringLiteral("Unknown Main");
    }
    return Texts().mMainType[main];
}

QString cProjectUIUtility::GetUSBPlayRecDescription(int channel)
{
    return nAudioPointTexts::UsbPlayRecText(channel);
}

UBYTE cProjectUIUtility::GetMaximumNumberOfChannelStripType(eChannelStripType type)
{
    static const UBYTE MAXIMA[] = {0, 64, 42, 21, 42, 21, 12, 12, 6, 42, 21, 12, 16, 1, 1, 32};
    if (type < 0 || type >= static_cast<int>(sizeof(MAXIMA)))
    {
        DEBUG_ERR("Unhandled ChannelStripType:%d", static_cast<int>(type));
        return 0;
    }
    return MAXIMA[type];
}

eRGBLEDColours cProjectUIUtility::GetChannelStripDefaultColour(eChannelStripType type)
{
    static const eRGBLEDColours COLOURS[] = {
        RGB_LED_OFF,  RGB_LED_GREEN, RGB_LED_BLUE,   RGB_LED_BLUE,    RGB_LED_CYAN,    RGB_LED_CYAN,
        RGB_LED_CYAN, RGB_LED_CYAN,  RGB_LED_YELLOW, RGB_LED_MAGENTA, RGB_LED_MAGENTA, RGB_LED_GREEN,
        RGB_LED_RED,  RGB_LED_RED,   RGB_LED_RED,    RGB_LED_WHITE,
    };
    if (type < 0 || type >= static_cast<int>(sizeof(COLOURS) / sizeof(COLOURS[0])))
        return RGB_LED_OFF;
    return COLOURS[type];
}

const QColor& cProjectUIUtility::GetQColour(eRGBLEDColours colour)
{
    static const QColor NO_THEME;
    const cThemeColours* theme = cThemeColours::Instance();
    if (!theme)
        return NO_THEME;
    const cLEDColours& leds = theme->ledColours;
    switch (colour)
    {
    case RGB_LED_RED:
        return leds.red;
    case RGB_LED_GREEN:
        return leds.green;
    case RGB_LED_YELLOW:
        return leds.yellow;
    case RGB_LED_BLUE:
        return leds.blue;
    case RGB_LED_MAGENTA:
        return leds.magenta;
    case RGB_LED_CYAN:
        return leds.cyan;
    case RGB_LED_WHITE:
        return leds.white;
    default:
        return leds.off;
    }
}

sChannelStripKey cProjectUIUtility::GetChannelStripKeyForAudioSource(sAudioSource source)
{
    return nAudioPointStripKeys::GetSourceStripKey(source, CurrentMixerConfiguration());
}

sChannelStripKey cProjectUIUtility::GetChannelStripKeyForAudioTarget(sAudioTarget target)
{
    const sMixerConfigurationSettings configuration = CurrentMixerConfiguration();
    if (target.mTargetType == MAIN_INSERT_RETURN_TARGET || target.mTargetType == MAIN_EXTERNAL_INPUT_TARGET)
    {
        // The strip that the configuration's cache names for the main's mix number.
        const UBYTE mix = configuration.GetNumberOfMixChannel(MAIN_CHANNEL, static_cast<UBYTE>(target.mTargetNumber));
        const UBYTE strip = mix < sMixerConfigurationSettings::NUMBER_OF_MIX_NUMBERS
                                ? configuration.mStripNumberCache[mix]
                                : 0;
        return sChannelStripKey(MAIN_CHANNEL, strip);
    }
    return nAudioPointStripKeys::GetTargetStripKey(target, configuration);
}

bool cProjectUIUtility::IsChannelStripKeyInCurrentConfig(sChannelStripKey key)
{
    switch (key.mChannelStripType)
    {
    case UNUSED_CHANNEL:
        return false;
    case INPUT_CHANNEL:
        return key.mChannelStripTypeNumber < NUMBER_OF_INPUTS;
    case MAIN_CHANNEL:
        return CurrentMixerConfiguration().IsMainChannelStripNumberValid(key.mChannelStripTypeNumber);
    case MONO_GROUP_CHANNEL:
    case STEREO_GROUP_CHANNEL:
    case MONO_AUX_CHANNEL:
    case STEREO_AUX_CHANNEL:
    case MONO_FX_SEND_CHANNEL:
    case STEREO_FX_SEND_CHANNEL:
    case MONO_MATRIX_CHANNEL:
    case STEREO_MATRIX_CHANNEL:
        return CurrentMixerConfiguration().DoesMixChannelExist(key);
    default:
        return true;
    }
}

sRepresentedData cProjectUIUtility::GetMainRepresentedData()
{
    return Texts().mMains.Data(Texts().mReady);
}

sRepresentedData cProjectUIUtility::GetMonoMainRepresentedData()
{
    return Texts().mMonoMains.Data(Texts().mReady);
}

sRepresentedData cProjectUIUtility::GetInputRepresentedData()
{
    return Texts().mInputs.Data(Texts().mReady);
}

sRepresentedData cProjectUIUtility::GetMonoInputRepresentedData()
{
    return Texts().mMonoInputs.Data(Texts().mReady);
}
