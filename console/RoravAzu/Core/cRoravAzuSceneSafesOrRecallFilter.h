#pragma once
// The rack's set of scene filter flags, used as the global scene safes, as a scene's
// recall filter and as a role's filter: a set flag keeps that setting out of a recall.
// The set carries the mixer configuration it was made for; mix-dependent flags sit at bus
// indexes of that configuration, and FitFilterToMixerConfig moves them when it changes.
//
// Forms: the whole object is one 76,961-byte block of flag bytes and the embedded
// configuration (kept as it is in memory images); eight section messages (input, mix, FX,
// FX send, FX return, DCA, other, mixer configuration); and a versioned stream with a
// sentinel for scene files and shows. Every reader checks lengths before it reads, and a
// configuration that IsValid refuses is never taken in (its counts index 56-entry arrays).
//
// Thread rules: a value type; each copy belongs to one thread (the message thread for the
// rack's own sets).
#include "InputConfigurationSettings.h"
#include "MixerConfigurationSettings.h"
#include "sDCASceneSafeRecallFilter.h"
#include "sFXSceneSafeRecallFilter.h"
#include "sFXSendSceneSafeRecallFilter.h"
#include "sInputSceneSafeRecallFilter.h"
#include "sMixSceneSafeRecallFilter.h"
#include "sRoravAzuOtherSceneSafeRecallFilter.h"

class QIODevice;
class cVQNetMessage;

class cRoravAzuSceneSafesOrRecallFilter
{
public:
    static constexpr int NUMBER_OF_INPUTS = 96;
    static constexpr int NUMBER_OF_DCAS = 24; // DCAs 1 to 16, then mute groups 1 to 8
    static constexpr int NUMBER_OF_MIXES = 56;
    static constexpr int NUMBER_OF_FX_UNITS = 16;
    static constexpr int NUMBER_OF_FX_SENDS = 16;
    static constexpr int NUMBER_OF_FX_RETURNS = 32;
    static constexpr int NUMBER_OF_LOCAL_SOCKETS = 12;
    static constexpr int NUMBER_OF_PORT_SOCKETS = 128;
    static constexpr int NUMBER_OF_DYNAMICS_UNITS = 32;

    static constexpr UBYTE STREAM_VERSION = 1;
    static constexpr UBYTE STREAM_SENTINEL = 0x86;
    static constexpr int STREAM_FLAG_BYTES = 76894;
    static constexpr int STREAM_LENGTH = 1 + 13 + STREAM_FLAG_BYTES + 1;

    static constexpr UWORD INPUT_ROW_LENGTH = 432;
    static constexpr UWORD MIX_ROW_LENGTH = 373;
    static constexpr UWORD FX_ROW_LENGTH = 2;
    static constexpr UWORD FX_SEND_ROW_LENGTH = 29;
    static constexpr UWORD FX_RETURN_ROW_LENGTH = 422;
    static constexpr UWORD DCA_ROW_LENGTH = 3;
    static constexpr UWORD OTHER_SECTION_LENGTH = 590;

    cRoravAzuSceneSafesOrRecallFilter();

    // An input beyond the set gives a record with no flags set.
    const sInputSceneSafeRecallFilterBase& GetInputFilter(UBYTE input) const;
    sInputSceneSafeRecallFilterBase* GetInputFilterForChange(UBYTE input);
    const sInputSceneSafeRecallFilter& GetInputChannelFilter(UBYTE input) const;
    sInputSceneSafeRecallFilter* GetInputChannelFilterForChange(UBYTE input);
    // A DCA beyond the set gives a record with no flags set.
    sDCASceneSafeRecallFilter GetDCAFilter(UBYTE dca) const;
    sDCASceneSafeRecallFilter* GetDCAFilterForChange(UBYTE dca);
    // By bus index; a mix beyond the set gives a record with no flags set.
    const sMixSceneSafeRecallFilter& GetMixFilter(UBYTE mix) const;
    sMixSceneSafeRecallFilter* GetMixFilterForChange(UBYTE mix);
    // Null (logged) beyond their counts.
    sFXSceneSafeRecallFilter* GetFXFilterForChange(UBYTE fx);
    sFXSendSceneSafeRecallFilter* GetFXSendFilterForChange(UBYTE fxSend);
    // A send beyond the 16 has every flag clear.
    const sFXSendSceneSafeRecallFilter& GetFXSendFilter(UBYTE fxSend) const;
    sInputSceneSafeRecallFilterBase* GetFXReturnFilterForChange(UBYTE fxReturn);
    const sInputSceneSafeRecallFilterBase& GetFXReturnFilter(UBYTE fxReturn) const;
    sRoravAzuOtherSceneSafeRecallFilter& GetOtherFilter() { return mOther; }
    const sRoravAzuOtherSceneSafeRecallFilter& GetOtherFilter() const { return mOther; }
    bool* GetLocalSocketFilters() { return mLocalSockets; }
    bool* GetNPathSocketFilters() { return mNPathSockets; }
    bool* GetIOPort1SocketFilters() { return mIOPort1Sockets; }
    bool* GetIOPort2SocketFilters() { return mIOPort2Sockets; }
    bool* GetDynamicsFilters() { return mDynamics; }

    const sMixerConfigurationSettings& GetMixerConfiguration() const { return mMixerConfiguration; }

    // Clears every flag; the configuration stays.
    void Reset();
    // Every flag becomes this one or the other's; the configuration stays (fit both first).
    void Or(const cRoravAzuSceneSafesOrRecallFilter& other);
    bool operator==(const cRoravAzuSceneSafesOrRecallFilter& other) const;
    bool operator!=(const cRoravAzuSceneSafesOrRecallFilter& other) const { return !(*this == other); }
    // Any flag at all, whatever the configuration.
    bool AreAnyFlagsSet() const;

    // Does the set protect anything under the current layouts (inputs 0 to 63 and buses 0
    // to 41 only: what the surface can show).
    bool AreAnyFiltersSet(const sMixerConfigurationSettings& current, const sInputConfigurationSettings& inputs) const;
    // Is everything of that channel protected under the current layouts.
    bool GetInputSceneSafeAreAllFiltersSet(UBYTE input, const sMixerConfigurationSettings& current,
                                           const sInputConfigurationSettings& inputs) const;
    bool GetMixSceneSafeAreAllFiltersSet(UBYTE mix, const sMixerConfigurationSettings& current,
                                         const sInputConfigurationSettings& inputs) const;
    bool GetFXSendSceneSafeAreAllFiltersSet(UBYTE fxSend, const sMixerConfigurationSettings& current,
                                            const sInputConfigurationSettings& inputs) const;
    bool GetFXReturnSceneSafeAreAllFiltersSet(UBYTE fxReturn, const sMixerConfigurationSettings& current) const;
    bool GetDCASceneSafeAreAllFiltersSet(UBYTE dca, const sMixerConfigurationSettings& current,
                                         const sInputConfigurationSettings& inputs) const;

    // Moves the mix-dependent flags to the bus indexes of `now` and takes it as the set's
    // configuration; flags of mixes that `now` lacks are dropped. A configuration that
    // IsValid refuses is logged and changes nothing.
    void FitFilterToMixerConfig(const sMixerConfigurationSettings& now);

    // Section messages: each writer sets the message length to its section and writes from
    // payload offset 0. Each reader returns false (logged, set unchanged) when the message
    // from `offset` is not exactly its section; the configuration reader also refuses a
    // configuration that IsValid refuses.
    static UWORD GetInputMessageLength() { return NUMBER_OF_INPUTS * INPUT_ROW_LENGTH; }
    static UWORD GetMixMessageLength() { return NUMBER_OF_MIXES * MIX_ROW_LENGTH; }
    static UWORD GetFXMessageLength() { return NUMBER_OF_FX_UNITS * FX_ROW_LENGTH; }
    static UWORD GetFXSendMessageLength() { return NUMBER_OF_FX_SENDS * FX_SEND_ROW_LENGTH; }
    static UWORD GetFXReturnMessageLength() { return NUMBER_OF_FX_RETURNS * FX_RETURN_ROW_LENGTH; }
    static UWORD GetDCAMessageLength() { return NUMBER_OF_DCAS * DCA_ROW_LENGTH; }
    static UWORD GetOtherMessageLength() { return OTHER_SECTION_LENGTH; }
    static UWORD GetMixerConfigurationMessageLength() { return sMixerConfigurationSettings::MESSAGE_LENGTH; }

    void AddInputSceneSafesOrRecallFilterToVQNetMessage(cVQNetMessage& message) const;
    void AddMixSceneSafesOrRecallFilterToVQNetMessage(cVQNetMessage& message) const;
    void AddFXSceneSafesOrRecallFilterToVQNetMessage(cVQNetMessage& message) const;
    void AddFXSendSceneSafesOrRecallFilterToVQNetMessage(cVQNetMessage& message) const;
    void AddFXReturnSceneSafesOrRecallFilterToVQNetMessage(cVQNetMessage& message) const;
    void AddDCASceneSafesOrRecallFilterToVQNetMessage(cVQNetMessage& message) const;
    void AddOtherSceneSafesOrRecallFilterToVQNetMessage(cVQNetMessage& message) const;
    void AddSceneSafesOrRecallFilterMixerConfigurationSettingsToVQNetMessage(cVQNetMessage& message) const;

    bool GetInputSceneSafesOrRecallFilterFromVQNetMessage(const cVQNetMessage& message, int offset);
    bool GetMixSceneSafesOrRecallFilterFromVQNetMessage(const cVQNetMessage& message, int offset);
    bool GetFXSceneSafesOrRecallFilterFromVQNetMessage(const cVQNetMessage& message, int offset);
    bool GetFXSendSceneSafesOrRecallFilterFromVQNetMessage(const cVQNetMessage& message, int offset);
    bool GetFXReturnSceneSafesOrRecallFilterFromVQNetMessage(const cVQNetMessage& message, int offset);
    bool GetDCASceneSafesOrRecallFilterFromVQNetMessage(const cVQNetMessage& message, int offset);
    bool GetOtherSceneSafesOrRecallFilterFromVQNetMessage(const cVQNetMessage& message, int offset);
    bool GetSceneSafesOrRecallFilterMixerConfigurationSettingsFromVQNetMessage(const cVQNetMessage& message, int offset);

    // The eight sections by number, in the order they always travel: 1 input, 2 mix, 3 FX,
    // 4 FX send, 5 FX return, 6 DCA, 7 other, 8 mixer configuration. Another number is
    // logged ("Unhandled Recall Filter Index"): nothing is written, and the reader refuses.
    static constexpr UBYTE NUMBER_OF_SECTIONS = 8;
    void AddSectionToVQNetMessage(UBYTE section, cVQNetMessage& message) const;
    bool GetSectionFromVQNetMessage(UBYTE section, const cVQNetMessage& message);

    // The stream form; false when a write failed, or when the set could not be read whole
    // (logged; what was not read stays as it was).
    bool Write(QIODevice& device) const;
    bool Read(QIODevice& device);

    friend QIODevice& operator<<(QIODevice& device, const cRoravAzuSceneSafesOrRecallFilter& set);
    friend QIODevice& operator>>(QIODevice& device, cRoravAzuSceneSafesOrRecallFilter& set);

private:
    // Calls the visitor on every flag in stream order (defined with the forms).
    template <class tSet, class tVisitor>
    static void VisitStreamFlags(tSet& set, tVisitor& visitor);

    // The block image: records back to back in this order, no gaps.
    sInputSceneSafeRecallFilter mInputs[NUMBER_OF_INPUTS];
    sMixerConfigurationSettings mMixerConfiguration;
    sMixSceneSafeRecallFilter mMixes[NUMBER_OF_MIXES];
    sFXSceneSafeRecallFilter mFX[NUMBER_OF_FX_UNITS];
    sFXSendSceneSafeRecallFilter mFXSends[NUMBER_OF_FX_SENDS];
    sInputSceneSafeRecallFilterBase mFXReturns[NUMBER_OF_FX_RETURNS];
    sDCASceneSafeRecallFilter mDCAs[NUMBER_OF_DCAS];
    sRoravAzuOtherSceneSafeRecallFilter mOther;
    bool mLocalSockets[NUMBER_OF_LOCAL_SOCKETS];
    bool mNPathSockets[NUMBER_OF_PORT_SOCKETS];
    bool mIOPort1Sockets[NUMBER_OF_PORT_SOCKETS];
    bool mIOPort2Sockets[NUMBER_OF_PORT_SOCKETS];
    bool mDynamics[NUMBER_OF_DYNAMICS_UNITS];
};

static_assert(sizeof(cRoravAzuSceneSafesOrRecallFilter) == 76961, "the set is kept as one block");
static_assert(std::is_trivially_copyable<cRoravAzuSceneSafesOrRecallFilter>::value, "copied as bytes");

QIODevice& operator<<(QIODevice& device, const cRoravAzuSceneSafesOrRecallFilter& set);
QIODevice& operator>>(QIODevice& device, cRoravAzuSceneSafesOrRecallFilter& set);
