#include "cPreampModel.h"

#include "DebugTrace.h"
#include "ImageBlock.h"
#include "PreampModelTables.h"
#include "SaturatedWord.h"
#include "VQConvert.h"
#include "cCoeffLookup.h"
#include "cPreampModelDriver.h"

#include <algorithm>
#include <cmath>

using namespace nPreampModel;

namespace
{
const double Q28 = 268435456.0;
const SWORD GAIN_OFF = -32767;
const SWORD STAGE_1_HIGH_GAIN = 2304; // +9 dB
const UWORD UNITY_CODE = 0x8000;
const UWORD DEFAULT_OUT_TRIM = 0x7A00;        // -6 dB
const UWORD MODEL_HARMONIC_GAIN = 0x7AE8;     // -5.09375 dB
const UWORD DEFAULT_TUBE_STAGE_TYPE = 0x8000; // case 1
const UWORD MODEL_TUBE_DRIVE = 128;           // P = 0.5
const UWORD TUBE_LOW_HARMONIC_GAIN = 0x7700;
const UWORD TUBE_HIGH_HARMONIC_GAIN = 0x8500;
const UWORD CASE_2_HIGH_HARMONIC_GAIN = 0x8200;
const UWORD CASE_6_HF = 0x8200;
const UBYTE LAST_CLIP_ROW = NUMBER_OF_CLIP_ROWS - 1;
const UBYTE NUMBER_OF_RESERVED_BYTES = 3;

const UWORD BYTE_PARAMETERS_ORDER[] = {cPreampModel::P_MODE, cPreampModel::P_IN, cPreampModel::P_STAGE_1_VALVE_TYPE,
                                       cPreampModel::P_STAGE_2_VALVE_TYPE, cPreampModel::P_HI_DRIVE};
const UWORD WORD_PARAMETERS_ORDER[] = {cPreampModel::P_HARMONIC_GAIN, cPreampModel::P_STAGE_2_BIAS,
                                       cPreampModel::P_HF, cPreampModel::P_OUT_TRIM,
                                       cPreampModel::P_TUBE_STAGE_TYPE, cPreampModel::P_TUBE_STAGE_DRIVE};

// Everything the sixteen words are computed from.
struct sModelState
{
    SWORD mHarmonicGain = 0;
    SWORD mStage1HighGain = 0;
    SWORD mHFTrim = 0;
    SWORD mInTrim = 0;
    SWORD mOutTrim = GAIN_OFF;
    sStage mStage1 = NEUTRAL_STAGE;
    double mStage1Scale = NEUTRAL_STAGE.mScale;
    sStage mStage2 = NEUTRAL_STAGE;
    sClip mClip = CLIP_TABLES[CT_FLAT][0];
};

struct sModelInputs
{
    UBYTE mK;
    UBYTE mH;
    UBYTE mM;
    int mOverride; // a clip table, or -1
    UWORD mRow;
    UWORD mHarmonicGain;
    UWORD mHF;
    UWORD mOutTrim;
};

sModelState ModelState(const sModelInputs& in)
{
    sModelState state;
    state.mInTrim = GAIN_OFF;
    state.mOutTrim = UWORDToGain(in.mOutTrim);
    const SWORD g = UWORDToGain(in.mHarmonicGain);
    state.mHarmonicGain = g;
    state.mStage1HighGain = in.mK ? STAGE_1_HIGH_GAIN : 0;
    // In 32 bits: an extreme harmonic gain must not wrap into the opposite scale.
    const SLONG n = -(static_cast<SLONG>(g) + 256 + (in.mK ? 0 : 256));
    state.mStage1Scale = std::pow(10.0, static_cast<double>(n) / 5120.0);
    state.mStage1 = in.mK ? STAGE_1_VALVE_TYPE_1 : STAGE_1_VALVE_TYPE_0;
    int table = -1;
    switch (in.mH)
    {
    case 2: table = in.mOverride >= 0 ? in.mOverride : (in.mM ? CT_TYPE_2_HI_DRIVE : CT_TYPE_2); break;
    case 1: table = in.mOverride >= 0 ? in.mOverride : (in.mM ? CT_TYPE_1_HI_DRIVE : CT_TYPE_1); break;
    case 0: table = in.mOverride >= 0 ? in.mOverride : CT_FLAT; break;
    default: break;
    }
    if (table >= 0)
    {
        state.mStage2 = STAGE_2_TYPES[in.mH];
        // Rows beyond the table are held at its last.
        state.mClip = CLIP_TABLES[table][std::min<UWORD>(in.mRow, LAST_CLIP_ROW)];
    }
    state.mHFTrim = UWORDToGain(in.mHF);
    return state;
}

ULONG GainWord(SWORD gain)
{
    return COEFF_LOOKUP.GetCoeffS3d24(gain, 0, 0);
}
} // namespace

cPreampModel::cPreampModel(const char* name, cPreampModelDriver* driver, cNonVolatileStorageManager& store)
    : cAudioObject(name, NUMBER_OF_PARAMETERS, false), mDriver(driver)
{
    mStartSentinel = AllocateImageField<UWORD>(store);
    mMode = AllocateImageField<UBYTE>(store);
    mIn = AllocateImageField<UBYTE>(store);
    mStage1ValveType = AllocateImageField<UBYTE>(store);
    mHarmonicGain = AllocateImageField<UWORD>(store);
    mStage2ValveType = AllocateImageField<UBYTE>(store);
    mHiDrive = AllocateImageField<UBYTE>(store);
    mStage2Bias = AllocateImageField<UWORD>(store);
    mHF = AllocateImageField<UWORD>(store);
    mOutTrim = AllocateImageField<UWORD>(store);
    mTubeStageType = AllocateImageField<UWORD>(store);
    mTubeStageDrive = AllocateImageField<UWORD>(store);
    mReserved = AllocateImageField<UBYTE>(store, NUMBER_OF_RESERVED_BYTES);
    mEndSentinel = AllocateImageField<UWORD>(store);
    if (store.AreSentinelsCorrect(mStartSentinel, SENTINEL_BEGINNING, mEndSentinel, SENTINEL_END, "PreampModel"))
    {
        UpdatePreampModel();
    }
    else
    {
        Reset();
        *mStartSentinel = SENTINEL_BEGINNING;
        *mEndSentinel = SENTINEL_END;
    }
    ClearFlags();
}

cPreampModel::~cPreampModel()
{
    Unregister();
}

bool cPreampModel::IsByteParameter(UWORD parameter)
{
    return parameter == P_MODE || parameter == P_IN || parameter == P_STAGE_1_VALVE_TYPE
           || parameter == P_STAGE_2_VALVE_TYPE || parameter == P_HI_DRIVE;
}

UWORD cPreampModel::GetValue(UWORD parameter) const
{
    switch (parameter)
    {
    case P_MODE: return *mMode;
    case P_IN: return *mIn;
    case P_STAGE_1_VALVE_TYPE: return *mStage1ValveType;
    case P_HARMONIC_GAIN: return *mHarmonicGain;
    case P_STAGE_2_VALVE_TYPE: return *mStage2ValveType;
    case P_HI_DRIVE: return *mHiDrive;
    case P_STAGE_2_BIAS: return *mStage2Bias;
    case P_HF: return *mHF;
    case P_OUT_TRIM: return *mOutTrim;
    case P_TUBE_STAGE_TYPE: return *mTubeStageType;
    case P_TUBE_STAGE_DRIVE: return *mTubeStageDrive;
    default: return 0;
    }
}

bool cPreampModel::Store(UWORD parameter, UWORD value)
{
    UBYTE* byteField = nullptr;
    UWORD* wordField = nullptr;
    switch (parameter)
    {
    case P_MODE: byteField = mMode; break;
    case P_IN: byteField = mIn; break;
    case P_STAGE_1_VALVE_TYPE: byteField = mStage1ValveType; break;
    case P_HARMONIC_GAIN: wordField = mHarmonicGain; break;
    case P_STAGE_2_VALVE_TYPE: byteField = mStage2ValveType; break;
    case P_HI_DRIVE: byteField = mHiDrive; break;
    case P_STAGE_2_BIAS: wordField = mStage2Bias; break;
    case P_HF: wordField = mHF; break;
    case P_OUT_TRIM: wordField = mOutTrim; break;
    case P_TUBE_STAGE_TYPE: wordField = mTubeStageType; break;
    case P_TUBE_STAGE_DRIVE: wordField = mTubeStageDrive; break;
    default: return false;
    }
    if (byteField)
    {
        const UBYTE old = *byteField;
        *byteField = static_cast<UBYTE>(value);
        return old != *byteField;
    }
    const UWORD old = *wordField;
    *wordField = value;
    return old != value;
}

cPreampModel::sSettings cPreampModel::GetSettings() const
{
    return {*mMode, *mIn, *mStage1ValveType, *mHarmonicGain, *mStage2ValveType, *mHiDrive,
            *mStage2Bias, *mHF, *mOutTrim, *mTubeStageType, *mTubeStageDrive};
}

void cPreampModel::NewValue(UWORD parameter, UWORD value)
{
    SetChanged();
    Store(parameter, value);
    UpdatePreampModel();
}

UWORD cPreampModel::MapHarmonicGainToDrive(double p, UWORD low, UWORD high)
{
    if (p <= 0.0)
        return low;
    if (p >= 1.0)
        return high;
    const UWORD d = static_cast<UWORD>(low + static_cast<int>(std::trunc((high - low + 1) * p)));
    return d < low ? low : std::min(d, high);
}

UBYTE cPreampModel::MapBiasToDrive(double p, UBYTE low, UBYTE high)
{
    if (p <= 0.0)
        return low;
    if (p >= 1.0)
        return high;
    const UBYTE d = static_cast<UBYTE>(low + static_cast<int>(std::trunc((high - low + 1) * p)));
    return d < low ? low : std::min(d, high);
}

void cPreampModel::CalculatePolyCoeffs(ULONG& w1, ULONG& w2, ULONG& w3, ULONG& w4, double a, double b, double c,
                                       double d, double scale)
{
    w1 = SaturatedSigned32((a - 3.0 * c) * scale * Q28);
    w2 = SaturatedSigned32((2.0 * b - 8.0 * d) * Q28);
    w3 = SaturatedSigned32(4.0 * c * Q28);
    w4 = SaturatedSigned32(8.0 * d * Q28);
}

void cPreampModel::UpdatePreampModel()
{
    sModelState state;
    const bool in = *mIn != 0;
    if (*mMode == PMM_DUAL_STAGE_VALVE && in)
    {
        state = ModelState({*mStage1ValveType, *mStage2ValveType, *mHiDrive, -1, *mStage2Bias, *mHarmonicGain, *mHF,
                            *mOutTrim});
    }
    else if (*mMode == PMM_TUBE_STAGE_VALVE && in)
    {
        const double p = *mTubeStageDrive / 256.0;
        const int k = std::clamp((static_cast<int>(*mTubeStageType) - 0x8000) / 16, 0, 5);
        const UWORD harmonic = MapHarmonicGainToDrive(p, TUBE_LOW_HARMONIC_GAIN, TUBE_HIGH_HARMONIC_GAIN);
        const UBYTE row = MapBiasToDrive(p, 0, LAST_CLIP_ROW);
        sModelInputs inputs{1, 2, 0, CT_TUBE, row, harmonic, UNITY_CODE, *mOutTrim};
        switch (k)
        {
        case PMTST_CASE_1: inputs.mOverride = -1; inputs.mRow = 0; break;
        case PMTST_CASE_2:
            inputs = {0, 0, 0, -1, 0, MapHarmonicGainToDrive(p, TUBE_LOW_HARMONIC_GAIN, CASE_2_HIGH_HARMONIC_GAIN),
                      UNITY_CODE, *mOutTrim};
            break;
        case PMTST_CASE_3: inputs.mH = 0; break;
        case PMTST_CASE_4: break;
        case PMTST_CASE_5: inputs.mH = 1; break;
        case PMTST_CASE_6:
        default:
            inputs.mOverride = CT_DRIVE;
            inputs.mHarmonicGain = TUBE_HIGH_HARMONIC_GAIN;
            inputs.mHF = CASE_6_HF;
            break;
        }
        state = ModelState(inputs);
    }
    else if (*mMode > PMM_TUBE_STAGE_VALVE && in)
    {
        DEBUG_ERR("Unhandled Mode: %d", *mMode);
    }
    if (!mDriver)
        return;
    ULONG w[4];
    CalculatePolyCoeffs(w[0], w[1], w[2], w[3], state.mStage1.mA, state.mStage1.mB, state.mStage1.mC,
                        state.mStage1.mD, state.mStage1Scale);
    mDriver->ChangeStg1PolyCoeff(w[0], w[1], w[2], w[3]);
    CalculatePolyCoeffs(w[0], w[1], w[2], w[3], state.mStage2.mA, state.mStage2.mB, state.mStage2.mC,
                        state.mStage2.mD, state.mStage2.mScale);
    mDriver->ChangeStg2PolyCoeff(w[0], w[1], w[2], w[3]);
    mDriver->ChangeHiGainStg1Coeff(GainWord(state.mStage1HighGain));
    mDriver->ChangeHiGainStg2Coeff(GainWord(0));
    mDriver->ChangeHarmonicGainCoeff(GainWord(state.mHarmonicGain));
    mDriver->ChangeStg1Clip(SaturatedSigned32(state.mClip.mUpper * Q28), SaturatedSigned32(state.mClip.mLower * Q28));
    mDriver->ChangeHFTrimCoeff(GainWord(state.mHFTrim));
    mDriver->ChangeInTrimCoeff(GainWord(state.mInTrim));
    mDriver->ChangeOutTrimCoeff(GainWord(state.mOutTrim));
}

void cPreampModel::LoadGeneralValues()
{
    *mMode = PMM_OFF;
    *mIn = 0;
    *mStage1ValveType = 0;
    *mHarmonicGain = UNITY_CODE;
    *mStage2ValveType = 0;
    *mHiDrive = 0;
    *mStage2Bias = 0;
    *mHF = UNITY_CODE;
    *mOutTrim = DEFAULT_OUT_TRIM;
    *mTubeStageType = DEFAULT_TUBE_STAGE_TYPE;
    *mTubeStageDrive = 0;
}

void cPreampModel::Reset()
{
    SetChanged();
    LoadGeneralValues();
    InformObjectsOfNewSettings();
    UpdatePreampModel();
}

void cPreampModel::LoadDefaultsByCurrentType()
{
    SetChanged();
    const UBYTE mode = *mMode;
    LoadGeneralValues();
    if (mode > PMM_TUBE_STAGE_VALVE)
    {
        DEBUG_ERR("Unhandled PreampModel Type: %d", mode);
    }
    else
    {
        *mMode = mode;
        if (mode != PMM_OFF)
            *mHarmonicGain = MODEL_HARMONIC_GAIN;
        if (mode == PMM_TUBE_STAGE_VALVE)
            *mTubeStageDrive = MODEL_TUBE_DRIVE;
    }
    InformObjectsOfNewSettings();
    UpdatePreampModel();
}

void cPreampModel::FillParameter(cVQNetMessage& message, UWORD parameter) const
{
    if (IsByteParameter(parameter))
        message.SetDataBufferUBYTE(static_cast<UBYTE>(GetValue(parameter)), 0);
    else
        message.SetDataBufferUWORD(GetValue(parameter), 0);
}

void cPreampModel::InformObjectsOfNewSettings()
{
    for (UWORD parameter : BYTE_PARAMETERS_ORDER)
    {
        FillParameter(PrepareAnnouncement(parameter, 1), parameter);
        Announce();
    }
    for (UWORD parameter : WORD_PARAMETERS_ORDER)
    {
        FillParameter(PrepareAnnouncement(parameter, 2), parameter);
        Announce();
    }
}

void cPreampModel::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    if (sourceMethod < P_MODE || sourceMethod > P_TUBE_STAGE_DRIVE)
    {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    mReplyMessage.SetLength(IsByteParameter(sourceMethod) ? 1 : 2);
    FillParameter(mReplyMessage, sourceMethod);
    Address(mReplyMessage, connectionId, handle, GetHandle(), destinationMethod);
    SendMessage(mReplyMessage);
}

bool cPreampModel::HandleParameter(cVQNetMessage& message)
{
    const UWORD parameter = message.mMethod;
    if (parameter < P_MODE || parameter > P_TUBE_STAGE_DRIVE)
        return false;
    const bool byte = IsByteParameter(parameter);
    if (!HasPayloadLength(message, byte ? 1 : 2))
        return true;
    NewValue(parameter, byte ? message.GetDataBufferUBYTE(0) : message.GetDataBufferUWORD(0));
    InformOtherObjects(message);
    return true;
}

void cPreampModel::FillStatus(cVQNetMessage& message) const
{
    message.SetDataBufferUBYTE(PREAMP_MODEL_CURRENT_VERSION, 0);
    message.SetDataBufferUBYTE(*mMode, 1);
    message.SetDataBufferUBYTE(*mIn, 2);
    message.SetDataBufferUBYTE(*mStage1ValveType, 3);
    message.SetDataBufferUWORD(*mHarmonicGain, 4);
    message.SetDataBufferUBYTE(*mStage2ValveType, 6);
    message.SetDataBufferUBYTE(*mHiDrive, 7);
    message.SetDataBufferUWORD(*mStage2Bias, 8);
    message.SetDataBufferUWORD(*mHF, 10);
    message.SetDataBufferUWORD(*mOutTrim, 12);
    message.SetDataBufferUWORD(*mTubeStageType, 14);
    message.SetDataBufferUWORD(*mTubeStageDrive, 16);
}

void cPreampModel::ApplyStatus(const cVQNetMessage& message)
{
    if (!HasPayloadLength(message, 1))
        return;
    const UBYTE version = message.GetDataBufferUBYTE(0);
    if (version != PREAMP_MODEL_VERSION_1 && version != PREAMP_MODEL_VERSION_2)
    {
        DEBUG_ERR("Mismatched version numbers: %d", version);
        return;
    }
    if (!HasPayloadLength(message, version == PREAMP_MODEL_VERSION_1 ? VERSION_1_STATUS_LENGTH : STATUS_LENGTH))
        return;
    bool differed = false;
    differed |= Store(P_MODE, message.GetDataBufferUBYTE(1));
    differed |= Store(P_IN, message.GetDataBufferUBYTE(2));
    differed |= Store(P_STAGE_1_VALVE_TYPE, message.GetDataBufferUBYTE(3));
    differed |= Store(P_HARMONIC_GAIN, message.GetDataBufferUWORD(4));
    differed |= Store(P_STAGE_2_VALVE_TYPE, message.GetDataBufferUBYTE(6));
    differed |= Store(P_HI_DRIVE, message.GetDataBufferUBYTE(7));
    differed |= Store(P_STAGE_2_BIAS, message.GetDataBufferUWORD(8));
    differed |= Store(P_HF, message.GetDataBufferUWORD(10));
    differed |= Store(P_OUT_TRIM, message.GetDataBufferUWORD(12));
    if (version == PREAMP_MODEL_VERSION_1)
    {
        // Before the tube stage existed: case 1, no drive, not counted as a change.
        Store(P_TUBE_STAGE_TYPE, DEFAULT_TUBE_STAGE_TYPE);
        Store(P_TUBE_STAGE_DRIVE, 0);
    }
    else
    {
        differed |= Store(P_TUBE_STAGE_TYPE, message.GetDataBufferUWORD(14));
        differed |= Store(P_TUBE_STAGE_DRIVE, message.GetDataBufferUWORD(16));
    }
    if (differed)
    {
        InformObjectsOfNewSettings();
        UpdatePreampModel();
    }
    SetChanged();
}
