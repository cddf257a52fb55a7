#pragma once
// The net object of one input channel's high-pass filter ("Highpass Filter Input Channel
// %02d"): frequency, slope (12, 18 and 24 dB Butterworth, 18 dB Bessel, each two biquad
// sections) and bypass, with the ten computed words, in a sentinel-guarded block of the
// rack's memory image.
//
// Parameters 4096 bypass (byte), 4097 frequency (code), 4098 slope (byte), 4099 full data
// (44 bytes: the ten words b0, b1, b2, -a1, -a2 per section, frequency, slope, bypass). A
// frequency or slope change is reported as full data to every subscriber; full data is
// stored as received, so a stereo pair's right filter takes the left's words unchanged.
// Status block version 2 (45 bytes); version 1 carries each section as b2, b1, b0, -a2,
// -a1.
//
// Thread rules: a net object; message thread only (built and deleted by its driver).
#include "cAudioObject.h"

class cHighPassFilterDriver;
class cNonVolatileStorageManager;

class cHighPassFilter : public cAudioObject
{
public:
    static constexpr UWORD SENTINEL_BEGINNING = 13137;
    static constexpr UWORD SENTINEL_END = 11354;
    static constexpr UWORD NUMBER_OF_PARAMETERS = 4;
    static constexpr UBYTE CURRENT_VERSION = 2;
    static constexpr UWORD STATUS_LENGTH = 45;
    static constexpr UWORD FULL_DATA_LENGTH = 44;
    static constexpr int NUMBER_OF_SECTIONS = 2;
    static constexpr int WORDS_PER_SECTION = 5;
    static constexpr int NUMBER_OF_WORDS = NUMBER_OF_SECTIONS * WORDS_PER_SECTION;
    static constexpr UWORD DEFAULT_FREQUENCY = 21398; // 100 Hz

    enum eParameter : UWORD
    {
        P_BYPASS = 4096,
        P_FREQUENCY = 4097,
        P_SLOPE = 4098,
        P_FULL_DATA = 4099,
    };
    // nPEQ::eHighPassType
    enum eSlope : ULONG
    {
        HPF_BUTTERWORTH_12_DB = 0,
        HPF_BUTTERWORTH_18_DB = 1,
        HPF_BUTTERWORTH_24_DB = 2,
        HPF_BESSEL_18_DB = 3,
    };

    cHighPassFilter(const char* name, cHighPassFilterDriver* driver, cNonVolatileStorageManager& store);
    ~cHighPassFilter() override;

    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    // Defaults: bypassed, 12 dB Butterworth at 100 Hz; written and reported.
    void LoadDefaultSettings();

    // The ten words of a slope at a frequency code; false for an unknown slope.
    static bool ComputeWords(ULONG slope, UWORD frequency, ULONG words[NUMBER_OF_WORDS]);

    UWORD GetFrequency() const { return *mFrequency; }
    ULONG GetSlope() const { return *mSlope; }
    bool GetBypass() const { return *mBypass != 0; }
    ULONG GetWord(int index) const { return mWords[index]; }

protected:
    void ApplyStatus(const cVQNetMessage& message) override;
    UWORD GetStatusLength() const override { return STATUS_LENGTH; }
    void FillStatus(cVQNetMessage& message) const override;
    void LoadDefaults() override { LoadDefaultSettings(); }
    bool HandleParameter(cVQNetMessage& message) override;

private:
    void Recompute();
    void WriteSections();
    void WriteBypass();
    void FillFullData(cVQNetMessage& message) const;
    void AnnounceFullData();

    cHighPassFilterDriver* mDriver;
    UWORD* mStartSentinel;
    UWORD* mFrequency;
    ULONG* mSlope;
    UBYTE* mBypass;
    ULONG* mWords;
    UWORD* mEndSentinel;
};
