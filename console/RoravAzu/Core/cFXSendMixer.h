#pragma once
// "FX Send Mixer": one FX send master per FX unit (16, by FX number): the level at which the
// unit's FX send bus enters the unit's channel processing, its mute, its assignment to the
// 24 DCAs, its PAFL selection on the two PAFL buses and the wedge and IEM flags that steer
// the monitors. The buses themselves are mixes of the mix mixer; this object only scales
// what each bus delivers to its FX unit and to the PAFL buses.
//
// Not an input-side mixer: its own record per send, status block, gain law and driver.
// Total level of a send: off when muted or off, otherwise its level plus the level of every
// DCA it is assigned to (off when any of them is off or muted); the sum saturates at the
// 16-bit top instead of wrapping.
//
// Persistent in the memory image: start sentinel, the 16 records, end sentinel. PAFL
// selections are cleared at every start; the DCA copies, AFL modes, PAFL-bus mutes, stash,
// change tracking and crossfade are run-time only.
//
// Parameters (n = FX number, b = PAFL bus, d = DCA): 4096 + n level, 4112 + n mute,
// 4128 + 2n + b and 4160 + 2n + b PAFL (twin views), 4192 + 16d + n DCA assignment,
// 4576 + n muted by a DCA (announced only), 4592 + n wedge, 4608 + n IEM.
//
// The operations are spread over files by topic: cFXSendMixer.cpp (construction, messages,
// setters, MIDI entry points, configuration changes), cFXSendMixerPAFL.cpp (DCA copies,
// listens and the levels written), cFXSendMixerStatus.cpp (status block, recalls, scene
// updates, change tracking and the crossfade tick).
//
// Thread rules: a net object; everything runs on the message thread (construction and
// destruction by the driver under the registry's poll lock). No locks of its own.
#include "cNetObject.h"
#include "cPAFLBusMuteTarget.h"
#include "sFXSendSceneSafeRecallFilter.h"
#include "sGainXFade.h"

#include <vector>

class cDCALevelsAndMutesInterface;
class cFXSendMixerDriver;
class cFXSendMixerMIDIReporter;
class cNonVolatileStorageManager;
class cRoravAzuSceneSafesOrRecallFilter;
struct sMixerConfigurationSettings;

class cFXSendMixer : public cNetObject, public cPAFLBusMuteTarget
{
public:
    static constexpr const char* OBJECT_NAME = "FX Send Mixer";
    static constexpr UBYTE NUMBER_OF_FX_SENDS = 16;
    static constexpr UBYTE NUMBER_OF_DCAS = 24;
    static constexpr UBYTE NUMBER_OF_PAFL_BUSES = 2;
    static constexpr UWORD NUMBER_OF_PARAMETERS = 528;
    static constexpr SWORD OFF = sGainXFade::OFF;
    static constexpr UWORD START_SENTINEL = 26404;
    static constexpr UWORD END_SENTINEL = 29747;
    static constexpr UBYTE STATUS_VERSION = 1;
    // Per send: level (2), mute, wedge, IEM and the 24 DCA assignments.
    static constexpr UWORD STATUS_RECORD_LENGTH = 29;
    static constexpr UWORD STATUS_LENGTH = 1 + NUMBER_OF_FX_SENDS * STATUS_RECORD_LENGTH;

    static constexpr UWORD P_LEVEL = 4096;          // + n
    static constexpr UWORD P_MUTE = 4112;           // + n
    static constexpr UWORD P_PAFL = 4128;           // + 2n + b
    static constexpr UWORD P_PAFL_TWIN = 4160;      // + 2n + b
    static constexpr UWORD P_DCA_ASSIGN = 4192;     // + 16d + n
    static constexpr UWORD P_MUTED_BY_DCA = 4576;   // + n, announced only
    static constexpr UWORD P_WEDGE = 4592;          // + n
    static constexpr UWORD P_IEM = 4608;            // + n

    // Change-tracking and filter flags of a send record that this object uses.
    enum eFilterFlag
    {
        FF_LEVEL = 0,
        FF_MUTE = 1,
        FF_WEDGE_AND_IEM = 2,
        FF_FIRST_DCA = 3,
    };

    // One send, kept byte for byte in the memory image.
    struct sFXSendAttributes
    {
        sFXSendAttributes() : mGain{OFF, OFF, 0} { Reset(); }
        // Level off and every flag cleared; the crossfade step is left as it is.
        void Reset();

        sGainXFade mGain;
        bool mMute;
        bool mPAFLOn[NUMBER_OF_PAFL_BUSES];
        bool mDCAAssign[NUMBER_OF_DCAS];
        bool mWedgeOn;
        bool mIEMOn;
    };
    using tRecords = std::vector<sFXSendAttributes>;

    // `configuration` is read in place. The filters are the audio core's combined recall
    // filter and the scene manager's update filter. `dca` may be null (no listens
    // coordinated, solo in place off).
    cFXSendMixer(cFXSendMixerDriver* driver, cNonVolatileStorageManager& store,
                 const sMixerConfigurationSettings& configuration, cDCALevelsAndMutesInterface* dca,
                 const cRoravAzuSceneSafesOrRecallFilter& recallFilter,
                 const cRoravAzuSceneSafesOrRecallFilter& updateFilter);
    ~cFXSendMixer() override;

    void EntrypointMessage(cVQNetMessage& message) override;
    void ActionTick() override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    void SetMIDIManager(cFXSendMixerMIDIReporter* manager) { mMIDIManager = manager; }
    const sFXSendAttributes& GetRecord(UBYTE n) const { return mRecords[n < NUMBER_OF_FX_SENDS ? n : 0]; }

    // Setters as the messages use them; out-of-range numbers are logged and change nothing.
    void SetFXSendGain(UBYTE n, SWORD level);
    void SetFXSendMute(UBYTE n, bool mute, bool tellMIDI);
    // False when refused (solo in place holds the bus).
    bool SetFXSendPAFL(UBYTE n, UBYTE bus, bool on);
    void SetDCAGroupAssign(UBYTE dca, UBYTE n, bool on);

    // From the MIDI manager: applied as a message would, announced to every subscriber,
    // nothing reported back to MIDI.
    void MIDISetMainGain(UBYTE n, UWORD value);
    void MIDISetMainMute(UBYTE n, bool mute);
    void MIDISetDCAGroupAssign(UBYTE dca, UBYTE n, bool on);

    // From the DCA object.
    void SetDCAGroupGain(UBYTE dca, SWORD level);
    void SetDCAGroupMute(UBYTE dca, bool mute);
    void SetDCAGroupPAFLState(UBYTE dca, UBYTE bus, bool on);
    void SetAFLMode(bool afl, UBYTE bus);
    void CancelPAFLs(UBYTE bus, bool force);
    void StashAndClearMixPAFLS(UBYTE bus);
    void RestoreMixPAFLS(UBYTE bus);
    bool GetGlobalPAFLActive(UBYTE bus) const;
    void SoloInPlaceStateChanged();
    // From the monitor manager.
    void MutePAFLBuss(bool mute, UBYTE bus) override;

    // Coefficient writes through the driver: the send's total level, and its level into a
    // PAFL bus.
    void SetSendLevel(UBYTE n);
    void SetPAFLLevel(UBYTE n, UBYTE bus);
    // Sends whose strip changed kind or number, or sit at or after the first mix whose
    // layout changed, start from their defaults; the others keep their settings. Listens
    // are not stashed any more; every coefficient is written again. Nothing is announced.
    void NewMixerConfiguration(const sMixerConfigurationSettings& old);
    // Whether FX send n keeps its settings across the change from `old` to `now`.
    static bool KeepsSettings(UBYTE n, const sMixerConfigurationSettings& old, const sMixerConfigurationSettings& now);

    // Queries.
    bool IsChannelMutedByDCA(UBYTE n) const;
    bool AreAnyFXSendsInDCAGroup(UBYTE dca) const;
    // The total level without the mute.
    SWORD CalculateTotalMainGain(UBYTE n) const;
    // Its own PAFL on the bus, or a listened DCA it is assigned to.
    bool IsPAFLActive(UBYTE n, UBYTE bus) const;
    // The rule that selects which settings a recall (update false) or a scene update
    // (update true) leaves alone.
    const sFXSendSceneSafeRecallFilter& GetFXSendSceneSafeRecallFilter(bool update, UBYTE n) const;
    bool GetDirty() const;
    bool IsTrackingChanges() const { return mTrackingChanges; }
    bool IsCrossFadeActive() const { return mCrossFadeActive; }
    bool IsPAFLBussMuted(UBYTE bus) const { return bus < NUMBER_OF_PAFL_BUSES && mPAFLBusMute[bus]; }
    void MuteChanged(UBYTE n);
    void MutedByDCAChanged(UBYTE n, bool muted);

    // The flag of a filter record by its position (0 level, 1 mute, 2 wedge and IEM, 3 + d
    // the DCA assignments).
    static bool GetFilterFlag(const sFXSendSceneSafeRecallFilter& filter, int flag);
    static void SetFilterFlag(sFXSendSceneSafeRecallFilter& filter, int flag);

    // Status block (cFXSendMixerStatus.cpp). Offset after the block, 0 when refused
    // (logged). An update computation writes and announces nothing.
    int SetStatus(sFXSendAttributes* records, const cVQNetMessage& message, bool update, bool ignoreFilter,
                  int offset);
    void WriteStatus(const sFXSendAttributes* records, cVQNetMessage& message) const;

private:
    static bool IsValidSend(unsigned n) { return n < NUMBER_OF_FX_SENDS; }
    bool CheckSend(UBYTE n) const;
    // Buses the configuration has (at most two).
    bool IsBusInUse(UBYTE bus) const;
    bool IsSIPBusActive(UBYTE bus) const;
    SWORD TotalLevel(UBYTE n) const;
    // The send's coefficient, then its PAFL level on every bus in AFL mode.
    void RewriteLevels(UBYTE n);
    void RewriteAllLevels(UBYTE n);
    void RefreshDCALEDs();
    void MarkChange(UBYTE n, int flag);
    void StoreMute(UBYTE n, bool mute);
    void StoreDCAAssign(UBYTE dca, UBYTE n, bool on);
    // Clears a listen and tells every subscriber of its first view.
    void ClearPAFL(UBYTE n, UBYTE bus);

    // Messages.
    bool HandleParameterMessage(cVQNetMessage& message);
    void ReceivePAFL(cVQNetMessage& message);
    bool GetCurrentValue(UWORD parameter, cVQNetMessage& message) const;
    void AnnounceByte(UWORD parameter, UBYTE value);
    void AnnounceWord(UWORD parameter, UWORD value);

    // Status and scene updates (cFXSendMixerStatus.cpp).
    void GetStatus(const cVQNetMessage& request);
    void ReplyWithStatus(const cVQNetMessage& request, const sFXSendAttributes* records);
    void UpdateAbsoluteStatus(const cVQNetMessage& message);
    void UpdateRelativeStatus(const cVQNetMessage& message);
    bool AnswerWhenNothingTracked(const cVQNetMessage& request);
    void SetTrackingChanges(const cVQNetMessage& message);

    cFXSendMixerDriver* mDriver;
    const sMixerConfigurationSettings& mMixerConfiguration;
    cDCALevelsAndMutesInterface* mDCA;
    const cRoravAzuSceneSafesOrRecallFilter& mRecallFilter;
    const cRoravAzuSceneSafesOrRecallFilter& mUpdateFilter;
    cFXSendMixerMIDIReporter* mMIDIManager;

    UWORD* mStartSentinel;
    sFXSendAttributes* mRecords;
    UWORD* mEndSentinel;
    // Working memory when the image had no room.
    std::vector<UBYTE> mFallbackBlock;

    SWORD mDCAGain[NUMBER_OF_DCAS];
    bool mDCAMute[NUMBER_OF_DCAS];
    bool mDCAPAFL[NUMBER_OF_DCAS][NUMBER_OF_PAFL_BUSES];
    bool mAFLMode[NUMBER_OF_PAFL_BUSES];
    bool mPAFLBusMute[NUMBER_OF_PAFL_BUSES];
    bool mStash[NUMBER_OF_FX_SENDS][NUMBER_OF_PAFL_BUSES];
    bool mCrossFadeActive;
    UBYTE mTickDivider;
    sFXSendSceneSafeRecallFilter mChanges[NUMBER_OF_FX_SENDS];
    bool mTrackingChanges;

    cVQNetMessage mAnnounceMessage;
    cVQNetMessage mUpdateMessage;
};
