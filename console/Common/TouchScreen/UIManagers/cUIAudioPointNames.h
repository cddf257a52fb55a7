#pragma once
// The names the touch screen's audio points show: strip-type names and main descriptions
// from the project's texts, strip names from the UI name manager, strip keys and stereo
// state from the current mixer and input configuration.
//
// Thread rules: GUI thread (the name manager and the configuration source are read there).
#include "AudioPointTexts.h"

class cNameChangeListener;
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

    // What both kinds of point do to follow their strip's name.
    // Moves the listener from the stored key to `key` and stores it; false when nothing is
    // to be refreshed (the same key, and not a main strip, whose main may have moved).
    static bool MoveNameListening(cNameChangeListener* listener, sChannelStripKey& stored, const sChannelStripKey& key);
    // False for a key of no strip.
    static bool ListenToNames(cNameChangeListener* listener, const sChannelStripKey& key);
    static void StopListeningToNames(cNameChangeListener* listener, const sChannelStripKey& key);
    // Stores a rebuilt text; true when it differs from the stored one.
    static bool ReplaceText(QString& stored, const QString& text);
};
