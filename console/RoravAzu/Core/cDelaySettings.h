#pragma once
// "Delay Settings": the display units of the input, mix and PFL delays, whether each
// kind mutes around a delay change, and the air temperature from which the screens derive
// the speed of sound for the length units. The engine converts nothing: delays are samples.
//
// Parameters 4096 input units, 4097 input mute on change, 4098 mix units, 4099 mix mute,
// 4100 PFL units, 4101 PFL mute (one byte each), 4102 temperature (UWORD, value - 0x8000
// in 1/256 degree Celsius). Each is stored and echoed without a comparison. Status block
// version 1 (9 bytes) in parameter order; 10 and 14 both apply it (no recall filter).
//
// Thread rules: a net object; message thread only.
#include "cNetObject.h"

class cNonVolatileStorageManager;

class cDelaySettings : public cNetObject
{
public:
    enum eDelayUnits : ULONG
    {
        MILLISECONDS = 0,
        METRES = 1,
        FEET = 2,
        SAMPLES = 3,
    };

    static constexpr const char* OBJECT_NAME = "Delay Settings";
    static constexpr UWORD SENTINEL_BEGINNING = 0xD66A;
    static constexpr UWORD SENTINEL_END = 0x76FE;
    static constexpr UWORD NUMBER_OF_PARAMETERS = 7;
    static constexpr UBYTE CURRENT_VERSION = 1;
    static constexpr UWORD STATUS_LENGTH = 9;
    static constexpr UWORD DEFAULT_TEMPERATURE = 0x9400; // 20 degrees
    enum eParameter : UWORD
    {
        P_INPUT_UNITS = 4096,
        P_INPUT_MUTE = 4097,
        P_MIX_UNITS = 4098,
        P_MIX_MUTE = 4099,
        P_PFL_UNITS = 4100,
        P_PFL_MUTE = 4101,
        P_TEMPERATURE = 4102,
    };

    explicit cDelaySettings(cNonVolatileStorageManager& store);
    ~cDelaySettings() override;

    void EntrypointMessage(cVQNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    void LoadDefaults();
    // Store and announce.
    void SetInputUnits(eDelayUnits units) { Set(P_INPUT_UNITS, units); }
    void SetInputMuteOnDelayChange(bool on) { Set(P_INPUT_MUTE, on ? 1 : 0); }
    void SetMixUnits(eDelayUnits units) { Set(P_MIX_UNITS, units); }
    void SetMixMuteOnDelayChange(bool on) { Set(P_MIX_MUTE, on ? 1 : 0); }
    void SetPFLUnits(eDelayUnits units) { Set(P_PFL_UNITS, units); }
    void SetPFLMuteOnDelayChange(bool on) { Set(P_PFL_MUTE, on ? 1 : 0); }
    void SetTemperature(UWORD temperature) { Set(P_TEMPERATURE, temperature); }

    // The stored value of a parameter (units as stored, mutes 0/1).
    ULONG Get(eParameter parameter) const;

private:
    void Store(UWORD parameter, ULONG value);
    void Set(UWORD parameter, ULONG value);
    void Announce(UWORD parameter);
    void FillValue(cVQNetMessage& message, UWORD parameter) const;
    void ApplyStatus(const cVQNetMessage& message);

    UWORD* mStartSentinel;
    ULONG* mInputUnits;
    UBYTE* mInputMute;
    ULONG* mMixUnits;
    UBYTE* mMixMute;
    ULONG* mPFLUnits;
    UBYTE* mPFLMute;
    UWORD* mTemperature;
    UWORD* mEndSentinel;
};
