#pragma once
// Common base of the input-side mixers (input channels, FX returns). A mixer feeds each of
// its inputs into the 56 mix buses: per input it keeps a record of send attributes in the
// memory image and turns them, with the DCA levels and mutes and solo in place, into one
// send gain per input and bus. A send gain that changes is written through the driver and
// announced (InformObjectsOfNewRawGain); an unchanged one costs nothing.
//
// Gains are SWORD in 1/256 dB, -32767 = off. All sums are taken in 32 bits and saturate at
// +127.99 dB, so a loud request can never wrap into near-silence. Every input, bus, DCA and
// PAFL index is checked before it indexes an array; requests out of range are logged and
// change nothing.
//
// The operations are spread over several files by topic: cMixer.cpp (construction, layout,
// records), cMixerGains.cpp (the send-gain rule and its application), cMixerImage.cpp (pan
// and image gains), cMixerFollowPan.cpp (follow pan), cMixerPAFL.cpp (PAFL and solo in
// place), cMixerRamps.cpp (ramps and informs), cMixerStatus.cpp (status block and scene
// updates).
//
// Thread rules: a net object; everything runs on the message thread (construction and
// destruction under the registry's poll lock elsewhere).
#include "cFollowPanSettingsListener.h"
#include "RampTick.h"
#include "cNetObject.h"
#include "cPAFLBusMuteTarget.h"
#include "cPanLookup.h"
#include "eLCRMode.h"
#include "eMixType.h"
#include "sGainXFade.h"
#include "sInputSceneSafeRecallFilterBase.h"
#include "sPanXFade.h"

#include "MainMixMode.h"

#include <cstddef>
#include <vector>

class cDCALevelsAndMutesInterface;
class cFollowPanSettingsSource;
class cMixerDriver;
class cNonVolatileStorageManager;
class cRoravAzuSceneSafesOrRecallFilter;
struct sMixerConfigurationSettings;

class cMixer : public cNetObject, public cFollowPanSettingsListener, public cPAFLBusMuteTarget
{
public:
    static constexpr UBYTE NUMBER_OF_MIXES = 56;
    static constexpr UBYTE NUMBER_OF_DCAS = 24;
    static constexpr UBYTE NUMBER_OF_PAFL_BUSES = 2;
    static constexpr UBYTE NUMBER_OF_MAIN_GAINS = 5;
    static constexpr SWORD OFF = -32767;
    static constexpr SWORD MAX_GAIN = 32767;
    static constexpr SWORD STEREO_TO_MONO_DROP = -1536;
    static constexpr SWORD DEFAULT_PAN_GAIN = -1024;
    static constexpr UWORD START_SENTINEL = 49004;
    static constexpr UWORD END_SENTINEL = 53170;
    static constexpr UBYTE RAMP_TICK_DIVIDER = nRampTick::DIVIDER;
    static constexpr UBYTE STATUS_VERSION = 1;
    // Bytes of an input entry of the status block besides the per-bus parts.
    static constexpr int STATUS_MAIN_PART_LENGTH = 39;
    // Own commands: the solo-in-place safe list (version, one byte per input).
    static constexpr UWORD M_GET_SIP_STATUS = 256;
    static constexpr UWORD M_SET_SIP_STATUS = 257;
    static constexpr UBYTE SIP_STATUS_VERSION = 1;

    enum eMainGain
    {
        MAIN_GAIN_LEFT = 0,
        MAIN_GAIN_RIGHT = 1,
        MAIN_GAIN_CENTRE = 2,
        MAIN_GAIN_LEFT_SURROUND = 3,
        MAIN_GAIN_RIGHT_SURROUND = 4,
    };

    // One input's send attributes, kept byte for byte in the memory image (2160 bytes).
    // Arrays by bus are indexed by the mix number; only entries of buses of the matching
    // kind are used.
    struct sInputAttributes
    {
        sInputAttributes() { Reset(); }
        void Reset();
        // Reset, then the main mix mode's adjustment (LCR feeds the centre only; no mains
        // at all means no main assignment).
        void Reset(UBYTE mainMixMode);
        // A kept record's flags and modes made valid (see ImageRecordValues.h); how many
        // values were changed.
        int NormaliseKeptValues();

        bool mStereo;
        bool mLeft;
        bool mGroupOn[NUMBER_OF_MIXES];
        bool mAuxOn[NUMBER_OF_MIXES];
        bool mAuxPre[NUMBER_OF_MIXES];
        sGainXFade mAuxGain[NUMBER_OF_MIXES];
        SWORD mAuxPanGainL[NUMBER_OF_MIXES];
        SWORD mAuxPanGainR[NUMBER_OF_MIXES];
        sPanXFade mAuxPan[NUMBER_OF_MIXES];
        bool mMatrixOn[NUMBER_OF_MIXES];
        bool mMatrixPre[NUMBER_OF_MIXES];
        sGainXFade mMatrixGain[NUMBER_OF_MIXES];
        SWORD mMatrixPanGainL[NUMBER_OF_MIXES];
        SWORD mMatrixPanGainR[NUMBER_OF_MIXES];
        sPanXFade mMatrixPan[NUMBER_OF_MIXES];
        bool mMainOn;
        bool mMainMonoOn;
        bool mMute;
        UBYTE mReserved1;
        sGainXFade mMainGain;
        SWORD mMainPanGain[NUMBER_OF_MAIN_GAINS];
        sPanXFade mImageControl1;
        sPanXFade mImageControl2;
        UWORD mReserved2;
        eLCRMode mLCRMode;
        UWORD mDivergence;
        SWORD mMainLFESend;
        SWORD mNonLFELevel;
        bool mPAFLOn[NUMBER_OF_PAFL_BUSES];
        bool mWedgeOn;
        bool mIEMOn;
        SWORD mPAFLPanGainL;
        SWORD mPAFLPanGainR;
        SWORD mGroupPanGainL;
        SWORD mGroupPanGainR;
        bool mDCAAssign[NUMBER_OF_DCAS];
        bool mSIPSafe;
        UBYTE mReserved3;
        SWORD mTotalMainGain;
        UWORD mReserved4;
    };
    typedef std::vector<sInputAttributes> tRecords;

    // mixerConfiguration is read in place, so a new configuration is seen at once.
    // recallFilter decides what a live status set may change; updateFilter what a scene
    // update may change when change tracking is off. dca and followPan may be null.
    cMixer(const char* name, UWORD numberOfParameters, cNonVolatileStorageManager& store, UBYTE numberOfInputs,
           cMixerDriver* driver, const sMixerConfigurationSettings& mixerConfiguration,
           cDCALevelsAndMutesInterface* dca, const cRoravAzuSceneSafesOrRecallFilter& recallFilter,
           const cRoravAzuSceneSafesOrRecallFilter& updateFilter, cFollowPanSettingsSource* followPan);
    ~cMixer() override;

    void EntrypointMessage(cVQNetMessage& message) override;
    void ActionTick() override;

    // Subclass slots.
    virtual void ConfigureInputStereoStatus() = 0;
    virtual void MuteChanged(UBYTE input) = 0;
    virtual void MutedByDCAChanged(UBYTE input, bool muted) = 0;
    virtual void InformObjectsOfNewMatrixPanSetting(UBYTE input, UBYTE bus, const sPanXFade& pan, UWORD frames);
    virtual void InformObjectsOfNewRawGain(UBYTE input, UBYTE bus) = 0;
    virtual UWORD GetPAFLStateMessageBase() const = 0;
    virtual UWORD GetGroupOnMessageBase() const = 0;
    virtual UWORD GetAuxOnMessageBase() const = 0;
    virtual UWORD GetAuxPreMessageBase() const = 0;
    virtual UWORD GetAuxGainMessageBase() const = 0;
    virtual UWORD GetAuxPanMessageBase() const = 0;
    virtual UWORD GetMainOnMessageBase() const = 0;
    virtual UWORD GetMainMonoOnMessageBase() const = 0;
    virtual UWORD GetMuteMessageBase() const = 0;
    virtual UWORD GetMainGainMessageBase() const = 0;
    virtual UWORD GetImageControl1MessageBase() const = 0;
    virtual UWORD GetImageControl2MessageBase() const = 0;
    virtual UWORD GetLCRModeMessageBase() const = 0;
    virtual UWORD GetDivergenceMessageBase() const = 0;
    virtual UWORD GetLFESendMessageBase() const = 0;
    virtual UWORD GetNonLFELevelMessageBase() const = 0;
    virtual UWORD GetWedgeMessageBase() const = 0;
    virtual UWORD GetIEMMessageBase() const = 0;
    virtual UWORD GetDCAAssignMessageBase() const = 0;
    virtual UWORD GetMatrixOnMessageBase() const = 0;
    virtual UWORD GetMatrixPreMessageBase() const = 0;
    virtual UWORD GetMatrixGainMessageBase() const = 0;
    virtual UWORD GetMatrixPanMessageBase() const = 0;
    virtual void InformObjectsOfNewSettings() = 0;
    virtual void InformObjectsOfNewTotalGain(UBYTE input);
    virtual void InformObjectsOfNewMatrixOnSetting(UBYTE input, UBYTE bus, bool on);
    virtual void InformObjectsOfNewMatrixPreSetting(UBYTE input, UBYTE bus, bool pre);
    virtual void InformObjectsOfNewMatrixGainSetting(UBYTE input, UBYTE bus, SWORD gain);
    virtual const sInputSceneSafeRecallFilterBase&
    GetSceneSafesRecallFilters(const cRoravAzuSceneSafesOrRecallFilter& filters, UBYTE input) const = 0;

    // Layout (cMixer.cpp).
    void SetUpMixAttributes();
    UBYTE GetMixType(UWORD bus) const;
    UBYTE GetStartOfPAFLBusNumber() const { return mFirstPAFL; }
    UBYTE GetStartOfMainsBusNumber() const { return mFirstMain; }
    UBYTE GetNumberOfInputs() const { return mNumberOfInputs; }
    UBYTE GetNumberOfPAFLPairs() const;
    void NewMixerConfiguration();
    const sInputAttributes* GetRecord(UBYTE input) const;
    SWORD GetRawGain(UBYTE input, UBYTE bus) const;

    // Send gains (cMixerGains.cpp).
    SWORD CalculateTotalMainGain(UBYTE input);
    SWORD CalculateGain(UBYTE input, UBYTE bus, SWORD total) const;
    void SetThisInputsGains(UBYTE input);
    void CalculateAndSetGains(UBYTE input, UBYTE bus, bool stereoInput, bool stereoBus);
    void SetRawGainAlwaysAndInform(UBYTE input, UBYTE bus, SWORD gain);
    void SetDCAGroupGain(UBYTE dca, SWORD gain);
    void SetDCAGroupMute(UBYTE dca, bool mute);
    void RefreshMixer();
    bool AreAnyInputsInDCAGroup(UBYTE dca) const;
    bool IsChannelMuted(UBYTE input) const;
    bool IsChannelMutedByDCAOrSIP(UBYTE input) const;
    bool GetInputMute(UBYTE input) const;

    // Pan and image gains (cMixerImage.cpp).
    // Rewrites every send of the DCA's member inputs after a DCA level or mute change.
    void RewriteDCAMembers(UBYTE dca, bool muteChanged);
    // Which fields of an input's record a stereo pan (aux or matrix) works on.
    struct sStereoPanFields
    {
        sPanXFade (sInputAttributes::*mPans)[NUMBER_OF_MIXES];
        SWORD (sInputAttributes::*mGainsL)[NUMBER_OF_MIXES];
        SWORD (sInputAttributes::*mGainsR)[NUMBER_OF_MIXES];
        eMixType mLeftType;
        bool (sInputSceneSafeRecallFilterBase::*mChanged)[NUMBER_OF_MIXES];
        void (cMixer::*mInform)(UBYTE input, UBYTE bus, const sPanXFade& pan, UWORD frames);
        // The matrix pan's callers must name the left leg; a wrong one is only warned about.
        bool mWarnOddBus;
    };
    static const sStereoPanFields AUX_PAN_FIELDS;
    static const sStereoPanFields MATRIX_PAN_FIELDS;
    void SetStereoPanGains(sInputAttributes* records, UBYTE input, UBYTE bus, bool balance, bool recalculate,
                           const sStereoPanFields& fields);
    bool SetStereoPan(sInputAttributes* records, UBYTE input, UBYTE bus, UWORD value, UWORD frames, bool noRecompute,
                      const sStereoPanFields& fields);
    void SetAuxPanGains(sInputAttributes* records, UBYTE input, UBYTE bus, bool balance, bool recalculate);
    void SetMatrixPanGains(sInputAttributes* records, UBYTE input, UBYTE bus, bool balance, bool recalculate);
    void SetImageControlGains(sInputAttributes* records, UBYTE input, bool balance);
    void Calculate5P1Surround(sInputAttributes* records, UBYTE input);
    void CalculateLCRPlus(sInputAttributes* records, UBYTE input);
    // A new pan for the send of `input` to the stereo bus pair starting at `bus`; false, and
    // the stored pan re-announced to every subscriber, when bus is no left leg of a stereo
    // aux (matrix) or the input does not exist.
    bool SetAuxPan(sInputAttributes* records, UBYTE input, UBYTE bus, UWORD value, UWORD frames, bool noRecompute);
    bool SetMatrixPan(sInputAttributes* records, UBYTE input, UBYTE bus, UWORD value, UWORD frames,
                      bool noRecompute);

    // Follow pan (cMixerFollowPan.cpp).
    // The follow flag of the first list entry naming that mix number; false without one.
    bool IsMixNumberFollowPanOn(UBYTE bus) const;
    // The input's follow-pan sends take `pan` (its target with frames, else its current
    // value), each announced. Nothing for the right input of a stereo pair.
    void UpdateFollowPan(UBYTE input, const sPanXFade& pan, UWORD frames);
    // UpdateFollowPan with each of the first `count` inputs' own main pan.
    void SyncFollowPans(UWORD frames, UBYTE count);
    using cFollowPanSettingsListener::SyncFollowPans;

    // PAFL and solo in place (cMixerPAFL.cpp).
    // False, and the stored state re-announced, for an input or bus that does not exist.
    bool SetPAFLState(UBYTE input, UBYTE bus, bool on);
    void ControlPAFLState(UBYTE input, UBYTE bus, bool on);
    void ControlSIPState(UBYTE input, UBYTE bus, bool on);
    void CancelPAFLs(UBYTE bus, bool force, bool refresh);
    void SetDCAGroupPAFLState(UBYTE dca, UBYTE bus, bool on);
    void MutePAFLBuss(bool mute, UBYTE bus) override;
    bool IsPAFLBussMuted(UBYTE bus) const { return bus < NUMBER_OF_PAFL_BUSES && mPAFLBusMute[bus]; }
    void SetAFLMode(bool afl, UBYTE bus);
    void SetAFLTrim(SWORD trim, UBYTE bus);
    bool GetGlobalPAFLActive(UBYTE bus) const;
    bool GetGlobalSIPActive() const;
    bool IsPAFLActive(UBYTE input, UBYTE bus) const;
    void SoloInPlaceStateChanged();

    // Ramps and informs (cMixerRamps.cpp).
    bool AreRampsActive() const { return mCrossFadeActive; }
    void InformObjectsOfNewGroupOnSetting(UBYTE input, UBYTE bus, bool on);
    void InformObjectsOfNewAuxOnSetting(UBYTE input, UBYTE bus, bool on);
    void InformObjectsOfNewAuxPreSetting(UBYTE input, UBYTE bus, bool pre);
    void InformObjectsOfNewAuxGainSetting(UBYTE input, UBYTE bus, SWORD gain);
    void InformObjectsOfNewAuxPanSetting(UBYTE input, UBYTE bus, const sPanXFade& pan, UWORD frames);
    void InformObjectsOfNewMainOnSetting(UBYTE input, bool on);
    void InformObjectsOfNewMainMonoOnSetting(UBYTE input, bool on);
    void InformObjectsOfNewMuteSetting(UBYTE input, bool mute);
    void InformObjectsOfNewMainGainSetting(UBYTE input, SWORD gain);
    void InformObjectsOfNewImageControl1Setting(UBYTE input, const sPanXFade& pan, UWORD frames);
    void InformObjectsOfNewImageControl2Setting(UBYTE input, const sPanXFade& pan, UWORD frames);
    void InformObjectsOfNewLCRModeSetting(UBYTE input, eLCRMode mode);
    void InformObjectsOfNewDivergenceSetting(UBYTE input, UWORD divergence);
    void InformObjectsOfNewLFESendSetting(UBYTE input, SWORD gain);
    void InformObjectsOfNewNonLFELevelSetting(UBYTE input, SWORD gain);
    void InformObjectsOfNewWedgeSetting(UBYTE input, bool on);
    void InformObjectsOfNewIEMSetting(UBYTE input, bool on);
    void InformObjectsOfNewInDCAGroupSetting(UBYTE input, UBYTE dca, bool in);
    void InformObjectsOfNewPAFLSetting(UBYTE input, UBYTE bus, bool on);

    // Change tracking and scene updates (cMixerStatus.cpp).
    void SetTrackingChanges(const cVQNetMessage& message);
    bool GetDirty() const;
    const sInputSceneSafeRecallFilterBase& GetInputSceneSafeRecallFilterBase(bool recall, UBYTE input) const;
    void GetStatus(const sInputAttributes* records, const cVQNetMessage& request);
    // Offset after the block, 0 when refused (logged). toCopy: nothing is written or
    // announced and the update filters apply; otherwise the live state changes.
    int SetStatus(sInputAttributes* records, const cVQNetMessage& message, bool toCopy, bool ignoreFilters,
                  int offset);
    void UpdateAbsoluteStatus(const cVQNetMessage& message);
    void UpdateRelativeStatus(const cVQNetMessage& message);
    void PerformRelativeSceneUpdate(const sInputAttributes* reference, const sInputAttributes* scene,
                                    sInputAttributes* result);
    static SWORD AddRelativeGain(SWORD first, SWORD second, int third);
    // The status block's length for a configuration: header and one entry per input.
    int GetStatusLength(const sMixerConfigurationSettings& configuration) const;

    // Off for sums at or below -32767, +32767 above the 16-bit range.
    static SWORD SaturateGain(SLONG sum);
    // Off when either term is off.
    static SWORD AddGains(SWORD first, SWORD second);

    // Plain setters for engine callers (scenes, MIDI, ganging): store (with the stereo
    // partner and the right leg of a stereo mix), mark the change-tracking flag and
    // recompute the send gains; no echo and no announcement. Out-of-range indexes are
    // logged and change nothing (cMixerSetters.cpp).
    void SetMainGain(UBYTE input, SWORD gain);
    void SetMainMute(UBYTE input, bool mute);
    void SetMainOnSwitch(UBYTE input, bool on);
    void SetMainMonoOnSwitch(UBYTE input, bool on);
    void SetMainLFESend(UBYTE input, SWORD gain);
    void SetMainNonLFELevel(UBYTE input, SWORD gain);
    void SetGroupSwitch(UBYTE input, UBYTE bus, bool on);
    void SetAuxOnSwitch(UBYTE input, UBYTE bus, bool on);
    void SetAuxPreSwitch(UBYTE input, UBYTE bus, bool pre);
    void SetAuxGain(UBYTE input, UBYTE bus, SWORD gain);
    void SetMatrixOnSwitch(UBYTE input, UBYTE bus, bool on);
    void SetMatrixPreSwitch(UBYTE input, UBYTE bus, bool pre);
    void SetMatrixGain(UBYTE input, UBYTE bus, SWORD gain);
    void SetWedgeOnSwitch(UBYTE input, bool on);
    void SetIEMOnSwitch(UBYTE input, bool on);
    void SetDCAGroupAssign(UBYTE dca, UBYTE input, bool on);
    // Pan values are position x 256; frames 0 sets the value at once, otherwise a ramp
    // runs on the tick. Nothing for the right input of a stereo pair: it follows its left.
    void SetImageControl1(UBYTE input, UWORD value, UWORD frames);
    void SetImageControl2(UBYTE input, UWORD value, UWORD frames);
    void SetLCRMode(UBYTE input, eLCRMode mode);
    void SetMainDivergence(UBYTE input, UWORD value);
    // Stores the safe (with the partner); a safe set while solo in place is active also
    // puts the input into the solo (its select on the solo-in-place bus, announced).
    void SetSIPSafe(UBYTE input, bool safe);

    // MIDI entry points (cMixerMIDI.cpp): either half of a stereo pair may be named; main
    // gain, aux gain, mute and main on act on the left half. Stored like the plain setters
    // and announced with the received value to every subscriber; no gang, nothing reported
    // back to the MIDI manager.
    void MIDISetMainGain(UBYTE input, UWORD gain);
    void MIDISetAuxGain(UBYTE input, UBYTE bus, UWORD gain);
    void MIDISetMainMute(UBYTE input, bool on);
    void MIDISetMainOnSwitch(UBYTE input, bool on);
    void MIDISetDCAGroupAssign(UBYTE dca, UBYTE input, bool on);
    // The even input of a stereo pair named by either half.
    UBYTE LeftOfPair(UBYTE input) const;

protected:
    // Stored values and the safe list (cMixerParameterValues.cpp).
    // The stored value of a parameter reached through the base getters, in its message
    // form; false for any other method (each mixer answers its own extra parameters).
    bool GetSettingValue(UWORD method, cVQNetMessage& message) const;
    // The parameters a mixer numbers by itself but whose values the base keeps.
    struct sOwnParameterBases
    {
        UWORD mSendGain;        // + 56 input + mix
        UWORD mPAFLSecondView;  // + 2 input + PAFL bus
        UWORD mMutedByDCAOrSIP; // + input
        UWORD mSIPSafe;         // + input
    };
    // GetSettingValue, and the values of the parameters at `bases`.
    bool GetParameterValue(UWORD method, cVQNetMessage& message, const sOwnParameterBases& bases) const;
    // The whole-object methods both input-side mixers share: set status ignoring the recall
    // filter (10), reply with the status (11), set status except what the recall filter
    // protects (14), and the solo-in-place safe list (256, 257; each changed safe is
    // announced on sipSafeBase + input). False for any other method.
    bool HandleStatusMethod(cVQNetMessage& message, UWORD sipSafeBase);
    // Method 256: the reply holds the version and one safe byte per input.
    void GetSIPStatus(const cVQNetMessage& request);
    // Method 257: a list of the right version and length sets every safe; each changed one
    // is announced on base + input.
    void SetSIPStatus(const cVQNetMessage& message, UWORD base);

    // Which of the per-bus switch arrays a setter works on.
    enum eBusSwitch
    {
        BS_GROUP_ON,
        BS_AUX_ON,
        BS_AUX_PRE,
        BS_MATRIX_ON,
        BS_MATRIX_PRE,
    };

    // Setters' shared steps.
    bool CheckInput(UBYTE input) const;
    bool CheckInputAndBus(UBYTE input, UBYTE bus) const;
    // The input and, for the left of a stereo pair, its partner.
    int GetPartnerCount(UBYTE input) const;
    bool IsStereoLeftLeg(UBYTE bus, bool matrix) const;
    void StoreBusSwitch(UBYTE input, UBYTE bus, eBusSwitch which, bool value);
    void SetBusSwitch(UBYTE input, UBYTE bus, eBusSwitch which, bool value);
    void SetSendGain(UBYTE input, UBYTE bus, SWORD gain, bool matrix);
    void RecalculateBus(UBYTE input, UBYTE bus, bool matrix);
    void SetImageControl(sPanXFade sInputAttributes::*field, UBYTE input, UWORD value, UWORD frames);
    static bool* BusSwitchArray(sInputAttributes& record, eBusSwitch which);
    // A PAFL select by message: applied when the bus exists and the state changes; the
    // other subscribers are told the resulting select, and every subscriber of the other
    // view (first view: GetPAFLStateMessageBase) the same byte.
    void ReceivePAFL(cVQNetMessage& message, UBYTE input, UBYTE bus, bool secondView, UWORD secondViewBase);
    // A send gain by message: stored and written when it differs, without recomputing; the
    // message is echoed to the other subscribers (the raw-gain announcement would tell the
    // sender too).
    void ReceiveSendGain(cVQNetMessage& message, UBYTE input, UBYTE bus);
    // A set-all switch: every input whose switch to the bus differs takes the value and its
    // own parameter (inputBase + 56 input + bus) is announced; then the message is echoed.
    void ReceiveSetAll(cVQNetMessage& message, UBYTE bus, eBusSwitch which, UWORD inputBase);

    sInputAttributes* GetRecords() { return mRecords; }
    sInputAttributes* GetRecordForChange(UBYTE input);
    // A setter that gave a crossfade a new target calls this so the tick moves it.
    void SetRampsActive() { mCrossFadeActive = true; }
    // The stereo set-up shared by the subclasses: byte n/2 of `pairs` non-zero makes inputs
    // n and n + 1 one stereo pair.
    void ApplyInputStereoConfiguration(const UBYTE* pairs, int numberOfPairs);
    cDCALevelsAndMutesInterface* GetDCA() const { return mDCA; }
    cMixerDriver* GetDriver() const { return mDriver; }
    const sMixerConfigurationSettings& GetMixerConfiguration() const { return mMixerConfiguration; }
    bool IsApplyingUpdate() const { return mUpdatingScene; }
    // The input's change-tracking record, or null while a scene update is being applied.
    sInputSceneSafeRecallFilterBase* GetTrackingFilterForChange(UBYTE input);

    bool IsValidInput(UBYTE input) const { return input < mNumberOfInputs; }
    static bool IsValidBus(unsigned bus) { return bus < NUMBER_OF_MIXES; }
    // True when the input is the left side of a stereo pair whose partner exists.
    bool HasPartner(const sInputAttributes* records, UBYTE input) const;

private:
    // Layout helpers: each takes the next free bus and returns the bus after its own.
    UBYTE SetupMonoGroupAttribs(UBYTE bus);
    UBYTE SetupStereoGroupAttribs(UBYTE bus);
    UBYTE SetupMonoAuxAttribs(UBYTE bus);
    UBYTE SetupStereoAuxAttribs(UBYTE bus);
    UBYTE SetupMainsAttribs(UBYTE bus);
    UBYTE SetupPAFLAttribs(UBYTE bus);
    UBYTE SetupMonoMatrixAttribs(UBYTE bus);
    UBYTE SetupStereoMatrixAttribs(UBYTE bus);
    UBYTE PlaceBuses(UBYTE bus, int count, eMixType left, eMixType right, bool stereo);
    void ResetAllRecords();

    bool IsMutedByDCA(UBYTE input) const;
    bool IsMutedBySIP(UBYTE input) const;
    SWORD& RawGain(UBYTE input, UBYTE bus) { return mRawGain[static_cast<size_t>(bus) * mNumberOfInputs + input]; }
    // The send write: computes, and writes and announces only a changed gain.
    void WriteSend(UBYTE input, UBYTE bus, SWORD total);
    void ForceSendOff(UBYTE input, UBYTE bus, bool always);
    void RefreshPAFLSends(UBYTE input, UBYTE bus);
    void SetPAFLOn(UBYTE input, UBYTE bus, bool on);

    // Ramps (cMixerRamps.cpp).
    bool RampGainWithPartner(UBYTE input, sGainXFade sInputAttributes::*field, bool hasPartner);
    bool RampInput(UBYTE input);
    bool RampSendGain(UBYTE input, UBYTE bus, bool stereoBus, bool matrix);
    // Announces parameter base + index when the base is in use; data from the outgoing message.
    void InformParameter(UWORD base, ULONG index);
    void InformByte(UWORD base, ULONG index, UBYTE value);
    void InformWord(UWORD base, ULONG index, UWORD value);
    void InformPan(UWORD base, ULONG index, const sPanXFade& pan, UWORD frames);

    // Status block (cMixerStatus.cpp).
    void ApplyStatusEntry(sInputAttributes* records, UBYTE input, const sMixerConfigurationSettings& block,
                          const cVQNetMessage& message, int offset, bool toCopy, bool ignoreFilters);
    void CopyLiveRecords(tRecords& copy) const;
    bool RefuseWhenNothingTracked(const cVQNetMessage& request);

    const sMixerConfigurationSettings& mMixerConfiguration;
    cDCALevelsAndMutesInterface* mDCA;
    cMixerDriver* mDriver;
    const cRoravAzuSceneSafesOrRecallFilter& mRecallFilter;
    const cRoravAzuSceneSafesOrRecallFilter& mUpdateFilter;
    cFollowPanSettingsSource* mFollowPanSettings;
    cPanLookup mPanLookup;
    UBYTE mNumberOfInputs;
    eMixType mMixType[NUMBER_OF_MIXES];
    UBYTE mFirstMain;
    UBYTE mFirstPAFL;
    UWORD* mStartSentinel;
    sInputAttributes* mRecords;
    UWORD* mEndSentinel;
    // Working memory when the image had no room.
    tRecords mFallbackRecords;
    SWORD mDCAGain[NUMBER_OF_DCAS];
    bool mDCAMute[NUMBER_OF_DCAS];
    bool mDCAPAFL[NUMBER_OF_DCAS][NUMBER_OF_PAFL_BUSES];
    std::vector<SWORD> mRawGain;
    bool mPAFLBusMute[NUMBER_OF_PAFL_BUSES];
    bool mAFLMode[NUMBER_OF_PAFL_BUSES];
    SWORD mAFLTrim[NUMBER_OF_PAFL_BUSES];
    bool mCrossFadeActive;
    UBYTE mRampTickDivider;
    bool mTrackingChanges;
    std::vector<sInputSceneSafeRecallFilterBase> mChangedSettings;
    bool mUpdatingScene;
    cVQNetMessage mOutMessage;
};

static_assert(sizeof(cMixer::sInputAttributes) == 2160, "kept byte for byte in the memory image");
static_assert(offsetof(cMixer::sInputAttributes, mAuxGain) == 170, "memory-image layout");
static_assert(offsetof(cMixer::sInputAttributes, mMatrixOn) == 1066, "memory-image layout");
static_assert(offsetof(cMixer::sInputAttributes, mMainOn) == 2074, "memory-image layout");
static_assert(offsetof(cMixer::sInputAttributes, mMainGain) == 2078, "memory-image layout");
static_assert(offsetof(cMixer::sInputAttributes, mLCRMode) == 2108, "memory-image layout");
static_assert(offsetof(cMixer::sInputAttributes, mPAFLOn) == 2118, "memory-image layout");
static_assert(offsetof(cMixer::sInputAttributes, mDCAAssign) == 2130, "memory-image layout");
static_assert(offsetof(cMixer::sInputAttributes, mTotalMainGain) == 2156, "memory-image layout");
