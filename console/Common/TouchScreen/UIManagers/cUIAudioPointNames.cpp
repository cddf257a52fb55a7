#include "cUIAudioPointNames.h"

#include "AudioPointStripKeys.h"
#include "cProjectConfigurationSource.h"
#include "cProjectUIUtility.h"
#include "cUIManagerHolder.h"
#include "cUINameColourManager.h"

const cUIAudioPointNames& cUIAudioPointNames::Instance()
{
    static const cUIAudioPointNames names;
    return names;
}

cUINameColourManager* cUIAudioPointNames::PeekNameManager()
{
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    return holder ? holder->PeekNameColourManager() : nullptr;
}

QString cUIAudioPointNames::GetFullStripTypeName(eChannelStripType type) const
{
    return cProjectUIUtility::GetChannelTypeFullName(type, false);
}

QString cUIAudioPointNames::GetShortStripTypeName(eChannelStripType type) const
{
    return cProjectUIUtility::GetChannelTypeShortName(type, false);
}

QString cUIAudioPointNames::GetStereoPrefix() const
{
    return cProjectUIUtility::GetChannelTypeShortStereoPrefix();
}

QString cUIAudioPointNames::GetSideSuffix(bool right) const
{
    return cProjectUIUtility::GetStereoSideSuffix(true, !right);
}

QString cUIAudioPointNames::GetShortSideSuffix(bool right) const
{
    return cProjectUIUtility::GetStereoSideShortSuffix(true, !right);
}

QString cUIAudioPointNames::GetMainAudioDescription(UBYTE main) const
{
    return cProjectUIUtility::GetMainChannelAudioDescription(main);
}

QString cUIAudioPointNames::GetStripName(const sChannelStripKey& key) const
{
    if (key.mChannelStripType == UNUSED_CHANNEL)
        return QString();
    cUINameColourManager* names = PeekNameManager();
    return names ? names->GetName(key) : QString();
}

namespace
{
// Without a configuration source (before the program installs one) the rack's default
// configuration is used quietly: every point asks, and a log line per point would flood.
const sMixerConfigurationSettings& FallbackConfiguration()
{
    static const sMixerConfigurationSettings fallback = DefaultMixerConfiguration();
    return fallback;
}
} // namespace

sChannelStripKey cUIAudioPointNames::GetStripKey(const sAudioSource& source) const
{
    if (!cProjectUIUtility::GetConfigurationSource())
        return nAudioPointStripKeys::GetSourceStripKey(source, FallbackConfiguration());
    return cProjectUIUtility::GetChannelStripKeyForAudioSource(source);
}

sChannelStripKey cUIAudioPointNames::GetStripKey(const sAudioTarget& target) const
{
    if (!cProjectUIUtility::GetConfigurationSource())
        return nAudioPointStripKeys::GetTargetStripKey(target, FallbackConfiguration());
    return cProjectUIUtility::GetChannelStripKeyForAudioTarget(target);
}

bool cUIAudioPointNames::IsInputPairStereo(UBYTE pair) const
{
    const cProjectConfigurationSource* source = cProjectUIUtility::GetConfigurationSource();
    if (!source || pair >= sInputConfigurationSettings::NUMBER_OF_INPUT_PAIRS)
        return false;
    return source->GetInputConfiguration().mInputPairIsStereo[pair] != 0;
}

QString cUIAudioPointNames::GetShortStripTypeNameWithPrefix(eChannelStripType type) const
{
    return cProjectUIUtility::GetChannelTypeShortName(type, true);
}

QString cUIAudioPointNames::GetMainTypeDescription(UBYTE stripNumber) const
{
    return cProjectUIUtility::GetMainChannelTypeDescription(stripNumber);
}

bool cUIAudioPointNames::IsMainStripStereo(UBYTE stripNumber) const
{
    const cProjectConfigurationSource* source = cProjectUIUtility::GetConfigurationSource();
    if (!source)
        return false;
    const sMixerConfigurationSettings mixer = source->GetMixerConfiguration();
    const UBYTE mix = mixer.GetNumberOfMixChannel(MAIN_CHANNEL, stripNumber);
    return mix < sMixerConfigurationSettings::NUMBER_OF_MIX_NUMBERS && mixer.IsMixChannelStereo(mix);
}

bool cUIAudioPointNames::MoveNameListening(cNameChangeListener* listener, sChannelStripKey& stored,
                                           const sChannelStripKey& key)
{
    if (key == stored && key.mChannelStripType != MAIN_CHANNEL)
        return false;
    StopListeningToNames(listener, stored);
    stored = key;
    ListenToNames(listener, stored);
    return true;
}

bool cUIAudioPointNames::ListenToNames(cNameChangeListener* listener, const sChannelStripKey& key)
{
    if (key.mChannelStripType == UNUSED_CHANNEL)
        return false;
    if (cUINameColourManager* names = PeekNameManager())
        names->ListenToNameChanges(listener, key);
    return true;
}

void cUIAudioPointNames::StopListeningToNames(cNameChangeListener* listener, const sChannelStripKey& key)
{
    if (key.mChannelStripType == UNUSED_CHANNEL)
        return;
    if (cUINameColourManager* names = PeekNameManager())
        names->StopListeningToNameChanges(listener, key);
}

bool cUIAudioPointNames::ReplaceText(QString& stored, const QString& text)
{
    if (text == stored)
        return false;
    stored = text;
    return true;
}
