#pragma once
// Common base of every holder of the console's patch: which source feeds each patchable
// target. The rack's channel mapper keeps the tables in its memory image; the surface's
// copies keep copies that follow the rack. The base owns no table memory: the derived
// class points it at its tables before the first query, and keeps its copies of the mixer
// and input stereo configurations current. The base answers the questions that every
// holder must answer alike.
//
// Every query is const; a bad argument is logged and answered with the muted source, false
// or 0, and changes nothing.
//
// Thread rules: a net object; all calls on the message thread (or a thread holding the
// registry's poll lock).
#include "AudioSource.h"
#include "ChannelStripTypes.h"
#include "InputConfigurationSettings.h"
#include "MixerConfigurationSettings.h"
#include "cNetObject.h"

class cChannelSelectorManager;

enum eVirtualSoundCheckMode : SLONG
{
    VirtualSoundCheckOff = 0,
    VirtualSoundCheckRecord = 1,
    VirtualSoundCheckOn = 2,
};

class cChannelMapperBase : public cNetObject
{
public:
    static constexpr UBYTE NUMBER_OF_INPUT_CHANNELS = 96;
    static constexpr UBYTE NUMBER_OF_MONO_MIXES = 56;
    static constexpr UBYTE NUMBER_OF_STEREO_MIXES = 28;
    static constexpr UBYTE NUMBER_OF_MAINS = 6;
    static constexpr UBYTE NUMBER_OF_LOCAL_OUTPUTS = 16;
    static constexpr UBYTE NUMBER_OF_FX_UNIT_INPUTS = 32;
    static constexpr UBYTE NUMBER_OF_EXTERNAL_TALK_TO_PAFL = 4;
    static constexpr UBYTE NUMBER_OF_VIRTUAL_OUTPUTS = 128;
    static constexpr UBYTE NUMBER_OF_PORT_OUTPUTS = 128;
    static constexpr UBYTE NUMBER_OF_ZU_OUTPUTS = 40;
    static constexpr UBYTE NUMBER_OF_VYM8_INPUTS = 32;
    static constexpr UBYTE NUMBER_OF_USB_FEEDS = 4;
    static constexpr UWORD NUMBER_OF_MOD_MINI_OUTPUTS = 256;

    // The seven mix kinds that have external-input and insert-return tables.
    enum eMixKind
    {
        MK_MONO_GROUP = 0,
        MK_STEREO_GROUP,
        MK_MONO_AUX,
        MK_STEREO_AUX,
        MK_MAIN,
        MK_MONO_MATRIX,
        MK_STEREO_MATRIX,
        NUMBER_OF_MIX_KINDS,
    };
    static UBYTE MixKindEntries(eMixKind kind);

    // Where the derived class keeps its tables; every pointer is null until it sets them.
    struct sTables
    {
        sAudioSource* mInputSources = nullptr;
        sAudioSource* mVirtualSources = nullptr;
        sAudioSource* mInsertAReturns = nullptr;
        sAudioSource* mInsertBReturns = nullptr;
        sAudioSource* mExternalInputs[NUMBER_OF_MIX_KINDS] = {};
        sAudioSource* mMixInsertReturns[NUMBER_OF_MIX_KINDS] = {};
        sAudioSource* mLocalOutputs = nullptr;
        sAudioSource* mTalkbackSource = nullptr;
        sAudioSource* mFXUnitInputs = nullptr;
        sAudioSource* mExternalTalkToPAFL = nullptr;
        sAudioSource* mVirtualOutputFeeds = nullptr;
        sAudioSource* mIOPort1Outputs = nullptr;
        sAudioSource* mIOPort2Outputs = nullptr;
        sAudioSource* mNPathOutputs = nullptr;
        sAudioSource* mZUOutputs = nullptr;
        sAudioSource* mVym8Inputs = nullptr;
        sAudioSource* mUSB = nullptr;
        sAudioSource* mModMiniOutputs = nullptr;
        // Virtual sound check: 96 input flags, 128 output flags, the port (0 I/O port 1,
        // 1 I/O port 2), the range [start, end) and the mode.
        bool* mVirtualInputActive = nullptr;
        bool* mVirtualOutputActive = nullptr;
        UBYTE* mVirtualSoundCheckPort = nullptr;
        UBYTE* mVirtualRangeStart = nullptr;
        UBYTE* mVirtualRangeEnd = nullptr;
        eVirtualSoundCheckMode* mVirtualSoundCheckMode = nullptr;
    };

    cChannelMapperBase(const char* name, UWORD numberOfParameters, bool ticks);
    ~cChannelMapperBase() override = default;

    // The channel selector manager registers itself when it is built and with null when it
    // goes; the derived class calls it back when sources change.
    virtual void SetChannelSelectorManager(cChannelSelectorManager* manager) = 0;

    sAudioSource GetInputChannelSource(UBYTE channel) const;
    sAudioSource GetChannelInsertASource(const sChannelStripKey& key) const;
    sAudioSource GetChannelInsertBSource(const sChannelStripKey& key) const;
    bool ValidateMixTypeAndNumber(const sAudioSource& source) const;
    // The bus (mix) number a mix-kind source denotes; sums wrap at 256.
    UBYTE GetNumberOfMixChannel(const sAudioSource& source) const;
    sAudioSource GetExternalAudioSourceFromMixNumber(UBYTE mix) const;
    bool VirtualInputActive(UBYTE channel) const;
    bool VirtualOutputActive(UBYTE output) const;
    // In record mode the output carries the socket that feeds the input channel its feed
    // names.
    const sAudioSource& VirtualOutputSource(UBYTE output) const;
    static eAudioSourceType TranslateChannelStripTypeToAudioSourceType(eChannelStripType type);

    const sMixerConfigurationSettings& GetMixerConfiguration() const { return mMixerConfiguration; }
    const sIPStereoConfigurationData& GetInputStereoConfiguration() const { return mInputStereoConfiguration; }
    UBYTE GetVirtualSoundCheckPort() const;
    // For the rack's router map, which is built from these tables; never written through.
    const sTables& GetTables() const { return mTables; }

protected:
    void SetTables(const sTables& tables) { mTables = tables; }
    void SetMixerConfiguration(const sMixerConfigurationSettings& configuration);
    void SetInputStereoConfiguration(const sIPStereoConfigurationData& configuration)
    {
        mInputStereoConfiguration = configuration;
    }

private:
    // The entry, or the muted source (logged) when the table is not there.
    sAudioSource Entry(const sAudioSource* table, unsigned index) const;
    sAudioSource MixInsertReturn(eMixKind kind, UBYTE number, UBYTE bound, const char* what) const;

    sTables mTables;
    sMixerConfigurationSettings mMixerConfiguration;
    sIPStereoConfigurationData mInputStereoConfiguration;
};
