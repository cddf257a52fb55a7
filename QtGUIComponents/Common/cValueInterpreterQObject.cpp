#include "cValueInterpreterQObject.h"

cValueInterpreterQObject::cValueInterpreterQObject(QObject* parent)
    : QObject(parent)
{
}
