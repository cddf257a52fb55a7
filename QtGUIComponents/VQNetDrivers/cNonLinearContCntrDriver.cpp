#include "cNonLinearContCntrDriver.h"

#include "DebugTrace.h"
#include "Syscall.h"
#include "cNonLinearContCntrNetObject.h"

#include <algorithm>

namespace
{
const UWORD NUMBER_OF_NON_LINEAR_PARAMETERS = 6;
}

cNonLinearContCntrDriver::cNonLinearContCntrDriver(const char* name, const cNonLinearLookup* lookup)
    : mLookup(lookup)
    , mdBValue(0)
    , mLinearValue(0)
    , mLinearMinimum(0)
    , mLinearMaximum(lookup ? lookup->GetLastIndex() : 0)
{
    if (!lookup || !lookup->GetTable())
    {
        DEBUG_ERR("Non-linear controller without a lookup table");
        mLookup = nullptr;
    }
    mdBValue = TableValueAt(0);
    if (name)
        mAudioObject = new cNonLinearContCntrNetObject(name, this, NUMBER_OF_NON_LINEAR_PARAMETERS);
}

cNonLinearContCntrDriver::~cNonLinearContCntrDriver()
{
    DestroyAudioObject();
}

void cNonLinearContCntrDriver::CreateNetObject(const char* name)
{
    if (!name || !*name || mAudioObject)
        return;
    cSyscallPollLocker lock;
    mAudioObject = new cNonLinearContCntrNetObject(name, this, NUMBER_OF_NON_LINEAR_PARAMETERS);
}

void cNonLinearContCntrDriver::Link(const char* name, UWORD parameter, UBYTE remove, bool bidirectional)
{
    if (!mAudioObject)
        return;
    AddLinkCommand(name, parameter, mAudioObject->GetName(), M_NON_LINEAR_DB_VALUE, remove, 1, bidirectional);
}

void cNonLinearContCntrDriver::ReverseLink(const char* name, UWORD parameter, UBYTE remove, bool bidirectional)
{
    if (!mAudioObject)
        return;
    AddLinkCommand(mAudioObject->GetName(), M_NON_LINEAR_DB_VALUE, name, parameter, remove, 1, bidirectional);
}

UWORD cNonLinearContCntrDriver::GetControllerRangeLower() const
{
    return mLookup ? mLookup->GetTable()[0] : 0;
}

UWORD cNonLinearContCntrDriver::GetControllerRangeUpper() const
{
    return mLookup ? mLookup->GetTable()[mLookup->GetLastIndex()] : 0;
}

UWORD cNonLinearContCntrDriver::RangeLimitLinearValue(UWORD position) const
{
    return std::clamp(position, mLinearMinimum, mLinearMaximum);
}

UWORD cNonLinearContCntrDriver::ClampTableValue(UWORD value) const
{
    // Not std::clamp: a table that does not rise must not make the bounds undefined.
    return std::min(std::max(value, GetControllerRangeLower()), GetControllerRangeUpper());
}

UWORD cNonLinearContCntrDriver::TableValueAt(UWORD position) const
{
    if (!mLookup)
        return 0;
    return ClampTableValue(mLookup->GetTable()[RangeLimitLinearValue(position)]);
}

void cNonLinearContCntrDriver::SetLinearValue(UWORD position)
{
    const UWORD clamped = RangeLimitLinearValue(position);
    if (clamped == mLinearValue)
        return;
    mLinearValue = clamped;
    InternalValueChanged();
}

UWORD cNonLinearContCntrDriver::SetAndFlushLinearValueToNonLinearValue(UWORD position)
{
    const UWORD clamped = RangeLimitLinearValue(position);
    if (clamped != mLinearValue)
    {
        mdBValue = TableValueAt(clamped);
        mLinearValue = clamped;
        InternalValueChanged();
    }
    return mLinearValue;
}

void cNonLinearContCntrDriver::SyncLinearValue(UWORD position)
{
    SetAndFlushLinearValueToNonLinearValue(position);
}

bool cNonLinearContCntrDriver::MoveToPosition(UWORD position)
{
    const UWORD before = mLinearValue;
    SetAndFlushLinearValueToNonLinearValue(position);
    return mLinearValue != before;
}

void cNonLinearContCntrDriver::FlushLinearValueTodBValue(UWORD position)
{
    mdBValue = TableValueAt(position);
}

void cNonLinearContCntrDriver::WritedBControllerValue(UWORD value)
{
    mdBValue = ClampTableValue(value);
}

void cNonLinearContCntrDriver::FlushdBValueToLinearValue()
{
    const UWORD index = mLookup ? mLookup->GetIndex(mdBValue) : 0;
    if (index == mLinearValue)
    {
        // The position stays, but the table value may have moved between two points.
        InternalValueChanged();
        return;
    }
    const UWORD clamped = RangeLimitLinearValue(index);
    if (clamped == mLinearValue)
        return;
    mLinearValue = clamped;
    InternalValueChanged();
}

UWORD cNonLinearContCntrDriver::SetAndFlushNonLinearValueToLinearValue(UWORD value)
{
    WritedBControllerValue(value);
    FlushdBValueToLinearValue();
    return mdBValue;
}
