#include "cDirectOutput.h"

#include "DebugTrace.h"
#include "ImageBlock.h"
#include "InputPairState.h"
#include "VQConvert.h"
#include "cAudioDriver.h"
#include "cDirectOutputDriver.h"
#include "cInputMixer.h"
#include "cSystemBuilder.h"

#include <algorithm>

cDirectOutput::cDirectOutput(const char* name, cDirectOutputDriver* driver, cNonVolatileStorageManager& store,
                             UBYTE channel)
    : cAudioObject(name, NUMBER_OF_PARAMETERS, false), mDriver(driver), mChannel(channel), mSource(DEFAULT_SOURCE),
      mStereo(false), mFollowFader(true), mFollowMute(true), mMainMute(true), mMainGain(GAIN_OFF),
      mFollowPreamp(false), mSkipFirstPreamp(true), mLastPreampGain(0), mOutputEnabled(false)
{
    mStartSentinel = AllocateImageField<UWORD>(store);
    mTrim = AllocateImageField<SWORD>(store);
    mEndSentinel = AllocateImageField<UWORD>(store);
    if (store.AreSentinelsCorrect(mStartSentinel, SENTINEL_BEGINNING, mEndSentinel, SENTINEL_END, "Direct Output"))
    {
        UpdateDriverTrim();
    }
    else
    {
        LoadDefaults();
        *mStartSentinel = SENTINEL_BEGINNING;
        *mEndSentinel = SENTINEL_END;
    }
    UpdateDriverSource();
    mStereo = IsInputChannelPairStereo(mChannel);
    CreateAssignments(false);
    if (mDriver)
        mDriver->SetTrim(GAIN_OFF);
    ClearFlags();
}

cDirectOutput::~cDirectOutput()
{
    Unregister();
}

void cDirectOutput::CreateAssignments(bool remove)
{
    // Without a builder (a bare registry) there is nobody to make links.
    if (!gSystemBuilder)
        return;
    // Both legs of a stereo pair follow the left leg's fader and mute.
    const UWORD input = mStereo ? static_cast<UWORD>(mChannel & ~1) : mChannel;
    const UBYTE removeFlag = remove ? 1 : 0;
    cAudioDriver::AddLinkCommand(cInputMixer::OBJECT_NAME, static_cast<UWORD>(MAIN_GAIN_PARAMETER + input), GetName(),
                                 M_MAIN_GAIN, removeFlag, 1, false);
    cAudioDriver::AddLinkCommand(cInputMixer::OBJECT_NAME, static_cast<UWORD>(MAIN_MUTE_PARAMETER + input), GetName(),
                                 M_MAIN_MUTE, removeFlag, 1, false);
}

void cDirectOutput::NewInputStereoConfiguration()
{
    const bool stereo = IsInputChannelPairStereo(mChannel);
    if (stereo == mStereo)
        return;
    CreateAssignments(true);
    mStereo = stereo;
    CreateAssignments(false);
}

SWORD cDirectOutput::GetOutputGain() const
{
    if (!mOutputEnabled || (mFollowMute && mMainMute))
        return GAIN_OFF;
    if (!mFollowFader)
        return *mTrim;
    if (*mTrim == GAIN_OFF || mMainGain == GAIN_OFF)
        return GAIN_OFF;
    // A trim and a fader both near their tops must not wrap round to a low level.
    return static_cast<SWORD>(std::clamp(*mTrim + mMainGain, int(GAIN_OFF), 32767));
}

void cDirectOutput::UpdateDriverTrim()
{
    if (mOutputEnabled && mDriver)
        mDriver->SetTrim(GetOutputGain());
}

void cDirectOutput::UpdateDriverSource()
{
    if (mDriver)
        mDriver->SetSource(mSource);
}

void cDirectOutput::SetSource(UBYTE point)
{
    mSource = point;
    UpdateDriverSource();
}

void cDirectOutput::SetTrim(SWORD trim)
{
    *mTrim = trim;
    SetChanged();
    UpdateDriverTrim();
}

void cDirectOutput::FillParameter(cVQNetMessage& message, UWORD parameter) const
{
    if (parameter == P_TRIM)
    {
        message.SetLength(2);
        message.SetDataBufferUWORD(GainToUWORD(*mTrim), 0);
        return;
    }
    UBYTE value = mSource;
    if (parameter == P_FOLLOW_FADER)
        value = BoolToUBYTE(mFollowFader);
    else if (parameter == P_FOLLOW_MUTE)
        value = BoolToUBYTE(mFollowMute);
    else if (parameter == P_FOLLOW_PREAMP)
        value = BoolToUBYTE(mFollowPreamp);
    message.SetLength(1);
    message.SetDataBufferUBYTE(value, 0);
}

void cDirectOutput::InformTrim()
{
    FillParameter(mReplyMessage, P_TRIM);
    Address(mReplyMessage, ANNOUNCE_TO_ALL, ANNOUNCE_TO_ALL, GetHandle(), P_TRIM);
    Announce();
}

void cDirectOutput::LoadDefaults()
{
    SetTrim(0);
    InformTrim();
}

void cDirectOutput::CompensatePreampGain(SWORD gain)
{
    // The first report after a start only sets the reference.
    if (mSkipFirstPreamp)
    {
        mSkipFirstPreamp = false;
    }
    else if (mFollowPreamp)
    {
        const int trim = mLastPreampGain - gain + *mTrim;
        *mTrim = static_cast<SWORD>(std::clamp(trim, int(COMPENSATION_MINIMUM), int(COMPENSATION_MAXIMUM)));
        InformTrim();
        UpdateDriverTrim();
    }
    mLastPreampGain = gain;
}

void cDirectOutput::EntrypointMessage(cVQNetMessage& message)
{
    switch (message.mMethod)
    {
    case M_MAIN_GAIN:
        if (!HasPayloadLength(message, 2))
            return;
        mMainGain = UWORDToGain(message.GetDataBufferUWORD(0));
        if (mFollowFader)
            UpdateDriverTrim();
        return;
    case M_MAIN_MUTE:
        if (!HasPayloadLength(message, 1))
            return;
        mMainMute = message.GetDataBufferUBYTE(0) != 0;
        if (mFollowMute)
            UpdateDriverTrim();
        return;
    case M_PREAMP_GAIN:
        if (HasPayloadLength(message, 2))
            CompensatePreampGain(UWORDToGain(message.GetDataBufferUWORD(0)));
        return;
    default: cAudioObject::EntrypointMessage(message); return;
    }
}

bool cDirectOutput::HandleParameter(cVQNetMessage& message)
{
    const UWORD parameter = message.mMethod;
    if (parameter < P_SOURCE || parameter > P_FOLLOW_PREAMP)
        return false;
    if (!HasPayloadLength(message, parameter == P_TRIM ? 2 : 1))
        return true;
    const UBYTE byte = message.GetDataBufferUBYTE(0);
    switch (parameter)
    {
    case P_SOURCE:
        SetSource(byte);
        InformOtherObjects(message);
        break;
    case P_TRIM:
        SetTrim(UWORDToGain(message.GetDataBufferUWORD(0)));
        InformOtherObjects(message);
        break;
    case P_FOLLOW_FADER:
        mFollowFader = byte != 0;
        UpdateDriverTrim();
        break;
    case P_FOLLOW_MUTE:
        mFollowMute = byte != 0;
        mOutputEnabled = true;
        UpdateDriverTrim();
        break;
    case P_FOLLOW_PREAMP:
    default: mFollowPreamp = byte != 0; break;
    }
    return true;
}

void cDirectOutput::FillStatus(cVQNetMessage& message) const
{
    message.SetDataBufferUBYTE(CURRENT_VERSION, 0);
    message.SetDataBufferSWORD(*mTrim, 1);
}

void cDirectOutput::ApplyStatus(const cVQNetMessage& message)
{
    if (!HasPayloadLength(message, 1))
        return;
    if (message.GetDataBufferUBYTE(0) != CURRENT_VERSION)
    {
        DEBUG_ERR("Direct output version mismatch");
        return;
    }
    if (!HasPayloadLength(message, STATUS_LENGTH))
        return;
    const SWORD trim = message.GetDataBufferSWORD(1);
    if (trim != *mTrim)
    {
        *mTrim = trim;
        UpdateDriverTrim();
        InformTrim();
    }
    SetChanged();
}

void cDirectOutput::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    if (sourceMethod < P_SOURCE || sourceMethod > P_FOLLOW_PREAMP)
    {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    FillParameter(mReplyMessage, sourceMethod);
    AnswerNewSubscriber(mReplyMessage, connectionId, handle, destinationMethod);
}
