#pragma once
// The net object of one mix's 28-band graphic equaliser. The user sets a fader per band and
// one of four equaliser types; on the next tick the unit takes the overlap of neighbouring
// bells out of the band gains, computes the words of every band whose corrected gain
// changed, writes them and reports them. A stereo mix's right unit receives the left unit's
// band fader records and stores their words as they are.
//
// Parameters (65): 4096 bypass; 4102 whole settings (bypass, reserved byte, type, 28 band
// fader records); 4103 type; 4104 band coefficient record (band byte, five words; informed
// only); 4105 + b band b's fader record (fader word, five words); 4133 + b band b's fader.
// A type change on an active equaliser silences its wet path for ten ticks while the bands
// settle.
//
// Status block version 1 (619 bytes): version, 28 band fader records, bypass, type.
//
// Thread rules: a net object; message thread only (built and deleted by its driver).
#include "GraphicEQBands.h"
#include "cAudioObject.h"

class cGraphicEQDriver;
class cNonVolatileStorageManager;

class cGraphicEQUnit : public cAudioObject
{
public:
    static constexpr UWORD NUMBER_OF_PARAMETERS = 65;
    static constexpr UWORD SENTINEL_START = 13190;
    static constexpr UWORD SENTINEL_END = 47250;
    static constexpr UBYTE STATUS_VERSION = 1;
    static constexpr UWORD BAND_FADER_RECORD_LENGTH = 22;
    static constexpr UWORD BAND_COEFFICIENT_RECORD_LENGTH = 21;
    static constexpr UWORD WHOLE_SETTINGS_LENGTH = 3 + BAND_FADER_RECORD_LENGTH * nGEQ::NUMBER_OF_BANDS;
    static constexpr UWORD STATUS_LENGTH = 3 + BAND_FADER_RECORD_LENGTH * nGEQ::NUMBER_OF_BANDS;
    static constexpr UWORD P_BYPASS = 4096;
    static constexpr UWORD P_WHOLE = 4102;
    static constexpr UWORD P_TYPE = 4103;
    static constexpr UWORD P_BAND_COEFFICIENTS = 4104;
    static constexpr UWORD P_BAND_RECORD = 4105;
    static constexpr UWORD P_BAND_FADER = 4133;
    static constexpr UWORD FADER_0DB = 0x8000;
    // Ticks the wet path stays silent after a type change, less the one that ends it.
    static constexpr int TEMPORARY_BYPASS_TICKS = 9;

    cGraphicEQUnit(const char* name, cGraphicEQDriver* driver, cNonVolatileStorageManager& store, bool forceDefaults);
    ~cGraphicEQUnit() override;

    void ActionTick() override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;
    // Method 12: the defaults, keeping the equaliser type.
    void LoadDefaults() override;
    // The driver's reset: the defaults with the type back to constant Q.
    void LoadDefaultsAndType();

    bool GetBypass() const { return *mBypass != 0; }
    UBYTE GetType() const { return *mType; }
    UWORD GetFader(UBYTE band) const { return mFaders[band]; }
    const SLONG* GetWords(UBYTE band) const { return &mWords[nGEQ::WORDS_PER_BAND * band]; }
    float GetCorrectedGain(UBYTE band) const { return mBandState.mLastCorrectedGain[band]; }
    bool IsTemporarilyBypassed() const { return mTempBypass; }

protected:
    void ApplyStatus(const cVQNetMessage& message) override;
    UWORD GetStatusLength() const override { return STATUS_LENGTH; }
    void FillStatus(cVQNetMessage& message) const override;
    bool HandleParameter(cVQNetMessage& message) override;

private:
    void ApplyDefaults(bool resetType);
    void Recalculate();
    void WriteBand(UBYTE band);
    void WriteAllBands();
    void WriteBypassState();
    void StartTemporaryBypass();

    void SetBypassMessage(const cVQNetMessage& message);
    void SetWholeSettings(const cVQNetMessage& message);
    void SetTypeMessage(const cVQNetMessage& message);
    void SetBandRecord(UBYTE band, const cVQNetMessage& message);
    void SetBandFader(UBYTE band, const cVQNetMessage& message);

    // Reads a band fader record at `offset`; true when anything differed from the store.
    bool ReadBandRecord(const cVQNetMessage& message, int offset, UBYTE band, bool& wordsChanged);
    void FillBandRecord(cVQNetMessage& message, int offset, UBYTE band) const;
    void FillWholeSettings(cVQNetMessage& message) const;
    void AnnounceBandRecord(UBYTE band);
    void AnnounceBandCoefficients(UBYTE band);
    void AnnounceWholeSettings();

    cGraphicEQDriver* mDriver;
    nGEQ::sBandState mBandState;
    bool mRecalculate;
    bool mTempBypass;
    int mTempBypassTicks;

    UWORD* mStartSentinel;
    SLONG* mWords;
    UWORD* mFaders;
    UBYTE* mBypass;
    UBYTE* mType;
    UBYTE* mReserved[5];
    UWORD* mEndSentinel;
};
