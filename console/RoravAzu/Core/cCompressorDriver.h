#pragma once
// Driver of one channel's compressor: creates the cCompressor net object and turns the
// values the compressor's models hand it into the words of the channel's compressor block
// on the processor, through the channel's address list. It is also the driver of the
// compressor's side-chain filter: band b's section lands at the side-chain base + 5 b.
//
// Word forms: the log-level word of a level is ln of the linear level with 24 fraction
// bits; a Q28 word is a real number times 2^28; a gain word comes from the coefficient
// lookup. Times become one-pole coefficients at the side-chain rate.
//
// Without a front end every operation returns at once.
//
// Thread rules: built and deleted under the registry's poll lock by its channel; every
// other call on the message thread.
#include "CompressorAddressList.h"
#include "FPGAProcessors.h"
#include "cAudioDriver.h"
#include "cSideChainDriverInterface.h"

class cFPGAAudioProc;
class cCompressor;
class cNonVolatileStorageManager;

class cCompressorDriver : public cAudioDriver, public cSideChainDriverInterface
{
public:
    // The side-chain sample period, kept in single precision as the processor's formulas
    // assume.
    static constexpr float DSP_SIDECHAIN_SAMPLE_INTERVAL = 1.0f / 96000.0f;
    // A 10 dB change of the log-level word per sample at 96 kHz, over 16.
    static constexpr float TEN_dB_STEP_IN_FS = 7.4953942e-07f;
    // The fixed limit words of -90 dB and -32 dB.
    static constexpr ULONG LIMIT_MINUS_90_DB = 0xF5A36C05;
    static constexpr ULONG LIMIT_MINUS_32_DB = 0xFC50DC74;

    struct sSetup
    {
        cFPGAAudioProc* mFrontEnd = nullptr; // null: no front end
        sCompressorParamAddressList mAddresses{};
        UWORD mSideChainBase = 0;
        UBYTE mFlagWordIndex = 0;
        bool mForceDefaults = false;
    };

    cCompressorDriver(const char* name, cNonVolatileStorageManager& store, const sSetup& setup);
    ~cCompressorDriver() override;

    cCompressor* GetCompressor() const;
    // The compressor back to model ManualRMS with that model's defaults.
    void Reset();
    void SetRecallFilter(bool filtered);

    // Word forms, public for the models' direct writes and for tests.
    static ULONG LogLevelWord(int level);
    static ULONG Q28Word(double value);
    static ULONG GainWord(SWORD level);
    static double SampleInterval() { return static_cast<double>(DSP_SIDECHAIN_SAMPLE_INTERVAL); }
    // trunc(coefficient x factor x 2^28) of a one-pole time constant.
    static ULONG OnePoleWord(double seconds, double factor);

    void ChangeThreshold(SWORD level);
    void ChangeKnee(bool soft);
    void ChangeHold(ULONG word);
    void ChangePKHoldDecay(ULONG word);
    void ChangeDuckHold(double seconds);
    void ChangeDuckDepth(SWORD depth);
    void ChangeRMSPk(ULONG first, ULONG second);
    void ChangeRatioAndGRLimit(double ratioTerm, ULONG limit);
    void ChangeExponentialAttack(double seconds, double k1, double k2);
    void UseExponentialRelease(double seconds, double k1, double k2);
    void SetReleaseCoeffs(ULONG linear, ULONG exponential, ULONG second);
    void UseLinearRelease(double seconds);
    void ChangeReleaseBurn(ULONG word);
    void ChangeTransientRelease(ULONG word);
    void ChangeMakeupGain(SWORD first, SWORD second);
    void ChangeInGain(SWORD gain);
    void ChangeWetDry(SWORD dry, SWORD wet);
    void ChangeCompUsesFeedback(bool on);
    void SetFeedbackCoeffs(ULONG first, ULONG second, ULONG threshold);
    void ChangeFeedbackFactor(double first, double second, SWORD level);
    // One word straight to an entry of the address list.
    void WriteWord(nCompressorAddress::eEntry entry, ULONG word);

    void UpdateCoefficients(UBYTE band, ULONG c0, ULONG c1, ULONG c2, ULONG c3, ULONG c4) override;

private:
    cFPGAAudioProc* mFrontEnd;
    sCompressorParamAddressList mAddresses;
    UWORD mSideChainBase;
    UBYTE mFlagWordIndex;
};
