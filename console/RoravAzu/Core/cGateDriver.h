#pragma once
// Driver of one input channel's gate: creates the cGate net object and writes the words of
// the channel's gate block on the input processor (eight coefficients: two threshold
// words, hold, attack, release, two depth words and the in word).
//
// Word forms: levels through the coefficient lookup (3.24, unity 2^28); attack and release
// are one-pole coefficients at the 96 kHz sample period; hold is a sample count times 16.
//
// Without a frontEnd (no front end) every word is computed and nothing is written.
//
// Thread rules: built and deleted under the registry's poll lock by its channel; every
// other call on the message thread.
#include "FPGAProcessors.h"
#include "cAudioDriver.h"

#include <array>

class cFPGAAudioProc;
class cGate;
class cNonVolatileStorageManager;

class cGateDriver : public cAudioDriver
{
public:
    enum eEntry : UBYTE
    {
        GE_THRESHOLD_1 = 0,
        GE_HOLD = 1,
        GE_THRESHOLD_2 = 2,
        GE_ATTACK = 3,
        GE_RELEASE = 4,
        GE_DEPTH_1 = 5,
        GE_DEPTH_2 = 6,
        GE_IN = 7,
        NUMBER_OF_ENTRIES = 8,
    };
    using tAddressList = std::array<UWORD, NUMBER_OF_ENTRIES>;

    static constexpr ULONG UNITY = 0x10000000;
    // The two detector levels sit this far below the threshold.
    static constexpr SWORD THRESHOLD_OFFSET_1 = 7690;
    static constexpr SWORD THRESHOLD_OFFSET_2 = 8458;
    // The processor's sample period, in single precision as its formulas assume.
    static constexpr float SAMPLE_PERIOD = 1.0f / 96000.0f;
    // Beyond this many samples the hold word (samples x 16) would leave the signed word.
    static constexpr ULONG MAXIMUM_HOLD_SAMPLES = 0x07FFFFFF;

    // The input channel's gate block: base + 45 to base + 52.
    static tAddressList InputAddressList(UBYTE channel);

    // `frontEnd` null: no front end.
    cGateDriver(const char* name, cNonVolatileStorageManager& store, cFPGAAudioProc* frontEnd,
                const tAddressList& addresses);
    ~cGateDriver() override;

    cGate* GetGate() const;
    // Gate (type 0) defaults, informed.
    void Reset();
    void SetRecallFilter(bool filtered);

    void ChangeThreshold(SWORD threshold);
    void ChangeDepth(ULONG type, SWORD depth);
    void ChangeAttack(ULONG coefficient);
    void ChangeRelease(ULONG coefficient);
    void ChangeHold(ULONG samples);
    void ChangeBypass(bool in);

    // One-pole coefficient of an attack or release time word.
    static ULONG TimeCoefficient(UWORD timeWord);
    // Hold samples of a hold time word, saturated at MAXIMUM_HOLD_SAMPLES.
    static ULONG HoldSamples(UWORD timeWord);
    // The level word of a threshold or depth level, kept to the lookup's range.
    static ULONG LevelWord(SLONG level);

private:
    void Write(eEntry entry, ULONG word);

    cFPGAAudioProc* mFrontEnd;
    tAddressList mAddresses;
};
