#pragma once
// "DCA Levels and Mutes": the 24 DCA groups. Each has a level, a mute, a PAFL select per
// PAFL bus and a flag that holds its level at 0 dB. A DCA has no audio path: its level and
// mute go to every mixer with channels in DCAs, which add the level to the total gain of
// each assigned channel and cut it while the DCA is muted. The object also carries the
// listen settings that span all mixers (additive mode, input and output AFL modes, the
// solo-in-place state and bus) and coordinates the mixers' listens, and it ramps DCA levels
// during scene crossfades (one step every fourth tick).
//
// Persistent in the memory image: start sentinel, the 24 records, additive modes, input and
// output AFL modes, solo-in-place bus, end sentinel. The solo-in-place state and the listen
// activity are run-time only.
//
// The mixers are set by the audio core once built; any of them may be absent (skipped).
//
// Thread rules: a net object; everything runs on the message thread (construction and
// destruction under the registry's poll lock by the audio core), the ramp in ActionTick.
#include "cDCALevelsAndMutesInterface.h"
#include "cNetObject.h"
#include "sDCASceneSafeRecallFilter.h"
#include "sGainXFade.h"
#include "MixerConfigurationSettings.h"

#include <vector>

class cDCAMIDIReporter;
class cFXSendMixer;
class cMixMixer;
class cMixer;
class cNonVolatileStorageManager;
class cRoravAzuSceneSafesOrRecallFilter;

class cDCALevelsAndMutes : public cNetObject, public cDCALevelsAndMutesInterface
{
public:
    static constexpr const char* OBJECT_NAME = "DCA Levels and Mutes";
    static constexpr UBYTE NUMBER_OF_DCAS = 24;
    static constexpr UBYTE NUMBER_OF_PAFL_BUSES = 2;
    // The last seven DCAs are held at 0 dB on a fresh image.
    static constexpr UBYTE FIRST_FORCED_DCA = 17;
    static constexpr UWORD NUMBER_OF_PARAMETERS = 180;
    static constexpr UWORD START_SENTINEL = 0x1964;
    static constexpr UWORD END_SENTINEL = 0x6411;
    static constexpr UBYTE STATUS_VERSION = 1;
    static constexpr UWORD STATUS_LENGTH = 1 + 4 * NUMBER_OF_DCAS;
    static constexpr int RAMP_TICK_DIVIDER = 4;
    static constexpr UWORD ZERO_DB_WORD = 0x8000;
    // Relative scene updates: an off operand counts as -99 dB; results are kept to +10 dB,
    // and below -100 dB they are off.
    static constexpr SWORD RELATIVE_OFF_VALUE = -25344;
    static constexpr SWORD RELATIVE_MAXIMUM = 2560;
    static constexpr SWORD RELATIVE_MINIMUM = -25600;

    static constexpr UWORD P_LEVEL = 4096;             // + DCA
    static constexpr UWORD P_MUTE = 4120;              // + DCA
    static constexpr UWORD P_PAFL = 4144;              // + 2 x DCA + bus
    static constexpr UWORD P_PAFL_MIRROR = 4192;       // + 2 x DCA + bus
    static constexpr UWORD P_ADD_MODE = 4240;          // + bus
    static constexpr UWORD P_PAFL_ACTIVE = 4242;       // + bus, announced only
    static constexpr UWORD P_CLEAR_PAFLS = 4244;       // + bus
    static constexpr UWORD P_INPUT_AFL_MODE = 4246;    // + bus
    static constexpr UWORD P_OUTPUT_AFL_MODE = 4248;   // + bus
    static constexpr UWORD P_FORCE_TO_ZERO_DB = 4250;  // + DCA
    static constexpr UWORD P_SIP_STATE = 4274;
    static constexpr UWORD P_SIP_BUS = 4275;

    struct sDCAAttributes
    {
        sGainXFade mLevel;
        UBYTE mMute;
        UBYTE mPAFL[NUMBER_OF_PAFL_BUSES];
        UBYTE mForceToZerodB;
    };

    // `configuration` is read in place (null: the default configuration). The filters are the audio core's: the combined
    // recall filter (live recalls) and the scene manager's update filter.
    cDCALevelsAndMutes(cNonVolatileStorageManager& store, const sMixerConfigurationSettings* configuration,
                       const cRoravAzuSceneSafesOrRecallFilter& recallFilter,
                       const cRoravAzuSceneSafesOrRecallFilter& updateFilter);
    ~cDCALevelsAndMutes() override;

    void EntrypointMessage(cVQNetMessage& message) override;
    void ActionTick() override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    void SetInputMixer(cMixer* mixer) { mInputSideMixers[0] = mixer; }
    void SetFXReturnMixer(cMixer* mixer) { mInputSideMixers[1] = mixer; }
    void SetMixMixer(cMixMixer* mixer) { mMixMixer = mixer; }
    void SetFXSendMixer(cFXSendMixer* mixer) { mFXSendMixer = mixer; }
    void SetMIDIManager(cDCAMIDIReporter* manager) { mMIDIManager = manager; }
    void SetMonitorMixer(cMonitorMixer* mixer) override { mMonitorMixer = mixer; }
    // Every DCA's level, mute and PAFL states and the AFL modes to the mixers, then the
    // listen activity of every bus.
    void TellMixersOfSettings();

    const sDCAAttributes& GetRecord(UBYTE dca) const { return mRecords[dca < NUMBER_OF_DCAS ? dca : 0]; }
    bool IsRampRunning() const { return mRampRunning; }
    bool GetAddMode(UBYTE bus) const { return bus < NUMBER_OF_PAFL_BUSES && mPAFLAddMode[bus]; }
    bool GetPAFLOverride(UBYTE bus) const { return bus < NUMBER_OF_PAFL_BUSES && mPAFLOverride[bus]; }
    bool IsPFLTrimActive(UBYTE bus) const;
    bool GetDirty() const;
    sDCASceneSafeRecallFilter GetDCASceneSafeRecallFilter(bool update, UBYTE dca) const;
    void MIDISetDCAGroupGain(UBYTE dca, UWORD value);
    void MIDISetDCAGroupMute(UBYTE dca, bool mute);
    // live + second - first, with the relative-update limits.
    static SWORD AddRelativeGain(SWORD first, SWORD second, SWORD live);

    // Listen coordination (the mixers call these).
    eSoloInPlaceState GetSoloInPlaceState() const override { return mSoloInPlaceState; }
    UBYTE GetSoloInPlacePAFLNumber() const override { return *mSoloInPlacePAFLNumber; }
    void CancelPAFLs(bool stash, UBYTE bus) override;
    void CancelPAFLOverride(UBYTE bus) override;
    void SetPAFLActiveLEDS(UBYTE bus) override;
    void ControlMonitorChannels(bool wedge, bool iem) override;
    void SetSoloInPlaceState(eSoloInPlaceState state, void* caller) override;
    bool GetGlobalPAFLActive(UBYTE bus) override;
    bool GetGlobalSIPActive() override;
    void ClearPAFLs(UBYTE bus);
    void ClearDCAPAFLs(UBYTE bus);
    // Every bus of the configuration.
    void SetPAFLActiveLEDS();
    void InformOtherObjectsOfSoloInPlaceState();

private:
    bool IsBusInUse(UBYTE bus) const;
    bool IsSIPBus(UBYTE bus) const { return mSoloInPlaceState != SIP_STATE_OFF && bus == *mSoloInPlacePAFLNumber; }
    void Defaults();
    void TellMixersGain(UBYTE dca, SWORD gain);
    void TellMixersMute(UBYTE dca, bool mute);
    void TellMixersSoloInPlaceStateChanged(void* except);
    bool GroupInputSideMembers(UBYTE dca) const;

    // Message handlers.
    void ReceiveLevel(cVQNetMessage& message);
    void ReceiveMute(cVQNetMessage& message);
    void ReceiveDCAPAFL(cVQNetMessage& message);
    bool SetDCAGroupPAFLState(UBYTE dca, UBYTE bus, bool on);
    void ReceiveForceToZerodB(cVQNetMessage& message);
    void ReceiveBusSetting(cVQNetMessage& message);
    void ReceiveSoloInPlaceState(cVQNetMessage& message);
    void ReceiveSoloInPlaceBus(cVQNetMessage& message);

    // Status blocks.
    void WriteStatus(const sDCAAttributes* records, cVQNetMessage& message) const;
    // Returns the offset after the block read, 0 when it was refused.
    int SetStatus(sDCAAttributes* records, const cVQNetMessage& message, bool scratch, bool ignoreFilters,
                  int offset);
    void GetStatus(const cVQNetMessage& request);
    void UpdateAbsoluteStatus(const cVQNetMessage& message);
    void UpdateRelativeStatus(const cVQNetMessage& message);
    void ReplyWithStatus(const cVQNetMessage& request, const sDCAAttributes* records);
    // True (and answered with method 3) when tracking is on and nothing changed.
    bool AnswerUnchanged(const cVQNetMessage& request);
    void SetTrackingChanges(bool on);

    bool GetCurrentValue(UWORD parameter, cVQNetMessage& message) const;
    void AnnounceByte(UWORD parameter, UBYTE value);
    void AnnounceWord(UWORD parameter, UWORD value);

    sMixerConfigurationSettings mFallbackMixerConfiguration;
    const sMixerConfigurationSettings& mMixerConfiguration;
    const cRoravAzuSceneSafesOrRecallFilter& mRecallFilter;
    const cRoravAzuSceneSafesOrRecallFilter& mUpdateFilter;
    // The input mixer and the FX return mixer, each null until it registers.
    cMixer* mInputSideMixers[2];
    template <class F> bool AnyInputSideMixer(F ask) const
    {
        for (cMixer* mixer : mInputSideMixers)
            if (mixer && ask(*mixer))
                return true;
        return false;
    }
    cMixMixer* mMixMixer;
    cFXSendMixer* mFXSendMixer = nullptr;
    cDCAMIDIReporter* mMIDIManager;
    cMonitorMixer* mMonitorMixer;

    UWORD* mStartSentinel;
    sDCAAttributes* mRecords;
    UBYTE* mPAFLAddMode;
    UBYTE* mInputAFLMode;
    UBYTE* mOutputAFLMode;
    UBYTE* mSoloInPlacePAFLNumber;
    UWORD* mEndSentinel;
    std::vector<UBYTE> mFallbackBlock;

    eSoloInPlaceState mSoloInPlaceState;
    bool mPAFLOverride[NUMBER_OF_PAFL_BUSES];
    bool mInputPAFLActive[NUMBER_OF_PAFL_BUSES];
    bool mOutputPAFLActive[NUMBER_OF_PAFL_BUSES];
    sDCASceneSafeRecallFilter mChanges[NUMBER_OF_DCAS];
    bool mTrackingChanges;
    bool mRampRunning;
    int mRampTickDivider;
    cVQNetMessage mAnnounceMessage;
    cVQNetMessage mUpdateMessage;
};
