// cFXUnit: what a front panel's control links to. With the rack in this process a control
// links straight to the FX engine object; with a remote rack every control of one parameter,
// on any screen, links to one local intermediate, and only the intermediate links to the
// rack. Indexes of 72 or more name no parameter of any program: they are refused, so a
// control given one links to nothing.
#include "cFXUnit.h"

#include "DebugTrace.h"
#include "ParameterLinkUtilities.h"
#include "Syscall.h"

#include <cstdio>
#include <cstring>

cFXUnit::cFXCCIntermediate::cFXCCIntermediate(const char* name)
    : cContinuousControllerDriver(name, 0, 0, false, true)
    , mValue(0)
{
}

cFXUnit::cFXCCIntermediate::~cFXCCIntermediate()
{
    // The controller's tick reads this driver: it goes first.
    DestroyAudioObject();
}

bool cFXUnit::IsIndexInRange(UWORD index, const char* operation) const
{
    if (index < NUMBER_OF_FX_PARAMETERS)
        return true;
    DEBUG_ERR("%s: %s refused FX parameter index %d (0 to %d)", GetName(), operation, index, NUMBER_OF_FX_PARAMETERS - 1);
    return false;
}

cFXUnit::cFXCCIntermediate* cFXUnit::GetCCIntermediate(UWORD index) const
{
    return index < NUMBER_OF_FX_PARAMETERS ? mCCIntermediates[index] : nullptr;
}

void cFXUnit::CreateCCIntermediate(UWORD index)
{
    if (!IsIndexInRange(index, "CreateCCIntermediate") || mCCIntermediates[index])
        return;
    char name[OBJECT_NAME_SIZE];
    std::snprintf(name, sizeof(name), INTERMEDIATE_NAME_FORMAT, mFXUnitNumber + 1, index + 1);
    {
        cSyscallPollLocker lock;
        mCCIntermediates[index] = new cFXCCIntermediate(name);
    }
    char manager[OBJECT_NAME_SIZE];
    SetFXManagerName(manager);
    const UBYTE sync = 1;
    CreateAssignmentsUtility(manager, static_cast<UWORD>(ENGINE_RANGE + index), name, INTERMEDIATE_RANGE, false, 0, sync);
    CreateAssignmentsUtility(manager, static_cast<UWORD>(ENGINE_VALUE + index), name, INTERMEDIATE_VALUE, true, 0, sync);
}

void cFXUnit::GetFXCCNameToLinkTo(char* name, UWORD index)
{
    if (!name)
        return;
    if (!IsIndexInRange(index, "GetFXCCNameToLinkTo"))
    {
        name[0] = '\0';
        return;
    }
    if (!mUseCCIntermediates)
    {
        SetFXManagerName(name);
        return;
    }
    CreateCCIntermediate(index);
    std::snprintf(name, OBJECT_NAME_SIZE, "%s", mCCIntermediates[index]->GetAudioObject()
                                                    ? mCCIntermediates[index]->GetAudioObject()->GetName()
                                                    : "");
}

UWORD cFXUnit::GetFXCCRangeParamToLinkTo(UWORD index) const
{
    if (!IsIndexInRange(index, "GetFXCCRangeParamToLinkTo"))
        return 0;
    return mUseCCIntermediates ? INTERMEDIATE_RANGE : static_cast<UWORD>(ENGINE_RANGE + index);
}

UWORD cFXUnit::GetFXCCValueParamToLinkTo(UWORD index) const
{
    if (!IsIndexInRange(index, "GetFXCCValueParamToLinkTo"))
        return 0;
    return mUseCCIntermediates ? INTERMEDIATE_VALUE : static_cast<UWORD>(ENGINE_VALUE + index);
}
