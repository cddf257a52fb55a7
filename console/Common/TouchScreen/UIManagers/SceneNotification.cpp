#include "SceneNotification.h"

#include "cNotificationPopupProxy.h"
#include "cUIManagerHolder.h"

namespace
{
const int NOTIFICATION_MS = 2000;
const int SINGLE_INSTANCE_ID = 0;
} // namespace

void ShowSceneNotification(const QString& text)
{
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    cNotificationPopupProxy* proxy = holder ? holder->GetNotificationProxy() : nullptr;
    if (proxy)
        emit proxy->newTimedPopup(text, NOTIFICATION_MS, SINGLE_INSTANCE_ID, cNotificationPopupProxy::Both);
}
