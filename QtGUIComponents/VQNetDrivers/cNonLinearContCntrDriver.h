#pragma once
// A continuous control whose positions map to engine values through a rising table (the
// steps of a compressor-model knob, for instance). The control moves by position (an index
// into the table); the engine sees the table value. The owned net object publishes both:
// parameter 4096 the table value, parameter 4100 the position.
//
// Thread rules: the owned net object runs on the message thread and calls SyncControl and
// InternalValueChanged there (ticks and messages, under the registry's poll lock). The
// table value and the position are written on the message thread only; they are atomic so
// that a user interface may read them from its own thread. Subclasses hand values over to
// their user interface; they create the net object (CreateNetObject) once their own part is
// built and destroy it in their destructor, so no tick ever reaches a half-built or
// half-destroyed driver.
#include "cAudioDriver.h"
#include "cNonLinearLookup.h"

#include <atomic>

class cNonLinearContCntrDriver : public cAudioDriver
{
public:
    // With a name the net object is created at once (callers hold the poll lock); that is
    // safe only for a driver whose SyncControl and InternalValueChanged need nothing beyond
    // this base. A null lookup is refused: every position then maps to 0.
    cNonLinearContCntrDriver(const char* name, const cNonLinearLookup* lookup);
    ~cNonLinearContCntrDriver() override;

    virtual void Link(const char* name, UWORD parameter, UBYTE remove, bool bidirectional);
    virtual void ReverseLink(const char* name, UWORD parameter, UBYTE remove, bool bidirectional);
    // The subclass shows the new position (and table value).
    virtual void InternalValueChanged() = 0;
    // The subclass pulls its user interface's position into the driver, at each tick.
    virtual void SyncControl() = 0;

    UWORD GetControllerRangeLower() const;
    UWORD GetControllerRangeUpper() const;
    UWORD RangeLimitLinearValue(UWORD position) const;
    // The table value at a position, the position clamped first.
    UWORD TableValueAt(UWORD position) const;
    UWORD ClampTableValue(UWORD value) const;

    void SetLinearValue(UWORD position);
    UWORD SetAndFlushLinearValueToNonLinearValue(UWORD position);
    void SyncLinearValue(UWORD position);
    void FlushLinearValueTodBValue(UWORD position);
    void WritedBControllerValue(UWORD value);
    void FlushdBValueToLinearValue();
    UWORD SetAndFlushNonLinearValueToLinearValue(UWORD value);
    // A position from the network: clamped; when it moves, the table value follows and the
    // subclass hears of it. True when it moved.
    bool MoveToPosition(UWORD position);

    UWORD GetdBValue() const { return mdBValue; }
    UWORD GetLinearValue() const { return mLinearValue; }
    UWORD GetLinearMinimum() const { return mLinearMinimum; }
    UWORD GetLinearMaximum() const { return mLinearMaximum; }
    const cNonLinearLookup* GetLookup() const { return mLookup; }

protected:
    // Creates the net object under the poll lock; nothing when there is one or no name.
    void CreateNetObject(const char* name);

private:
    const cNonLinearLookup* mLookup;
    std::atomic<UWORD> mdBValue;
    std::atomic<UWORD> mLinearValue;
    UWORD mLinearMinimum;
    UWORD mLinearMaximum;
};
