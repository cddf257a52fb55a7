#pragma once
// An FX slot's two safe (or update-scope) flags: the FX unit (its program and parameters)
// and the PEQ of its FX channel.
struct sFXSceneSafeRecallFilter
{
    bool mUnit = false;
    bool mFXPEQ = false;

    bool AreAnyFiltersSet() const { return mUnit || mFXPEQ; }
    bool AreAllFiltersSet() const { return mUnit && mFXPEQ; }
};
