#include "cMonitorManager.h"

#include "DebugTrace.h"
#include "cAudioObject.h"
#include "cChannelMapper.h"
#include "cDynamicsManager.h"
#include "cFPGAMixProc.h"
#include "cMonitorManagerDriver.h"
#include "cPAFLBusMuteTarget.h"

namespace
{
const UBYTE NUMBER_OF_INPUT_CHANNELS = 96;
} // namespace

cMonitorManager::cMonitorManager(cMonitorManagerDriver* driver, const sPAFLMixers& mixers)
    : cNetObject(OBJECT_NAME, 2, true, false), mDriver(driver), mMixers(mixers)
{
    for (UBYTE p = 0; p < NUMBER_OF_PAFL_OUTPUTS; ++p)
    {
        const sSelection& s = mOutputs[p].mSelection;
        mDriver->NewMonitorSettings(s.mType, s.mLeft, s.mRight, s.mFX, s.mPoint, p);
    }
}

cMonitorManager::~cMonitorManager()
{
    Unregister();
}

bool cMonitorManager::Exists(const sSelection& s)
{
    if (nMonitor::IsChannelPoint(s.mPoint))
    {
        if (s.mType == AUDIO_CHANNEL_INPUT)
            return s.mLeft < NUMBER_OF_INPUT_CHANNELS && s.mRight < NUMBER_OF_INPUT_CHANNELS;
        if (s.mType == AUDIO_CHANNEL_MIX)
            return s.mLeft < cFPGAMixProc::NUMBER_OF_MIXES && s.mRight < cFPGAMixProc::NUMBER_OF_MIXES;
        // The other kinds have no listen path: the buses mute and nothing is routed.
        return true;
    }
    if (nMonitor::IsFXPoint(s.mPoint))
        return s.mFX < cChannelMapper::NUMBER_OF_FX_UNITS;
    if (nMonitor::IsDynamicsPoint(s.mPoint))
        return s.mLeft < cDynamicsManager::NUMBER_OF_UNITS && s.mRight < cDynamicsManager::NUMBER_OF_UNITS;
    return true;
}

UWORD cMonitorManager::FormLength(UBYTE point)
{
    if (nMonitor::IsChannelPoint(point))
        return 4;
    if (nMonitor::IsFXPoint(point))
        return 2;
    if (nMonitor::IsDynamicsPoint(point))
        return 3;
    return 1;
}

bool cMonitorManager::DecodeSelection(const cVQNetMessage& message, sSelection& s) const
{
    if (!HasPayloadLength(message, 1) || !HasPayloadLength(message, FormLength(message.GetDataBufferUBYTE(0))))
        return false;
    s = sSelection();
    s.mPoint = message.GetDataBufferUBYTE(0);
    s.mType = NO_CHANNEL;
    if (nMonitor::IsChannelPoint(s.mPoint))
    {
        s.mType = static_cast<eAudioChannelType>(message.GetDataBufferUBYTE(1));
        s.mLeft = message.GetDataBufferUBYTE(2);
        s.mRight = message.GetDataBufferUBYTE(3);
    }
    else if (nMonitor::IsFXPoint(s.mPoint))
    {
        s.mFX = message.GetDataBufferUBYTE(1);
    }
    else if (nMonitor::IsDynamicsPoint(s.mPoint))
    {
        s.mLeft = message.GetDataBufferUBYTE(1);
        s.mRight = message.GetDataBufferUBYTE(2);
    }
    if (Exists(s))
        return true;
    DEBUG_ERR("%s - listen selection %d names a channel or unit that does not exist (%d, %d, FX %d)", GetName(),
              s.mPoint, s.mLeft, s.mRight, s.mFX);
    return false;
}

void cMonitorManager::EntrypointMessage(cVQNetMessage& message)
{
    if (message.mMethod != P_PAFL_1 && message.mMethod != P_PAFL_2)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    const UBYTE pafl = static_cast<UBYTE>(message.mMethod - P_PAFL_1);
    sSelection selection;
    if (!DecodeSelection(message, selection))
    {
        // The sender's view goes back to what is stored.
        AnnounceSelection(pafl);
        return;
    }
    NewMonitorSource(pafl, selection);
    InformOtherObjects(message);
}

bool cMonitorManager::NewMonitorSource(UBYTE pafl, const sSelection& selection)
{
    if (pafl >= NUMBER_OF_PAFL_OUTPUTS)
        return false;
    sOutput& out = mOutputs[pafl];
    if (out.mSelection == selection)
        return false;
    const sSelection old = out.mSelection;
    if (nMonitor::IsChannelPoint(old.mPoint) || nMonitor::IsDynamicsPoint(old.mPoint))
        mDriver->ClearFPGAProcessorListenPoints(pafl);
    else if (nMonitor::IsFXPoint(old.mPoint))
        mDriver->ClearFXMonitorSettings(old.mFX, old.mPoint, pafl);
    const bool mute = selection.mPoint != nMonitor::OFF;
    for (cPAFLBusMuteTarget* mixer : {mMixers.mInput, mMixers.mFX, mMixers.mFXSend, mMixers.mMix})
        if (mixer)
            mixer->MutePAFLBuss(mute, pafl);
    out.mSelection = selection;
    out.mCountdown = SETTLE_TICKS;
    out.mState = 1;
    return true;
}

void cMonitorManager::ClearAllMonitorSource()
{
    for (UBYTE p = 0; p < NUMBER_OF_PAFL_OUTPUTS; ++p)
        if (NewMonitorSource(p, sSelection()))
            AnnounceSelection(p);
}

void cMonitorManager::ClearFXMonitorListen(UBYTE fx, UBYTE point, UBYTE pafl)
{
    if (pafl >= NUMBER_OF_PAFL_OUTPUTS || !nMonitor::IsFXPoint(point))
        return;
    const sSelection& s = mOutputs[pafl].mSelection;
    if (s.mPoint != point || s.mFX != fx)
        return;
    // As a one-byte selection of off decodes.
    sSelection off;
    off.mType = NO_CHANNEL;
    if (NewMonitorSource(pafl, off))
        AnnounceSelection(pafl);
}

void cMonitorManager::ActionTick()
{
    for (UBYTE p = 0; p < NUMBER_OF_PAFL_OUTPUTS; ++p)
    {
        sOutput& out = mOutputs[p];
        if (out.mState == 2)
        {
            const sSelection& s = out.mSelection;
            mDriver->NewMonitorSettings(s.mType, s.mLeft, s.mRight, s.mFX, s.mPoint, p);
            out.mState = 0;
        }
        else if (out.mState == 1 && --out.mCountdown == 0)
        {
            out.mState = 2;
        }
    }
}

void cMonitorManager::FillSelection(cVQNetMessage& message, UBYTE pafl) const
{
    const sSelection& s = mOutputs[pafl].mSelection;
    message.SetLength(FormLength(s.mPoint));
    message.SetDataBufferUBYTE(s.mPoint, 0);
    if (nMonitor::IsChannelPoint(s.mPoint))
    {
        message.SetDataBufferUBYTE(static_cast<UBYTE>(s.mType), 1);
        message.SetDataBufferUBYTE(s.mLeft, 2);
        message.SetDataBufferUBYTE(s.mRight, 3);
    }
    else if (nMonitor::IsFXPoint(s.mPoint))
    {
        message.SetDataBufferUBYTE(s.mFX, 1);
    }
    else if (nMonitor::IsDynamicsPoint(s.mPoint))
    {
        message.SetDataBufferUBYTE(s.mLeft, 1);
        message.SetDataBufferUBYTE(s.mRight, 2);
    }
}

void cMonitorManager::AnnounceSelection(UBYTE pafl)
{
    FillSelection(mReplyMessage, pafl);
    cAudioObject::Address(mReplyMessage, cAudioObject::ANNOUNCE_TO_ALL, cAudioObject::ANNOUNCE_TO_ALL, GetHandle(),
                          static_cast<UWORD>(P_PAFL_1 + pafl));
    InformOtherObjects(mReplyMessage);
}

void cMonitorManager::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    if (sourceMethod != P_PAFL_1 && sourceMethod != P_PAFL_2)
    {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    FillSelection(mReplyMessage, static_cast<UBYTE>(sourceMethod - P_PAFL_1));
    AnswerNewSubscriber(mReplyMessage, connectionId, handle, destinationMethod);
}
