#pragma once
// Every channel strip of the surface: one strip object per strip type and number that the
// rack's mixer and input configurations have, made when the rack's first enquiry has
// completed and made again whenever either configuration changes. Gives the rest of the
// surface the strips by key, the list of all strips and the list of mix strips, and
// relays the surface-wide events that concern them (selected mix, PAFL number, re-linking
// of preamps).
//
// Strips in creation order: inputs (one per stereo pair), FX sends, FX returns, groups,
// auxes, mains, matrices, DCAs, then the places of the monitor strips. The unused strip
// and the 32 MIDI strips exist from construction on.
//
// Thread rules: everything on the message thread, except construction and destruction
// with the surface root on the main thread under the registry's poll lock. No lock.
#include "ChannelStripTypes.h"
#include "cSurfacePreAmpLinks.h"
#include "VQTypes.h"

#include <memory>
#include <vector>

class cChannelMapperBase;
class cChannelStripControl;
class cNonVolatileStorageManager;
class cPortBSocketType;
class cRoravAzuDiscoveryObjectBase;
class cStripBankInterface;
class cStripInputChannel;
class cSurfacePermissionSource;

class cSurfaceChannels : public cSurfacePreAmpLinks
{
public:
    static constexpr UBYTE NUMBER_OF_INPUTS = 96;
    static constexpr UBYTE NUMBER_OF_FX_RETURNS = 16;
    static constexpr UBYTE NUMBER_OF_FX_SENDS = 16;
    static constexpr UBYTE NUMBER_OF_DCAS = 16;
    static constexpr UBYTE NUMBER_OF_MONO_MIXES = 56;
    static constexpr UBYTE NUMBER_OF_STEREO_MIXES = 28;
    static constexpr UBYTE NUMBER_OF_MAINS = 6;
    static constexpr UBYTE NUMBER_OF_MIDI_STRIPS = 32;
    // Parameter counts of the strip classes.
    static constexpr UWORD FX_RETURN_PARAMETERS = 544;
    static constexpr UWORD GROUP_PARAMETERS = 874;
    static constexpr UWORD AUX_PARAMETERS = 1258;
    static constexpr UWORD MAIN_PARAMETERS = 522;
    static constexpr UWORD MATRIX_PARAMETERS = 522;
    static constexpr UWORD DCA_PARAMETERS = 40;
    static constexpr UWORD MIDI_PARAMETERS = 77;

    cSurfaceChannels(cStripBankInterface* bank, const cRoravAzuDiscoveryObjectBase* rack,
                     cNonVolatileStorageManager& storage, UBYTE paflNumber, const cPortBSocketType* const portB[2],
                     const char* surfacePrefix, cSurfacePermissionSource* permissions = nullptr);
    ~cSurfaceChannels() override;
    cSurfaceChannels(const cSurfaceChannels&) = delete;
    cSurfaceChannels& operator=(const cSurfaceChannels&) = delete;

    void InitialEnquiryComplete(const cChannelMapperBase* mapper);
    void CreateChannels();
    void RePopulateAllChannelStripsVector();

    cChannelStripControl* GetChannel(const sChannelStripKey& key) const;
    cChannelStripControl* GetChannel(eChannelStripType type, UBYTE number) const;
    std::vector<cChannelStripControl*> GetAllChannelStrips() const { return mAllStrips; }
    const std::vector<cChannelStripControl*>& GetMixStrips() const { return mMixStrips; }
    cStripInputChannel* GetInputStrip(UBYTE input) const;

    void SelectMixChannel(const sChannelStripKey& mix, UBYTE bus);
    void NewRotaryMode(UBYTE rotary);
    void ChannelColoursChanged();
    void PAFLNumberChanged(UBYTE number);
    void NewInputConfiguration();
    void NewMixerConfiguration(bool showRecalling);
    void ShowRecalling() { mShowRecallDeferral = true; }
    bool IsWaitingForShowConfiguration() const { return mShowRecallDeferral; }
    UBYTE GetPAFLNumber() const { return mPAFLNumber; }

    void LinkInputPreAmp(UBYTE input, UBYTE remove) override;
    // The mix strips' external inputs (FX sends have none).
    void LinkExternalInput(UBYTE mix, UBYTE remove) override;
    // The PAFL links of every strip and each input's preamp link, after the strips changed.
    void LinkPAFLAndPreAmps();
    void UpdateInputPreAmps() override;
    void UpdateInputPreAmp(UBYTE input) override;
    void PortBInputSocketTypeChanging(UBYTE slot, UBYTE socket) { CreatePortBAssignments(slot, socket, 1); }
    void PortBInputSocketTypeChanged(UBYTE slot, UBYTE socket) { CreatePortBAssignments(slot, socket, 0); }
    void CreatePortBAssignments(UBYTE slot, UBYTE socket, UBYTE remove);
    void DestroyChannels();

private:
    // The table slot of a key, or null for a type or number outside the table.
    cChannelStripControl** Slot(eChannelStripType type, UBYTE number) const;
    template <typename tStrip, typename... tArgs> tStrip* Add(eChannelStripType type, UBYTE number, tArgs&&... args);
    void CreatePending(eChannelStripType type, UBYTE count, const char* format, const char* kind, UWORD parameters,
                       bool ticked, bool mix);
    void CreateMains();
    static void DropPendingLinks(const std::vector<cChannelStripControl*>& strips);

    cStripBankInterface* mManager;
    const cRoravAzuDiscoveryObjectBase* mRack;
    const cChannelMapperBase* mMapper;
    const cPortBSocketType* mPortB[2];
    cSurfacePermissionSource* mPermissions;
    // One slot per possible strip, grouped by type (see Slot).
    mutable std::vector<cChannelStripControl*> mTable;
    std::vector<cChannelStripControl*> mAllStrips;
    std::vector<cChannelStripControl*> mMixStrips;
    std::vector<std::unique_ptr<cChannelStripControl>> mMIDIStrips;
    std::unique_ptr<cChannelStripControl> mUnusedStrip;
    // Owned through the all-strips list, like every strip made with the rack's answer.
    cChannelStripControl* mMonoWedge = nullptr;
    cChannelStripControl* mStereoIEM = nullptr;
    sChannelStripKey mSelectedMix;
    UBYTE mSelectedBus;
    UBYTE mPAFLNumber;
    bool mShowRecallDeferral;
};
