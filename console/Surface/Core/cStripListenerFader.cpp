#include "cStripListenerFader.h"

#include "cBankFader.h"
#include "cFaderLookup.h"
#include "cStripDisplay.h"

namespace
{
const UWORD FULL_RANGE = 0xFFFF;
const cFaderLookup& FaderLaw()
{
    static const cFaderLookup law(cFaderLookup::FADER_LAW_LAST_INDEX);
    return law;
}
} // namespace

void cStripListenerFaderInterface::Connect(cStripListenerFader* listener)
{
    mFaderListeners.Add(listener);
    listener->UpdateGEQBand(GetGEQBand());
    for (eFaderType fader : {FADER_MAIN, FADER_SENDS})
        listener->UpdateFaderState(fader, GetFaderState(fader), false);
}

void cStripListenerFaderInterface::UpdateFaderState(cStripListenerFader* origin, eFaderType fader,
                                                    const sFaderState& state)
{
    for (cStripListenerFader* listener : mFaderListeners.Snapshot())
    {
        if (listener != origin)
        {
            listener->UpdateFaderState(fader, state, false);
            continue;
        }
        listener->UpdateActiveFader();
        if (!listener->HasState())
            listener->ShowValueOnDisplay(0);
        else if (listener->GetActiveFader() == fader)
            listener->ShowValueOnDisplay(state.mValid ? state.mValue : 0);
    }
}

void cStripListenerFaderInterface::UpdateFaderValue(cStripListenerFader* origin, eFaderType fader, UWORD value,
                                                    bool law)
{
    for (cStripListenerFader* listener : mFaderListeners.Snapshot())
    {
        if (!listener->HasState() || listener->GetActiveFader() != fader)
            continue;
        if (listener == origin)
            listener->ShowValueOnDisplay(value);
        else
            listener->UpdateFaderValue(fader, value, law, false);
    }
}

cStripListenerFader::cStripListenerFader(UBYTE stripIndex, cStripListenerFaderInterface* controller,
                                         cStripDisplay* display, cBankFader* bank)
    : mController(nullptr),
      mDisplay(display),
      mBank(bank),
      mStripIndex(stripIndex),
      mHideSendsOnFaders(false),
      mActiveFader(FADER_MAIN),
      mHasState(false)
{
    SetController(controller);
}

UWORD cStripListenerFader::PositionOfLevel(UWORD level)
{
    return FaderLaw().GetIndex(level);
}

void cStripListenerFader::SetController(cStripListenerFaderInterface* controller)
{
    if (mController)
        mController->Disconnect(this);
    mController = controller;
    if (mController)
        mController->Connect(this);
}

void cStripListenerFader::UpdateActiveFader()
{
    mHasState = false;
    if (!mController)
        return;
    if (!mHideSendsOnFaders && mController->GetFaderState(FADER_SENDS).mValid)
    {
        mActiveFader = FADER_SENDS;
        mHasState = true;
    }
    else if (mController->GetFaderState(FADER_MAIN).mValid)
    {
        mActiveFader = FADER_MAIN;
        mHasState = true;
    }
}

void cStripListenerFader::SetHideSendsOnFaders(bool hide)
{
    mHideSendsOnFaders = hide;
    UpdateActiveFader();
    if (mHasState)
        UpdateFaderState(mActiveFader, mController->GetFaderState(mActiveFader), false);
}

void cStripListenerFader::ShowValueOnDisplay(UWORD value)
{
    if (mDisplay)
        mDisplay->SetFaderValue(value);
}

void cStripListenerFader::UpdateFaderState(eFaderType fader, const sFaderState& state, bool displayOnly)
{
    UpdateActiveFader();
    if (!mHasState)
    {
        ShowValueOnDisplay(0);
        if (!displayOnly && mBank)
        {
            mBank->UpdateFaderRange(mStripIndex, 0, FULL_RANGE, false);
            mBank->UpdateFaderValue(mStripIndex, PositionOfLevel(0), false);
        }
        return;
    }
    if (fader != mActiveFader)
        return;
    const sFaderState shown = state.mValid ? state : sFaderState();
    ShowValueOnDisplay(shown.mValue);
    if (displayOnly || !mBank)
        return;
    mBank->UpdateFaderRange(mStripIndex, shown.mLow, shown.mHigh, shown.mRangeFlag);
    mBank->UpdateFaderValue(mStripIndex, shown.mFaderLaw ? PositionOfLevel(shown.mValue) : shown.mValue, false);
}

void cStripListenerFader::SurfaceFader(UWORD value, UWORD position)
{
    if (mHasState && mController)
        mController->SurfaceFader(mActiveFader, value, position, this);
}

sFaderResetValues cStripListenerFader::ResetValues() const
{
    return mController ? mController->ResetValues() : sFaderResetValues();
}

void cStripListenerFader::UpdateFaderRange(eFaderType fader, UWORD low, UWORD high, UWORD value, bool rangeFlag,
                                           bool displayOnly)
{
    if (!mHasState || fader != mActiveFader)
        return;
    ShowValueOnDisplay(value);
    if (displayOnly || !mBank)
        return;
    mBank->UpdateFaderRange(mStripIndex, low, high, rangeFlag);
    mBank->UpdateFaderValue(mStripIndex, value, false);
}

void cStripListenerFader::UpdateFaderValue(eFaderType fader, UWORD value, bool law, bool displayOnly)
{
    if (!mHasState || fader != mActiveFader)
        return;
    ShowValueOnDisplay(value);
    if (!displayOnly && mBank)
        mBank->UpdateFaderValue(mStripIndex, law ? PositionOfLevel(value) : value, false);
}

void cStripListenerFader::UpdateGEQBand(UBYTE band)
{
    if (mDisplay)
        mDisplay->SetGEQBand(band);
}
