#pragma once
// A physical strip's channel display and the controller it shows: which strip and which
// mix, and the peak lamps. The controller's side keeps the listeners connected to it and
// shows every change on each of their displays.
//
// Thread rules: message thread only; no locks.
#include "ChannelStripTypes.h"
#include "StripListenerList.h"

class cStripDisplay;
class cStripListenerChannel;

class cStripListenerChannelInterface
{
public:
    virtual ~cStripListenerChannelInterface() = default;

    virtual const sChannelStripKey& GetChannelStrip() const = 0;
    virtual const sChannelStripKey& GetMixChannelStrip() const = 0;
    virtual bool IsPeakingLeft() const = 0;
    virtual bool IsPeakingRight() const = 0;
    virtual bool IsPeaking() const = 0;
    virtual void SelectMixChannel(const sChannelStripKey& key, UBYTE bus) = 0;

    // Appends the listener and shows the controller's present state on its display.
    void Connect(cStripListenerChannel* listener);
    void Disconnect(cStripListenerChannel* listener) { mChannelListeners.Remove(listener); }
    void UpdateChannelStrip(const sChannelStripKey& key);
    void UpdateMixChannelStrip(const sChannelStripKey& key);
    void UpdatePeakingLeft(bool on);
    void UpdatePeakingRight(bool on);
    size_t GetNumberOfChannelListeners() const { return mChannelListeners.Size(); }

private:
    tStripListenerList<cStripListenerChannel> mChannelListeners;
};

class cStripListenerChannel
{
public:
    cStripListenerChannel(UBYTE stripIndex, cStripDisplay* display);
    virtual ~cStripListenerChannel() = default;

    // Giving the current controller again does nothing.
    void SetController(cStripListenerChannelInterface* controller);
    cStripListenerChannelInterface* GetController() const { return mController; }
    sChannelStripKey GetChannelStrip() const;
    sChannelStripKey GetMixChannelStrip() const;
    bool IsPeaking() const { return mController && mController->IsPeaking(); }
    void UpdateChannelStrip(const sChannelStripKey& key);
    void UpdateMixChannelStrip(const sChannelStripKey& key);
    void UpdatePeakingLeft(bool on);
    void UpdatePeakingRight(bool on);
    UBYTE GetStripIndex() const { return mStripIndex; }

private:
    cStripListenerChannelInterface* mController;
    cStripDisplay* mDisplay;
    UBYTE mStripIndex;
};
