#include "cMultiContinuousControllerDriverBase.h"

#include "DebugTrace.h"
#include "RotaryScale.h"
#include "Syscall.h"
#include "cAudioDriver.h"
#include "cMultiCCDriverChild.h"

cMultiContinuousControllerDriverBase::cMultiContinuousControllerDriverBase(const char* name, UBYTE numberOfChildren,
                                                                           const char* selectorName)
    : cNetObject(name, 1, false, false)
    , mNumberOfChildren(numberOfChildren)
    , mActiveIndex(0)
    , mChildren(numberOfChildren, nullptr)
    , mEnabled(numberOfChildren, false)
{
    CreateAssignments(selectorName);
}

cMultiContinuousControllerDriverBase::~cMultiContinuousControllerDriverBase()
{
    Unregister();
    DestroyChildren();
}

void cMultiContinuousControllerDriverBase::DestroyChildren()
{
    cSyscallPollLocker lock;
    for (cMultiCCDriverChild*& child : mChildren)
    {
        delete child;
        child = nullptr;
    }
}

void cMultiContinuousControllerDriverBase::CreateAssignments(const char* selectorName)
{
    if (selectorName)
        cAudioDriver::AddLinkCommand(selectorName, M_MULTI_CONTROLLER_ACTIVE_INDEX, GetName(),
                                     M_MULTI_CONTROLLER_ACTIVE_INDEX, 0, 1, false);
}

void cMultiContinuousControllerDriverBase::SetChild(UBYTE index, cMultiCCDriverChild* child)
{
    if (index >= mNumberOfChildren)
    {
        DEBUG_ERR("Child index %d out of range for \"%s\" (%d children)", index, GetName(), mNumberOfChildren);
        delete child;
        return;
    }
    cSyscallPollLocker lock;
    delete mChildren[index];
    mChildren[index] = child;
}

cMultiCCDriverChild* cMultiContinuousControllerDriverBase::GetChild(UBYTE index) const
{
    return index < mNumberOfChildren ? mChildren[index] : nullptr;
}

bool cMultiContinuousControllerDriverBase::IsEnabled(UBYTE index) const
{
    return index < mNumberOfChildren && mEnabled[index];
}

void cMultiContinuousControllerDriverBase::SetRange(UBYTE index, UWORD minimum, UWORD maximum, bool levelType)
{
    if (cMultiCCDriverChild* child = GetChild(index))
        child->SetRange(minimum, maximum, levelType);
}

void cMultiContinuousControllerDriverBase::SetEnabled(UBYTE index, bool enabled)
{
    if (index >= mNumberOfChildren)
    {
        DEBUG_ERR("Child index %d out of range for \"%s\" (%d children)", index, GetName(), mNumberOfChildren);
        return;
    }
    mEnabled[index] = enabled;
}

UWORD cMultiContinuousControllerDriverBase::ReadControllerValue(UBYTE index)
{
    cMultiCCDriverChild* child = GetChild(index);
    if (!child)
        return 0;
    if (index == mActiveIndex)
    {
        // Steps read while the active child is disabled are dropped on purpose: they
        // belonged to a control that cannot move.
        const SBYTE delta = GetRotaryDelta();
        if (delta != 0 && mEnabled[index])
        {
            child->SetValue(nRotaryScale::Step(child->GetValue(), delta, child->GetRotaryScaleFactor(),
                                               child->GetMinimum(), child->GetMaximum()));
        }
    }
    if (child->IsLevelType() && child->GetValue() == child->GetMinimum())
        return 0;
    return child->GetValue();
}

void cMultiContinuousControllerDriverBase::EntrypointMessage(cVQNetMessage& message)
{
    if (message.mMethod != M_MULTI_CONTROLLER_ACTIVE_INDEX)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (message.GetLength() < 1)
    {
        DEBUG_ERR("Active child message too short (%d bytes) for \"%s\"", message.GetLength(), GetName());
        return;
    }
    mActiveIndex = message.GetDataBufferUBYTE(0);
}
