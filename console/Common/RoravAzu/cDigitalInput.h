#pragma once
// One digital input: whether its sample-rate converter is bypassed, kept in the memory
// image, applied through the input's driver and told to every subscriber.
//
// Parameter 4096: converter bypass (UBYTE 0/1). Status block, 2 bytes: version 1, bypass.
//
// Thread rules: a net object; message thread only (or a thread holding the poll lock).
#include "cRackSocketObject.h"

class cInputDriverBase;
class cNonVolatileStorageManager;

class cDigitalInput : public cRackSocketObject
{
public:
    static constexpr UWORD P_SRC_BYPASS = 4096;
    static constexpr UWORD STATUS_LENGTH = 2;
    static constexpr UWORD START_SENTINEL = 44021;
    static constexpr UWORD END_SENTINEL = 47636;

    cDigitalInput(cNonVolatileStorageManager& store, cInputDriverBase* driver, UWORD index, const char* name);
    ~cDigitalInput() override;

    void EntrypointMessage(cVQNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    bool GetSRCBypass() const { return mBlock->mBypass != 0; }
    UWORD GetIndex() const { return mIndex; }

private:
    struct sStoreBlock
    {
        UWORD mStartSentinel;
        UBYTE mBypass;
        UBYTE mPad;
        UWORD mEndSentinel;
    };

    void ResetStatus() override;
    void GetStatus(const cVQNetMessage& request) override;
    void ApplyStatus(const cVQNetMessage& message) override;
    void Apply();

    cInputDriverBase* mDriver;
    UWORD mIndex;
    sStoreBlock* mBlock;
    sStoreBlock mSpareBlock;
};
