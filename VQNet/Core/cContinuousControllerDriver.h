#pragma once
// The control half of a continuous controller (a fader, rotary or level). The driver
// belongs to the control's owner, keeps the range, and owns the cContinuousController net
// object that carries the value to the object network: the controller polls the driver
// on every tick and writes values from the network into it.
//
// Thread rules: the control side (the main thread for a user-interface driver) writes only
// the driver's own current value, which the derived class shares with the tick as it sees
// fit; Read*/Write* are called on the message thread. The range and the flags are written
// on the message thread and read on any thread, hence atomics. The post operations may be
// called from any thread. Destroy the controller (DestroyAudioObject) in the concrete
// driver's destructor when its reads must not run during destruction.
#include "cAudioDriver.h"

#include <atomic>

class cContinuousController;

class cContinuousControllerDriver : public cAudioDriver
{
public:
    static const UWORD NUMBER_OF_CONTROLLER_PARAMETERS = 4;

    // Creates the controller only when the name is not null and createObject is set;
    // otherwise the driver is a plain range holder.
    cContinuousControllerDriver(const char* name, UWORD minimum, UWORD maximum, bool levelType, bool createObject);
    ~cContinuousControllerDriver() override;

    virtual void LinkRange(const char* name, UWORD parameter, UBYTE remove);
    virtual void Link(const char* name, UWORD parameter, UBYTE remove, bool bidirectional);
    virtual void ReverseLinkRange(const char* name, UWORD parameter, UBYTE remove);
    virtual void ReverseLink(const char* name, UWORD parameter, UBYTE remove, bool bidirectional);
    virtual bool ReadControllerTouched() = 0;
    virtual UWORD ReadControllerValue() = 0;
    virtual void WriteControllerValue(UWORD value) = 0;
    virtual void WriteControllerRange(UWORD minimum, UWORD maximum, bool levelType);
    virtual void WriteControllerFaderNULL(bool faderNull);

    void PostContinuousControllerValue(UWORD value);
    void PostContinuousControllerRangeAndValue(UWORD minimum, UWORD maximum, UWORD value);

    UWORD ClampValue(int value) const;
    // With the level-type flag the minimum means "off" and travels as 0.
    UWORD EncodeLevelTypeValue(const UWORD& value) const;
    UWORD DecodeLevelTypeValue(const UWORD& value) const;
    float GetFloatForUWORD(UWORD value) const;
    UWORD GetUWORDForFloat(float position) const;

    UWORD GetMinimum() const { return mMinimum; }
    UWORD GetMaximum() const { return mMaximum; }
    UWORD GetSpan() const { return mSpan; }
    bool IsLevelType() const { return mLevelType; }
    bool GetFaderNULL() const { return mFaderNULL; }
    cContinuousController* GetController() const;

protected:
    // For the variant drivers, which create their own kind of controller.
    struct sNoController
    {
    };
    cContinuousControllerDriver(sNoController, UWORD minimum, UWORD maximum, bool levelType);
    void StoreRange(UWORD minimum, UWORD maximum, bool levelType);
    const char* ControllerName() const;

private:
    std::atomic<UWORD> mMinimum;
    std::atomic<UWORD> mMaximum;
    std::atomic<UWORD> mSpan;
    std::atomic<bool> mLevelType;
    std::atomic<bool> mFaderNULL;
};
