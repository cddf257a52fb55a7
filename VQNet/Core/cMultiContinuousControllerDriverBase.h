#pragma once
// Lets one encoder adjust one of several continuous values. Each value is a child driver
// with its own controller object; parameter 4096 (linked from a selector object) chooses
// which child the encoder moves. Only the active child consumes encoder steps, on its
// controller's tick.
//
// Thread rules: all operations on the message thread (the children's ticks call
// ReadControllerValue and with it GetRotaryDelta). The object owns its children. A derived
// class must call DestroyChildren in its own destructor, because the children's ticks
// call its GetRotaryDelta; the base destructor only repeats it as a safety net.
#include "cNetObject.h"

#include <vector>

class cMultiCCDriverChild;

enum eMultiControllerMethod : UWORD
{
    M_MULTI_CONTROLLER_ACTIVE_INDEX = PARAMETER_BASE,
};

class cMultiContinuousControllerDriverBase : public cNetObject
{
public:
    // Links (selector, 4096) to this object's 4096 with sync when a selector is named.
    cMultiContinuousControllerDriverBase(const char* name, UBYTE numberOfChildren, const char* selectorName);
    ~cMultiContinuousControllerDriverBase() override;

    void EntrypointMessage(cVQNetMessage& message) override;
    // Encoder steps since the last call, consumed by the call.
    virtual SBYTE GetRotaryDelta() = 0;

    void CreateAssignments(const char* selectorName);
    void SetRange(UBYTE index, UWORD minimum, UWORD maximum, bool levelType);
    void SetEnabled(UBYTE index, bool enabled);
    UWORD ReadControllerValue(UBYTE index);

    UBYTE GetNumberOfChildren() const { return mNumberOfChildren; }
    UBYTE GetActiveIndex() const { return mActiveIndex; }
    cMultiCCDriverChild* GetChild(UBYTE index) const;
    bool IsEnabled(UBYTE index) const;

protected:
    // Takes ownership; a child already at that index is destroyed first.
    void SetChild(UBYTE index, cMultiCCDriverChild* child);
    void DestroyChildren();

private:
    UBYTE mNumberOfChildren;
    UBYTE mActiveIndex;
    std::vector<cMultiCCDriverChild*> mChildren;
    std::vector<bool> mEnabled;
};
