#pragma once
// The control core of one FX slot: the slot's stored program and parameter values (kept by the
// derived net object), the consistency rules that hold those values valid after a change, and
// the slot's twelve FX-unit PEQ bands with the filter designs at the FX DSP's 96 kHz.
// The stored values are read and written through pointers that the derived object sets to its
// memory image; the manager owns none of them. Out-of-range values are clamped, never refused.
//
// Thread rules: the object network's message thread only (message handling, ticks).
#include "sFXBiquadFunctions.h"
#include "VQFXTypes.h"

class cFXManagerDriverBase;
class cZorvelFDSPFx;

class cFXManager
{
public:
    static const UBYTE NUMBER_OF_SLOTS = 72;
    static const UBYTE NUMBER_OF_PEQ_BANDS = 12;

    cFXManager(cFXManagerDriverBase* driverBase, UBYTE fxNum, cZorvelFDSPFx* fdspFx, UBYTE absoluteFXNum);
    virtual ~cFXManager();
    cFXManager(const cFXManager&) = delete;
    cFXManager& operator=(const cFXManager&) = delete;

    virtual void UpdateFXGlobalTapTempo(eVQFXProgramType program) = 0;
    virtual void ClearFXMonitorListen() = 0;
    // Called for a slot other than the changed one whose stored value a rule has moved.
    virtual void InformOtherObjectsOfNewFXParameterSetting(UBYTE index) = 0;

    // Holds slot `index` within its type's range and the stored program's related parameters
    // consistent. True when the slot's own stored value was changed.
    bool ForceParameterIntoRange(UBYTE index);

    // Designs one section at 96 kHz; an unknown type traces and leaves the results untouched.
    static void CalculateFXPEQCoeffs(eFXBiquadType type, double gain, double frequency, double q, double& b0,
                                     double& b1, double& b2, double& a1, double& a2);
    // The design of a band from its stored words (gain limited to +-15 dB).
    static void DesignFXPEQBand(const sFXPEQValues& band, double& b0, double& b1, double& b2, double& a1,
                                double& a2);

    void SetPEQGain(UBYTE band, UWORD gain);
    void SetPEQFreq(UBYTE band, UWORD frequency);
    void SetPEQQ(UBYTE band, UWORD q);
    void SetPEQType(UBYTE band, eFXBiquadType type);
    void RefreshFXPEQBand(UBYTE band);
    void ConfigurePEQs(const sFXPEQValues (&values)[NUMBER_OF_PEQ_BANDS]);
    void ConfigureEightPEQs(const sFXPEQValues (&values)[8]);
    void ConfigureOnePEQ(const sFXPEQValues* values, UBYTE band);
    const sFXPEQValues& GetFXPEQValues(UBYTE band) const;

    UBYTE GetFXNum() const { return mFXNum; }
    UBYTE GetAbsoluteFXNum() const { return mAbsoluteFXNum; }
    cZorvelFDSPFx* GetFDSPFx() const { return mFDSPFx; }
    bool IsParameterChangeRequested(UBYTE index) const;

protected:
    cFXManagerDriverBase* mDriverBase;
    UBYTE mFXNum;
    UBYTE mAbsoluteFXNum;
    cZorvelFDSPFx* mFDSPFx;
    eVQFXProgramType* mStoredProgramType = nullptr;
    UWORD* mStoredParameters = nullptr; // NUMBER_OF_SLOTS words
    char* mStoredName = nullptr;        // 19 characters
    SWORD* mStoredWetGain = nullptr;
    SWORD* mStoredDryGain = nullptr;
    bool mProgramChangeRequested = true;
    bool mParameterChangeRequested[NUMBER_OF_SLOTS];
    sFXPEQValues mFXPEQValues[NUMBER_OF_PEQ_BANDS];

private:
    bool CheckBand(UBYTE band, int line, const char* what) const;
    // Stores one word of a band and designs the band again; a band past 11 is traced.
    template <typename T> void SetBandField(UBYTE band, int line, const char* what, T sFXPEQValues::*field, T value);
    // Range rules of the program families (FXManagerRangeRules.cpp).
    UBYTE StoredSlot(int type, int subType) const;
    void Announce(UBYTE index, UWORD value);
    bool ApplyGatedReverbBudget(UBYTE index);
    bool ApplyCrossoverSpacing(UBYTE index, int type, bool fourBands);
    bool ApplyNoteLimit(UBYTE index, int type, int subType, int delayType, int noteType, int leftSubType);
    void ApplyNoteReset(UBYTE index, int noteType, int leftSubType);
};
