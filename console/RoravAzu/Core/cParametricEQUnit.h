#pragma once
// The net object of one parametric equaliser of n bands. Each band has a type, gain,
// frequency, width, Q type and bypass, and becomes one biquad section of five words
// (b0, b1, b2, -a1, -a2) that the driver writes. A stereo pair's right unit receives the
// left unit's band records and whole settings through the intermediate and takes their
// words as they are, without computing.
//
// Parameters (n bands): 4096 EQ bypass; 4097 whole settings (bypass byte, n band
// records); 4098 allow full frequency range (4 bands only, from the shared attributes
// object); then groups of n from 4099: band record, gain, frequency, width, type, Q type,
// band bypass, frequency range (read only). A band record is 29 bytes: gain, frequency and
// width words, type, Q type and bypass bytes, five coefficient words.
//
// A single band setting is answered with the band's record to every subscriber instead of
// an echo; a setting, band record or whole settings equal to the stored ones writes and
// informs nothing. Band types
// outside the type table are refused wherever they arrive, and a type without a
// computation of its own (the notch) gets the flat section of its band, so no band keeps
// the words of an earlier setting.
//
// Status block version 3 (29 n + 2 bytes): per band the five words, the gain as a signed
// 1/256 dB value, frequency, width, type, Q type, bypass; the EQ bypass last. Versions 1
// and 2 have the same layout; an owner that distrusts their words recomputes them.
//
// Thread rules: a net object; message thread only (built and deleted by its driver).
#include "ParametricEQTypes.h"
#include "cAudioObject.h"
#include "cParametricEQDriver.h"

#include <vector>

class cNonVolatileStorageManager;

class cParametricEQUnit : public cAudioObject
{
public:
    static constexpr UWORD SENTINEL_START = 17281;
    static constexpr UWORD SENTINEL_END = 64114;
    static constexpr UBYTE STATUS_VERSION = 3;
    static constexpr UWORD BAND_RECORD_LENGTH = 29;
    static constexpr UWORD P_BYPASS = 4096;
    static constexpr UWORD P_WHOLE = 4097;
    static constexpr UWORD P_ALLOW_FULL_RANGE = 4098;
    static constexpr UWORD P_BAND_BASE = 4099;
    // Band parameter groups, each n wide, after P_BAND_BASE.
    using eGroup = nPEQ::eBandGroup;
    static constexpr UWORD FULL_RANGE_LOWER = 10699;
    static constexpr UWORD FULL_RANGE_UPPER = 56622;

    struct sRange
    {
        UWORD mLower;
        UWORD mUpper;
    };
    // One band as it is stored.
    struct sBand
    {
        SWORD mGain;
        UWORD mFrequency;
        UWORD mWidth;
        ULONG mType;
        UBYTE mQType;
        bool mBypass;
        ULONG mWords[cParametricEQDriver::WORDS_PER_BAND];
    };

    cParametricEQUnit(const char* name, UBYTE bands, cParametricEQDriver* driver, cNonVolatileStorageManager& store,
                      const cParametricEQDriver::sSetup& setup);
    ~cParametricEQUnit() override;

    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;
    void LoadDefaults() override;

    UBYTE GetNumberOfBands() const { return mBands; }
    UWORD Parameter(eGroup group, UBYTE band) const { return static_cast<UWORD>(P_BAND_BASE + group * mBands + band); }
    bool GetBypass() const { return *mBypass != 0; }
    bool GetAllowFullRange() const { return mAllowFullRange; }
    sBand GetBand(UBYTE band) const;
    // The band's range as reported: the whole range while full range is allowed; 0 to 0
    // for a band count without a table.
    sRange GetRange(UBYTE band) const;
    static sRange GetNormalRange(UBYTE bands, UBYTE band);

protected:
    void ApplyStatus(const cVQNetMessage& message) override;
    UWORD GetStatusLength() const override { return static_cast<UWORD>(BAND_RECORD_LENGTH * mBands + 2); }
    void FillStatus(cVQNetMessage& message) const override;
    bool HandleParameter(cVQNetMessage& message) override;

private:
    // Computes band b's words into the block (defaults use the default width).
    void RefreshBand(UBYTE band, bool defaultWidth);
    void ComputeSection(ULONG type, UBYTE qType, double gainDB, double frequency, double width, double out[5]) const;
    void ComputeFlatSection(ULONG type, double frequency, double width, double out[5]) const;
    void WriteBand(UBYTE band);
    void RecalculateAndReport(UBYTE band);
    void WriteLowPassBypass();

    void SetBandParameter(eGroup group, UBYTE band, const cVQNetMessage& message);
    void SetBypassMessage(const cVQNetMessage& message);
    void SetWholeSettings(const cVQNetMessage& message);
    void SetBandRecord(UBYTE band, const cVQNetMessage& message);
    void SetAllowFullRange(const cVQNetMessage& message);
    void KeepInNormalRange(UBYTE band);

    // Reads a band record at `offset` of a message; false (logged) for a type outside the
    // table.
    bool ReadBandRecord(const cVQNetMessage& message, int offset, sBand& band) const;
    void FillBandRecord(cVQNetMessage& message, int offset, UBYTE band) const;
    bool IsBandStored(UBYTE band, const sBand& values) const;
    void StoreBand(UBYTE band, const sBand& values);
    void AnnounceBandRecord(UBYTE band);
    void AnnounceWholeSettings();
    void FillWholeSettings(cVQNetMessage& message) const;
    void FillRange(cVQNetMessage& message, UBYTE band) const;
    UWORD WholeSettingsLength() const { return static_cast<UWORD>(BAND_RECORD_LENGTH * mBands + 1); }
    bool IsTypeInTable(ULONG type) const;

    UBYTE mBands;
    double mNormalisingScale;
    double mSamplePeriod;
    double mSampleRate;
    ULONG mCoefficientScale;
    bool mLowPassMode;
    bool mRecomputeOnOldStatus;
    cParametricEQDriver* mDriver;
    bool mAllowFullRange;
    std::vector<bool> mChangedByStatus;

    UWORD* mStartSentinel;
    UBYTE* mBypass; // 0/1
    SWORD* mGains;
    UWORD* mFrequencies;
    UWORD* mWidths;
    ULONG* mTypes;
    UBYTE* mQTypes;
    UBYTE* mBandBypasses; // 0/1
    ULONG* mWords;
    UWORD* mEndSentinel;
};
