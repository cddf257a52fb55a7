#pragma once
// "Metering Sources": once per tick, while enabled (parameter 4096, one byte), converts the
// metering driver's words to levels (1/256 dB) and sends them as eight blocks, each to the
// subscribers of its parameter:
//   4097 input block 1 (960 bytes)   4098 input block 2 (768)   4099 mixes (1008)
//   4101 dynamics 1 (640)            4102 dynamics 2 (512)      4103 monitor and RTA (384)
//   4104 FX channels (224)           4105 FX unit outputs (512)
// 4100 is not used. Without a device every word is 0, so every meter reads -32767.
//
// Thread rules: message thread (ticks and messages); the driver's words are atomics.
#include "MeteringBlocks.h"
#include "cNetObject.h"

class cMeteringDriver;

class cMeteringSources : public cNetObject
{
public:
    static const UWORD NUMBER_OF_PARAMETERS = 10;
    static const UWORD P_ENABLE = PARAMETER_BASE;
    static const UWORD P_INPUT_1 = PARAMETER_BASE + 1;
    static const UWORD P_INPUT_2 = PARAMETER_BASE + 2;
    static const UWORD P_MIX = PARAMETER_BASE + 3;
    static const UWORD P_DYNAMICS_1 = PARAMETER_BASE + 5;
    static const UWORD P_DYNAMICS_2 = PARAMETER_BASE + 6;
    static const UWORD P_MONITOR_RTA = PARAMETER_BASE + 7;
    static const UWORD P_FX_CHANNELS = PARAMETER_BASE + 8;
    static const UWORD P_FX_UNITS = PARAMETER_BASE + 9;

    cMeteringSources(const char* name, const cMeteringDriver& driver);
    ~cMeteringSources() override;

    void EntrypointMessage(cVQNetMessage& message) override;
    void ActionTick() override;

    // Builds and sends all eight blocks.
    void GetMeters();
    bool IsEnabled() const { return mEnabled; }

private:
    void SendBlock(UWORD method);
    void FillInput1();
    void FillInput2();
    void FillMix();
    void FillDynamics1();
    void FillDynamics2();
    void FillMonitorAndRTA();
    void FillFXChannels();
    void FillFXUnits();
    void PutLevel(int offset, ULONG word);
    void PutGain(int offset, ULONG word);

    const cMeteringDriver& mDriver;
    bool mEnabled;
    cVQNetMessage mBlock;
};
