#include "cFXGlobalTapTempo.h"

#include "DebugTrace.h"
#include "ImageBlock.h"
#include "VQConvert.h"
#include "cFPGAMonitorProc.h"
#include "cFXProgramDefine.h"
#include "cFXTapUtility.h"
#include "cUSBDriverFDSP.h"

#include <cmath>

cFXGlobalTapTempo::cFXGlobalTapTempo(cFPGAMonitorProc* monitorProc, const char* name,
                                     cNonVolatileStorageManager& store)
    : cNetObject(name, 2, false, false), mMonitorProc(monitorProc), mMeterCoeffAddress(METER_COEFF_ADDRESS),
      mSafed(false), mTrackingChanges(false), mChangedSinceTracking(false)
{
    mStartSentinel = AllocateImageField<UWORD>(store);
    mStoredMs = AllocateImageField<UWORD>(store);
    mGlobalTapSwitch = AllocateImageField<UBYTE>(store);
    mEndSentinel = AllocateImageField<UWORD>(store);
    if (!store.AreSentinelsCorrect(mStartSentinel, SENTINEL_START, mEndSentinel, SENTINEL_END, name))
    {
        *mStoredMs = DEFAULT_MS;
        *mGlobalTapSwitch = 0;
        *mStartSentinel = SENTINEL_START;
        *mEndSentinel = SENTINEL_END;
    }
    SetMeterCoeff();
}

cFXGlobalTapTempo::~cFXGlobalTapTempo()
{
    Unregister();
}

void cFXGlobalTapTempo::SetMeterCoeff()
{
    if (!mMonitorProc)
        return;
    const ULONG period = static_cast<ULONG>(*mStoredMs) * PERIOD_PER_MS;
    mMonitorProc->GetDriver().SetDSPCommand(mMonitorProc->GetProcessor(), mMeterCoeffAddress, &period, 1);
}

void cFXGlobalTapTempo::EntrypointMessage(cVQNetMessage& message)
{
    switch (message.mMethod)
    {
    case M_ALL_SET_CURRENT_STORE:
        SetStatus(message);
        return;
    case M_ALL_GET_CURRENT_STORE:
        GetStatus(message);
        return;
    case M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED:
        if (!mSafed)
            SetStatus(message);
        return;
    case M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE:
        UpdateCurrentStore(message);
        return;
    case M_CURRENT_STORE_TRACKING_CHANGES:
        SetTrackingChanges(message);
        return;
    case P_GLOBAL_MS:
        SetGlobalMs(message);
        return;
    case P_SWITCH:
        SetSwitch(message);
        return;
    default:
        cNetObject::EntrypointMessage(message);
        return;
    }
}

void cFXGlobalTapTempo::SetGlobalMs(const cVQNetMessage& message)
{
    if (!HasPayloadLength(message, 2))
        return;
    const UWORD received = message.GetDataBufferUWORD(0);
    const UWORD ms =
        cFXProgramDefine::RangeLimitValue(received, cFXTapUtility::GetGlobalMsMin(), cFXTapUtility::GetGlobalMsMax());
    mChangedSinceTracking = true;
    if (ms == *mStoredMs)
        return;
    *mStoredMs = ms;
    SetMeterCoeff();
    if (ms == received)
        InformOtherObjects(message);
    else
        InformEverySubscriber(P_GLOBAL_MS);
}

void cFXGlobalTapTempo::SetSwitch(const cVQNetMessage& message)
{
    if (!HasPayloadLength(message, 1))
        return;
    mChangedSinceTracking = true;
    *mGlobalTapSwitch = BoolToUBYTE(UBYTEToBool(message.GetDataBufferUBYTE(0)));
    InformOtherObjects(message);
}

void cFXGlobalTapTempo::SetGlobalMsFromBPM(UWORD bpm)
{
    const UWORD limited =
        cFXProgramDefine::RangeLimitValue(bpm, cFXTapUtility::GetGlobalBPMMin(), cFXTapUtility::GetGlobalBPMMax());
    const UWORD ms = static_cast<UWORD>(std::trunc(cFXTapUtility::BPMToMs(limited, cFXTapUtility::NOTE_QUARTER)));
    mChangedSinceTracking = true;
    if (ms == *mStoredMs)
        return;
    *mStoredMs = ms;
    SetMeterCoeff();
    InformEverySubscriber(P_GLOBAL_MS);
}

void cFXGlobalTapTempo::SetStatus(const cVQNetMessage& message)
{
    if (!HasPayloadLength(message, STATUS_LENGTH))
        return;
    *mStoredMs = message.GetDataBufferUWORD(0);
    *mGlobalTapSwitch = BoolToUBYTE(UBYTEToBool(message.GetDataBufferUBYTE(2)));
    InformEverySubscriber(P_GLOBAL_MS);
    InformEverySubscriber(P_SWITCH);
    SetMeterCoeff();
    mChangedSinceTracking = true;
}

void cFXGlobalTapTempo::FillStatus(cVQNetMessage& message) const
{
    message.SetLength(STATUS_LENGTH);
    message.SetDataBufferUWORD(*mStoredMs, 0);
    message.SetDataBufferUBYTE(BoolToUBYTE(*mGlobalTapSwitch != 0), 2);
}

void cFXGlobalTapTempo::GetStatus(const cVQNetMessage& request)
{
    FillStatus(mMessage);
    mMessage.mConnectionId = request.mConnectionId;
    mMessage.mDestination = request.mSource;
    mMessage.mSource = GetHandle();
    mMessage.mMethod = M_REPLY_OK;
    SendMessage(mMessage);
}

void cFXGlobalTapTempo::SetTrackingChanges(const cVQNetMessage& message)
{
    if (!HasPayloadLength(message, 1))
        return;
    mTrackingChanges = message.GetDataBufferUBYTE(0) != 0;
    mChangedSinceTracking = false;
}

void cFXGlobalTapTempo::UpdateCurrentStore(const cVQNetMessage& request)
{
    if (mTrackingChanges && !mChangedSinceTracking)
        SendReply(request, M_REPLY_FAIL);
    else
        GetStatus(request);
}

void cFXGlobalTapTempo::FillValue(UWORD parameter, cVQNetMessage& message) const
{
    if (parameter == P_GLOBAL_MS)
    {
        message.SetLength(2);
        message.SetDataBufferUWORD(*mStoredMs, 0);
    }
    else
    {
        message.SetLength(1);
        message.SetDataBufferUBYTE(BoolToUBYTE(*mGlobalTapSwitch != 0), 0);
    }
}

void cFXGlobalTapTempo::InformEverySubscriber(UWORD parameter)
{
    FillValue(parameter, mMessage);
    mMessage.mConnectionId = INVALID_CONNECTION_ID;
    mMessage.mDestination = INVALID_HANDLE;
    mMessage.mSource = GetHandle();
    mMessage.mMethod = parameter;
    InformOtherObjects(mMessage);
}

void cFXGlobalTapTempo::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD parameter)
{
    if (parameter != P_GLOBAL_MS && parameter != P_SWITCH)
    {
        DebugErrTrace("RoravAzu/Core/FXGlobalTapTempo", __LINE__, __func__, "Method undefined at this level");
        return;
    }
    FillValue(parameter, mMessage);
    mMessage.mConnectionId = connectionId;
    mMessage.mDestination = handle;
    mMessage.mSource = GetHandle();
    mMessage.mMethod = destinationMethod;
    SendMessage(mMessage);
}
