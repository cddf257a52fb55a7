#pragma once
// Asked by a radio group before it selects another button; false blocks the change, which
// the group can perform later through PerformBlockedButtonChange.
#include "VQTypes.h"

class cRadioButtonChangeListener
{
public:
    virtual ~cRadioButtonChangeListener() = default;
    virtual bool AllowButtonChange(UBYTE index) = 0;
};
