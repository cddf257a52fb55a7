#pragma once
// The display texts of every source and target kind, long (a point's description) and
// short. They are pure functions of the point and of the names the screens supply, so a
// point rebuilds its texts whenever one of those names changes.
//
// Thread rules: the functions hold no state; they run on whichever thread owns the names
// object (the GUI thread for the screens).
#include "AudioSource.h"
#include "ChannelStripTypes.h"

#include <QString>

// What the texts need from the screens: the strip-type names, the main buses' audio
// descriptions, the current strip names, which strip a point belongs to, and the input
// stereo configuration.
class cAudioPointNames
{
public:
    virtual ~cAudioPointNames() = default;

    // "Input", "Group", "Aux", "Matrix", "FX Return", "FX Send", "Wedge", "IEM".
    virtual QString GetFullStripTypeName(eChannelStripType type) const = 0;
    // "Ip", "Grp", "Aux", "Mtx", "FXRet", "FX".
    virtual QString GetShortStripTypeName(eChannelStripType type) const = 0;
    virtual QString GetStereoPrefix() const = 0;                  // "St"
    virtual QString GetSideSuffix(bool right) const = 0;          // "Left", "Right"
    virtual QString GetShortSideSuffix(bool right) const = 0;     // "L", "R"
    virtual QString GetMainAudioDescription(UBYTE main) const = 0;
    // The current name of a strip; empty for a key of strip type none.
    virtual QString GetStripName(const sChannelStripKey& key) const = 0;
    // The strip a point belongs to; strip type none for a kind that belongs to none.
    virtual sChannelStripKey GetStripKey(const sAudioSource& source) const = 0;
    virtual sChannelStripKey GetStripKey(const sAudioTarget& target) const = 0;
    // Whether inputs 2 x pair and 2 x pair + 1 form a stereo channel now.
    virtual bool IsInputPairStereo(UBYTE pair) const = 0;
    // The short strip-type name with its stereo prefix ("StGrp"; "Grp" for a mono group).
    virtual QString GetShortStripTypeNameWithPrefix(eChannelStripType type) const { return GetShortStripTypeName(type); }
    // The type description of a main strip.
    virtual QString GetMainTypeDescription(UBYTE stripNumber) const { return GetMainAudioDescription(stripNumber); }
    // Whether the mix channel of a main strip is stereo now.
    virtual bool IsMainStripStereo(UBYTE) const { return false; }
};

namespace nAudioPointTexts
{
QString GetSourceDescription(const sAudioSource& source, const cAudioPointNames& names);
QString GetSourceShortDescription(const sAudioSource& source, const cAudioPointNames& names);
QString GetTargetDescription(const sAudioTarget& target, const cAudioPointNames& names);
QString GetTargetShortDescription(const sAudioTarget& target, const cAudioPointNames& names);

// The USB recording and playback channels: 0 and 1 record left and right, 2 and any other
// value play left and right (untranslated).
QString UsbPlayRecText(int channel);

// The text of a kind that has none of its own.
QString UnhandledSourceText(const sAudioSource& source);
QString UnhandledTargetText(const sAudioTarget& target);
} // namespace nAudioPointTexts
