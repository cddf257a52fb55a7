#pragma once
// "Signal Generator Manager": the settings of the monitor processor's signal generator (a
// sine tone, white, pink or band-pass noise at a level, with a mute) and the words they
// give. A change of signal is made silent: the gains go to 0 at once, the new signal's
// words follow on the tenth tick and the level comes back on the nineteenth.
//
// Parameters: 4096 signal type (byte), 4097 frequency (frequency word), 4098 level (gain
// word, 0 off), 4099 mute (byte). Status block version 1, 7 bytes: version, type,
// frequency, stored level (the parameter's level minus 7690, signed; -32767 off), mute.
//
// Thread rules: a net object; message thread only (built and deleted by its driver).
#include "cNetObject.h"

#include <array>

class cNonVolatileStorageManager;
class cSignalGeneratorDriver;

namespace nSigGen
{
enum eType
{
    SINE = 0,
    WHITE_NOISE = 1,
    PINK_NOISE = 2,
    BAND_PASS_NOISE = 3,
    NUMBER_OF_SIG_GEN_TYPES = 4,
};
}

class cSignalGeneratorManager : public cNetObject
{
public:
    static constexpr const char* NAME = "Signal Generator Manager";
    static constexpr UWORD SENTINEL_START = 59375;
    static constexpr UWORD SENTINEL_END = 43626;
    static constexpr UBYTE STATUS_VERSION = 1;
    static constexpr UWORD STATUS_LENGTH = 7;
    static constexpr UWORD P_TYPE = 4096;
    static constexpr UWORD P_FREQUENCY = 4097;
    static constexpr UWORD P_LEVEL = 4098;
    static constexpr UWORD P_MUTE = 4099;
    static constexpr UWORD DEFAULT_FREQUENCY = 31249;
    // The parameter's 0 dB is this far above the stored level.
    static constexpr int LEVEL_OFFSET = 7690;
    static constexpr SWORD OFF = -32767;
    static constexpr UWORD SIGNAL_TICK = 9;
    static constexpr UWORD GAIN_TICK = 18;

    cSignalGeneratorManager(cSignalGeneratorDriver& driver, cNonVolatileStorageManager& store);
    ~cSignalGeneratorManager() override;

    void EntrypointMessage(cVQNetMessage& message) override;
    void ActionTick() override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    void UpdateWhileMuted();
    void OnSignalChange();
    void OnGainChange();

    SLONG GetType() const { return *mType; }
    UWORD GetFrequency() const { return *mFrequency; }
    SWORD GetStoredLevel() const { return *mLevel; }
    bool GetMute() const { return *mMute != 0; }
    bool IsUpdatePending() const { return mUpdatePending; }

    // The stored level of a parameter level word, and back; neither wraps.
    static SWORD StoredLevel(UWORD parameter);
    static UWORD ParameterLevel(SWORD stored);
    // The words of a sine of `frequency` Hz: the oscillator's 2 cos w and its first tap.
    static void OscCoef(double frequency, ULONG& coefficient, ULONG& tap);
    static std::array<ULONG, 10> FillCoeffsWhiteNoise();
    static std::array<ULONG, 10> FillCoeffsPinkNoise();
    static std::array<ULONG, 10> FillCoeffsBandPassNoise(double frequency);

private:
    void GetStatus(const cVQNetMessage& request);
    void SetStatus(const cVQNetMessage& message);
    void ProcessSignalType(UBYTE type);
    void ProcessFrequencyControl(UWORD frequency);
    void ProcessGainControl(UWORD level);
    void ProcessMuteControl(UBYTE mute);
    void FillValue(UWORD parameter, cVQNetMessage& message) const;
    void InformAll();

    cSignalGeneratorDriver& mDriver;
    bool mUpdatePending;
    UWORD mUpdateCounter;
    UWORD* mStartSentinel;
    SLONG* mType;
    UWORD* mFrequency;
    SWORD* mLevel;
    UBYTE* mMute;
    UWORD* mEndSentinel;
};
