#pragma once
// "Channel Ganging": the rack's 16 channel gangs. A gang holds up to 16 channels of one
// strip type (inputs, or one kind of mix) and says what it ties. Processing is tied by
// bidirectional parameter links between the gang's leader (its first usable member) and
// each later member, queued with the system builder; level, mute, pans and routing are
// tied by the mixers, which ask this object which gang a channel is in and repeat a change
// on the other members. Linking a gang has the mixers copy those settings from the leader
// to the others. Members are never linked with each other directly.
//
// Links are queued only to processing objects that the engine builds (the processing-object
// catalog); a link to an object that never appears would hold up the system builder.
//
// The gangs themselves live in storage the subclass provides (the master keeps them in the
// memory image).
//
// Thread rules: a net object; everything runs on the message thread. Link commands are
// queued with the system builder, which makes them later on the same thread.
#include "ChannelStripTypes.h"
#include "MixerConfigurationSettings.h"
#include "cNetObject.h"
#include "sChannelGang.h"

class cInputMixer;
class cMixMixer;
struct sIPStereoConfigurationData;

class cChannelGangingBase : public cNetObject
{
public:
    static constexpr const char* OBJECT_NAME = "Channel Ganging";
    static const int NUMBER_OF_GANGS = 16;
    static const UWORD P_GANG = 4096; // + gang
    static const UBYTE STATUS_VERSION = 1;
    static const UWORD STATUS_LENGTH = 1 + NUMBER_OF_GANGS * sChannelGang::FORM_LENGTH;
    static const UBYTE NUMBER_OF_INPUTS = 96;

    // The input stereo configuration is read in place; the mixer configuration is copied
    // (NewMixerConfiguration takes the next one).
    cChannelGangingBase(const sMixerConfigurationSettings& mixerConfiguration,
                        const sIPStereoConfigurationData& inputConfiguration);
    ~cChannelGangingBase() override;

    void EntrypointMessage(cVQNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    // The mixers register themselves when they are built; null until then (their copies
    // are skipped).
    void SetInputMixer(cInputMixer* mixer) { mInputMixer = mixer; }
    void SetMixMixer(cMixMixer* mixer) { mMixMixer = mixer; }
    // Method 14 is ignored while set (the ganging flag of the rack's recall filter).
    void SetRecallSafe(bool safe) { mRecallSafe = safe; }
    bool IsRecallSafe() const { return mRecallSafe; }

    // Queries of the mixers.
    bool IsInputInGang(UBYTE input) const;
    // 0, logged, when the input is in no input gang.
    UBYTE GetInputGangNumber(UBYTE input) const;
    // Null, logged, beyond the 16 gangs.
    const sChannelGang* GetGang(UBYTE gang) const;
    bool IsMixInGang(UBYTE mix) const;
    UBYTE GetMixGangNumber(UBYTE mix) const;

    // Replaces gang g (members that are right legs of stereo input pairs are dropped, and
    // the corrected gang announced) and relinks it. True when it was corrected.
    bool NewChannelGang(UBYTE gang, const sChannelGang& settings);
    // Makes (remove false) or removes the gang's links; making them also has the mixers copy
    // the leader's settings to the other members.
    void LinkGang(UBYTE gang, bool remove);
    void LinkGangs();
    void UnlinkGangs();
    void InformOtherObjectsOfNewGangSettings(UBYTE gang);
    void SetPreventGangLinking(bool prevent);
    bool IsGangLinkingPrevented() const { return mPreventLinking; }
    void NewMixerConfiguration(const sMixerConfigurationSettings& configuration);
    void NewInputStereoConfiguration();

    // Reads a status block (version, 16 gang forms); false, logged, and nothing changed when
    // it is refused.
    bool SetStatus(const cVQNetMessage& message);
    void GetStatus(const cVQNetMessage& request);

protected:
    // The subclass hands over the 16 gangs' storage before anything else is called.
    void SetGangStorage(sChannelGang* gangs) { mGangs = gangs; }
    static void ResetGangs(sChannelGang* gangs);

private:
    bool IsValidGang(UBYTE gang) const { return gang < NUMBER_OF_GANGS && mGangs; }
    // The first gang of the strip type with `number` among its members (input members
    // taken modulo 96 when `inputs`).
    bool FindGang(eChannelStripType type, UBYTE number, bool inputs, UBYTE& found) const;
    bool FindMixGang(UBYTE mix, UBYTE& found) const;
    // Empties the members that are right legs of stereo input pairs; true when any was.
    bool DropStereoRightLegs(sChannelGang& gang) const;
    bool IsMixGangMemberUsable(const sChannelGang& gang, UBYTE member) const;
    void LinkProcessing(bool remove, const sChannelGang& gang, UBYTE leader, UBYTE member);
    void LinkInputProcessing(bool remove, const sChannelGang& gang, UBYTE a, UBYTE b);
    void LinkMixProcessing(bool remove, const sChannelGang& gang, UBYTE a, UBYTE b, const char* kind,
                           const char* sideA, const char* sideB);
    void SyncInputSettings(const sChannelGang& gang, UBYTE leader, UBYTE member);
    void SyncMixSettings(const sChannelGang& gang, UBYTE leader, UBYTE member);
    void SendGang(UBYTE gang, UWORD connectionId, UWORD handle, UWORD method);

    sChannelGang* mGangs;
    sMixerConfigurationSettings mMixerConfiguration;
    const sIPStereoConfigurationData& mInputConfiguration;
    cInputMixer* mInputMixer;
    cMixMixer* mMixMixer = nullptr;
    bool mRecallSafe;
    bool mPreventLinking;
    bool mTrackingChanges;
    bool mChanged;
    cVQNetMessage mOutMessage;
};
