#pragma once
// The net object of one input channel's gate ("Gate, Input Channel %02d"): a gate (type 0)
// or a ducker (type 1) with threshold, depth, attack, hold, release and in. Its settings,
// with the attack and release coefficients and the hold samples that go with the time
// words, live in a sentinel-guarded block of the rack's memory image.
//
// Parameters 4096 type (byte), 4097 threshold (gain code), 4098 attack (time word), 4099
// hold (time word), 4100 depth (gain code), 4101 release (time word), 4102 in (byte). No
// value is range-checked: each is stored, written and echoed, also when unchanged.
// Status block version 2 (25 bytes); version 1 (24 bytes, no type) is read as a gate.
// Method 12 loads the defaults of the current type; the driver's reset those of a gate.
//
// Thread rules: a net object; message thread only (built and deleted by its driver).
#include "cAudioObject.h"

class cGateDriver;
class cNonVolatileStorageManager;

class cGate : public cAudioObject
{
public:
    static constexpr UWORD SENTINEL_BEGINNING = 17188;
    static constexpr UWORD SENTINEL_END = 16758;
    static constexpr UWORD NUMBER_OF_PARAMETERS = 7;
    static constexpr UBYTE CURRENT_VERSION = 2;
    static constexpr UWORD STATUS_LENGTH = 25;
    static constexpr UWORD VERSION_1_STATUS_LENGTH = 24;
    static constexpr ULONG GATE_TYPE = 0;
    static constexpr ULONG DUCKER_TYPE = 1;
    static constexpr SWORD GAIN_OFF = -32767;

    enum eParameter : UWORD
    {
        P_TYPE = 4096,
        P_THRESHOLD = 4097,
        P_ATTACK = 4098,
        P_HOLD = 4099,
        P_DEPTH = 4100,
        P_RELEASE = 4101,
        P_IN = 4102,
    };

    struct sDefaults
    {
        SWORD mThreshold;
        SWORD mDepth;
        UWORD mHold;
        UWORD mRelease;
        UWORD mAttack;
    };
    static const sDefaults GATE_DEFAULTS;
    static const sDefaults DUCKER_DEFAULTS;

    cGate(const char* name, cGateDriver* driver, cNonVolatileStorageManager& store);
    ~cGate() override;

    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    // Gate defaults (type 0), informed and written.
    void Reset();
    // Every word from the stored settings.
    void UpdateGate();

    ULONG GetType() const { return *mType; }
    SWORD GetThreshold() const { return *mThreshold; }
    SWORD GetDepth() const { return *mDepth; }
    UWORD GetHoldTime() const { return *mHoldTime; }
    ULONG GetHoldSamples() const { return *mHoldSamples; }
    UWORD GetReleaseTime() const { return *mReleaseTime; }
    ULONG GetReleaseCoefficient() const { return *mReleaseCoefficient; }
    UWORD GetAttackTime() const { return *mAttackTime; }
    ULONG GetAttackCoefficient() const { return *mAttackCoefficient; }
    bool GetIn() const { return *mIn != 0; }

protected:
    void ApplyStatus(const cVQNetMessage& message) override;
    UWORD GetStatusLength() const override { return STATUS_LENGTH; }
    void FillStatus(cVQNetMessage& message) const override;
    // Method 12: the defaults of the stored type.
    void LoadDefaults() override;
    bool HandleParameter(cVQNetMessage& message) override;

private:
    void LoadDefaultValues(ULONG type);
    void InformAll();
    void FillParameter(cVQNetMessage& message, UWORD parameter) const;
    static UWORD ParameterLength(UWORD parameter);

    cGateDriver* mDriver;
    UWORD* mStartSentinel;
    ULONG* mType;
    SWORD* mThreshold;
    SWORD* mDepth;
    UWORD* mHoldTime;
    ULONG* mHoldSamples;
    UWORD* mReleaseTime;
    ULONG* mReleaseCoefficient;
    UWORD* mAttackTime;
    ULONG* mAttackCoefficient;
    UWORD* mIn;
    UWORD* mEndSentinel;
};
