#pragma once
// The small equaliser a gate or compressor listens to its key through: two bands (band 0
// the low, high-pass band; band 1 the high, low-pass band), a bypass, and a listening
// mode that replaces both bands by one narrow band-pass at its own frequency. It has no
// messages of its own: its owner (the gate's side-chain filter object, the compressor)
// calls the operations below and reads the changed flag for its change tracking. Settings
// live in the rack's memory image; each band's section is handed to the owner's driver.
//
// Switching the band-pass into hearing starts a short transition: the section is first
// written as a band-pass at 12 kHz and rewritten at its own frequency on the third tick
// after, so the change is not heard as a thump at a low frequency.
//
// Bands are computed as bells, low- and high-passes and contour shelves. A band set to any
// other type, or a type the flat response has no shape for, is written flat, so no band
// keeps the words of an earlier setting; types outside the type table are refused.
//
// Thread rules: message thread only (its owner's); no locks.
#include "ParametricEQTypes.h"

class cNonVolatileStorageManager;
class cSideChainDriverInterface;

class cSideChainPEQUnit
{
public:
    static constexpr UWORD SENTINEL_BEGINNING = 17233;
    static constexpr UWORD SENTINEL_END = 64114;
    static constexpr int TRANSITION_DELAY_IN_MS = 40;
    static constexpr UWORD NUMBER_OF_FRAMES_FOR_TEMP_TRANSITION = 2;
    static constexpr double LPF_LOWER_FREQ_LIMIT = 40.0;
    static constexpr double BAND_PASS_Q = 2.9;
    static constexpr UWORD TRANSITION_BAND_PASS_FREQUENCY = 53226; // 12 kHz
    static constexpr UWORD DEFAULT_BAND_PASS_FREQUENCY = 26007;    // 200 Hz
    static constexpr UBYTE WORDS_PER_BAND = 5;

    struct sBand
    {
        SWORD mGain;
        UWORD mFrequency;
        UWORD mWidthIndex;
        ULONG mType;
        UBYTE mQType;
        bool mBypass;
        ULONG mWords[WORDS_PER_BAND];
        bool mDirectQ;
        double mQ;
    };

    cSideChainPEQUnit(UBYTE bands, cSideChainDriverInterface* driver, cNonVolatileStorageManager& store,
                      double divisor, double samplePeriod, double sampleRate, ULONG fullScale, bool forceDefaults);
    virtual ~cSideChainPEQUnit() = default;
    cSideChainPEQUnit(const cSideChainPEQUnit&) = delete;
    cSideChainPEQUnit& operator=(const cSideChainPEQUnit&) = delete;

    void LoadDefaults();
    void RefreshBand(UBYTE band, bool defaults);
    void SendBandCoeffsToDriver(UBYTE band);
    // Nothing while a transition runs.
    void SendAllCoefsToDriver();

    bool SetBypassed(bool bypassed);
    bool SetBandPass(bool bandPass);
    bool SetBandPassFreq(UWORD code);
    bool SetBandGain(UBYTE band, SWORD gain);
    bool SetBandFrequency(UBYTE band, UWORD code);
    bool SetBandType(UBYTE band, nPEQ::eParametricEQType type);
    bool SetBandQType(UBYTE band, UBYTE qType);
    bool SetBandBypass(UBYTE band, bool bypass);
    bool SetBandWidthIndex(UBYTE band, UWORD index);
    // Stores everything as given (the words are not recomputed).
    void SetBandFullData(UBYTE band, SWORD gain, UWORD frequency, UWORD width, nPEQ::eParametricEQType type,
                         UBYTE qType, bool bypass, ULONG c0, ULONG c1, ULONG c2, ULONG c3, ULONG c4, bool send);
    bool UpdateBandFullData(UBYTE band, SWORD gain, UWORD frequency, UWORD width, nPEQ::eParametricEQType type,
                            UBYTE qType, bool bypass, ULONG c0, ULONG c1, ULONG c2, ULONG c3, ULONG c4);
    void SetBandDataWithQ(UBYTE band, SWORD gain, UWORD frequency, double q, nPEQ::eParametricEQType type,
                          UBYTE qType, bool bypass);
    bool PartialSetParametricData(bool bypassed, bool bandPass, UWORD code);
    void CompleteParametricData(bool bypassed, bool bandPass, UWORD code);
    void SetTransitionChange(bool start);
    // One step of a running transition; the owner calls it every tick.
    void TypeChangeTransition();

    void CalculateCoeffs(ULONG type, UBYTE qType, double gainDB, double frequency, double q, double out[5]) const;
    void CalculateFlatResponseCoeffs(ULONG type, double frequency, double ignored, double out[5]) const;

    UBYTE GetNumberOfBands() const { return mBands; }
    bool GetBypassed() const { return *mBypassed != 0; }
    bool GetBandPass() const { return *mBandPass != 0; }
    UWORD GetBandPassFreq() const { return *mBandPassFrequency; }
    sBand GetBand(UBYTE band) const;
    bool IsTransitionRunning() const { return mTransition; }
    bool IsChanged() const { return mChanged; }
    void ClearChanged() { mChanged = false; }

    // The Q a width index selects.
    static double WidthIndexToQ(UWORD index) { return nPEQ::WidthFromWord(index); }

private:
    bool IsBand(UBYTE band) const;
    bool IsKnownType(ULONG type) const;
    void RefreshAndSendAll();
    void StartTransition() { mTransition = true; }
    // Stores a switch; true when it changed. Starts the transition when the change makes
    // the band-pass heard, refreshing and sending every band.
    bool StoreBypassed(bool bypassed, bool& started);
    bool StoreBandPass(bool bandPass, bool& started);
    bool SetParametricData(bool bypassed, bool bandPass, UWORD code, bool& started);
    void ClearDirectQ(UBYTE band);
    // Stores gain, frequency, type, Q type and bypass; true when any differed.
    bool UpdateBandSettings(UBYTE band, SWORD gain, UWORD frequency, nPEQ::eParametricEQType type, UBYTE qType,
                            bool bypass);
    // A single band setting: stored when it differs, then the band refreshed and sent (also
    // during a transition). True when it changed.
    template <typename tField, typename tValue>
    bool SetBandField(UBYTE band, tField* field, tValue value)
    {
        if (!IsBand(band) || field[band] == static_cast<tField>(value))
            return false;
        field[band] = static_cast<tField>(value);
        mChanged = true;
        RefreshBand(band, false);
        SendBandCoeffsToDriver(band);
        return true;
    }

    UBYTE mBands;
    cSideChainDriverInterface* mDriver;
    double mDivisor;
    double mSamplePeriod;
    double mSampleRate;
    ULONG mFullScale;
    bool mTransition;
    UWORD mTransitionFrames;
    bool mChanged;

    UWORD* mStartSentinel;
    UBYTE* mBypassed;  // 0/1
    UBYTE* mBandPass;  // 0/1
    UWORD* mBandPassFrequency;
    SWORD* mGains;
    UWORD* mFrequencies;
    UWORD* mWidthIndices;
    ULONG* mTypes;
    UBYTE* mQTypes;
    UBYTE* mBandBypasses; // 0/1
    ULONG* mWords;
    UBYTE* mDirectQFlags;
    double* mDirectQ;
    UWORD* mEndSentinel;
};
