#pragma once
// The control core of one FX slot: which program is loaded, the timed scrub-and-load sequence
// that changes it (paced by the FX clock and by the FX DSP's command queue, one step per
// tick at most), the hand-over of changed parameters to the active program's driver one at
// a time (a driver may keep the slot busy over several ticks), the slot's stored program
// and parameter values (kept by the derived net object), the consistency rules that hold
// those values valid after a change, and the slot's twelve FX-unit PEQ bands with the
// filter designs at the FX DSP's 96 kHz.
// A parameter slot moves from requested (a stored value changed) to pending (taken over
// at an idle tick, its value frozen in mParameterValues) to applied (the driver cleared it).
// The stored values are read and written through pointers that the derived object sets to its
// memory image; the manager owns none of them. Out-of-range values are clamped, never refused.
//
// Thread rules: the object network's message thread only (message handling, ticks).
#include "sFXBiquadFunctions.h"
#include "VQFXTypes.h"

#include <QtGlobal>

class cFXManagerDriverBase;
class cZorvelFDSPFx;

class cFXManager
{
public:
    static const UBYTE NUMBER_OF_SLOTS = 72;
    static const UBYTE NUMBER_OF_PEQ_BANDS = 12;
    static constexpr UBYTE NAME_SIZE = 19; // 18 characters and the NUL
    static constexpr UBYTE UNMUTE_TICKS = 2;
    static constexpr qint64 SCRUB_SETTLE_MS = 40;
    static constexpr qint64 MEMORY_SCRUB_MS = 702;
    static constexpr int SUB_TYPE_NOT_FOUND = 58;

    enum eVQFXProgramState : int32_t
    {
        PROGRAM_IDLE = 0,
        PROGRAM_LOADING = 1,
        PROGRAM_PARAMETER_LOADING = 2,
    };
    enum eCodeLoadState : int32_t
    {
        CODE_LOAD_IDLE = 0,
        CODE_LOAD_START = 1,
        CODE_LOAD_MEMORY_SCRUB = 2,
        CODE_LOAD_ERASE = 3,
        CODE_LOAD_PROGRAM_CODE = 4,
        CODE_LOAD_INITIALISE = 5,
        CODE_LOAD_UNMUTE_INPUTS = 6,
        CODE_LOAD_UNMUTE_OUTPUTS = 7,
        CODE_LOAD_WAIT_QUEUE_EMPTY = 8,
    };

    cFXManager(cFXManagerDriverBase* driverBase, UBYTE fxNum, cZorvelFDSPFx* fdspFx, UBYTE absoluteFXNum);
    virtual ~cFXManager();
    cFXManager(const cFXManager&) = delete;
    cFXManager& operator=(const cFXManager&) = delete;

    virtual void UpdateFXGlobalTapTempo(eVQFXProgramType program) = 0;
    virtual void ClearFXMonitorListen() = 0;
    // Called for a slot other than the changed one whose stored value a rule has moved.
    virtual void InformOtherObjectsOfNewFXParameterSetting(UBYTE index) = 0;

    // One tick of the slot (every 20 ms): the unmute after a load, a waiting driver, the load
    // sequence, or the take-over and hand-over of changed parameters.
    void FXActionTick();
    void RequestParameterChanges();
    void LoadFXDSPProgram();
    void CompleteLoadFXDSPProgram();
    void ProcessFXParameter(UBYTE index);
    // The active program's parameter of that identity (slot 0 after a trace when it has none).
    UWORD GetParameterValue(eVQFXParameterType type, eVQFXParameterSubType subType) const;
    void ClearParameterChanged(eVQFXParameterType type, eVQFXParameterSubType subType);
    eVQFXParameterSubType GetParameterSubType(eVQFXParameterType type) const;
    eVQFXProgramState GetVQFXProgramState() const { return mProgramState; }
    void EnableParameterLoadingIfIdle();
    void ConditionalIdle();
    void ConditionalUnmuteAndIdle();
    eVQFXProgramType GetProgType() const { return mActiveProgramTypeIndex; }
    // The FX channel's wet and dry follow the stored gains again.
    void RestoreWetDry();
    // The factory state into the stored blocks.
    void ResetToInitialValues();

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
    bool IsParameterPending(UBYTE index) const { return index < NUMBER_OF_SLOTS && mParameterPendingChange[index]; }
    // Marks a slot applied by index (the driver base for programs without a parameter function).
    void ClearParameterPending(UBYTE index);
    eCodeLoadState GetCodeLoadState() const { return mCodeLoadState; }
    bool IsProgramChangeRequested() const { return mProgramChangeRequested; }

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
    eVQFXProgramType mRequestedProgramTypeIndex = FX_PROGRAM_EMPTY_RACK;
    eVQFXProgramType mActiveProgramTypeIndex = FX_PROGRAM_MUTE;
    bool mParameterPendingChange[NUMBER_OF_SLOTS];
    UWORD mParameterValues[NUMBER_OF_SLOTS];
    sFXPEQValues mFXPEQValues[NUMBER_OF_PEQ_BANDS];
    eVQFXProgramState mProgramState = PROGRAM_IDLE;
    qint64 mStepStartTime = 0;
    eCodeLoadState mCodeLoadState = CODE_LOAD_IDLE;
    eCodeLoadState mNextCodeLoadState = CODE_LOAD_IDLE;
    UBYTE mWaitingParameterIndex = 0;
    ULONG mUnmuteTickCount = 0;

private:
    void UnmuteAfterLoad();
    // Request flag to pending for one slot of the requested program.
    void TakeOver(UBYTE index);
    void ProcessPendingParameters(bool stopWhenWaiting);
    void NextLoadStep(eCodeLoadState next, qint64 now);
    UBYTE ActiveSlot(eVQFXParameterType type, eVQFXParameterSubType subType) const;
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
