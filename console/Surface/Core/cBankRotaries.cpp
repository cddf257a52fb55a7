#include "cBankRotaries.h"

#include "NetObjectSend.h"
#include "SoftControlLinks.h"

#include <cstdio>

cBankRotaries::cBankRotaries(const char* name, cStripDisplay* const* displays, UBYTE strips, UBYTE firstStrip,
                             UBYTE functions, cStripListenerRotaryInterface* placeholder)
    : cNetObject(name, NUMBER_OF_PARAMETERS, false, false),
      mStrips(strips),
      mFirstStrip(firstStrip),
      mFunctions(functions),
      mActiveRotary(0),
      mInform(5)
{
    for (UBYTE s = 0; s < strips; ++s)
        mListeners.push_back(
            std::make_unique<cStripListenerRotary>(s, placeholder, displays ? displays[s] : nullptr, this));
}

cBankRotaries::~cBankRotaries()
{
    Unregister();
    for (auto& listener : mListeners)
        listener->SetController(nullptr);
}

void cBankRotaries::CreateAssignments()
{
    for (UBYTE s = 0; s < mStrips; ++s)
    {
        const int number = s + mFirstStrip + 1;
        for (UBYTE f = 0; f < mFunctions; ++f)
        {
            char child[64];
            std::snprintf(child, sizeof(child), ROTARY_CHILD_FORMAT, number, f + 1);
            const UWORD index = static_cast<UWORD>(f * mStrips + s);
            QueueSoftControlLink(GetName(), GetName(), static_cast<UWORD>(P_RANGE_FIRST + index), child,
                                 PARAMETER_BASE + 2, 1, false);
            QueueSoftControlLink(GetName(), GetName(), static_cast<UWORD>(P_VALUE_FIRST + index), child,
                                 PARAMETER_BASE, 1, true);
        }
        char led[64];
        std::snprintf(led, sizeof(led), ROTARY_LED_FORMAT, number);
        QueueSoftControlLink(GetName(), GetName(), static_cast<UWORD>(P_COLOUR_FIRST + s), led, PARAMETER_BASE, 1,
                             false);
    }
}

cStripListenerRotary* cBankRotaries::GetListener(UBYTE strip) const
{
    return strip < mStrips ? mListeners[strip].get() : nullptr;
}

void cBankRotaries::SetController(UBYTE strip, cStripListenerRotaryInterface* controller)
{
    if (strip < mStrips)
        mListeners[strip]->SetController(controller);
}

void cBankRotaries::UpdateRotaryValue(UBYTE strip, UBYTE function, UWORD value)
{
    if (strip >= mStrips || function >= mFunctions)
        return;
    mInform.SetLength(2);
    mInform.mMethod = static_cast<UWORD>(P_VALUE_FIRST + function * mStrips + strip);
    mInform.SetDataBufferUWORD(value, 0);
    InformAllSubscribers(*this, mInform);
}

void cBankRotaries::UpdateRotaryRange(UBYTE strip, UBYTE function, UWORD low, UWORD high, bool law)
{
    if (strip >= mStrips || function >= mFunctions)
        return;
    mInform.SetLength(5);
    mInform.mMethod = static_cast<UWORD>(P_RANGE_FIRST + function * mStrips + strip);
    mInform.SetDataBufferUWORD(low, 0);
    mInform.SetDataBufferUWORD(high, 2);
    mInform.SetDataBufferUBYTE(law ? 1 : 0, 4);
    InformAllSubscribers(*this, mInform);
}

void cBankRotaries::UpdateRotaryColour(UBYTE strip, UBYTE, eRGBLEDColours colour)
{
    if (strip >= mStrips)
        return;
    mInform.SetLength(1);
    mInform.mMethod = static_cast<UWORD>(P_COLOUR_FIRST + strip);
    mInform.SetDataBufferUBYTE(static_cast<UBYTE>(colour), 0);
    InformAllSubscribers(*this, mInform);
}

void cBankRotaries::ActiveRotaryChange(UBYTE function)
{
    mActiveRotary = function;
    for (auto& listener : mListeners)
        listener->SetActiveRotary(function);
}

bool cBankRotaries::IsValue(UWORD method) const
{
    return method >= P_VALUE_FIRST && method < P_VALUE_FIRST + mFunctions * mStrips;
}

void cBankRotaries::SurfaceRotary(cVQNetMessage& message)
{
    if (!HasPayloadLength(message, 2))
        return;
    const UWORD index = static_cast<UWORD>(message.mMethod - P_VALUE_FIRST);
    mListeners[index % mStrips]->SurfaceRotaryValue(static_cast<UBYTE>(index / mStrips),
                                                    message.GetDataBufferUWORD(0));
}

void cBankRotaries::EntrypointMessage(cVQNetMessage& message)
{
    if (!IsValue(message.mMethod))
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    SurfaceRotary(message);
    InformOtherObjects(message);
}

void cBankRotaries::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    const UWORD count = static_cast<UWORD>(mFunctions * mStrips);
    cVQNetMessage reply(5);
    reply.mMethod = sourceMethod;
    if (IsValue(sourceMethod))
    {
        const UWORD index = static_cast<UWORD>(sourceMethod - P_VALUE_FIRST);
        reply.SetLength(2);
        reply.SetDataBufferUWORD(mListeners[index % mStrips]->GetRotaryState(static_cast<UBYTE>(index / mStrips)).mValue,
                                 0);
    }
    else if (sourceMethod >= P_RANGE_FIRST && sourceMethod < P_RANGE_FIRST + count)
    {
        const UWORD index = static_cast<UWORD>(sourceMethod - P_RANGE_FIRST);
        const sRotaryState state = mListeners[index % mStrips]->GetRotaryState(static_cast<UBYTE>(index / mStrips));
        reply.SetDataBufferUWORD(state.mLow, 0);
        reply.SetDataBufferUWORD(state.mHigh, 2);
        reply.SetDataBufferUBYTE(state.mLaw ? 1 : 0, 4);
    }
    else if (sourceMethod >= P_COLOUR_FIRST && sourceMethod < P_COLOUR_FIRST + mStrips)
    {
        const UBYTE strip = static_cast<UBYTE>(sourceMethod - P_COLOUR_FIRST);
        reply.SetLength(1);
        reply.SetDataBufferUBYTE(static_cast<UBYTE>(mListeners[strip]->GetRotaryState(mActiveRotary).mColour), 0);
    }
    else
    {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    SendToSubscriber(*this, reply, connectionId, handle, destinationMethod);
}
