#include "cQtSwitchDriverBase.h"

#include "DriverObjectCreation.h"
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
    return CreateDriverObject<cSwitchObject>(mAudioObject, name, this, poll);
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
