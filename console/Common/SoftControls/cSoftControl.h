#pragma once
// The live object that performs one soft setting: a net object linked to the engine
// objects its function acts on. A key's switch and its LED get separate controls: the
// switch control acts on presses and has no LED callback; the LED control never gets
// presses and lights the owner's LED through the callback as its links report the state.
// The control keeps its own copy of the setting.
//
// Thread rules: created, pressed and destroyed on the message thread (or under the poll
// lock); no locks of its own.
#include "cNetObject.h"
#include "cSoftLEDCallback.h"
#include "cSoftSetting.h"

#include <initializer_list>

class cSoftControl : public cNetObject
{
public:
    cSoftControl(const char* name, const cSoftSetting* setting, UWORD id, bool ledOnly, cSoftLEDCallback* callback);
    cSoftControl(const char* name, UWORD numberOfParameters, const cSoftSetting* setting, UWORD id, bool ledOnly,
                 cSoftLEDCallback* callback);
    cSoftControl(const char* name, UWORD numberOfParameters, bool tick, const cSoftSetting* setting, UWORD id,
                 bool ledOnly, cSoftLEDCallback* callback);
    // Turns a lit LED off through the callback and frees the setting copy.
    ~cSoftControl() override;

    virtual bool MixerConfigurationDependent() const { return false; }
    virtual bool InputConfigurationDependent() const { return false; }
    virtual void MixerConfigurationChanged() {}
    virtual void InputConfigurationChanged() {}
    virtual void CreateAssignments(UBYTE remove) { mAssigned = remove == 0; }
    virtual void SwitchStateChangedAction(bool) {}

    // Every press (true) and release (false) of the key.
    void SwitchStateChanged(bool pressed);
    // Calls the callback only when there is one and the state changes.
    void SetLEDState(bool on);

    bool GetSwitchState() const { return mSwitchState; }
    bool GetLEDState() const { return mLEDState; }
    bool IsLEDOnly() const { return mLEDOnly; }
    bool IsPending() const { return mPending; }
    void SetPending(bool pending) { mPending = pending; }
    UWORD GetID() const { return mID; }
    eRGBLEDColours GetLEDColour() const { return mLEDColour; }
    bool IsAssigned() const { return mAssigned; }
    const cSoftSetting* GetSetting() const { return mSetting; }

protected:
    // Informs every subscriber of `method` with the bytes.
    void InformBytes(UWORD method, std::initializer_list<UBYTE> bytes);
    void InformWord(UWORD method, UWORD value);

    bool mSwitchState;
    bool mLEDState;
    bool mLEDOnly;
    bool mPending;
    UWORD mID;
    cSoftLEDCallback* mCallback;
    eRGBLEDColours mLEDColour;
    bool mAssigned;
    cSoftSetting* mSetting;
};

// A key without a working function: no parameters, no links, a dark LED.
class cUnusedSoftControl : public cSoftControl
{
public:
    cUnusedSoftControl(const char* name, const cSoftSetting* setting, UWORD id, bool ledOnly,
                       cSoftLEDCallback* callback);
    ~cUnusedSoftControl() override;
};
