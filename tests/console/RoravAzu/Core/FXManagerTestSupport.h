#pragma once
// A slot manager whose stored values live in the test, recording which other slots it was
// told to announce.
#include "cFXManager.h"
#include "cFXProgramDefine.h"

#include <vector>

class cTestFXManager : public cFXManager
{
public:
    explicit cTestFXManager(eVQFXProgramType program, cFXManagerDriverBase* driverBase = nullptr)
        : cFXManager(driverBase, 0, nullptr, 0), mProgram(program)
    {
        mStoredProgramType = &mProgram;
        mStoredParameters = mValues;
        for (UBYTE slot = 0; slot < NUMBER_OF_SLOTS; ++slot)
        {
            mValues[slot] = cFXProgramDefine::GetParameterType(program, slot).mMin;
            mParameterChangeRequested[slot] = false;
        }
    }

    void UpdateFXGlobalTapTempo(eVQFXProgramType) override {}
    void ClearFXMonitorListen() override {}
    void InformOtherObjectsOfNewFXParameterSetting(UBYTE index) override { mAnnounced.push_back(index); }

    // Stores a value as a message would and runs the rules on it.
    bool Set(UBYTE slot, UWORD value)
    {
        mValues[slot] = value;
        return ForceParameterIntoRange(slot);
    }

    // Marks a slot's stored value changed, as a message does.
    void Request(UBYTE slot) { mParameterChangeRequested[slot] = true; }

    eVQFXProgramType mProgram;
    UWORD mValues[NUMBER_OF_SLOTS] = {};
    std::vector<UBYTE> mAnnounced;
};
