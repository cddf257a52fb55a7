#include "cQtSwitchDriverBase.h"

#include "DebugTrace.h"
#include "Syscall.h"
#include "cSwitchObject.h"

cQtSwitchDriverBase::cQtSwitchDriverBase(UBYTE readDivider)
    : cSwitchBaseDriver(nullptr, false)
    , mValue(0)
    , mReadDivider(readDivider)
    , mReadCounter(0)
{
}

cQtSwitchDriverBase::~cQtSwitchDriverBase()
{
    DestroyDriver();
}

bool cQtSwitchDriverBase::CreateSwitchObject(const QString& name, bool poll)
{
    if (name.isEmpty())
        return false;
    if (mAudioObject)
    {
        // The object that exists keeps its name; a second one would leave two objects
        // pointing at this driver.
        DEBUG_ERR("Driver already has a net object");
        return false;
    }
    const QByteArray localName = name.toLocal8Bit();
    cSyscallPollLocker lock;
    mAudioObject = new cSwitchObject(localName.constData(), this, poll);
    return true;
}

bool cQtSwitchDriverBase::CountRead()
{
    ++mReadCounter;
    if (mReadCounter != mReadDivider)
        return false;
    mReadCounter = 0;
    return true;
}

QString cQtSwitchDriverBase::netObjectName() const
{
    return mAudioObject ? QString::fromLocal8Bit(mAudioObject->GetName()) : QString();
}

const char* cQtSwitchDriverBase::GetObjectName() const
{
    return mAudioObject ? mAudioObject->GetName() : nullptr;
}

void cQtSwitchDriverBase::DestroyDriver()
{
    DestroyAudioObject();
}
