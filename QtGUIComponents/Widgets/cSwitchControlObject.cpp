#include "cSwitchControlObject.h"

cSwitchControlObject::cSwitchControlObject(QObject* parent)
    : QObject(parent)
{
}

cSwitchControlObject::~cSwitchControlObject()
{
    SignalDeletion();
}

void cSwitchControlObject::SetName(const char* name)
{
    setObjectName(QString::fromLatin1(name ? name : ""));
}

void cSwitchControlObject::SignalDeletion()
{
    emit AboutToBeDeleted();
}
