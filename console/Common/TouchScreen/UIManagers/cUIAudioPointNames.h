#pragma once
// The names the touch screen's audio points show: strip-type names and main descriptions
// from the project's texts, strip names from the UI name manager, strip keys and stereo
// state from the current mixer and input configuration.
//
// Thread rules: GUI thread (the name manager and the configuration source are read there).
#include "AudioPointTexts.h"

class cUINameColourManager;

class cUIAudioPointNames : public cAudioPointNames
{
public:
    static const cUIAudioPointNames& Instance();

    QString GetFullStripTypeName(eChannelStripType type) const override;
    QString GetShortStripTypeName(eChannelStripType type) const override;
    QString GetStereoPrefix() const override;
    QString GetSideSuffix(bool right) const override;
    QString GetShortSideSuffix(bool right) const override;
    QString GetMainAudioDescription(UBYTE main) const override;
    QString GetStripName(const sChannelStripKey& key) const override;
    sChannelStripKey GetStripKey(const sAudioSource& source) const override;
    sChannelStripKey GetStripKey(const sAudioTarget& target) const override;
    bool IsInputPairStereo(UBYTE pair) const override;
    QString GetShortStripTypeNameWithPrefix(eChannelStripType type) const override;
    QString GetMainTypeDescription(UBYTE stripNumber) const override;
    bool IsMainStripStereo(UBYTE stripNumber) const override;

    // The holder's name manager only while it exists: points never build it (it stays
    // unbuilt until a screen needs names); once built, the holder has the points listen.
    static cUINameColourManager* PeekNameManager();
};
