#pragma once
// One attribute shared by every parametric EQ of a channel kind ("Input Type PEQ
// Attributes", "Mix Type PEQ Attributes", "FX Channel type PEQ Attributes"): whether they
// allow the full frequency range. Each four-band EQ links this object's 4096 to its own
// full-range parameter with sync, so the flag reaches it at once and on every change.
//
// Parameter 4096: the flag, one byte, any non-zero value true; echoed to the other
// subscribers. Status block version 1: version, flag. Methods 10 and 14 both apply it
// (nothing here is recall-filtered); 11 replies; 12 restores the constructor's default.
//
// Thread rules: a net object; message thread only (built and deleted under the registry's
// poll lock by the audio core).
#include "cNetObject.h"

class cNonVolatileStorageManager;

class cPEQAttributesNetObject : public cNetObject
{
public:
    static constexpr const char* INPUT_NAME = "Input Type PEQ Attributes";
    static constexpr const char* MIX_NAME = "Mix Type PEQ Attributes";
    static constexpr const char* FX_CHANNEL_NAME = "FX Channel type PEQ Attributes";
    static constexpr UWORD P_ALLOW_FULL_RANGE = 4096;
    static constexpr UBYTE STATUS_VERSION = 1;
    static constexpr UWORD STATUS_LENGTH = 2;
    static constexpr UWORD SENTINEL_START = 49169;
    static constexpr UWORD SENTINEL_END = 43962;

    cPEQAttributesNetObject(const char* name, cNonVolatileStorageManager& store, bool defaultValue);
    ~cPEQAttributesNetObject() override;

    void EntrypointMessage(cVQNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    bool GetAllowFullRange() const { return *mAllowFullRange; }

private:
    void ApplyStatus(const cVQNetMessage& message);
    void StoreAndAnnounce(bool value);

    bool mDefault;
    UWORD* mStartSentinel;
    bool* mAllowFullRange;
    UWORD* mEndSentinel;
};
