#include "cStripListenerRotary.h"

#include "cBankRotaries.h"
#include "cStripDisplay.h"

void cStripListenerRotaryInterface::Connect(cStripListenerRotary* listener)
{
    mRotaryListeners.Add(listener);
    for (UBYTE rotary = 0; rotary < NUMBER_OF_STRIP_ROTARIES; ++rotary)
        listener->UpdateRotaryState(rotary, GetRotaryState(rotary), false);
}

void cStripListenerRotaryInterface::UpdateRotaryState(cStripListenerRotary* origin, UBYTE rotary,
                                                      const sRotaryState& state)
{
    for (cStripListenerRotary* listener : mRotaryListeners.Snapshot())
    {
        if (listener != origin)
            listener->UpdateRotaryState(rotary, state, false);
        else if (listener->GetActiveRotary() == rotary)
            listener->ShowOnDisplay(state.mValid ? state : sRotaryState());
    }
}

void cStripListenerRotaryInterface::UpdateRotaryValue(cStripListenerRotary* origin, UBYTE rotary, UWORD value)
{
    for (cStripListenerRotary* listener : mRotaryListeners.Snapshot())
    {
        if (listener->GetActiveRotary() != rotary)
            continue;
        if (listener == origin)
            listener->ShowValueOnDisplay(value);
        else
            listener->UpdateRotaryValue(rotary, value, false);
    }
}

void cStripListenerRotaryInterface::UpdateRotaryColour(cStripListenerRotary* origin, UBYTE rotary,
                                                       eRGBLEDColours colour)
{
    for (cStripListenerRotary* listener : mRotaryListeners.Snapshot())
        if (listener != origin)
            listener->UpdateRotaryColour(rotary, colour);
}

cStripListenerRotary::cStripListenerRotary(UBYTE stripIndex, cStripListenerRotaryInterface* controller,
                                           cStripDisplay* display, cBankRotaries* bank)
    : mController(nullptr), mDisplay(display), mBank(bank), mStripIndex(stripIndex), mActiveRotary(0)
{
    SetController(controller);
}

void cStripListenerRotary::SetController(cStripListenerRotaryInterface* controller)
{
    if (controller == mController)
        return;
    if (mController)
        mController->Disconnect(this);
    mController = controller;
    if (mController)
        mController->Connect(this);
}

void cStripListenerRotary::SetActiveRotary(UBYTE rotary)
{
    mActiveRotary = rotary;
    UpdateRotaryState(rotary, GetRotaryState(rotary), false);
}

sRotaryState cStripListenerRotary::GetRotaryState(UBYTE rotary) const
{
    return mController ? mController->GetRotaryState(rotary) : sRotaryState();
}

void cStripListenerRotary::SurfaceRotaryValue(UBYTE rotary, UWORD value)
{
    if (mController)
        mController->SurfaceRotaryValue(rotary, value, this);
}

void cStripListenerRotary::ShowOnDisplay(const sRotaryState& state)
{
    // An absent state arrives as the record's defaults: range 0 to 0xFFFF, value 0, off.
    if (!mDisplay)
        return;
    mDisplay->SetRotaryTypeAndRange(state.mType, state.mLow, state.mHigh);
    mDisplay->SetRotaryColour(state.mColour);
    mDisplay->SetRotaryValue(state.mValue);
}

void cStripListenerRotary::ShowValueOnDisplay(UWORD value)
{
    if (mDisplay)
        mDisplay->SetRotaryValue(value);
}

void cStripListenerRotary::UpdateRotaryState(UBYTE rotary, const sRotaryState& state, bool displayOnly)
{
    if (rotary != mActiveRotary)
        return;
    const sRotaryState shown = state.mValid ? state : sRotaryState();
    ShowOnDisplay(shown);
    if (displayOnly || !mBank)
        return;
    mBank->UpdateRotaryRange(mStripIndex, rotary, shown.mLow, shown.mHigh, shown.mLaw);
    mBank->UpdateRotaryValue(mStripIndex, rotary, shown.mValue);
    mBank->UpdateRotaryColour(mStripIndex, rotary, shown.mColour);
}

void cStripListenerRotary::UpdateRotaryValue(UBYTE rotary, UWORD value, bool displayOnly)
{
    if (rotary != mActiveRotary)
        return;
    ShowValueOnDisplay(value);
    if (!displayOnly && mBank)
        mBank->UpdateRotaryValue(mStripIndex, rotary, value);
}

void cStripListenerRotary::UpdateRotaryColour(UBYTE rotary, eRGBLEDColours colour)
{
    if (rotary == mActiveRotary && mBank)
        mBank->UpdateRotaryColour(mStripIndex, rotary, colour);
}
