#include "cQtContinuousControlDriverWrapper.h"

#include "DebugTrace.h"
#include "cQtNonLinearContinuousControllerDriver.h"
#include "cQtSignalSlotContinuousControllerDriver.h"

cQtContinuousControlDriverWrapper::cQtContinuousControlDriverWrapper(const char* name, UWORD minimum,
                                                                     UWORD maximum, bool levelType,
                                                                     UBYTE readInterval, eDeltaControl mode,
                                                                     QObject* parent)
    : QObject(parent)
    , mDriverType(LINEAR)
    , mDeltaControl(mode)
    , mLinearDriver(new cQtSignalSlotContinuousControllerDriver(name, minimum, maximum, levelType, readInterval, this))
    , mNonLinearDriver(nullptr)
{
    mLinearDriver->setObjectName(QString::fromLocal8Bit(name ? name : ""));
}

cQtContinuousControlDriverWrapper::cQtContinuousControlDriverWrapper(QObject* parent, const char* name,
                                                                     const cNonLinearLookup* table,
                                                                     UBYTE readInterval)
    : QObject(parent)
    , mDriverType(NON_LINEAR)
    , mDeltaControl(VALUE_CONTROL)
    , mLinearDriver(nullptr)
    , mNonLinearDriver(new cQtNonLinearContinuousControllerDriver(this, name, table, readInterval))
{
    mNonLinearDriver->setObjectName(QString::fromLocal8Bit(name ? name : ""));
}

cQtContinuousControlDriverWrapper::cQtContinuousControlDriverWrapper(cQtSignalSlotContinuousControllerDriver* driver,
                                                                     QObject* parent)
    : QObject(parent)
    , mDriverType(LINEAR)
    , mDeltaControl(VALUE_CONTROL)
    , mLinearDriver(driver)
    , mNonLinearDriver(nullptr)
{
}

void cQtContinuousControlDriverWrapper::Link(const char* name, UWORD parameter, UBYTE remove, bool bidirectional)
{
    if (mDriverType == LINEAR)
    {
        if (mLinearDriver)
            mLinearDriver->Link(name, parameter, remove, bidirectional);
    }
    else if (mNonLinearDriver)
    {
        mNonLinearDriver->Link(name, parameter, remove, bidirectional);
    }
}

void cQtContinuousControlDriverWrapper::ReverseLink(const char* name, UWORD parameter, UBYTE remove,
                                                    bool bidirectional)
{
    if (mDriverType == LINEAR)
    {
        if (mLinearDriver)
            mLinearDriver->ReverseLink(name, parameter, remove, bidirectional);
    }
    else if (mNonLinearDriver)
    {
        mNonLinearDriver->ReverseLink(name, parameter, remove, bidirectional);
    }
}

void cQtContinuousControlDriverWrapper::LinkRange(const char* name, UWORD parameter, UBYTE remove)
{
    if (mDriverType != LINEAR)
    {
        DEBUG_ERR("LinkRange called for NON_LINEAR");
        return;
    }
    if (mLinearDriver)
        mLinearDriver->LinkRange(name, parameter, remove);
}

void cQtContinuousControlDriverWrapper::ReverseLinkRange(const char* name, UWORD parameter, UBYTE remove)
{
    if (mDriverType != LINEAR)
    {
        DEBUG_ERR("LinkRange called for NON_LINEAR");
        return;
    }
    if (mLinearDriver)
        mLinearDriver->ReverseLinkRange(name, parameter, remove);
}

void cQtContinuousControlDriverWrapper::DestroyDriver()
{
    if (mDriverType == LINEAR)
    {
        if (mLinearDriver && mLinearDriver->parent() == this)
            mLinearDriver->DestroyDriver();
    }
    else if (mNonLinearDriver && mNonLinearDriver->parent() == this)
    {
        mNonLinearDriver->DestroyDriver();
    }
}

QString cQtContinuousControlDriverWrapper::netObjectName() const
{
    if (mDriverType == LINEAR)
        return mLinearDriver ? mLinearDriver->netObjectName() : QString();
    return mNonLinearDriver ? QString::fromLocal8Bit(mNonLinearDriver->GetObjectName()) : QString();
}
