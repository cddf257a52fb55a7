// cDynamicsUnit: construction, messages, status blocks and the tick.
#include "cDynamicsUnit.h"

#include "DebugTrace.h"
#include "ImageBlock.h"
#include "VQConvert.h"
#include "cFPGAAudioProc.h"

using namespace nDynamicsCoefficients;

cDynamicsUnit::cDynamicsUnit(UBYTE index, const char* name, cFPGAAudioProc& frontEnd, cDynamicsKeyRouter* router,
                             cNonVolatileStorageManager& store)
    : cAudioObject(name, NUMBER_OF_PARAMETERS, true), mIndex(index), mFrontEnd(frontEnd), mRouter(router),
      mAddresses(nDynamicsCoefficients::GetAddressTable(index)), mLeft(index % 2 == 0), mPartner(nullptr),
      mStereo(false), mMaster(false), mSlave(false), mTypeChanged(false), mDirty(), mBiquadPending(false),
      mBiquadCounter(0), mTempBypass(false), mTempBypassCounter(0), mBandMute(false), mBandMuteCounter(0),
      mAllBandsOut(false), mSkipCrossoverMute(true)
{
    mStartSentinel = AllocateImageField<UWORD>(store);
    mVersion = AllocateImageField<UBYTE>(store);
    mType = AllocateImageField<SLONG>(store);
    mKeyFlags = AllocateImageField<UBYTE>(store, 4 * NUMBER_OF_BANDS);
    mKeyStripType = AllocateImageField<SLONG>(store);
    mKeyStripNumber = AllocateImageField<UBYTE>(store);
    mValues = AllocateImageField<UWORD>(store, NUMBER_OF_POINTS);
    mReserved = AllocateImageField<UBYTE>(store);
    mEndSentinel = AllocateImageField<UWORD>(store);

    if (store.AreSentinelsCorrect(mStartSentinel, SENTINEL_START, mEndSentinel, SENTINEL_END, name))
    {
        // The first push writes every stored setting.
        mTypeChanged = true;
        SetAllDirty();
        RefreshSideChainSource();
    }
    else
    {
        *mType = DYNAMICS_TYPE_FOUR_BAND;
        *mReserved = 0;
        LoadDefaultsByCurrentType();
        *mStartSentinel = SENTINEL_START;
        *mEndSentinel = SENTINEL_END;
    }
    ClearFlags();
}

cDynamicsUnit::~cDynamicsUnit()
{
    Unregister();
}

bool cDynamicsUnit::ReadsOn(UWORD value)
{
    return value < 0x7FF1 || value > 0x800F;
}

void cDynamicsUnit::SetAllDirty()
{
    mDirty.fill(true);
}

void cDynamicsUnit::StoreValue(int point, UWORD value)
{
    mValues[point] = value;
    mDirty[point] = true;
}

cDynamicsUnit::sKeySettings cDynamicsUnit::GetKeySettings() const
{
    sKeySettings key;
    for (int b = 0; b < NUMBER_OF_BANDS; ++b)
    {
        key.mMBCSelf[b] = mKeyFlags[b] != 0;
        key.mDynEQSelf[b] = mKeyFlags[4 + b] != 0;
        key.mMBCFullBand[b] = mKeyFlags[8 + b] != 0;
        key.mDynEQFullBand[b] = mKeyFlags[12 + b] != 0;
    }
    key.mStripType = static_cast<eChannelStripType>(*mKeyStripType);
    key.mStripNumber = *mKeyStripNumber;
    return key;
}

void cDynamicsUnit::StoreKey(const sKeySettings& key)
{
    for (int b = 0; b < NUMBER_OF_BANDS; ++b)
    {
        mKeyFlags[b] = BoolToUBYTE(key.mMBCSelf[b]);
        mKeyFlags[4 + b] = BoolToUBYTE(key.mDynEQSelf[b]);
        mKeyFlags[8 + b] = BoolToUBYTE(key.mMBCFullBand[b]);
        mKeyFlags[12 + b] = BoolToUBYTE(key.mDynEQFullBand[b]);
    }
    *mKeyStripType = key.mStripType;
    *mKeyStripNumber = key.mStripNumber;
}

// ---- messages ----

void cDynamicsUnit::EntrypointMessage(cVQNetMessage& message)
{
    switch (message.mMethod)
    {
    case M_ALL_SET_CURRENT_STORE:
        if (!mSlave)
            SetStatus(message, ANNOUNCE_TO_ALL, ANNOUNCE_TO_ALL);
        return;
    case M_ALL_COPY_DEFAULT_TO_CURRENT_STORE:
        WarnUIOfSetStatus();
        LoadDefaultsByCurrentType();
        return;
    case M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED:
        if (GetRecallFilter() || (mMaster && mPartner && mPartner->GetRecallFilter()) || mSlave)
            return;
        SetStatus(message, ANNOUNCE_TO_ALL, ANNOUNCE_TO_ALL);
        return;
    default:
        cAudioObject::EntrypointMessage(message);
        return;
    }
}

void cDynamicsUnit::ApplyStatus(const cVQNetMessage& message)
{
    SetStatus(message, ANNOUNCE_TO_ALL, ANNOUNCE_TO_ALL);
}

bool cDynamicsUnit::HandleParameter(cVQNetMessage& message)
{
    const UWORD method = message.mMethod;
    if (method >= PARAMETER_BASE + NUMBER_OF_PARAMETERS)
        return false;
    switch (method)
    {
    case P_STATUS:
        if (!mSlave)
            SetStatus(message, message.mConnectionId, message.mSource);
        return true;
    case P_TYPE:
        if (!HasPayloadLength(message, 1))
            return true;
        SetVym8Type(message.GetDataBufferUBYTE(0));
        InformOtherObjects(message);
        return true;
    case P_KEY:
        if (!HasPayloadLength(message, KEY_BLOCK_LENGTH))
            return true;
        if (!mSlave)
            SetKeyMessage(message);
        InformOtherObjects(message);
        return true;
    case P_RESET:
        if (!mSlave)
        {
            WarnUIOfSetStatus();
            *mType = DYNAMICS_TYPE_FOUR_BAND;
            LoadDefaultsByCurrentType();
        }
        return true;
    default:
        break;
    }
    if (mSlave)
        return true;
    if (method >= P_VALUE_BASE && method < P_VALUE_BASE + NUMBER_OF_POINTS)
    {
        SetParameterValue(method - P_VALUE_BASE, message);
        return true;
    }
    if (method >= P_KEY)
    {
        DEBUG_ERR("Dynamics Unit %d control parameters setting - NYI", mIndex);
        DEBUG_ERR("Method: %d, Length: %d", method - PARAMETER_BASE, message.GetLength());
        InformOtherObjects(message);
        return true;
    }
    return false;
}

void cDynamicsUnit::SetParameterValue(int point, cVQNetMessage& message)
{
    if (!HasPayloadLength(message, 2))
        return;
    const UWORD value = message.GetDataBufferUWORD(0);
    if (value != mValues[point])
        StoreValue(point, value);
    ForceParameterIntoRange(static_cast<UBYTE>(point));
    if (mValues[point] != value)
    {
        // The sender hears the value in force too.
        message.SetDataBufferUWORD(mValues[point], 0);
        message.mConnectionId = ANNOUNCE_TO_ALL;
    }
    SetChanged();
    InformOtherObjects(message);
}

void cDynamicsUnit::SetKeyMessage(const cVQNetMessage& message)
{
    sKeySettings key;
    for (int b = 0; b < NUMBER_OF_BANDS; ++b)
    {
        key.mMBCSelf[b] = UBYTEToBool(message.GetDataBufferUBYTE(b));
        key.mDynEQSelf[b] = UBYTEToBool(message.GetDataBufferUBYTE(4 + b));
        key.mMBCFullBand[b] = UBYTEToBool(message.GetDataBufferUBYTE(8 + b));
        key.mDynEQFullBand[b] = UBYTEToBool(message.GetDataBufferUBYTE(12 + b));
    }
    key.mStripType = static_cast<eChannelStripType>(message.GetDataBufferUBYTE(16));
    key.mStripNumber = message.GetDataBufferUBYTE(17);
    SetSideChainSource(key);
}

void cDynamicsUnit::SetSideChainSource(const sKeySettings& key)
{
    SetChanged();
    StoreKey(key);
    RefreshSideChainSource();
}

void cDynamicsUnit::SetRHSSideChainSourceFromLHS(const sKeySettings& key)
{
    SetChanged();
    StoreKey(key);
    RefreshSideChainSource();
    FillKeyBlock(PrepareAnnouncement(P_KEY, KEY_BLOCK_LENGTH), 0);
    Announce();
}

void cDynamicsUnit::SetVym8Type(SLONG type)
{
    if (type == *mType)
        return;
    SetChanged();
    mTypeChanged = true;
    *mType = type;
    if (type == DYNAMICS_TYPE_THREE_BAND)
    {
        if (ForceParameterIntoRange(ZPP_MBC_BAND_IN + 2))
            InformOtherObjectsOfNewParameterSetting(ZPP_MBC_BAND_IN + 2);
    }
    else if (type == DYNAMICS_TYPE_FOUR_BAND)
    {
        for (UBYTE point : {ZPP_FREQ_1, ZPP_FREQ_3, ZPP_FREQ_2})
            if (ForceParameterIntoRange(point))
                InformOtherObjectsOfNewParameterSetting(point);
        // Band 2 comes back as a copy of band 1.
        const int copies[4][2] = {{ZPP_MBC_GAIN + 2, ZPP_MBC_GAIN + 1},
                                  {ZPP_MBC_THRESHOLD + 2, ZPP_MBC_THRESHOLD + 1},
                                  {ZPP_MBC_RATIO + 2, ZPP_MBC_RATIO + 1},
                                  {ZPP_MBC_BAND_IN + 2, ZPP_MBC_BAND_IN + 1}};
        for (const auto& copy : copies)
        {
            if (mValues[copy[0]] == mValues[copy[1]])
                continue;
            StoreValue(copy[0], mValues[copy[1]]);
            InformOtherObjectsOfNewParameterSetting(copy[0]);
        }
    }
    else
    {
        DEBUG_ERR("Unhandled DynamicsType: %d", static_cast<int>(type));
    }
    mDirty[ZPP_MBC_BAND_IN + 2] = true;
    mDirty[ZPP_FREQ_2] = true;
    PushAllUnitSettings();
}

void cDynamicsUnit::SetStatus(const cVQNetMessage& block, UWORD originConnection, UWORD originHandle)
{
    if (block.GetLength() < 1 || block.GetDataBufferUBYTE(0) != STATUS_VERSION)
    {
        DEBUG_ERR("SetStatus unhandled version number: %d", block.GetLength() ? block.GetDataBufferUBYTE(0) : -1);
        return;
    }
    if (block.GetLength() < STATUS_LENGTH)
    {
        DEBUG_ERR("%s - status block of version %d needs %d bytes, got %d", GetName(), STATUS_VERSION, STATUS_LENGTH,
                  block.GetLength());
        return;
    }
    WarnUIOfSetStatus();
    *mVersion = STATUS_VERSION;
    const SLONG type = block.GetDataBufferUBYTE(1);
    const bool typeChanged = type != *mType;
    if (typeChanged)
        mTypeChanged = true;
    *mType = type;

    const sKeySettings before = GetKeySettings();
    for (int i = 0; i < 4 * NUMBER_OF_BANDS; ++i)
        mKeyFlags[i] = BoolToUBYTE(UBYTEToBool(block.GetDataBufferUBYTE(2 + i)));
    *mKeyStripType = block.GetDataBufferUBYTE(18);
    *mKeyStripNumber = block.GetDataBufferUBYTE(19);
    const sKeySettings after = GetKeySettings();
    const bool keyChanged = before.mMBCSelf != after.mMBCSelf || before.mDynEQSelf != after.mDynEQSelf
                            || before.mMBCFullBand != after.mMBCFullBand
                            || before.mDynEQFullBand != after.mDynEQFullBand || before.mStripType != after.mStripType
                            || before.mStripNumber != after.mStripNumber;

    const bool bypassWasOn = IsPointOn(ZPP_BYPASS);
    for (int p = 0; p < NUMBER_OF_POINTS; ++p)
    {
        const UWORD value = block.GetDataBufferUWORD(20 + 2 * p);
        if (typeChanged || value != mValues[p])
            StoreValue(p, value);
    }
    // A block is held to the same ranges as a single value, so no table is read beyond
    // its end whatever a stored scene holds.
    for (int p = 0; p < NUMBER_OF_POINTS; ++p)
        ForceParameterIntoRange(static_cast<UBYTE>(p));

    if (bypassWasOn && !IsPointOn(ZPP_BYPASS))
    {
        if (mMaster && mPartner)
            mPartner->SetTempBypass(true);
        SetTempBypass(true);
    }
    if (keyChanged)
        RefreshSideChainSource();
    InformAll(originConnection, originHandle);
    SetChanged();
}

void cDynamicsUnit::LoadDefaultsByCurrentType()
{
    SetChanged();
    *mVersion = STATUS_VERSION;
    sKeySettings key;
    key.mMBCSelf.fill(true);
    key.mDynEQSelf.fill(true);
    key.mMBCFullBand.fill(false);
    key.mDynEQFullBand.fill(false);
    key.mStripType = UNUSED_CHANNEL;
    key.mStripNumber = 0;
    StoreKey(key);
    for (int p = 0; p < NUMBER_OF_POINTS; ++p)
        mValues[p] = cDynamicsProgramDefines::GetDefaultValueForParamPoint(static_cast<eDynamicsType>(*mType),
                                                                           static_cast<eZerazuParamPoint>(p));
    for (int p = 0; p < NUMBER_OF_POINTS; ++p)
        ForceParameterIntoRange(static_cast<UBYTE>(p));
    mTypeChanged = true;
    SetAllDirty();
    RefreshSideChainSource();
    UpdateFrontEnd();
}

// ---- informs ----

void cDynamicsUnit::FillStatus(cVQNetMessage& message) const
{
    message.SetDataBufferUBYTE(STATUS_VERSION, 0);
    message.SetDataBufferUBYTE(static_cast<UBYTE>(*mType), 1);
    FillKeyBlock(message, 2);
    for (int p = 0; p < NUMBER_OF_POINTS; ++p)
        message.SetDataBufferUWORD(mValues[p], 20 + 2 * p);
}

void cDynamicsUnit::FillKeyBlock(cVQNetMessage& message, int offset) const
{
    for (int i = 0; i < 4 * NUMBER_OF_BANDS; ++i)
        message.SetDataBufferUBYTE(mKeyFlags[i], offset + i);
    message.SetDataBufferUBYTE(static_cast<UBYTE>(*mKeyStripType), offset + 16);
    message.SetDataBufferUBYTE(*mKeyStripNumber, offset + 17);
}

void cDynamicsUnit::FillRange(cVQNetMessage& message, int point) const
{
    const sZerazuParameterType type =
        cDynamicsProgramDefines::GetParameterTypeForParamPoint(static_cast<eZerazuParamPoint>(point));
    message.SetDataBufferUWORD(type.mMinimum, 0);
    message.SetDataBufferUWORD(type.mMaximum, 2);
    message.SetDataBufferUBYTE(0, 4);
}

// An announcement whose connection id and source are the origin's, so the origin is the
// one subscriber that does not hear it.
void cDynamicsUnit::SendTo(UWORD connection, UWORD handle, UWORD method, UWORD length)
{
    mReplyMessage.SetLength(length);
    Address(mReplyMessage, connection, handle, handle, method);
}

void cDynamicsUnit::InformPoint(int point, UWORD connection, UWORD handle)
{
    SendTo(connection, handle, static_cast<UWORD>(P_RANGE_BASE + point), 5);
    FillRange(mReplyMessage, point);
    Announce();
    SendTo(connection, handle, static_cast<UWORD>(P_VALUE_BASE + point), 2);
    mReplyMessage.SetDataBufferUWORD(mValues[point], 0);
    Announce();
}

void cDynamicsUnit::InformAll(UWORD connection, UWORD handle)
{
    if (connection != ANNOUNCE_TO_ALL || handle != ANNOUNCE_TO_ALL)
    {
        SendTo(connection, handle, P_STATUS, STATUS_LENGTH);
        FillStatus(mReplyMessage);
        Announce();
    }
    else
    {
        FillStatus(PrepareAnnouncement(P_STATUS, STATUS_LENGTH));
        Announce();
    }
    SendTo(connection, handle, P_TYPE, 1);
    mReplyMessage.SetDataBufferUBYTE(static_cast<UBYTE>(*mType), 0);
    Announce();
    SendTo(connection, handle, P_KEY, KEY_BLOCK_LENGTH);
    FillKeyBlock(mReplyMessage, 0);
    Announce();
    for (int p = 0; p < NUMBER_OF_POINTS; ++p)
        InformPoint(p, connection, handle);
}

void cDynamicsUnit::InformOtherObjectsOfNewParameterSetting(int point)
{
    InformPoint(point, ANNOUNCE_TO_ALL, ANNOUNCE_TO_ALL);
}

void cDynamicsUnit::WarnUIOfSetStatus()
{
    if (mMaster && mPartner)
        mPartner->WarnUIOfSetStatus();
    PrepareAnnouncement(P_STATUS_WARNING, 0);
    Announce();
}

void cDynamicsUnit::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    const int point = sourceMethod - P_VALUE_BASE;
    const int rangePoint = sourceMethod - P_RANGE_BASE;
    if (sourceMethod == P_STATUS)
    {
        mReplyMessage.SetLength(STATUS_LENGTH);
        FillStatus(mReplyMessage);
    }
    else if (sourceMethod == P_TYPE)
    {
        mReplyMessage.SetLength(1);
        mReplyMessage.SetDataBufferUBYTE(static_cast<UBYTE>(*mType), 0);
    }
    else if (sourceMethod == P_KEY)
    {
        mReplyMessage.SetLength(KEY_BLOCK_LENGTH);
        FillKeyBlock(mReplyMessage, 0);
    }
    else if (point >= 0 && point < NUMBER_OF_POINTS)
    {
        mReplyMessage.SetLength(2);
        mReplyMessage.SetDataBufferUWORD(mValues[point], 0);
    }
    else if (rangePoint >= 0 && rangePoint < NUMBER_OF_POINTS)
    {
        mReplyMessage.SetLength(5);
        FillRange(mReplyMessage, rangePoint);
    }
    else
    {
        DEBUG_ERR("Dyn Method %X undefined at this level", sourceMethod);
        return;
    }
    Address(mReplyMessage, connectionId, handle, GetHandle(), destinationMethod);
    SendMessage(mReplyMessage);
}
