#pragma once
// One digital output: its sample rate, kept in the memory image, applied through the
// output's driver and told to every subscriber. A rate the hardware does not know is
// refused, so the store only ever holds a rate the driver can apply.
//
// Parameter 4096: sample rate (UBYTE, eDigitalOutputSampleRate). Status block, 2 bytes:
// version 1, sample rate.
//
// Thread rules: a net object; message thread only (or a thread holding the poll lock).
#include "DigitalOutputSampleRate.h"
#include "cRackSocketObject.h"

class cNonVolatileStorageManager;
class cOutputDriverBase;

class cDigitalOutput : public cRackSocketObject
{
public:
    static constexpr UWORD P_SAMPLE_RATE = 4096;
    static constexpr UWORD STATUS_LENGTH = 2;
    static constexpr UWORD START_SENTINEL = 44016;
    static constexpr UWORD END_SENTINEL = 47634;
    static constexpr eDigitalOutputSampleRate DEFAULT_SAMPLE_RATE = DIGITAL_OUTPUT_96K;

    cDigitalOutput(cNonVolatileStorageManager& store, cOutputDriverBase* driver, UWORD index, const char* name);
    ~cDigitalOutput() override;

    void EntrypointMessage(cVQNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    eDigitalOutputSampleRate GetSampleRate() const { return static_cast<eDigitalOutputSampleRate>(mBlock->mSampleRate); }
    UWORD GetIndex() const { return mIndex; }

private:
    struct sStoreBlock
    {
        UWORD mStartSentinel;
        UWORD mPad;
        ULONG mSampleRate;
        UWORD mEndSentinel;
        UWORD mPad2;
    };

    static bool IsKnownRate(ULONG rate) { return rate < NUMBER_OF_DIGITAL_OUTPUT_SAMPLE_RATES; }
    void SetSampleRateFromMessage(cVQNetMessage& message);
    void ResetStatus() override;
    void GetStatus(const cVQNetMessage& request) override;
    void ApplyStatus(const cVQNetMessage& message) override;
    void Apply();

    cOutputDriverBase* mDriver;
    UWORD mIndex;
    sStoreBlock* mBlock;
    sStoreBlock mSpareBlock;
};
