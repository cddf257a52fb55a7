#pragma once
// The hardware side of one FX slot, between its FX manager (what happens and when) and
// everything that touches a DSP: it loads a program type's DSP code and the memory scrubs
// of a program load, erases the slot's coefficients and flags, dispatches initialisation
// and parameters to the active program's driver (a switch on the program type), mutes and
// unmutes the slot's FX channel and sets its wet and dry, and offers the program drivers a
// parameter wait and an offset ramp for changes spread over several ticks.
// Programs 2 to 24 have no driver yet: their parameters are marked applied and traced, as
// for a program without a parameter function.
//
// Thread rules: the object network's message thread only. The FX DSP's command queue has
// its own lock.
#include "VQFXTypes.h"
#include "sFrequencyRamp.h"

#include <QtGlobal>

class cFPGAFxChannelProc;
class cFXManager;
struct sFXDriverData;
struct sFXProgramImagePair;

class cFXManagerDriverBase
{
public:
    enum eRampState : int32_t
    {
        RAMP_PREPARE = 0,
        RAMP_SWITCH = 1,
        RAMP_SETTLE = 2,
        RAMP_FOLLOW = 3,
        RAMP_DONE = 4,
        RAMP_NONE = 5,
    };
    static constexpr UWORD ERASE_ADDRESSES = 512;
    // The FX channel's coefficients run this far (about 12.04 dB) above the user's gain.
    static constexpr SWORD WET_DRY_HEADROOM = 3082;
    static constexpr SWORD GAIN_OFF = -32767;
    static constexpr ULONG UNITY = 0x10000000;
    static constexpr UWORD RAMP_PREPARE_CALLS = 20;
    static constexpr UWORD RAMP_SETTLE_CALLS = 5;
    static constexpr UWORD RAMP_FOLLOW_CALLS = 5;

    // `fxChannelProc` may be null (nothing is written to the FX channel then).
    explicit cFXManagerDriverBase(cFPGAFxChannelProc* fxChannelProc);
    virtual ~cFXManagerDriverBase();
    cFXManagerDriverBase(const cFXManagerDriverBase&) = delete;
    cFXManagerDriverBase& operator=(const cFXManagerDriverBase&) = delete;

    // Once: the driver data for `manager`, and the manager's PEQ bands designed.
    void SetFXDriverData(cFXManager* manager);
    sFXDriverData* GetFXDriverData() const { return mFXDriverData; }

    void LoadActiveProgramFXCode();
    void LoadIntermediateScrub();
    void LoadAndInitialiseMemoryScrub();
    void EraseAllCoefsAndFlags();
    bool IsComandQueueEmpty() const;
    void InitialiseActiveProgramFXCode();
    // True when the active program's parameter function took the slot.
    bool ProcessFXParameter(UBYTE index, const sVQFXCCParameter& parameter);

    eRampState NewOffsetRampState();
    // True while the driver is to wait (and leave its parameters pending).
    bool IfIdleThenMuteReturnAndWaitToProcessParameters(UWORD waitMs);
    void ReinstateFX();

    void MuteFXOutputs(bool mute);
    void MuteFXInputs(bool mute);
    void WetDry(SWORD dryGain, SWORD wetGain);
    void BypassWetDry(bool bypass);
    bool IsBypassed() const { return mBypassWetDry; }
    // Accepts a band's design and writes nothing: the FX-unit PEQ is kept and designed on the
    // host only.
    void WriteFXPEQCoeffs(UBYTE band, double b0, double b1, double b2, double a1, double a2);

    sFrequencyRamp& GetFrequencyRamp() { return mFrequencyRamp; }
    eRampState GetRampState() const { return mRampState; }

private:
    cFXManager* Manager() const;
    bool LoadPair(const sFXProgramImagePair& pair);
    void WriteFXChannel(UWORD address, ULONG value);
    // The channel coefficient of a gain in 1/256 dB (off and below give 0).
    static ULONG GainCoefficient(SWORD gain);

    sFrequencyRamp mFrequencyRamp;
    sFXDriverData* mFXDriverData;
    bool mBypassWetDry;
    eRampState mRampState;
    UBYTE mRampCount;
    qint64 mWaitStartTime;
    cFPGAFxChannelProc* mFxChannelProc;
};
