#pragma once
// Where an assignable control's target lives on the object network: for a channel strip
// (and, for sends, a second strip) the name of the mixer object that owns its parameters
// and the parameter number inside it, whether the strip exists in the current mixer and
// input configuration, and the normalised key (the right input of a stereo-linked pair
// stands for the pair). Pure computation over private copies of the two configurations.
//
// Names are written into the caller's buffer of NAME_SIZE characters, empty when there is
// no such object; parameter 0 means none. Refusals are logged unless the quiet flag is set;
// a strip that does not exist is never logged.
//
// Thread rules: no lock; used on one thread (the message thread for the soft controls).
#include "ChannelStripTypes.h"
#include "InputConfigurationSettings.h"
#include "MixerConfigurationSettings.h"

class cSoftControlAssignmentHelpersBase
{
public:
    static constexpr int NAME_SIZE = 128;
    static constexpr int PREFIX_SIZE = 64;
    static constexpr UBYTE NUMBER_OF_INPUTS = 96;

    cSoftControlAssignmentHelpersBase(const sMixerConfigurationSettings& mixer, const sInputConfigurationSettings& input,
                                      const char* localPrefix, const char* rackPrefix, bool quiet);
    virtual ~cSoftControlAssignmentHelpersBase();

    bool ChannelExists(const sChannelStripKey& key) const;
    void GetNetObjectName(char* name, const sChannelStripKey& key, bool matrixProxy) const;
    void GetMuteNetObjectName(char* name, const sChannelStripKey& key) const { GetNetObjectName(name, key, false); }
    void GetPAFLNetObjectName(char* name, const sChannelStripKey& key) const { GetNetObjectName(name, key, false); }
    void GetGainNetObjectName(char* name, const sChannelStripKey& key) const { GetNetObjectName(name, key, false); }
    void GetFaderIndicatorNetObjectName(char* name, const sChannelStripKey& key) const
    {
        GetNetObjectName(name, key, false);
    }
    void GetPanNetObjectName(char* name, const sChannelStripKey& key) const { GetNetObjectName(name, key, false); }
    void GetSendGainNetObjectName(char* name, const sChannelStripKey& from, const sChannelStripKey& to) const;
    void GetSendPanNetObjectName(char* name, const sChannelStripKey& from, const sChannelStripKey& to) const;
    void GetSendOnNetObjectName(char* name, const sChannelStripKey& from, const sChannelStripKey& to) const;
    void GetTalkbackAssignNetObjectName(char* name, const sChannelStripKey& key) const;
    bool IsValidTalkbackAssignChannel(const sChannelStripKey& key) const;
    void GetTalkbackGroupNetObjectName(char* name) const;
    void GetFXUnitNetObjectName(char* name, UBYTE unit) const;
    void GetZerodBNetObjectName(char* name) const;

    UWORD GetMuteParameter(const sChannelStripKey& key) const;
    UWORD GetGainParameter(const sChannelStripKey& key) const;
    UWORD GetPanParameter(const sChannelStripKey& key) const;
    UWORD GetPAFLParameter(const sChannelStripKey& key, UBYTE paflBus) const;
    UWORD GetSendGainParameter(const sChannelStripKey& from, const sChannelStripKey& to) const;
    UWORD GetSendPanParameter(const sChannelStripKey& from, const sChannelStripKey& to) const;
    UWORD GetSendOnParameter(const sChannelStripKey& from, const sChannelStripKey& to) const;
    UWORD GetTalkbackAssignParameter(const sChannelStripKey& key) const;
    UWORD GetChannelParameterOffset(const sChannelStripKey& key) const;

    bool IsSendGainConfigurationValid(const sChannelStripKey& from, const sChannelStripKey& to) const;
    bool IsSendAssignConfigurationValid(const sChannelStripKey& from, const sChannelStripKey& to) const;

    UBYTE GetMixChannelNumber(const sChannelStripKey& key) const;
    bool IsMixChannel(const sChannelStripKey& key) const;
    bool MixChannelExists(const sChannelStripKey& key) const;
    sChannelStripKey AdjustChannelStripKey(const sChannelStripKey& key) const;
    UBYTE AdjustInputNumber(UBYTE input) const;

    void MixerConfigurationChanged(const sMixerConfigurationSettings& mixer);
    void InputConfigurationChanged(const sInputConfigurationSettings& input);
    void AssignDefaultMixChannel();

    const sChannelStripKey& GetDefaultMixChannel() const { return mDefaultMixChannel; }
    const sMixerConfigurationSettings& GetMixerConfiguration() const { return mMixer; }
    const sInputConfigurationSettings& GetInputConfiguration() const { return mInput; }
    const char* GetLocalPrefix() const { return mLocalPrefix; }
    const char* GetRackPrefix() const { return mRackPrefix; }

protected:
    // Logs unless quiet.
    void Refuse(const char* format, int value = 0) const;
    UBYTE MixCh(const sChannelStripKey& key) const { return mMixer.GetNumberOfMixChannel(key); }
    UBYTE Bus(const sChannelStripKey& key) const { return mMixer.GetBusNumberForMix(key); }
    UBYTE FXNumber(const sChannelStripKey& key) const;
    void WriteRackName(char* name, const char* objectName) const;

    sChannelStripKey mDefaultMixChannel;
    sMixerConfigurationSettings mMixer;
    sInputConfigurationSettings mInput;
    char mLocalPrefix[PREFIX_SIZE];
    char mRackPrefix[PREFIX_SIZE];
    bool mQuiet;
};
