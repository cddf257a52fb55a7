#pragma once
// "Mix Mixer": everything set on a mix bus as a source. Per mix number it keeps a record
// (sMixAttributes) in the memory image: master level and mute, routing to the mains, sends
// to auxes and FX sends (from groups), sends to matrices, DCA assignments. It turns them,
// with the DCA levels and mutes and solo in place, into the mix-to-mix coefficients of the
// mixing matrix (one raw gain per source and destination, written through the driver only
// when it changed) and into each mix's output coefficient.
//
// Gains are SWORD in 1/256 dB, -32767 = off; every sum saturates (the mixer base's
// arithmetic) so a loud request never wraps into near-silence. Every message is checked for
// its length, and every mix, destination and DCA index for its range, before it is used.
//
// The operations are spread over files by topic: cMixMixer.cpp (construction, layout,
// configuration changes, raw gains), cMixMixerGains.cpp (the gain law and the level,
// mute and DCA operations), cMixMixerMessages.cpp (the message set and subscriber
// answers), cMixMixerSetters.cpp (switches, send levels, gangs, synchronisation, solo in
// place safes), cMixMixerStatus.cpp and cMixMixerStatusStore.cpp (the status block and
// scene recall), cMixMixerSceneUpdates.cpp (scene updates), cMixMixerRamps.cpp (the
// crossfade ramps on the tick).
//
// Thread rules: a net object; everything runs on the message thread (construction and
// destruction under the registry's poll lock by the audio core).
#include "cFollowPanSettingsListener.h"
#include "RampTick.h"
#include "cNetObject.h"
#include "cPAFLBusMuteTarget.h"
#include "sMixAttributes.h"
#include "sMixSceneSafeRecallFilter.h"
#include "sChannelGang.h"
#include "ChannelStripTypes.h"

#include <functional>
#include <vector>

class cChannelGangingBase;
class cFollowPanSettingsSource;
class cDCALevelsAndMutesInterface;
class cMixMixerDriver;
class cMixMixerMIDIReporter;
class cNonVolatileStorageManager;
class cRoravAzuSceneSafesOrRecallFilter;
struct sMixerConfigurationSettings;

class cMixMixer : public cNetObject, public cFollowPanSettingsListener, public cPAFLBusMuteTarget
{
public:
    static constexpr const char* OBJECT_NAME = "Mix Mixer";
    static constexpr const char* MAIN_PAFL_GAINS_NAME = "Main PAFL Gains";
    static constexpr UBYTE NUMBER_OF_MIXES = sMixAttributes::NUMBER_OF_MIXES;
    static constexpr UBYTE NUMBER_OF_DCAS = sMixAttributes::NUMBER_OF_DCAS;
    static constexpr UBYTE NUMBER_OF_PAFL_BUSES = sMixAttributes::NUMBER_OF_PAFL_BUSES;
    static constexpr SWORD OFF = sMixAttributes::OFF;
    // A stereo half into a mono destination.
    static constexpr SWORD STEREO_TO_MONO_DROP = -1536;
    static constexpr UWORD START_SENTINEL = 0x7FEF;
    static constexpr UWORD END_SENTINEL = 0xBFBE;
    static constexpr UBYTE SIP_STATUS_VERSION = 1;
    static constexpr UBYTE MAIN_PAFL_GAIN_LINKS = 26;
    static constexpr UBYTE NOT_A_MIX = 255;
    static constexpr UBYTE NUMBER_OF_MAIN_PAFL_CHANNELS = 6;
    static constexpr UBYTE STATUS_VERSION = 1;
    // Version, the eight counts, the number of main entries and the main stereo flag.
    static constexpr int STATUS_HEADER_LENGTH = 11;
    static constexpr int STATUS_SEND_LENGTH = 5;
    static constexpr int STATUS_CHANNEL_LENGTH = 40;
    static constexpr UBYTE RAMP_TICK_DIVIDER = nRampTick::DIVIDER;

    // Methods and parameters (the method of a parameter message is its number).
    static constexpr UWORD M_GET_SIP_STATUS = 256;
    static constexpr UWORD M_SET_SIP_STATUS = 257;
    static constexpr UWORD P_RAW_GAIN = 4096;            // + source + 56 x destination
    static constexpr UWORD P_MIX_GAIN = 7232;            // + mix
    static constexpr UWORD P_MUTE = 7288;                // + mix
    static constexpr UWORD P_MAIN_ON = 7344;             // + mix
    static constexpr UWORD P_MAIN_MONO_ON = 7400;        // + mix
    static constexpr UWORD P_IMAGE_CONTROL_1 = 7456;     // + mix
    static constexpr UWORD P_IMAGE_CONTROL_2 = 7512;     // + mix
    static constexpr UWORD P_LCR_MODE = 7568;            // + mix
    static constexpr UWORD P_DIVERGENCE = 7624;          // + mix
    static constexpr UWORD P_LFE_SEND = 7680;            // + mix
    static constexpr UWORD P_NON_LFE_LEVEL = 7736;       // + mix
    static constexpr UWORD P_AUX_ON = 7792;              // + 56 x mix + destination
    static constexpr UWORD P_AUX_PRE = 10928;            // + 56 x mix + destination
    static constexpr UWORD P_AUX_GAIN = 14064;           // + 56 x mix + destination
    static constexpr UWORD P_AUX_PAN = 17200;            // + 56 x mix + destination
    static constexpr UWORD P_MATRIX_ON = 20336;          // + 56 x mix + matrix
    static constexpr UWORD P_MATRIX_PRE = 23472;         // + 56 x mix + matrix
    static constexpr UWORD P_MATRIX_GAIN = 26608;        // + 56 x mix + matrix
    static constexpr UWORD P_MATRIX_PAN = 29744;         // + 56 x mix + matrix
    static constexpr UWORD P_PAFL = 32880;               // + 2 x mix + bus
    static constexpr UWORD P_PAFL_MIRROR = 32992;        // + 2 x mix + bus
    static constexpr UWORD P_DCA_ASSIGN = 33104;         // + 56 x DCA + mix
    static constexpr UWORD P_TARGET_PAFL_MIX = 34448;    // + bus
    static constexpr UWORD P_MAIN_PAFL_LEFT_GAIN = 34450;  // + 2 x channel + bus
    static constexpr UWORD P_MAIN_PAFL_RIGHT_GAIN = 34462; // + 2 x channel + bus
    static constexpr UWORD P_MUTED_BY_DCA_OR_SIP = 34474; // + mix, announced only
    static constexpr UWORD P_WEDGE = 34530;              // + mix
    static constexpr UWORD P_IEM = 34586;                // + mix
    static constexpr UWORD P_ALL_AUX_ON = 34642;         // + destination
    static constexpr UWORD P_ALL_MATRIX_ON = 34698;      // + matrix
    static constexpr UWORD P_ALL_AUX_PRE = 34754;        // + destination
    static constexpr UWORD P_ALL_MATRIX_PRE = 34810;     // + matrix
    static constexpr UWORD P_BALANCE = 34866;            // + mix
    static constexpr UWORD P_SIP_SAFE = 34922;           // + mix
    static constexpr UWORD NUMBER_OF_PARAMETERS = 30882;

    // `configuration` is the rack identification's live record, read in place. dca,
    // ganging and followPan may be null (no DCA object: solo in place off; no gangs; no
    // follow pan).
    cMixMixer(cMixMixerDriver* driver, cNonVolatileStorageManager& store,
              const sMixerConfigurationSettings& configuration, cDCALevelsAndMutesInterface* dca,
              cChannelGangingBase* ganging, cFollowPanSettingsSource* followPan = nullptr);
    ~cMixMixer() override;

    void EntrypointMessage(cVQNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;
    // Moves the crossfade ramps, one step every fourth tick.
    void ActionTick() override;

    void SetMIDIManager(cMixMixerMIDIReporter* manager) { mMIDIManager = manager; }

    // Layout and records (cMixMixer.cpp).
    const sMixAttributes* GetRecord(UBYTE mix) const { return IsValidMix(mix) ? &mRecords[mix] : nullptr; }
    eMixType GetMixType(UBYTE mix) const { return IsValidMix(mix) ? mRecords[mix].mMixType : MT_UNUSED; }
    UBYTE GetFirstMonoFXSend() const { return mFirstMonoFXSend; }
    UBYTE GetFirstMonoAux() const { return mFirstMonoAux; }
    UBYTE GetFirstStereoFXSend() const { return mFirstStereoFXSend; }
    UBYTE GetFirstStereoAux() const { return mFirstStereoAux; }
    UBYTE GetFirstMain() const { return mFirstMain; }
    UBYTE GetFirstPAFL() const { return mFirstPAFL; }
    UBYTE GetFirstMonoMatrix() const { return mFirstMonoMatrix; }
    SWORD GetRawGain(UBYTE source, UBYTE destination) const;
    void SetUpMixAttributes();
    // `old`: the configuration before the change (the live record holds the new one).
    void NewMixerConfiguration(const sMixerConfigurationSettings& old);
    // How many leading mix numbers keep their place from `old` to the live configuration.
    UBYTE CountKeptMixes(const sMixerConfigurationSettings& old) const;
    void InformObjectsOfNewSettings();
    void CreateAssignments();

    // Raw send gains: a changed gain is stored, written and announced; an unchanged one
    // costs nothing. Out-of-range indexes are logged and ignored.
    void SetRawGain(UBYTE source, UBYTE destination, SWORD gain);
    void SetRawGainAlways(UBYTE source, UBYTE destination, SWORD gain);
    void InformObjectsOfNewRawGain(UBYTE source, UBYTE destination);

    // The gain law (cMixMixerGains.cpp).
    SWORD CalculateTotalMainGain(UBYTE mix) const;
    // Sends to auxes, FX sends and mains: (source, destination); to matrices: (matrix,
    // source). Off for anything the law does not accept.
    SWORD CalculateGain(UBYTE first, UBYTE second, SWORD total) const;
    void SetThisMixsGains(UBYTE mix);
    // Rewrites the mix's output coefficient.
    void SetMixGain(UBYTE mix);
    // The master level.
    void SetMixGain(UBYTE mix, SWORD gain);
    void MIDISetMixGain(UBYTE mix, UWORD value);
    void SyncMainGain(UBYTE from, UBYTE to);
    void SetMixMute(UBYTE mix, bool mute);
    void MIDISetMixMute(UBYTE mix, bool mute);
    void SyncMainMute(UBYTE from, UBYTE to);
    void MuteChanged(UBYTE mix);
    bool GetMixMute(UBYTE mix) const { return IsValidMix(mix) && mRecords[mix].mMute; }
    void MIDISetMainOnSwitch(UBYTE mix, bool on);
    void SetAuxGain(UBYTE source, UBYTE destination, SWORD gain);
    void MIDISetAuxGain(UBYTE source, UBYTE destination, UWORD value);
    void SetMatrixGain(UBYTE source, UBYTE matrix, SWORD gain);
    void MIDISetMatrixGain(UBYTE source, UBYTE matrix, UWORD value);
    void SetDCAGroupGain(UBYTE dca, SWORD gain);
    void SetDCAGroupMute(UBYTE dca, bool mute);
    void SetDCAGroupAssign(UBYTE dca, UBYTE mix, bool on);
    void MIDISetDCAGroupAssign(UBYTE dca, UBYTE mix, bool on);
    bool AreAnyGroupsInDCAGroup(UBYTE dca) const;
    bool AreAnyMixesInDCAGroup(UBYTE dca) const;
    bool IsChannelMutedByDCAOrSIP(UBYTE mix) const;
    void MutedByDCAChanged(UBYTE mix, bool muted);

    // Switches, send settings, gangs and synchronisation (cMixMixerSetters.cpp).
    void SetMainOnSwitch(UBYTE mix, bool on);
    void SetMainMonoOnSwitch(UBYTE mix, bool on);
    void SetAuxOnSwitch(UBYTE mix, UBYTE destination, bool on);
    void SetAuxPreSwitch(UBYTE mix, UBYTE destination, bool pre);
    void SetMatrixOnSwitch(UBYTE mix, UBYTE matrix, bool on);
    void SetMatrixPreSwitch(UBYTE mix, UBYTE matrix, bool pre);
    void SetWedgeOnSwitch(UBYTE mix, bool on);
    void SetIEMOnSwitch(UBYTE mix, bool on);
    void SetSIPSafe(UBYTE mix, bool safe);
    // The DCA object's solo-in-place state changed.
    void SoloInPlaceStateChanged();
    void SetTrackingChanges(bool on);
    bool IsTrackingChanges() const { return mTrackingChanges; }
    bool GetDirty() const;
    const sMixSceneSafeRecallFilter* GetMixSceneSafeRecallFilter(UBYTE mix) const
    {
        return IsValidMix(mix) ? &mChangedSettings[mix] : nullptr;
    }
    void SyncMainOn(UBYTE from, UBYTE to);
    void SyncMainMonoOn(UBYTE from, UBYTE to);
    void SyncMainLFESend(UBYTE from, UBYTE to);
    void SyncAuxOnSwitches(UBYTE from, UBYTE to);
    void SyncAuxPreSwitches(UBYTE from, UBYTE to);
    void SyncAuxGains(UBYTE from, UBYTE to);
    void SyncDCAGroupSwitches(UBYTE from, UBYTE to);
    void SyncMainRouting(UBYTE from, UBYTE to);
    void SyncMatrix(UBYTE from, UBYTE to);

    // PAFL and solo in place (cMixMixerPAFL.cpp). Bus numbers not below the configuration's
    // number of PAFL buses are ignored by every setter that writes sends.
    // False when the request changes nothing (bus out of use, value already stored).
    bool SetPAFLState(UBYTE mix, UBYTE bus, bool on);
    void ControlPAFLState(UBYTE mix, UBYTE bus, bool on);
    void ControlSIPState(UBYTE mix, UBYTE bus, bool on);
    void CancelPAFLs(UBYTE bus, bool force, bool recompute);
    void SetDCAGroupPAFLState(UBYTE dca, UBYTE bus, bool on);
    void SetOutputAFLMode(bool afl, UBYTE bus);
    void SetInputAFLMode(bool afl, UBYTE bus);
    void MutePAFLBuss(bool mute, UBYTE bus) override;
    bool IsPAFLBussMuted(UBYTE bus) const { return bus < NUMBER_OF_PAFL_BUSES && mPAFLBusMute[bus]; }
    void SetDefaultMainPAFL(UBYTE bus, bool on);
    void SetTargetPAFLMix(UBYTE bus, const sChannelStripKey& target);
    // `value` in the UWORD parameter form.
    void SetMainPAFLGain(UBYTE bus, UBYTE channel, bool right, UWORD value);
    void StashAndClearMixPAFLS(UBYTE bus);
    void RestoreMixPAFLS(UBYTE bus);
    void SetupMixPAFLChannelInfo(UBYTE bus);
    bool IsPAFLActive(UBYTE mix, UBYTE bus) const;
    // A mix from the first mono aux on is listened on the bus.
    bool GetGlobalPAFLActive(UBYTE bus) const;
    // A mix below the first mono aux is listened on the bus.
    bool GetGroupPAFLActive(UBYTE bus) const;
    bool GetGlobalSIPActive() const;
    bool GetDefaultMainPAFL(UBYTE bus) const { return bus < NUMBER_OF_PAFL_BUSES && mDefaultMainPAFL[bus]; }
    UBYTE GetTargetFirstMix(UBYTE bus) const { return bus < NUMBER_OF_PAFL_BUSES ? mTargetFirstMix[bus] : 0; }
    UBYTE GetTargetChannels(UBYTE bus) const { return bus < NUMBER_OF_PAFL_BUSES ? mTargetChannels[bus] : 0; }
    SWORD GetMainPAFLGain(UBYTE bus, UBYTE channel, bool right) const
    {
        if (bus >= NUMBER_OF_PAFL_BUSES || channel >= NUMBER_OF_MAIN_PAFL_CHANNELS)
            return OFF;
        return (right ? mMainPAFLRightGain : mMainPAFLLeftGain)[channel][bus];
    }

    // Pans (cMixMixerPans.cpp). The setters work on the live records or a scratch copy;
    // only the live ones recompute sends where stated. Positions are values x 256.
    void SetImageControlGains(sMixAttributes* records, UBYTE mix, bool stereo);
    void Calculate5P1Surround(sMixAttributes* records, UBYTE mix);
    void CalculateLCRPlus(sMixAttributes* records, UBYTE mix);
    void SetImageControl(sMixAttributes* records, UBYTE mix, bool second, UWORD value, UWORD frames);
    void SetLCRMode(sMixAttributes* records, UBYTE mix, eLCRMode mode);
    void SetMainDivergence(sMixAttributes* records, UBYTE mix, UWORD value);
    void SetMainLFESend(UBYTE mix, SWORD gain);
    void SetMainNonLFELevel(UBYTE mix, SWORD gain);
    void SetAuxPan(sMixAttributes* records, UBYTE mix, UBYTE destination, UWORD value, UWORD frames);
    void SetMatrixPan(sMixAttributes* records, UBYTE mix, UBYTE matrix, UWORD value, UWORD frames);
    // Stores the balance gains of a stereo left and its right half; recomputes nothing.
    void SetOutputBalance(sMixAttributes* records, UBYTE mix, UBYTE position);
    bool IsCrossFadeActive() const { return mCrossFadeActive; }

    // Status block and scene recall (cMixMixerStatus.cpp, cMixMixerStatusStore.cpp).
    // The recall filter (what methods 14 may not change) and the update filter (what a scene
    // update keeps live while change tracking is off); both may be null (no flags).
    void SetSceneFilters(const cRoravAzuSceneSafesOrRecallFilter* recall,
                         const cRoravAzuSceneSafesOrRecallFilter* update);
    // Replies (method 2) to the request with the block built from the 56 records.
    void GetStatus(const sMixAttributes* records, const cVQNetMessage& request);
    // Applies the block at `offset` to the 56 records (every field with `force`, else under
    // the filter records); the offset after the block, or 0 when it was refused (logged) and
    // nothing was changed.
    int SetStatus(sMixAttributes* records, const cVQNetMessage& message, bool force, int offset);
    // The length of the block the current configuration makes.
    int GetStatusLength() const;
    // false: the number of main entries of a block; true: the bound on main channel
    // positions when applying one.
    UBYTE GetNumberOfGetSetStatusMainsChannels(bool bound) const;
    // The main channel position (0 L, 1 R, 2 C or M, 3 LFE, 4 Ls, 5 Rs) of a block's main
    // entry, -1 for none.
    SBYTE TranslateMainMixTypeNumber(UBYTE entry, bool blockMainStereo) const;
    static bool IsMixTypeStoredOrRecalled(eMixType type);
    // The filter record that decides which fields of the mix a block may change now.
    const sMixSceneSafeRecallFilter& GetStatusFilter(UBYTE mix) const;

    // Scene updates (cMixMixerSceneUpdates.cpp).
    void UpdateAbsoluteStatus(const cVQNetMessage& message);
    void UpdateRelativeStatus(const cVQNetMessage& message);
    void PerformRelativeSceneUpdate(const sMixAttributes* reference, const sMixAttributes* target,
                                    sMixAttributes* result) const;

    // Follow pan (cMixMixerFollowPan.cpp).
    bool CanSourceMixNumberHaveFollowPan(UBYTE mix) const;
    bool IsMixNumberFollowPanOn(UBYTE mix, UBYTE destination) const;
    void UpdateFollowPan(UBYTE mix, const sPanXFade& pan, UWORD frames);
    void SyncFollowPans(UWORD frames) override;

private:
    static bool IsValidMix(unsigned mix) { return mix < NUMBER_OF_MIXES; }
    static bool IsValidDCA(unsigned dca) { return dca < NUMBER_OF_DCAS; }
    bool IsGroup(UBYTE mix) const;
    bool IsStereoLeft(UBYTE mix) const { return mix + 1 < NUMBER_OF_MIXES && mRecords[mix].IsStereoLeft(); }
    // The right halves that a send setting towards `mix` also reaches.
    bool IsStereoSendDestinationLeft(UBYTE destination) const;
    bool IsStereoMatrixLeft(UBYTE matrix) const;
    // The source whose matrix settings also go to the next mix number.
    bool HasMatrixPartner(UBYTE mix) const;
    void Mark(UBYTE mix, int flag);
    void MarkAlways(UBYTE mix, int flag);

    // Layout steps: each takes the next free mix number and returns the one after its run.
    UBYTE PlaceRun(UBYTE mix, int count, eMixType left, eMixType right, bool stereo, bool numbered);
    UBYTE SetupMonoGroupAttribs(UBYTE mix);
    UBYTE SetupStereoGroupAttribs(UBYTE mix);
    UBYTE SetupMonoFXSendAttribs(UBYTE mix);
    UBYTE SetupMonoAuxAttribs(UBYTE mix);
    UBYTE SetupStereoFXSendAttribs(UBYTE mix);
    UBYTE SetupStereoAuxAttribs(UBYTE mix);
    UBYTE SetupMainsAttribs(UBYTE mix);
    UBYTE SetupPAFLAttribs(UBYTE mix);
    UBYTE SetupMonoMatrixAttribs(UBYTE mix);
    UBYTE SetupStereoMatrixAttribs(UBYTE mix);
    void ResetRecords(UBYTE keepSIPSafe);
    void ApplyLayoutPanDefaults();
    void SetAllOutputCoefficients();

    // The gain law's rules (cMixMixerGains.cpp).
    SWORD GroupToMonoSend(const sMixAttributes& source, UBYTE destination, SWORD total) const;
    SWORD GroupToStereoSend(const sMixAttributes& source, UBYTE destination, SWORD total, bool left) const;
    SWORD GroupToMain(const sMixAttributes& source, int channel, SWORD total) const;
    SWORD MixToMatrix(UBYTE matrix, UBYTE source, SWORD total) const;
    void SendToMatrices(UBYTE mix, bool withPartner, SWORD total);
    void ApplyMasterLevel(UBYTE mix, SWORD gain);
    void ApplyMute(UBYTE mix, bool mute, bool mark);
    void ApplyMainOn(UBYTE mix, bool on, bool mono);
    void ApplyDCAAssign(UBYTE dca, UBYTE mix, bool on);

    // PAFL helpers (cMixMixerPAFL.cpp).
    bool IsPAFLBusInUse(UBYTE bus) const;
    bool IsInPAFLTarget(UBYTE mix, UBYTE bus) const;
    SWORD MixToPAFL(UBYTE source, UBYTE destination, SWORD total) const;
    void WritePAFLSends(UBYTE mix, UBYTE bus, SWORD total);
    // The bus sends of the mix and, for a stereo left, of its partner.
    void RewritePAFLSends(UBYTE mix, UBYTE bus);
    void RewriteAllPAFLSends(UBYTE bus, UBYTE first, UBYTE end);
    // The PAFL part of a mix's fan-out: only sends that depend on the mix's level.
    void SetThisMixsPAFLGains(UBYTE mix, SWORD total);
    void SetPAFLOn(UBYTE mix, UBYTE bus, bool on, bool withPartner);
    // Output coefficient, sends and the muted-by-DCA-or-solo announcement of one mix.
    void RecomputeCut(UBYTE mix);
    void ResetPAFLSettings();
    void ReceivePAFLSelect(cVQNetMessage& message);
    void ReceivePAFLTarget(cVQNetMessage& message);

    // Pan helpers (cMixMixerPans.cpp).
    struct sLCRGains
    {
        SWORD mLeft;
        SWORD mCentre;
        SWORD mRight;
        SWORD mDivergence;
    };
    struct sPanGains
    {
        SWORD mLeft;
        SWORD mRight;
    };
    bool IsStereoLeftIn(const sMixAttributes* records, UBYTE mix) const;
    bool IsStereoMatrixSource(UBYTE mix) const;
    static void SetPlainMainPanGains(sMixAttributes& record, bool stereo);
    static void SetLCRPanGains(sMixAttributes& record, bool stereo);
    // The LCR main mode's split of a pan value across left-centre and centre-right.
    static void LCRShares(UWORD value, SWORD& left, SWORD& centre, SWORD& right);
    sLCRGains GetLCRByMode(const sMixAttributes& record, bool stereo) const;
    void CopyImageGainsToRight(sMixAttributes* records, UBYTE mix);
    static sPanGains SendPanGains(UWORD value, bool stereo, SWORD left, SWORD right);
    static void StoreSendPanGains(sMixAttributes& record, SWORD (sMixAttributes::*gainsL)[NUMBER_OF_MIXES],
                                  SWORD (sMixAttributes::*gainsR)[NUMBER_OF_MIXES], UBYTE destination,
                                  sPanGains gains);
    // False (the stored value re-announced) for a short payload or a position beyond 74.
    bool ReadPanPayload(cVQNetMessage& message, UWORD& value, UWORD& frames, bool rampAllowed);
    void ReceiveImageControl(cVQNetMessage& message, bool second);
    void ReceiveLCRMode(cVQNetMessage& message);
    void ReceiveDivergence(cVQNetMessage& message);
    void ReceiveSurroundLevel(cVQNetMessage& message, bool nonLFE);
    bool ReceiveSendPan(cVQNetMessage& message, bool matrix);
    void ReceiveOutputBalance(cVQNetMessage& message);
    // The 2-byte position, or with frames the 6-byte crossfade form.
    void AnnouncePan(UWORD parameter, const sPanXFade& pan, UWORD frames);

    // Status block helpers (cMixMixerStatus.cpp, cMixMixerStatusStore.cpp).
    enum eStatusCount
    {
        COUNT_MONO_GROUPS,
        COUNT_STEREO_GROUPS,
        COUNT_MONO_FX_SENDS,
        COUNT_STEREO_FX_SENDS,
        COUNT_MONO_AUXES,
        COUNT_STEREO_AUXES,
        COUNT_MONO_MATRICES,
        COUNT_STEREO_MATRICES,
        NUMBER_OF_STATUS_COUNTS,
    };
    // The counts a block was made under (or the current ones).
    struct sStatusLayout
    {
        UBYTE mCounts[NUMBER_OF_STATUS_COUNTS];
        UBYTE mMains;
        bool mMainStereo;

        int Groups() const { return mCounts[COUNT_MONO_GROUPS] + mCounts[COUNT_STEREO_GROUPS]; }
        int AuxDestinations() const
        {
            return mCounts[COUNT_MONO_FX_SENDS] + mCounts[COUNT_MONO_AUXES] + mCounts[COUNT_STEREO_FX_SENDS] +
                   mCounts[COUNT_STEREO_AUXES];
        }
        int Auxes() const { return mCounts[COUNT_MONO_AUXES] + mCounts[COUNT_STEREO_AUXES]; }
        int Matrices() const { return mCounts[COUNT_MONO_MATRICES] + mCounts[COUNT_STEREO_MATRICES]; }
        int Length() const;
    };
    // One send record or channel record of a block as read.
    struct sStatusSend
    {
        bool mOn;
        bool mPre;
        SWORD mLevel;
        UBYTE mPan;
    };
    struct sStatusChannel
    {
        bool mMainOn;
        bool mMainMonoOn;
        bool mMute;
        SWORD mLevel;
        UBYTE mImage1;
        UBYTE mImage2;
        UBYTE mLCRMode;
        UBYTE mDivergence;
        SWORD mLFESend;
        SWORD mNonLFELevel;
        UBYTE mBalance;
        bool mWedge;
        bool mIEM;
        bool mDCA[NUMBER_OF_DCAS];
    };
    // A mix a block entry lands on; stereo: both halves of the pair.
    struct sStatusTarget
    {
        UBYTE mMix;
        bool mStereo;
    };
    sStatusLayout CurrentStatusLayout() const;
    // A live record's layout fields read as bytes (a kept image may hold any byte there); an
    // unknown kind reads as unused.
    eMixType StoredMixType(UBYTE mix) const;
    bool IsStoredRightHalf(UBYTE mix) const;
    bool IsStoredStereoLeft(UBYTE mix) const;
    // The current mixes of block entry `entry` (none, one or two).
    int TranslateEntry(const sStatusLayout& block, int entry, sStatusTarget targets[2]) const;
    // The current destination of block aux destination / matrix j, false when there is none.
    bool TranslateAuxDestination(const sStatusLayout& block, int j, sStatusTarget& destination) const;
    bool TranslateMatrix(const sStatusLayout& block, int j, sStatusTarget& destination) const;
    void PackSend(const sMixAttributes& record, UBYTE destination, bool matrix, int& pos);
    void PackChannel(const sMixAttributes& record, int& pos);
    // The fields, filter flags and parameters of aux sends or of matrix sends.
    struct sStatusSendFields
    {
        bool (sMixAttributes::*mOn)[NUMBER_OF_MIXES];
        bool (sMixAttributes::*mPre)[NUMBER_OF_MIXES];
        sGainXFade (sMixAttributes::*mLevel)[NUMBER_OF_MIXES];
        sPanXFade (sMixAttributes::*mPan)[NUMBER_OF_MIXES];
        int mOnFlag;
        int mLevelFlag;
        int mPanFlag;
        UWORD mOnParameter;
        UWORD mPreParameter;
        UWORD mLevelParameter;
        UWORD mPanParameter;
        bool mMatrix;
    };
    static const sStatusSendFields STATUS_AUX_FIELDS;
    static const sStatusSendFields STATUS_MATRIX_FIELDS;
    void StoreSendInformation(sMixAttributes* records, const sStatusTarget& mix, const sStatusTarget& destination,
                              const sStatusSend& send, bool force, const sStatusSendFields& fields);
    void StoreChannelInformation(sMixAttributes* records, const sStatusTarget& mix, const sStatusChannel& channel,
                                 bool force);
    // A fresh record set for an update: defaults on the live layout.
    std::vector<sMixAttributes> FreshRecords() const;
    // Answers method 3, or the records' block with method 2.
    void ReplyWithStatus(const sMixAttributes* records, bool ok, const cVQNetMessage& request);

    // Ramps (cMixMixerRamps.cpp): one step of every moving value of mix j; true if any moved.
    bool RampMix(UBYTE mix);
    bool RampSendLevel(UBYTE mix, UBYTE destination, bool matrix, bool partner);
    bool RampSendPan(UBYTE mix, UBYTE destination, bool matrix);

    // Gangs: calls `apply` with each other member's mix number when `mix` is in a gang that
    // ties `flag`.
    void ForEachGangMember(UBYTE mix, bool sChannelGang::sAttributes::*flag,
                           const std::function<void(UBYTE member)>& apply);

    // Messages (cMixMixerMessages.cpp).
    bool HandleParameterMessage(cVQNetMessage& message);
    void ReceiveMixGain(cVQNetMessage& message, UBYTE mix);
    void ReceiveMute(cVQNetMessage& message, UBYTE mix);
    void ReceiveMainOn(cVQNetMessage& message, UBYTE mix, bool mono);
    void ReceiveSendSetting(cVQNetMessage& message, UWORD base);
    void ReceiveDCAAssign(cVQNetMessage& message);
    void ReceiveSetAll(cVQNetMessage& message, UWORD base);
    void ReceiveMonitor(cVQNetMessage& message, bool iem);
    void ReceiveSIPSafe(cVQNetMessage& message);
    void GetSIPStatus(const cVQNetMessage& request);
    void SetSIPStatus(const cVQNetMessage& message);
    // Fills `message` with the current value of a parameter; false for parameters without
    // a stored value.
    bool GetCurrentValue(UWORD parameter, cVQNetMessage& message) const;
    void AnnounceCurrentValue(UWORD parameter);
    void AnnounceByte(UWORD parameter, UBYTE value);
    void AnnounceWord(UWORD parameter, UWORD value);
    static UWORD SendParameter(UWORD base, UBYTE mix, UBYTE destination)
    {
        return static_cast<UWORD>(base + NUMBER_OF_MIXES * mix + destination);
    }

    cMixMixerDriver* mDriver;
    const sMixerConfigurationSettings& mMixerConfiguration;
    cDCALevelsAndMutesInterface* mDCA;
    cChannelGangingBase* mGanging;
    cFollowPanSettingsSource* mFollowPanSettings;
    cMixMixerMIDIReporter* mMIDIManager;
    UWORD* mStartSentinel;
    sMixAttributes* mRecords;
    UWORD* mEndSentinel;
    // Working memory when the image had no room.
    std::vector<sMixAttributes> mFallbackRecords;
    UBYTE mFirstMonoFXSend;
    UBYTE mFirstMonoAux;
    UBYTE mFirstStereoFXSend;
    UBYTE mFirstStereoAux;
    UBYTE mFirstMain;
    UBYTE mFirstPAFL;
    UBYTE mFirstMonoMatrix;
    // [source][destination]: the gain last written for each mix-to-mix send.
    SWORD mRawGain[NUMBER_OF_MIXES][NUMBER_OF_MIXES];
    SWORD mDCAGain[NUMBER_OF_DCAS];
    bool mDCAMute[NUMBER_OF_DCAS];
    bool mDCAPAFL[NUMBER_OF_DCAS][NUMBER_OF_PAFL_BUSES];
    bool mOutputAFLMode[NUMBER_OF_PAFL_BUSES];
    bool mInputAFLMode[NUMBER_OF_PAFL_BUSES];
    bool mPAFLBusMute[NUMBER_OF_PAFL_BUSES];
    bool mDefaultMainPAFL[NUMBER_OF_PAFL_BUSES];
    sChannelStripKey mTargetPAFLMix[NUMBER_OF_PAFL_BUSES];
    UBYTE mTargetFirstMix[NUMBER_OF_PAFL_BUSES];
    UBYTE mTargetChannels[NUMBER_OF_PAFL_BUSES];
    SWORD mMainPAFLLeftGain[NUMBER_OF_MAIN_PAFL_CHANNELS][NUMBER_OF_PAFL_BUSES];
    SWORD mMainPAFLRightGain[NUMBER_OF_MAIN_PAFL_CHANNELS][NUMBER_OF_PAFL_BUSES];
    bool mStashedPAFL[NUMBER_OF_MIXES][NUMBER_OF_PAFL_BUSES];
    sMixSceneSafeRecallFilter mChangedSettings[NUMBER_OF_MIXES];
    bool mTrackingChanges;
    bool mUpdatingScene;
    // A crossfade has been started and waits for the ramp to move it.
    bool mCrossFadeActive;
    UBYTE mCrossFadeTickCount;
    const cRoravAzuSceneSafesOrRecallFilter* mRecallFilter;
    const cRoravAzuSceneSafesOrRecallFilter* mUpdateFilter;
    // While an update runs with tracking on: the change records as they were when it began
    // (the pan setters mark the live ones as they work on the scratch records).
    const sMixSceneSafeRecallFilter* mTrackedAtUpdate;
    cVQNetMessage mStatusMessage;
    cVQNetMessage mAnnounceMessage;
    cVQNetMessage mUpdateMessage;
};
