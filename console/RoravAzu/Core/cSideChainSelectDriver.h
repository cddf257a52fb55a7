#pragma once
// Driver of one key-source select of a gate or compressor: creates the cSideChainSelect
// net object and writes the two bits of the owner's flag word that say where the key comes
// from ("internal": the own signal) and whether the own channel is stereo.
//
// Without a frontEnd (no front end) no bits are written; the patch is still asked.
//
// Thread rules: built and deleted under the registry's poll lock by its channel; every
// other call on the message thread.
#include "FPGAProcessors.h"
#include "cAudioDriver.h"
#include "cDynamicsKeyRouter.h"

class cFPGAAudioProc;
class cNonVolatileStorageManager;
class cSideChainKeyRouter;
class cSideChainSelect;

class cSideChainSelectDriver : public cAudioDriver
{
public:
    struct sSetup
    {
        cSideChainKeyRouter* mRouter = nullptr; // null: no channel mapper
        eAudioChannelType mOwnerKind = AUDIO_CHANNEL_INPUT;
        UWORD mOwnerNumber = 0;
        bool mCompressor = false;
        cFPGAAudioProc* mFrontEnd = nullptr; // null: no front end
        UWORD mStereoBit = 0;
        UWORD mInternalBit = 0;
        bool mForceDefaults = false;
    };

    cSideChainSelectDriver(const char* name, cNonVolatileStorageManager& store, const sSetup& setup);
    ~cSideChainSelectDriver() override;

    cSideChainSelect* GetSelect() const;
    // Identifies the owner again and refreshes the source.
    void IdentifyAndRefresh();
    // Identifies the owner again and returns to its own key, informed.
    void Reset();
    void RefreshSource();
    void SetRecallFilter(bool filtered);
    void SetSource(bool stereo, bool internal);

private:
    cFPGAAudioProc* mFrontEnd;
    UWORD mOwnerNumber;
    UWORD mStereoBit;
    UWORD mInternalBit;
};
