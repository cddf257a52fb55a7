#include "cStripListenerSwitches.h"

#include "cBankSwitcher.h"
#include "cBankSwitches.h"
#include "cStripDisplay.h"

template <typename tCall> void cStripListenerSwitchesInterface::ForEach(tCall call)
{
    for (cStripListenerSwitches* listener : mSwitchesListeners.Snapshot())
        call(*listener);
}

void cStripListenerSwitchesInterface::Connect(cStripListenerSwitches* listener)
{
    mSwitchesListeners.Add(listener);
    listener->UpdateMuted(IsMuted());
    listener->UpdatePAFLd(IsPAFLd());
    listener->UpdateMutedByDCA(IsMutedByDCA());
    listener->UpdateMixLEDOn(GetMixLEDOn());
    listener->UpdateOnIcon(GetOnIcon());
    listener->UpdatePreIcon(GetPreIcon());
    listener->UpdateInDCAGroup(GetInDCAGroup());
    listener->UpdateAMMInputActive(GetAMMInputActive());
    listener->UpdateSafeIcon(GetSafeIcon());
}

void cStripListenerSwitchesInterface::UpdateMuted(bool on)
{
    ForEach([on](cStripListenerSwitches& listener) { listener.UpdateMuted(on); });
}

void cStripListenerSwitchesInterface::UpdatePAFLd(bool on)
{
    ForEach([on](cStripListenerSwitches& listener) { listener.UpdatePAFLd(on); });
}

void cStripListenerSwitchesInterface::UpdateMutedByDCA(bool on)
{
    ForEach([on](cStripListenerSwitches& listener) { listener.UpdateMutedByDCA(on); });
}

void cStripListenerSwitchesInterface::UpdateMixLEDOn(bool on)
{
    ForEach([on](cStripListenerSwitches& listener) { listener.UpdateMixLEDOn(on); });
}

void cStripListenerSwitchesInterface::UpdateOnIcon(bool on)
{
    ForEach([on](cStripListenerSwitches& listener) { listener.UpdateOnIcon(on); });
}

void cStripListenerSwitchesInterface::UpdatePreIcon(bool on)
{
    ForEach([on](cStripListenerSwitches& listener) { listener.UpdatePreIcon(on); });
}

void cStripListenerSwitchesInterface::UpdateInDCAGroup(bool on)
{
    ForEach([on](cStripListenerSwitches& listener) { listener.UpdateInDCAGroup(on); });
}

void cStripListenerSwitchesInterface::UpdateAMMInputActive(bool on)
{
    ForEach([on](cStripListenerSwitches& listener) { listener.UpdateAMMInputActive(on); });
}

void cStripListenerSwitchesInterface::UpdateSafeIcon(bool on)
{
    ForEach([on](cStripListenerSwitches& listener) { listener.UpdateSafeIcon(on); });
}

void cStripListenerSwitchesInterface::SpillDCA(cStripListenerSwitches* listener, const sChannelStripKey& key,
                                               UBYTE number)
{
    if (listener)
        listener->SpillDCA(key, number);
}

cStripListenerSwitches::cStripListenerSwitches(UBYTE stripIndex, cStripListenerSwitchesInterface* controller,
                                               cStripDisplay* display, cBankSwitches* switches,
                                               cBankSwitcher* bankSwitcher)
    : mController(nullptr), mDisplay(display), mSwitches(switches), mBankSwitcher(bankSwitcher),
      mStripIndex(stripIndex)
{
    SetController(controller);
}

void cStripListenerSwitches::SetController(cStripListenerSwitchesInterface* controller)
{
    if (mController)
        mController->Disconnect(this);
    mController = controller;
    if (mController)
        mController->Connect(this);
}

void cStripListenerSwitches::SurfaceMute(bool pressed)
{
    if (mController)
        mController->SurfaceMute(pressed, this);
}

void cStripListenerSwitches::SurfacePAFL(bool pressed)
{
    if (mController)
        mController->SurfacePAFL(pressed, this);
}

void cStripListenerSwitches::SurfaceMix(bool pressed)
{
    if (mController)
        mController->SurfaceMix(pressed, this);
}

void cStripListenerSwitches::SurfaceMixAssign()
{
    if (mController)
        mController->SurfaceMixAssign(this);
}

void cStripListenerSwitches::UpdateMuted(bool on)
{
    if (mSwitches)
        mSwitches->UpdateMainMute(mStripIndex, on);
}

void cStripListenerSwitches::UpdatePAFLd(bool on)
{
    if (mSwitches)
        mSwitches->UpdatePAFL(mStripIndex, on);
}

void cStripListenerSwitches::UpdateMutedByDCA(bool on)
{
    if (mSwitches)
        mSwitches->UpdateDCAMute(mStripIndex, on);
}

void cStripListenerSwitches::UpdateMixLEDOn(bool on)
{
    if (mSwitches)
        mSwitches->UpdateMixLED(mStripIndex, on);
}

void cStripListenerSwitches::UpdateOnIcon(bool on)
{
    if (mDisplay)
        mDisplay->SetOnIcon(on);
}

void cStripListenerSwitches::UpdatePreIcon(bool on)
{
    if (mDisplay)
        mDisplay->SetPreIcon(on);
}

void cStripListenerSwitches::UpdateInDCAGroup(bool on)
{
    if (mDisplay)
        mDisplay->SetDCA(on);
}

void cStripListenerSwitches::UpdateAMMInputActive(bool on)
{
    if (mDisplay)
        mDisplay->SetAMMInputActive(on);
}

void cStripListenerSwitches::UpdateSafeIcon(bool on)
{
    if (mDisplay)
        mDisplay->SetSafe(on);
}

void cStripListenerSwitches::SpillDCA(const sChannelStripKey& key, UBYTE number)
{
    if (mBankSwitcher)
        mBankSwitcher->SpillDCA(key, number, mStripIndex);
}
