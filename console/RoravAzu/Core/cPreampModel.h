#pragma once
// The modelled valve preamp of one input channel ("Preamp Model Input Channel %02d"): off,
// a dual-stage valve model set stage by stage, or a single tube stage of six characters
// driven by one Drive control. It keeps its eleven settings in the rack's memory image and
// computes, on every change, all sixteen words of the processor's wave-shaping chain: two
// Chebyshev polynomial stages with clipping, harmonic gain, high-gain boost, HF trim and
// in and out trims. Out of circuit it writes the neutral words.
//
// Parameters 4096 mode, 4097 in, 4098 stage 1 valve type, 4100 stage 2 valve type, 4101
// hi drive (bytes); 4099 harmonic gain, 4103 HF, 4104 out trim (gain codes); 4102 stage 2
// bias (clip row); 4105 tube stage type (0x8000 + 16 k); 4106 tube drive (0 to 256). Every
// message is stored, recomputed and passed on, also when unchanged. Status block version
// 2 (18 bytes); version 1 (14 bytes) has no tube stage.
//
// Thread rules: a net object; message thread only (built and deleted by its driver).
#include "cAudioObject.h"

class cNonVolatileStorageManager;
class cPreampModelDriver;

namespace nPreampModel
{
enum ePreampModelMode : UBYTE
{
    PMM_OFF = 0,
    PMM_DUAL_STAGE_VALVE = 1,
    PMM_TUBE_STAGE_VALVE = 2,
};
enum ePreampModelTubeStageType : UBYTE
{
    PMTST_CASE_1 = 0,
    PMTST_CASE_2,
    PMTST_CASE_3,
    PMTST_CASE_4,
    PMTST_CASE_5,
    PMTST_CASE_6,
};
} // namespace nPreampModel

class cPreampModel : public cAudioObject
{
public:
    static constexpr UWORD SENTINEL_BEGINNING = 9783;
    static constexpr UWORD SENTINEL_END = 43797;
    static constexpr UWORD NUMBER_OF_PARAMETERS = 15;
    static constexpr UBYTE PREAMP_MODEL_VERSION_1 = 1;
    static constexpr UBYTE PREAMP_MODEL_VERSION_2 = 2;
    static constexpr UBYTE PREAMP_MODEL_CURRENT_VERSION = 2;
    static constexpr UWORD STATUS_LENGTH = 18;
    static constexpr UWORD VERSION_1_STATUS_LENGTH = 14;

    enum eParameter : UWORD
    {
        P_MODE = 4096,
        P_IN = 4097,
        P_STAGE_1_VALVE_TYPE = 4098,
        P_HARMONIC_GAIN = 4099,
        P_STAGE_2_VALVE_TYPE = 4100,
        P_HI_DRIVE = 4101,
        P_STAGE_2_BIAS = 4102,
        P_HF = 4103,
        P_OUT_TRIM = 4104,
        P_TUBE_STAGE_TYPE = 4105,
        P_TUBE_STAGE_DRIVE = 4106,
    };

    // The eleven settings in their message forms.
    struct sSettings
    {
        UBYTE mMode;
        UBYTE mIn;
        UBYTE mStage1ValveType;
        UWORD mHarmonicGain;
        UBYTE mStage2ValveType;
        UBYTE mHiDrive;
        UWORD mStage2Bias;
        UWORD mHF;
        UWORD mOutTrim;
        UWORD mTubeStageType;
        UWORD mTubeStageDrive;
    };

    cPreampModel(const char* name, cPreampModelDriver* driver, cNonVolatileStorageManager& store);
    ~cPreampModel() override;

    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    void NewMode(UBYTE value) { NewValue(P_MODE, value); }
    void NewIn(UBYTE value) { NewValue(P_IN, value); }
    void NewStage1ValveType(UBYTE value) { NewValue(P_STAGE_1_VALVE_TYPE, value); }
    void NewHarmonicGain(UWORD value) { NewValue(P_HARMONIC_GAIN, value); }
    void NewStage2ValveType(UBYTE value) { NewValue(P_STAGE_2_VALVE_TYPE, value); }
    void NewHiDrive(UBYTE value) { NewValue(P_HI_DRIVE, value); }
    void NewStage2Bias(UWORD value) { NewValue(P_STAGE_2_BIAS, value); }
    void NewHF(UWORD value) { NewValue(P_HF, value); }
    void NewOutTrim(UWORD value) { NewValue(P_OUT_TRIM, value); }
    void NewTubeStageType(UWORD value) { NewValue(P_TUBE_STAGE_TYPE, value); }
    void NewTubeStageDrive(UWORD value) { NewValue(P_TUBE_STAGE_DRIVE, value); }

    void InformObjectsOfNewSettings();
    void LoadDefaultsByCurrentType();
    // General defaults, informed and written.
    void Reset();
    void UpdatePreampModel();

    sSettings GetSettings() const;
    // A setting in its message form, by parameter.
    UWORD GetValue(UWORD parameter) const;

    // low + trunc((high - low + 1) x P), kept between low and high.
    static UWORD MapHarmonicGainToDrive(double p, UWORD low, UWORD high);
    static UBYTE MapBiasToDrive(double p, UBYTE low, UBYTE high);
    // The x, x^2, x^3 and x^4 words of a T1 + b T2 + c T3 + d T4 with the linear term scaled,
    // each saturated to the signed word.
    static void CalculatePolyCoeffs(ULONG& w1, ULONG& w2, ULONG& w3, ULONG& w4, double a, double b, double c,
                                    double d, double scale);

protected:
    void ApplyStatus(const cVQNetMessage& message) override;
    UWORD GetStatusLength() const override { return STATUS_LENGTH; }
    void FillStatus(cVQNetMessage& message) const override;
    void LoadDefaults() override { LoadDefaultsByCurrentType(); }
    bool HandleParameter(cVQNetMessage& message) override;

private:
    // Changed flag, store, recompute; nobody told.
    void NewValue(UWORD parameter, UWORD value);
    // Stores a setting; true when it differed.
    bool Store(UWORD parameter, UWORD value);
    void LoadGeneralValues();
    static bool IsByteParameter(UWORD parameter);
    void FillParameter(cVQNetMessage& message, UWORD parameter) const;

    cPreampModelDriver* mDriver;
    UWORD* mStartSentinel;
    UBYTE* mMode;
    UBYTE* mIn;
    UBYTE* mStage1ValveType;
    UWORD* mHarmonicGain;
    UBYTE* mStage2ValveType;
    UBYTE* mHiDrive;
    UWORD* mStage2Bias;
    UWORD* mHF;
    UWORD* mOutTrim;
    UWORD* mTubeStageType;
    UWORD* mTubeStageDrive;
    UBYTE* mReserved;
    UWORD* mEndSentinel;
};
