#pragma once
// Whoever owns a tick driver and wants to hear every timer event while ticks are on.
//
// Thread rules: TickEvent runs on the tick thread, not on the message thread; an
// implementation touches only state that is safe from there.
class cActionTickParent
{
public:
    virtual ~cActionTickParent();
    virtual void TickEvent() = 0;
};
