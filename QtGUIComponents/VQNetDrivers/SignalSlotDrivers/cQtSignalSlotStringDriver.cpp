#include "cQtSignalSlotStringDriver.h"

#include "DriverObjectCreation.h"
#include "Syscall.h"
#include "cStringNetObject.h"

cQtSignalSlotStringDriver::cQtSignalSlotStringDriver(const char* name)
    : QObject(nullptr)
    , mStringObject(nullptr)
{
    if (name)
        setNetObjectName(QString::fromLocal8Bit(name));
}

cQtSignalSlotStringDriver::~cQtSignalSlotStringDriver()
{
    cSyscallPollLocker lock;
    delete mStringObject;
    mStringObject = nullptr;
}

void cQtSignalSlotStringDriver::setNetObjectName(const QString& name)
{
    if (!CreateDriverObject<cStringNetObject>(mStringObject, name))
        return;
    connect(mStringObject, &cStringNetObject::StringChanged, this, &cQtSignalSlotStringDriver::SetValue,
            Qt::QueuedConnection);
}

QString cQtSignalSlotStringDriver::netObjectName() const
{
    return mStringObject ? QString::fromLocal8Bit(mStringObject->GetName()) : QString();
}

void cQtSignalSlotStringDriver::SetValue(QString Value)
{
    if (Value == mValue)
        return;
    mValue = Value;
    emit ValueChanged();
    if (mStringObject)
        mStringObject->SendStringMessage(Value);
}
