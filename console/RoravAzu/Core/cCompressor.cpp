#include "cCompressor.h"

#include "DebugTrace.h"
#include "ImageBlock.h"
#include "VQConvert.h"
#include "cCompressorDriver.h"

using namespace nCompressor;

namespace
{
const double SIDE_CHAIN_PERIOD = 1.0 / 96000.0;
const double SIDE_CHAIN_RATE = 96000.0;
const ULONG SIDE_CHAIN_FULL_SCALE = 0x10000000;
const SWORD MAKEUP_LIMIT = 4608;
const UWORD LAST_RATIO = 40;
const UWORD LAST_R37 = 31;
const UWORD LAST_LEVEL_AMP_INDEX = 100;

// Models acting on each setting, as a bit per model.
UWORD Models(std::initializer_list<ULONG> models)
{
    UWORD mask = 0;
    for (ULONG m : models)
        mask = static_cast<UWORD>(mask | (1u << m));
    return mask;
}
const UWORD ALL_MODELS = 0x1FF;
} // namespace

cCompressor::cCompressor(const char* name, cCompressorDriver* driver, cNonVolatileStorageManager& store,
                         bool forceDefaults)
    : cAudioObject(name, NUMBER_OF_PARAMETERS, true), mDriver(driver), mSideChainLock(false)
{
    mSideChain = std::make_unique<cSideChainPEQUnit>(SIDE_CHAIN_BANDS, driver, store, 1.0, SIDE_CHAIN_PERIOD,
                                                     SIDE_CHAIN_RATE, SIDE_CHAIN_FULL_SCALE, forceDefaults);
    mStartSentinel = AllocateImageField<UWORD>(store);
    mIn = AllocateImageField<UBYTE>(store);
    mThreshold = AllocateImageField<SWORD>(store);
    mRelease = AllocateImageField<UWORD>(store);
    mAttack = AllocateImageField<UWORD>(store);
    mRatio = AllocateImageField<UWORD>(store);
    mMakeup = AllocateImageField<SWORD>(store);
    mSoftKnee = AllocateImageField<UBYTE>(store);
    mModel = AllocateImageField<ULONG>(store);
    mWet = AllocateImageField<SWORD>(store);
    mDry = AllocateImageField<SWORD>(store);
    mParallel = AllocateImageField<UBYTE>(store);
    mOptoAttack = AllocateImageField<UBYTE>(store);
    mOptoRecovery = AllocateImageField<UBYTE>(store);
    mOptoBurn = AllocateImageField<UBYTE>(store);
    mOptoTransient = AllocateImageField<UBYTE>(store);
    mDuckDepth = AllocateImageField<SWORD>(store);
    mDuckHold = AllocateImageField<UWORD>(store);
    mA76Ratio = AllocateImageField<UBYTE>(store);
    mA76Attack = AllocateImageField<UWORD>(store);
    mA76Release = AllocateImageField<UWORD>(store);
    mA76AB = AllocateImageField<UBYTE>(store);
    mA76In = AllocateImageField<SWORD>(store);
    mA76Out = AllocateImageField<SWORD>(store);
    mHeftyDetector = AllocateImageField<UBYTE>(store);
    mHeftyIn = AllocateImageField<SWORD>(store);
    mHeftyRelease = AllocateImageField<UWORD>(store);
    mR37 = AllocateImageField<UWORD>(store);
    mLimit = AllocateImageField<UBYTE>(store);
    mPeak = AllocateImageField<UWORD>(store);
    mGain = AllocateImageField<UWORD>(store);
    mReserved = AllocateImageField<UBYTE>(store, NUMBER_OF_RESERVED_BYTES);
    mEndSentinel = AllocateImageField<UWORD>(store);
    mSideChainLock = *mModel == COMP_LEVEL_AMP;

    if (!store.AreSentinelsCorrect(mStartSentinel, SENTINEL_BEGINNING, mEndSentinel, SENTINEL_END, name)
        || forceDefaults)
    {
        Reset(true);
        *mStartSentinel = SENTINEL_BEGINNING;
        *mEndSentinel = SENTINEL_END;
    }
    else if (*mModel > LAST_COMPRESS_TYPE)
    {
        DEBUG_ERR("Unhandled Comp Type! %d", static_cast<int>(*mModel));
        SetModel(COMP_MANUAL_RMS);
        LoadDefaultsByCurrentType();
    }
    else
    {
        // A kept block whose table positions were damaged reads its model's defaults there.
        sCompressorSettings kept = GetSettings();
        if (kept.ReplaceIndexesBeyondTables())
        {
            DEBUG_ERR("%s - stored table position beyond its table, model default used", name);
            StoreSettings(kept);
        }
        UpdateCompressorDriver();
    }
    ClearFlags();
    mSideChain->ClearChanged();
}

cCompressor::~cCompressor()
{
    Unregister();
}

void cCompressor::EntrypointMessage(cVQNetMessage& message)
{
    // The side-chain filter keeps its own changed flag: a change there is a change of the
    // compressor for scene tracking.
    if (message.mMethod == M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE && mSideChain->IsChanged())
    {
        ReplyWithStatus(message);
        return;
    }
    if (message.mMethod == M_CURRENT_STORE_TRACKING_CHANGES && message.GetLength() >= 1)
        mSideChain->ClearChanged();
    cAudioObject::EntrypointMessage(message);
}

void cCompressor::ActionTick()
{
    mSideChain->TypeChangeTransition();
}

sCompressorSettings cCompressor::GetSettings() const
{
    sCompressorSettings s;
    s.mIn = *mIn != 0;
    s.mThreshold = *mThreshold;
    s.mRelease = *mRelease;
    s.mAttack = *mAttack;
    s.mRatio = *mRatio;
    s.mMakeup = *mMakeup;
    s.mSoftKnee = *mSoftKnee != 0;
    s.mModel = *mModel;
    s.mWet = *mWet;
    s.mDry = *mDry;
    s.mParallel = *mParallel != 0;
    s.mOptoAttack = *mOptoAttack;
    s.mOptoRecovery = *mOptoRecovery;
    s.mOptoBurn = *mOptoBurn;
    s.mOptoTransient = *mOptoTransient;
    s.mDuckDepth = *mDuckDepth;
    s.mDuckHold = *mDuckHold;
    s.mA76Ratio = *mA76Ratio;
    s.mA76Attack = *mA76Attack;
    s.mA76Release = *mA76Release;
    s.mA76AB = *mA76AB;
    s.mA76In = *mA76In;
    s.mA76Out = *mA76Out;
    s.mHeftyDetector = *mHeftyDetector != 0;
    s.mHeftyIn = *mHeftyIn;
    s.mHeftyRelease = *mHeftyRelease;
    s.mR37 = *mR37;
    s.mLimit = *mLimit != 0;
    s.mPeak = *mPeak;
    s.mGain = *mGain;
    return s;
}

void cCompressor::StoreSettings(const sCompressorSettings& s)
{
    *mIn = BoolToUBYTE(s.mIn);
    *mThreshold = s.mThreshold;
    *mRelease = s.mRelease;
    *mAttack = s.mAttack;
    *mRatio = s.mRatio;
    *mMakeup = s.mMakeup;
    *mSoftKnee = BoolToUBYTE(s.mSoftKnee);
    *mWet = s.mWet;
    *mDry = s.mDry;
    *mParallel = BoolToUBYTE(s.mParallel);
    *mOptoAttack = s.mOptoAttack;
    *mOptoRecovery = s.mOptoRecovery;
    *mOptoBurn = s.mOptoBurn;
    *mOptoTransient = s.mOptoTransient;
    *mDuckDepth = s.mDuckDepth;
    *mDuckHold = s.mDuckHold;
    *mA76Ratio = s.mA76Ratio;
    *mA76Attack = s.mA76Attack;
    *mA76Release = s.mA76Release;
    *mA76AB = s.mA76AB;
    *mA76In = s.mA76In;
    *mA76Out = s.mA76Out;
    *mHeftyDetector = BoolToUBYTE(s.mHeftyDetector);
    *mHeftyIn = s.mHeftyIn;
    *mHeftyRelease = s.mHeftyRelease;
    *mR37 = s.mR37;
    *mLimit = BoolToUBYTE(s.mLimit);
    *mPeak = s.mPeak;
    *mGain = s.mGain;
}

void cCompressor::SetModel(ULONG model)
{
    *mModel = model;
    mSideChainLock = model == COMP_LEVEL_AMP;
}

// ---- defaults ----

void cCompressor::Reset(bool clearReserved)
{
    SetModel(COMP_MANUAL_RMS);
    if (clearReserved)
        for (UBYTE i = 0; i < NUMBER_OF_RESERVED_BYTES; ++i)
            mReserved[i] = 0;
    LoadDefaultsByCurrentType();
}

void cCompressor::LoadDefaultsByCurrentType()
{
    SetChanged();
    if (*mModel > LAST_COMPRESS_TYPE)
    {
        DEBUG_ERR("Unhandled Comp Type: %d", static_cast<int>(*mModel));
        SetModel(COMP_MANUAL_RMS);
    }
    StoreSettings(sCompressorSettings::Defaults(*mModel));
    if (!mSideChainLock)
        mSideChain->LoadDefaults();
    UpdateCompressorDriver();
    UpdateFrontEnd();
}

// ---- makeup range ----

SWORD cCompressor::GetMinMakeupGain(ULONG model)
{
    switch (model)
    {
    case COMP_OPTO:
    case COMP_27K:
    case COMP_27_VU:
    case COMP_DYNA_COMP:
    case COMP_LEVEL_AMP:
        return -MAKEUP_LIMIT;
    default:
        return 0;
    }
}

SWORD cCompressor::GetMaxMakeupGain(ULONG model)
{
    return model == COMP_DUCKER ? 0 : MAKEUP_LIMIT;
}

SWORD cCompressor::BoundsCheckMakeupGain(SWORD gain, ULONG model)
{
    const SWORD lowest = GetMinMakeupGain(model);
    const SWORD highest = GetMaxMakeupGain(model);
    return gain < lowest ? lowest : (gain > highest ? highest : gain);
}

// ---- parameters in their message form ----

cCompressor::eEncoding cCompressor::EncodingOf(UWORD parameter)
{
    switch (parameter)
    {
    case P_THRESHOLD: case P_MAKEUP: case P_DUCK_DEPTH: case P_A76_IN: case P_A76_OUT: case P_HEFTY_IN:
    case P_WET: case P_DRY:
        return E_GAIN;
    case P_RATIO: case P_ATTACK: case P_RELEASE: case P_DUCK_HOLD: case P_A76_ATTACK: case P_A76_RELEASE:
    case P_HEFTY_RELEASE: case P_R37: case P_PEAK: case P_GAIN:
        return E_WORD;
    case P_SOFT_KNEE: case P_IN: case P_HEFTY_DETECTOR: case P_LIMIT: case P_PARALLEL:
        return E_BOOL;
    default:
        return E_BYTE;
    }
}

bool cCompressor::ModelUses(UWORD parameter, ULONG model)
{
    UWORD models = ALL_MODELS;
    switch (parameter)
    {
    case P_THRESHOLD: models = Models({0, 1, 2, 3, 4, 5}); break;
    case P_RATIO: models = Models({0, 1, 2, 3, 4}); break;
    case P_ATTACK: case P_RELEASE: models = Models({0, 1, 5}); break;
    case P_MAKEUP: models = Models({0, 1, 2, 3, 4, 7}); break;
    case P_OPTO_ATTACK: case P_OPTO_RECOVERY: case P_OPTO_BURN: case P_OPTO_TRANSIENT: models = Models({2}); break;
    case P_DUCK_DEPTH: case P_DUCK_HOLD: models = Models({5}); break;
    case P_A76_RATIO: case P_A76_ATTACK: case P_A76_RELEASE: case P_A76_AB: case P_A76_IN: case P_A76_OUT:
        models = Models({6});
        break;
    case P_HEFTY_DETECTOR: case P_HEFTY_IN: case P_HEFTY_RELEASE: models = Models({7}); break;
    case P_R37: case P_LIMIT: case P_PEAK: case P_GAIN: models = Models({8}); break;
    default: break;
    }
    return model <= LAST_COMPRESS_TYPE && (models & (1u << model)) != 0;
}

bool cCompressor::FillParameter(UWORD parameter, cVQNetMessage& message) const
{
    if (parameter == P_MAKEUP_RANGE)
    {
        message.SetLength(MAKEUP_RANGE_LENGTH);
        message.SetDataBufferUWORD(GainToUWORD(GetMinMakeupGain(*mModel)), 0);
        message.SetDataBufferUWORD(GainToUWORD(GetMaxMakeupGain(*mModel)), 2);
        message.SetDataBufferUBYTE(0, 4);
        return true;
    }
    if (parameter == P_SC_PACKAGE)
    {
        FillSideChainPackage(message);
        return true;
    }
    if (parameter < P_THRESHOLD || parameter > P_PARALLEL || (parameter > P_IN && parameter < P_MODEL))
        return false;
    const int value = GetSettings().Get(parameter);
    switch (EncodingOf(parameter))
    {
    case E_GAIN:
        message.SetLength(2);
        message.SetDataBufferUWORD(GainToUWORD(static_cast<SWORD>(value)), 0);
        break;
    case E_WORD:
        message.SetLength(2);
        message.SetDataBufferUWORD(static_cast<UWORD>(value), 0);
        break;
    case E_BOOL:
        message.SetLength(1);
        message.SetDataBufferUBYTE(BoolToUBYTE(value != 0), 0);
        break;
    case E_BYTE:
        message.SetLength(1);
        message.SetDataBufferUBYTE(static_cast<UBYTE>(value), 0);
        break;
    }
    return true;
}

void cCompressor::AnnounceParameter(UWORD parameter)
{
    if (!FillParameter(parameter, mReplyMessage))
        return;
    Address(mReplyMessage, ANNOUNCE_TO_ALL, ANNOUNCE_TO_ALL, GetHandle(), parameter);
    Announce();
}

void cCompressor::SendParameter(UWORD parameter, UWORD connectionId, UWORD handle, UWORD destinationMethod)
{
    if (!FillParameter(parameter, mReplyMessage))
        return;
    Address(mReplyMessage, connectionId, handle, GetHandle(), destinationMethod);
    SendMessage(mReplyMessage);
}

void cCompressor::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    const bool known = (sourceMethod >= P_THRESHOLD && sourceMethod <= P_IN)
                       || (sourceMethod >= P_MODEL && sourceMethod <= P_PARALLEL) || sourceMethod == P_SC_PACKAGE;
    if (known)
        SendParameter(sourceMethod, connectionId, handle, destinationMethod);
    else
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
}

void cCompressor::UpdateFrontEnd()
{
    static const UWORD ORDER[] = {P_MODEL,         P_THRESHOLD,   P_SOFT_KNEE,      P_RATIO,        P_ATTACK,
                                  P_RELEASE,       P_OPTO_ATTACK, P_OPTO_RECOVERY,  P_OPTO_BURN,    P_OPTO_TRANSIENT,
                                  P_DUCK_DEPTH,    P_DUCK_HOLD,   P_MAKEUP_RANGE,   P_MAKEUP,       P_A76_RATIO,
                                  P_A76_ATTACK,    P_A76_RELEASE, P_A76_AB,         P_A76_IN,       P_A76_OUT,
                                  P_HEFTY_DETECTOR, P_HEFTY_IN,   P_HEFTY_RELEASE,  P_R37,          P_LIMIT,
                                  P_PEAK,          P_GAIN,        P_IN,             P_WET,          P_DRY,
                                  P_PARALLEL};
    for (UWORD parameter : ORDER)
        AnnounceParameter(parameter);
    if (!mSideChainLock)
        AnnounceParameter(P_SC_PACKAGE);
}

// ---- parameter messages ----

bool cCompressor::HandleParameter(cVQNetMessage& message)
{
    const UWORD method = message.mMethod;
    if (method >= P_SC_BYPASS && method < PARAMETER_BASE + NUMBER_OF_PARAMETERS)
    {
        HandleSideChain(message);
        return true;
    }
    if (method == P_MODEL)
    {
        HandleModel(message);
        return true;
    }
    if (method == P_MAKEUP_RANGE)
    {
        InformOtherObjects(message);
        return true;
    }
    if ((method >= P_THRESHOLD && method <= P_IN) || (method > P_MODEL && method <= P_PARALLEL))
    {
        HandleSetting(message);
        return true;
    }
    // 4104-4110 are no parameters of the compressor.
    return false;
}

bool cCompressor::IsIndexInTable(UWORD parameter, int value) const
{
    switch (parameter)
    {
    case P_RATIO: return value <= LAST_RATIO;
    case P_R37: return value <= LAST_R37;
    case P_PEAK: case P_GAIN: return value <= LAST_LEVEL_AMP_INDEX;
    default: return true;
    }
}

void cCompressor::HandleSetting(cVQNetMessage& message)
{
    const UWORD parameter = message.mMethod;
    const eEncoding encoding = EncodingOf(parameter);
    const UWORD length = (encoding == E_GAIN || encoding == E_WORD) ? 2 : 1;
    if (!HasPayloadLength(message, length))
        return;
    int value = 0;
    switch (encoding)
    {
    case E_GAIN: value = UWORDToGain(message.GetDataBufferUWORD(0)); break;
    case E_WORD: value = message.GetDataBufferUWORD(0); break;
    case E_BOOL: value = UBYTEToBool(message.GetDataBufferUBYTE(0)) ? 1 : 0; break;
    case E_BYTE: value = message.GetDataBufferUBYTE(0); break;
    }

    if (!IsIndexInTable(parameter, value))
    {
        DEBUG_ERR("%s - position %d of parameter %d is beyond its table; refused", GetName(), value, parameter);
        AnnounceParameter(parameter);
        return;
    }

    const ULONG model = *mModel;
    if (model > LAST_COMPRESS_TYPE)
    {
        DEBUG_ERR("mCompressType out of range = %d", static_cast<int>(model));
        InformOtherObjects(message);
        return;
    }

    bool storedAsSent = true;
    if (parameter == P_SOFT_KNEE && !(model == COMP_MANUAL_PEAK || model == COMP_MANUAL_RMS || model == COMP_27K))
    {
        // The model has no knee control: it keeps a hard knee.
        *mSoftKnee = BoolToUBYTE(false);
        storedAsSent = value == 0;
    }
    else if (ModelUses(parameter, model))
    {
        if (parameter == P_MAKEUP)
        {
            const SWORD bounded = BoundsCheckMakeupGain(static_cast<SWORD>(value), model);
            storedAsSent = bounded == value;
            value = bounded;
        }
        sCompressorSettings settings = GetSettings();
        settings.Set(parameter, value);
        StoreSettings(settings);
        SetChanged();
        WriteParameterWords(parameter);
    }

    if (storedAsSent)
        InformOtherObjects(message);
    else
        AnnounceParameter(parameter);
}

void cCompressor::HandleModel(cVQNetMessage& message)
{
    if (!HasPayloadLength(message, 1))
        return;
    const UBYTE model = message.GetDataBufferUBYTE(0);
    if (model == *mModel)
    {
        InformOtherObjects(message);
        return;
    }
    if (model > LAST_COMPRESS_TYPE)
    {
        DEBUG_ERR("Unhandled Comp Type! %d", model);
        DEBUG_ERR("Cant SetCompressType: %d", model);
        AnnounceParameter(P_MODEL);
        return;
    }
    SetChanged();
    SetModel(model);
    UpdateCompressorDriver();
    InformOtherObjects(message);
}
