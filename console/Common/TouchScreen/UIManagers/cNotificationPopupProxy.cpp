#include "cNotificationPopupProxy.h"

cNotificationPopupProxy::cNotificationPopupProxy(QObject* parent)
    : QObject(parent)
{
}
