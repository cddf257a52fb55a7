#pragma once
// The net object of a gate's side-chain filter ("SCF Gate, Input Channel %02d"): the
// message protocol of a cSideChainPEQUnit, which it owns and which keeps the settings, the
// image block and the changed flag. The settings travel as whole blocks that carry the
// computed words, so a stereo pair's right filter takes the left's words as they are.
//
// Parameters, B the band count, b a band: 4096 bypassed, 4097 band pass, 4098 band-pass
// frequency, 4099 settings package, 4100 + b band record, then per band the gain, frequency,
// width, type, Q type and band bypass at 4100 + kB + b (k = 1 to 6). A single band
// setting is answered with the band's record, a switch with the package.
// Status block version 3 (5 + 29B bytes); versions 1 and 2 (2 + 29B bytes) have no
// band-pass fields. The block carries gains as signed 1/256 dB, the package and records
// as gain codes. Scene tracking (15, 18) follows the unit's changed flag.
//
// Thread rules: a net object; message thread only (built and deleted by its driver). Its
// tick steps the unit's band-pass transition.
#include "cAudioObject.h"

#include <memory>

class cNonVolatileStorageManager;
class cSideChainDriverInterface;
class cSideChainPEQUnit;

class cSideChainPEQNetObject : public cAudioObject
{
public:
    static constexpr UBYTE CURRENT_VERSION = 3;

    enum eParameter : UWORD
    {
        P_BYPASS = 4096,
        P_BAND_PASS = 4097,
        P_BAND_PASS_FREQUENCY = 4098,
        P_SETTINGS = 4099,
        P_BAND_RECORD = 4100,
    };

    cSideChainPEQNetObject(const char* name, UBYTE bands, cSideChainDriverInterface* driver,
                           cNonVolatileStorageManager& store, double divisor, double samplePeriod, double sampleRate,
                           ULONG fullScale, bool forceDefaults);
    ~cSideChainPEQNetObject() override;

    void EntrypointMessage(cVQNetMessage& message) override;
    void ActionTick() override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    // The unit's defaults, sent, and the package informed.
    void Reset();
    void InformObjectsOfNewSettings();
    void BandFullDataInformObjects(UBYTE band);

    const cSideChainPEQUnit& GetUnit() const { return *mUnit; }
    static UWORD NumberOfParameters(UBYTE bands) { return static_cast<UWORD>(7 * bands + 4); }
    UWORD StatusLength(UBYTE version) const;

protected:
    void ApplyStatus(const cVQNetMessage& message) override;
    UWORD GetStatusLength() const override { return StatusLength(CURRENT_VERSION); }
    void FillStatus(cVQNetMessage& message) const override;
    void LoadDefaults() override { Reset(); }
    bool HandleParameter(cVQNetMessage& message) override;

private:
    bool HandleSingleBandSetting(const cVQNetMessage& message);

    UBYTE mBands;
    std::unique_ptr<cSideChainPEQUnit> mUnit;
};
