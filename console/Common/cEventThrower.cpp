#include "cEventThrower.h"

cEventThrower::cEventThrower(QObject* parent)
    : QObject(parent)
{
}

void cEventThrower::FireEventPing()
{
    emit EventPing();
}
