#pragma once
// The monitor processor's eight signal-generator instances, which always take the same
// words: the driver writes each word to all eight. It builds and owns the net object
// "Signal Generator Manager", which keeps the settings and computes the words.
//
// Thread rules: built and deleted with the audio core (under the registry's poll lock);
// the writes come from the manager on the message thread.
#include "VQTypes.h"

#include <array>
#include <memory>

class cFPGAAudioProc;
class cNonVolatileStorageManager;
class cSignalGeneratorManager;

class cSignalGeneratorDriver
{
public:
    static constexpr int NUMBER_OF_INSTANCES = 8;
    static constexpr int WORDS_PER_FILTER = 10;

    // Coefficient addresses of one instance.
    struct sParameterList
    {
        UWORD mOscillatorCoefficient;
        UWORD mOscillatorTap;
        UWORD mSineGain;
        UWORD mFirstBiquad;
        UWORD mSecondBiquad;
        UWORD mNoiseGain;
    };
    static sParameterList GetSigGenParameterList(UBYTE instance);

    cSignalGeneratorDriver(cFPGAAudioProc& frontEnd, cNonVolatileStorageManager& store);
    ~cSignalGeneratorDriver();
    cSignalGeneratorDriver(const cSignalGeneratorDriver&) = delete;
    cSignalGeneratorDriver& operator=(const cSignalGeneratorDriver&) = delete;

    void NewGainCoeffs(ULONG sineGain, ULONG noiseGain);
    void NewOscCoeffs(ULONG coefficient, ULONG tap);
    void NewFilterCoeffs(const std::array<ULONG, WORDS_PER_FILTER>& words);

    cSignalGeneratorManager* GetManager() const { return mManager.get(); }

private:
    cFPGAAudioProc& mFrontEnd;
    std::array<sParameterList, NUMBER_OF_INSTANCES> mLists;
    std::unique_ptr<cSignalGeneratorManager> mManager;
};
