#include "cMonitorMixer.h"

#include "ImageBlock.h"
#include "VQConvert.h"
#include <algorithm>
#include "cAudioDriver.h"
#include "cAudioObject.h"
#include "cCoeffLookup.h"
#include "cDCALevelsAndMutesInterface.h"
#include "cMonitorMixerDriver.h"

namespace
{
// The gain word's "off": a level that is off stays off however much is taken from it.
const SWORD LEVEL_OFF = -32767;
} // namespace

cMonitorMixer::cMonitorMixer(cMonitorMixerDriver* driver, cDCALevelsAndMutesInterface* dca,
                             cNonVolatileStorageManager& store)
    : cNetObject(OBJECT_NAME, 8, false, false), mDriver(driver), mDCA(dca), mTalkbackActive(false)
{
    mStartSentinel = AllocateImageField<UWORD>(store);
    mWedgeGain = AllocateImageField<SWORD>(store);
    mWedgeMute = AllocateImageField<UBYTE>(store);
    mIEMGain = AllocateImageField<SWORD>(store);
    mIEMMute = AllocateImageField<UBYTE>(store);
    mPFLTrims = AllocateImageField<SWORD>(store, 2);
    mDimOnTalkback = AllocateImageField<UBYTE>(store);
    mEndSentinel = AllocateImageField<UWORD>(store);
    if (!store.AreSentinelsCorrect(mStartSentinel, SENTINEL_START, mEndSentinel, SENTINEL_END, OBJECT_NAME))
    {
        Reset();
        *mStartSentinel = SENTINEL_START;
        *mEndSentinel = SENTINEL_END;
    }
    SetWedgeAndIEMGains();
    SetPFLTrim(0);
    SetPFLTrim(1);
    // Registered once whole, so the DCA object never reaches a half-built mixer.
    if (mDCA)
        mDCA->SetMonitorMixer(this);
    cAudioDriver::AddLinkCommand("Channel Mapper", CHANNEL_MAPPER_TALKBACK, OBJECT_NAME, P_TALKBACK_ACTIVE, 0, 1,
                                 false);
}

cMonitorMixer::~cMonitorMixer()
{
    if (mDCA)
        mDCA->SetMonitorMixer(nullptr);
    Unregister();
}

void cMonitorMixer::Reset()
{
    *mWedgeGain = 0;
    *mWedgeMute = 0;
    *mIEMGain = 0;
    *mIEMMute = 0;
    mPFLTrims[0] = 0;
    mPFLTrims[1] = 0;
    *mDimOnTalkback = 0;
}

ULONG cMonitorMixer::MonitorCoefficient(SWORD gain, bool muted)
{
    if (muted || gain < LOWEST_MONITOR_GAIN)
        return 0;
    return COEFF_LOOKUP.GetCoeffS1d23(static_cast<SWORD>(gain - HEADROOM), 0, 0);
}

void cMonitorMixer::SetWedgeAndIEMGains()
{
    mDriver->WriteWedge(MonitorCoefficient(*mWedgeGain, *mWedgeMute != 0));
    mDriver->WriteIEM(MonitorCoefficient(*mIEMGain, *mIEMMute != 0));
}

SWORD cMonitorMixer::PFLTrimLevel(UBYTE pafl) const
{
    int level = mDCA && mDCA->IsPFLTrimActive(pafl) ? mPFLTrims[pafl] : 0;
    if (*mDimOnTalkback != 0 && mTalkbackActive && level > LEVEL_OFF)
        level = std::max(level - DIM, static_cast<int>(LEVEL_OFF));
    return static_cast<SWORD>(level);
}

void cMonitorMixer::SetPFLTrim(UBYTE pafl)
{
    if (pafl > 1)
        return;
    mDriver->SetPFLTrimAtten(pafl, PFLTrimLevel(pafl));
}

void cMonitorMixer::Announce(UWORD parameter, UBYTE value)
{
    mReplyMessage.SetLength(1);
    mReplyMessage.SetDataBufferUBYTE(value, 0);
    cAudioObject::Address(mReplyMessage, cAudioObject::ANNOUNCE_TO_ALL, cAudioObject::ANNOUNCE_TO_ALL, GetHandle(),
                          parameter);
    InformOtherObjects(mReplyMessage);
}

void cMonitorMixer::SetMute(UBYTE* mute, bool on, UWORD parameter)
{
    if ((*mute != 0) == on)
        return;
    *mute = on ? 1 : 0;
    SetWedgeAndIEMGains();
    Announce(parameter, *mute);
}

void cMonitorMixer::ControlMonitorChannels(bool wedge, bool iem)
{
    if (wedge)
    {
        SetMute(mWedgeMute, false, P_WEDGE_MUTE);
        SetMute(mIEMMute, !iem, P_IEM_MUTE);
    }
    else if (iem)
    {
        SetMute(mIEMMute, false, P_IEM_MUTE);
        SetMute(mWedgeMute, true, P_WEDGE_MUTE);
    }
}

void cMonitorMixer::EntrypointMessage(cVQNetMessage& message)
{
    const UWORD method = message.mMethod;
    if (method < P_WEDGE_GAIN || method > P_TALKBACK_ACTIVE)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    const bool word = method == P_WEDGE_GAIN || method == P_IEM_GAIN || method == P_PFL_TRIM || method == P_PFL_TRIM + 1;
    if (!HasPayloadLength(message, word ? 2 : 1))
        return;
    const SWORD gain = word ? UWORDToGain(message.GetDataBufferUWORD(0)) : 0;
    const UBYTE flag = word ? 0 : message.GetDataBufferUBYTE(0);
    switch (method)
    {
    case P_WEDGE_GAIN:
        *mWedgeGain = gain;
        if (*mWedgeMute == 0)
            mDriver->WriteWedge(MonitorCoefficient(gain, false));
        break;
    case P_WEDGE_MUTE:
        *mWedgeMute = flag;
        mDriver->WriteWedge(MonitorCoefficient(*mWedgeGain, flag != 0));
        break;
    case P_IEM_GAIN:
        *mIEMGain = gain;
        if (*mIEMMute == 0)
            mDriver->WriteIEM(MonitorCoefficient(gain, false));
        break;
    case P_IEM_MUTE:
        *mIEMMute = flag;
        mDriver->WriteIEM(MonitorCoefficient(*mIEMGain, flag != 0));
        break;
    case P_PFL_TRIM:
    case P_PFL_TRIM + 1:
        mPFLTrims[method - P_PFL_TRIM] = gain;
        SetPFLTrim(static_cast<UBYTE>(method - P_PFL_TRIM));
        break;
    case P_DIM_ON_TALKBACK:
        *mDimOnTalkback = flag;
        SetPFLTrim(0);
        SetPFLTrim(1);
        break;
    default: // talkback active
        mTalkbackActive = flag != 0;
        SetPFLTrim(0);
        SetPFLTrim(1);
        break;
    }
    InformOtherObjects(message);
}

void cMonitorMixer::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    switch (sourceMethod)
    {
    case P_WEDGE_GAIN:
    case P_IEM_GAIN:
    case P_PFL_TRIM:
    case P_PFL_TRIM + 1:
    {
        const SWORD gain = sourceMethod == P_WEDGE_GAIN ? *mWedgeGain
                           : sourceMethod == P_IEM_GAIN ? *mIEMGain
                                                        : mPFLTrims[sourceMethod - P_PFL_TRIM];
        mReplyMessage.SetLength(2);
        mReplyMessage.SetDataBufferUWORD(GainToUWORD(gain), 0);
        break;
    }
    case P_WEDGE_MUTE:
    case P_IEM_MUTE:
    case P_DIM_ON_TALKBACK:
        mReplyMessage.SetLength(1);
        mReplyMessage.SetDataBufferUBYTE(sourceMethod == P_WEDGE_MUTE ? *mWedgeMute
                                         : sourceMethod == P_IEM_MUTE ? *mIEMMute
                                                                      : *mDimOnTalkback,
                                         0);
        break;
    default:
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    AnswerNewSubscriber(mReplyMessage, connectionId, handle, destinationMethod);
}
