#include "cBankFader.h"

#include "DebugTrace.h"
#include "NetObjectSend.h"
#include "SoftControlLinks.h"
#include "cFaderLookup.h"

#include <cstdio>

cBankFader::cBankFader(const char* name, cStripListenerFaderInterface* placeholder, cStripDisplay* const* displays,
                       UBYTE strips, UBYTE firstStrip)
    : cNetObject(name, NUMBER_OF_PARAMETERS, false, false),
      mStrips(strips),
      mFirstStrip(firstStrip),
      mPositions(strips, NO_POSITION),
      mResetHeld(false),
      mInform(2)
{
    for (UBYTE s = 0; s < strips; ++s)
        mListeners.push_back(
            std::make_unique<cStripListenerFader>(s, placeholder, displays ? displays[s] : nullptr, this));
}

cBankFader::~cBankFader()
{
    Unregister();
    for (auto& listener : mListeners)
        listener->SetController(nullptr);
}

void cBankFader::CreateAssignments()
{
    for (UBYTE s = 0; s < mStrips; ++s)
    {
        char motorFader[64];
        std::snprintf(motorFader, sizeof(motorFader), MOTOR_FADER_FORMAT, s + mFirstStrip + 1);
        QueueSoftControlLink(GetName(), GetName(), static_cast<UWORD>(P_POSITION_FIRST + s), motorFader,
                             PARAMETER_BASE, 1, true);
    }
}

cStripListenerFader* cBankFader::GetListener(UBYTE strip) const
{
    return strip < mStrips ? mListeners[strip].get() : nullptr;
}

void cBankFader::SetController(UBYTE strip, cStripListenerFaderInterface* controller)
{
    if (strip < mStrips)
        mListeners[strip]->SetController(controller);
}

UWORD cBankFader::GetCurrentFaderValue(UBYTE strip) const
{
    return strip < mStrips ? mPositions[strip] : NO_POSITION;
}

void cBankFader::InformPosition(UBYTE strip, UWORD position)
{
    mInform.SetLength(2);
    mInform.mMethod = static_cast<UWORD>(P_POSITION_FIRST + strip);
    mInform.SetDataBufferUWORD(position, 0);
    InformAllSubscribers(*this, mInform);
}

void cBankFader::UpdateFaderValue(UBYTE strip, UWORD position, bool force)
{
    if (strip >= mStrips || (position == mPositions[strip] && !force))
        return;
    mPositions[strip] = position;
    InformPosition(strip, position);
}

void cBankFader::UpdateFaderRange(UBYTE strip, UWORD low, UWORD high, bool flag)
{
    if (strip >= mStrips)
        return;
    mInform.SetLength(5);
    mInform.mMethod = static_cast<UWORD>(P_RANGE_FIRST + strip);
    mInform.SetDataBufferUWORD(low, 0);
    mInform.SetDataBufferUWORD(high, 2);
    mInform.SetDataBufferUBYTE(flag ? 1 : 0, 4);
    InformAllSubscribers(*this, mInform);
}

void cBankFader::HideSendsOnFadersChanged(bool hide)
{
    for (auto& listener : mListeners)
        listener->SetHideSendsOnFaders(hide);
}

void cBankFader::SurfaceFader(cVQNetMessage& message)
{
    if (!HasPayloadLength(message, 2))
        return;
    const UBYTE strip = static_cast<UBYTE>(message.mMethod - P_POSITION_FIRST);
    UWORD position = message.GetDataBufferUWORD(0);
    // Positions run 0 to 255: a larger word is held at the top instead of wrapping round
    // to a low fader position.
    if (position > cFaderLookup::FADER_LAW_LAST_INDEX)
    {
        DEBUG_ERR("\"%s\": fader position %u of strip %u held at %u", GetName(), position, strip,
                  cFaderLookup::FADER_LAW_LAST_INDEX);
        position = cFaderLookup::FADER_LAW_LAST_INDEX;
    }
    cStripListenerFader& listener = *mListeners[strip];
    const sFaderResetValues reset = listener.ResetValues();
    if (mResetHeld && reset.mEnabled && position != mPositions[strip])
    {
        const bool upward = mPositions[strip] < position;
        position = upward ? reset.mUp : reset.mDown;
        mPositions[strip] = position;
        InformPosition(strip, position);
    }
    mPositions[strip] = position;
    listener.SurfaceFader(cFaderLookup::GetFaderLaw()[position & 0xFF], position);
}

void cBankFader::EntrypointMessage(cVQNetMessage& message)
{
    if (message.mMethod >= P_POSITION_FIRST && message.mMethod < P_POSITION_FIRST + mStrips)
        SurfaceFader(message);
    else
        cNetObject::EntrypointMessage(message);
}

void cBankFader::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    if (sourceMethod < P_POSITION_FIRST || sourceMethod >= P_POSITION_FIRST + mStrips)
    {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    cVQNetMessage reply(2);
    reply.mMethod = sourceMethod;
    reply.SetDataBufferUWORD(mPositions[sourceMethod - P_POSITION_FIRST], 0);
    SendToSubscriber(*this, reply, connectionId, handle, destinationMethod);
}
