#pragma once
// Where a gate or compressor takes its key from ("Gate side chain source, Input Channel
// %02d", "Compressor side chain source, Input Channel %02d", "Compressor side chain
// source, %s Channel %02d %s"): a channel strip key, kept in the rack's memory image. The
// own channel (or, for the right leg of a stereo input pair, the pair's left leg), an FX
// send or return, a mix the configuration does not have and a strip that cannot key
// anything all mean the own signal; any other source is patched into the side-chain feed
// through the channel mapper. The stored source is kept in every case, so a later
// configuration may patch it again.
//
// Parameter 4096: two bytes, strip type and number. Status block: version 1, type,
// number.
//
// Thread rules: a net object; message thread only (built and deleted by its driver).
#include "ChannelStripTypes.h"
#include "cAudioObject.h"
#include "cDynamicsKeyRouter.h"

class cNonVolatileStorageManager;
class cSideChainKeyRouter;
class cSideChainSelectDriver;

class cSideChainSelect : public cAudioObject
{
public:
    static constexpr UWORD SENTINEL_BEGINNING = 275;
    static constexpr UWORD SENTINEL_END = 5168;
    static constexpr UBYTE SIDE_CHAIN_SELECT_VERSION = 1;
    static constexpr UWORD NUMBER_OF_PARAMETERS = 1;
    static constexpr UWORD P_SOURCE = 4096;
    static constexpr UWORD STATUS_LENGTH = 3;
    static constexpr UBYTE NUMBER_OF_INPUTS = 96;

    cSideChainSelect(const char* name, cSideChainSelectDriver* driver, cSideChainKeyRouter* router,
                     eAudioChannelType ownerKind, UWORD ownerNumber, bool compressor,
                     cNonVolatileStorageManager& store, bool forceDefaults);
    ~cSideChainSelect() override;

    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    // Stores a source and makes it real, telling nobody.
    void SetSource(eChannelStripType type, UBYTE number);
    void IdentifySelf();
    void RefreshSource();
    // True when the mapper was asked to patch the source.
    bool SetChannelMapperForSource();
    void Reset();
    void IdentifyAndRefresh();

    sChannelStripKey GetSource() const;
    const sChannelStripKey& GetOwnKey() const { return mOwnKey; }
    bool IsOwnStereo() const { return mOwnStereo; }

protected:
    void ApplyStatus(const cVQNetMessage& message) override;
    UWORD GetStatusLength() const override { return STATUS_LENGTH; }
    void FillStatus(cVQNetMessage& message) const override;
    void LoadDefaults() override;
    bool HandleParameter(cVQNetMessage& message) override;

private:
    void AnnounceSource();

    cSideChainSelectDriver* mDriver;
    cSideChainKeyRouter* mRouter;
    eAudioChannelType mOwnerKind;
    UWORD mOwnerNumber;
    bool mCompressor;
    sChannelStripKey mOwnKey;
    bool mOwnStereo;
    bool mOwnFirst;

    UWORD* mStartSentinel;
    SLONG* mSourceType;
    UBYTE* mSourceNumber;
    UWORD* mEndSentinel;
};
