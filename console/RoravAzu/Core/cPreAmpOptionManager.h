#pragma once
// "PreAmp Option Manager": one option per input channel (96): whether the surface's
// preamp control of the input works its digital trim (set) or its analogue preamp gain
// (clear). The options live in the memory image; a fresh image has every input's preamp
// on the surface.
//
// Parameters 4096 + n (n = 0 to 95): the option of input n, one byte; a message is stored
// and echoed, changed or not. Method 256 with a non-zero byte sets every clear option,
// 257 with a non-zero byte clears every set one; each option changed is announced, in
// input order. It keeps no status block.
//
// Thread rules: a net object; message thread only.
#include "cNetObject.h"

class cNonVolatileStorageManager;

class cPreAmpOptionManager : public cNetObject
{
public:
    static constexpr const char* OBJECT_NAME = "PreAmp Option Manager";
    static constexpr UWORD SENTINEL_BEGINNING = 21690;
    static constexpr UWORD SENTINEL_END = 15437;
    static constexpr UWORD NUMBER_OF_INPUTS = 96;
    static constexpr UWORD M_SET_ALL = 256;
    static constexpr UWORD M_CLEAR_ALL = 257;

    explicit cPreAmpOptionManager(cNonVolatileStorageManager& store);
    ~cPreAmpOptionManager() override;

    void EntrypointMessage(cVQNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    // A pair just became stereo: both inputs back to their preamp, announced whatever
    // they held. `first`: the pair's even input.
    void ResetStereoPair(UBYTE first);
    // False for an input beyond the 96.
    bool GetInputPreAmpTrimOnSurface(UBYTE input) const;

private:
    void SetAll(bool on);
    void Announce(UBYTE input);

    UWORD* mStartSentinel;
    UBYTE* mOptions;
    UWORD* mEndSentinel;
};
