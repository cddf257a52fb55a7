#include "cDirectOutputGlobal.h"

#include "DebugTrace.h"
#include "ImageBlock.h"
#include "IntermediateNames.h"
#include "cAudioDriver.h"
#include "cDirectOutput.h"
#include "cSystemBuilder.h"

cDirectOutputGlobal::cDirectOutputGlobal(cNonVolatileStorageManager& store)
    : cAudioObject(OBJECT_NAME, NUMBER_OF_PARAMETERS, false)
{
    mStartSentinel = AllocateImageField<UWORD>(store);
    mSource = AllocateImageField<ULONG>(store);
    mFollowMute = AllocateImageField<UBYTE>(store);
    mFollowFader = AllocateImageField<UBYTE>(store);
    mPreampCompensation = AllocateImageField<UBYTE>(store);
    mEndSentinel = AllocateImageField<UWORD>(store);
    if (!store.AreSentinelsCorrect(mStartSentinel, SENTINEL_BEGINNING, mEndSentinel, SENTINEL_END, OBJECT_NAME))
    {
        *mSource = DEFAULT_SOURCE;
        *mFollowMute = 0;
        *mFollowFader = 0;
        *mPreampCompensation = 0;
        *mStartSentinel = SENTINEL_BEGINNING;
        *mEndSentinel = SENTINEL_END;
    }
    CreateAssignments();
    ClearFlags();
}

cDirectOutputGlobal::~cDirectOutputGlobal()
{
    Unregister();
}

void cDirectOutputGlobal::CreateAssignments()
{
    if (!gSystemBuilder)
        return;
    for (int n = 1; n <= NUMBER_OF_INPUTS; ++n)
    {
        const std::string output = nIntermediateNames::Numbered(DIRECT_OUTPUT_NAME, n);
        cAudioDriver::AddLinkCommand(OBJECT_NAME, P_SOURCE, output.c_str(), cDirectOutput::P_SOURCE, 0, 1, false);
        cAudioDriver::AddLinkCommand(OBJECT_NAME, P_FOLLOW_FADER, output.c_str(), cDirectOutput::P_FOLLOW_FADER, 0, 1,
                                     false);
        cAudioDriver::AddLinkCommand(OBJECT_NAME, P_FOLLOW_MUTE, output.c_str(), cDirectOutput::P_FOLLOW_MUTE, 0, 1,
                                     false);
        cAudioDriver::AddLinkCommand(OBJECT_NAME, P_PREAMP_COMPENSATION, output.c_str(),
                                     cDirectOutput::P_FOLLOW_PREAMP, 0, 1, false);
    }
}

UBYTE cDirectOutputGlobal::Get(UWORD parameter) const
{
    switch (parameter)
    {
    case P_SOURCE: return static_cast<UBYTE>(*mSource);
    case P_FOLLOW_FADER: return *mFollowFader;
    case P_FOLLOW_MUTE: return *mFollowMute;
    case P_PREAMP_COMPENSATION:
    default: return *mPreampCompensation;
    }
}

bool cDirectOutputGlobal::Store(UWORD parameter, UBYTE value)
{
    if (Get(parameter) == value)
        return false;
    switch (parameter)
    {
    case P_SOURCE: *mSource = value; break;
    case P_FOLLOW_FADER: *mFollowFader = value; break;
    case P_FOLLOW_MUTE: *mFollowMute = value; break;
    case P_PREAMP_COMPENSATION:
    default: *mPreampCompensation = value; break;
    }
    return true;
}

bool cDirectOutputGlobal::SetGlobalSource(UBYTE point)
{
    SetChanged();
    return Store(P_SOURCE, point);
}

void cDirectOutputGlobal::EntrypointMessage(cVQNetMessage& message)
{
    // No defaults of its own: method 12 is not the object's.
    if (message.mMethod == M_ALL_COPY_DEFAULT_TO_CURRENT_STORE)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    cAudioObject::EntrypointMessage(message);
}

bool cDirectOutputGlobal::HandleParameter(cVQNetMessage& message)
{
    if (message.mMethod < P_SOURCE || message.mMethod > P_PREAMP_COMPENSATION)
        return false;
    if (!HasPayloadLength(message, 1))
        return true;
    SetChanged();
    if (Store(message.mMethod, message.GetDataBufferUBYTE(0)))
        InformOtherObjects(message);
    return true;
}

void cDirectOutputGlobal::FillStatus(cVQNetMessage& message) const
{
    message.SetDataBufferUBYTE(CURRENT_VERSION, 0);
    for (UWORD parameter = P_SOURCE; parameter <= P_PREAMP_COMPENSATION; ++parameter)
        message.SetDataBufferUBYTE(Get(parameter), 1 + parameter - P_SOURCE);
}

void cDirectOutputGlobal::ApplyStatus(const cVQNetMessage& message)
{
    if (!HasPayloadLength(message, 1))
        return;
    if (message.GetDataBufferUBYTE(0) != CURRENT_VERSION)
    {
        DEBUG_ERR("Version number mismatch");
        return;
    }
    if (!HasPayloadLength(message, STATUS_LENGTH))
        return;
    for (UWORD parameter = P_SOURCE; parameter <= P_PREAMP_COMPENSATION; ++parameter)
        if (Store(parameter, message.GetDataBufferUBYTE(1 + parameter - P_SOURCE)))
            AnnounceByte(parameter, Get(parameter));
    SetChanged();
}

void cDirectOutputGlobal::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                          UWORD sourceMethod)
{
    if (sourceMethod < P_SOURCE || sourceMethod > P_PREAMP_COMPENSATION)
    {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    mReplyMessage.SetLength(1);
    mReplyMessage.SetDataBufferUBYTE(Get(sourceMethod), 0);
    AnswerNewSubscriber(mReplyMessage, connectionId, handle, destinationMethod);
}
