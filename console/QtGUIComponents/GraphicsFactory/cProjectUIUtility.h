#pragma once
// Static services of the program's screens: the down and disabled images derived from a
// button's up image, the names of strip types, the texts of the main channels and the
// input and main lists that follow the mixer and input configuration, the strips that own
// audio sources and targets, and the default strip colours.
//
// Thread rules: the image derivations are pure and run on any thread. Everything else runs
// on the GUI thread: Init, the configuration-change calls and CleanUp rewrite the lists that
// the screens read there without a lock.
#include "AudioSource.h"
#include "ChannelStripTypes.h"
#include "RGBLEDColours.h"
#include "VQTypes.h"
#include "sRepresentedData.h"

#include <QColor>
#include <QImage>
#include <QString>

class cProjectConfigurationSource;

class cProjectUIUtility
{
public:
    static constexpr int NUMBER_OF_MAINS = 6;
    static constexpr int NUMBER_OF_INPUTS = 64;

    cProjectUIUtility() = delete;

    // Pressed look: the up image moved right and down by half of (1 - factor) of its size.
    static QImage CreateDownFromUp(QImage up, float factor);
    // Disabled look: the up image under a 70 % grey veil; transparent parts stay so.
    static QImage CreateDisabledFromUp(const QImage& up);

    // The configuration source (not owned); null until the program or a test installs one.
    static void SetConfigurationSource(const cProjectConfigurationSource* source);
    static const cProjectConfigurationSource* GetConfigurationSource();

    static void Init();
    static void CleanUp();
    static void MixerConfigurationChanged();
    static void InputConfigurationChanged();

    static QString GetChannelTypeFullName(eChannelStripType type, bool withPrefix);
    static QString GetChannelTypeFullMonoPrefix();
    static QString GetChannelTypeFullStereoPrefix();
    static QString GetChannelTypeShortName(eChannelStripType type, bool withPrefix);
    static QString GetChannelTypeShortStereoPrefix();
    static QString GetStereoSideSuffix(bool stereo, bool left);
    static QString GetStereoSideShortSuffix(bool stereo, bool left);
    static QString GetMainChannelAudioDescription(UBYTE main);
    static QString GetMainChannelTypeDescription(UBYTE main);
    static QString GetUSBPlayRecDescription(int channel);

    static UBYTE GetMaximumNumberOfChannelStripType(eChannelStripType type);
    static eRGBLEDColours GetChannelStripDefaultColour(eChannelStripType type);
    static const QColor& GetQColour(eRGBLEDColours colour);
    static sChannelStripKey GetChannelStripKeyForAudioSource(sAudioSource source);
    static sChannelStripKey GetChannelStripKeyForAudioTarget(sAudioTarget target);
    static bool IsChannelStripKeyInCurrentConfig(sChannelStripKey key);

    // The lists rebuilt by the configuration changes (empty before Init).
    static sRepresentedData GetMainRepresentedData();
    static sRepresentedData GetMonoMainRepresentedData();
    static sRepresentedData GetInputRepresentedData();
    static sRepresentedData GetMonoInputRepresentedData();
};
