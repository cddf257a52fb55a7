// The running mixer configuration as one line of text for the released start page.
#include "cApplication.h"

#include "cDiscoveryConfigurationSource.h"

#include <QStringList>

QString cApplication::runningConfiguration(bool) const
{
    const cDiscoveryConfigurationSource source;
    const sMixerConfigurationSettings mixer = source.GetMixerConfiguration();
    const sInputConfigurationSettings inputs = source.GetInputConfiguration();
    int stereoInputPairs = 0;
    for (UBYTE pair : inputs.mInputPairIsStereo)
        stereoInputPairs += pair ? 1 : 0;
    auto pairText = [](const char* kind, int mono, int stereo) {
        return QStringLiteral("%1 %2 mono, %3 stereo").arg(QLatin1String(kind)).arg(mono).arg(stereo);
    };
    QStringList parts;
    parts << pairText("Groups", mixer.mMonoGroups, mixer.mStereoGroups)
          << pairText("Auxes", mixer.mMonoAuxes, mixer.mStereoAuxes)
          << pairText("Matrices", mixer.mMonoMatrices, mixer.mStereoMatrices)
          << pairText("FX sends", mixer.mMonoFXSends, mixer.mStereoFXSends)
          << QStringLiteral("Main %1").arg(mixer.mMainStereo ? QStringLiteral("stereo") : QStringLiteral("mono"))
          << QStringLiteral("%1 stereo input pairs").arg(stereoInputPairs);
    return parts.join(QStringLiteral(" · "));
}
