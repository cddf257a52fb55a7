#include "cStripListenerChannel.h"

#include "cStripDisplay.h"

void cStripListenerChannelInterface::Connect(cStripListenerChannel* listener)
{
    mChannelListeners.Add(listener);
    listener->UpdateChannelStrip(GetChannelStrip());
    listener->UpdateMixChannelStrip(GetMixChannelStrip());
    listener->UpdatePeakingLeft(IsPeakingLeft());
    listener->UpdatePeakingRight(IsPeakingRight());
}

void cStripListenerChannelInterface::UpdateChannelStrip(const sChannelStripKey& key)
{
    for (cStripListenerChannel* listener : mChannelListeners.Snapshot())
        listener->UpdateChannelStrip(key);
}

void cStripListenerChannelInterface::UpdateMixChannelStrip(const sChannelStripKey& key)
{
    for (cStripListenerChannel* listener : mChannelListeners.Snapshot())
        listener->UpdateMixChannelStrip(key);
}

void cStripListenerChannelInterface::UpdatePeakingLeft(bool on)
{
    for (cStripListenerChannel* listener : mChannelListeners.Snapshot())
        listener->UpdatePeakingLeft(on);
}

void cStripListenerChannelInterface::UpdatePeakingRight(bool on)
{
    for (cStripListenerChannel* listener : mChannelListeners.Snapshot())
        listener->UpdatePeakingRight(on);
}

cStripListenerChannel::cStripListenerChannel(UBYTE stripIndex, cStripDisplay* display)
    : mController(nullptr), mDisplay(display), mStripIndex(stripIndex)
{
}

void cStripListenerChannel::SetController(cStripListenerChannelInterface* controller)
{
    if (controller == mController)
        return;
    if (mController)
        mController->Disconnect(this);
    mController = controller;
    if (mController)
        mController->Connect(this);
}

sChannelStripKey cStripListenerChannel::GetChannelStrip() const
{
    return mController ? mController->GetChannelStrip() : sChannelStripKey();
}

sChannelStripKey cStripListenerChannel::GetMixChannelStrip() const
{
    return mController ? mController->GetMixChannelStrip() : sChannelStripKey();
}

void cStripListenerChannel::UpdateChannelStrip(const sChannelStripKey& key)
{
    if (mDisplay)
        mDisplay->SetChannelStrip(key);
}

void cStripListenerChannel::UpdateMixChannelStrip(const sChannelStripKey& key)
{
    if (mDisplay)
        mDisplay->SetMixChannelStrip(key);
}

void cStripListenerChannel::UpdatePeakingLeft(bool on)
{
    if (mDisplay)
        mDisplay->SetChannelPeakLEDLeft(on);
}

void cStripListenerChannel::UpdatePeakingRight(bool on)
{
    if (mDisplay)
        mDisplay->SetChannelPeakLEDRight(on);
}
