#include "cSceneUpdateBlockingWidget.h"

#include "cSceneManagerIntermediateClient.h"
#include "cSceneUpdateManager.h"

cSceneUpdateBlockingWidget::cSceneUpdateBlockingWidget(cSceneUpdateManager* manager)
    : QObject(manager)
    , mRemoteUpdateActive(false)
    , mLocalUpdateActive(false)
    , mEnabled(true)
    , mBlockingActive(false)
    , mManager(manager)
{
    setObjectName(QStringLiteral("SceneUpdateBlockingWidget"));
    if (cSceneManagerIntermediateClient* client = Client())
    {
        mRemoteUpdateActive = client->GetRemoteUpdateScope() != nSceneUpdate::NO_SCOPE;
        mLocalUpdateActive = client->GetUpdateScope() != nSceneUpdate::NO_SCOPE;
        connect(client, &cSceneManagerIntermediateClient::RemoteSceneUpdateStatusChangedSignal, this,
                &cSceneUpdateBlockingWidget::RemoteUpdateStatusChangedSlot);
        connect(client, &cSceneManagerIntermediateClient::LocalSceneUpdateStatusChangedSignal, this,
                &cSceneUpdateBlockingWidget::LocalUpdateStatusChangedSlot);
    }
    UpdateBlockingIsActive();
}

cSceneUpdateBlockingWidget::~cSceneUpdateBlockingWidget() = default;

cSceneManagerIntermediateClient* cSceneUpdateBlockingWidget::Client() const
{
    return mManager ? mManager->GetSceneClient() : nullptr;
}

void cSceneUpdateBlockingWidget::SetEnabled(bool enabled)
{
    if (enabled == mEnabled)
        return;
    mEnabled = enabled;
    UpdateBlockingIsActive();
}

bool cSceneUpdateBlockingWidget::UpdateBlockingIsActive()
{
    const bool pageHasNoScope = mManager && mManager->GetSceneUpdateScope() == nSceneUpdate::NO_SCOPE;
    mBlockingActive = mEnabled && (mRemoteUpdateActive || (mLocalUpdateActive && pageHasNoScope));
    return mBlockingActive;
}

void cSceneUpdateBlockingWidget::RemoteUpdateStatusChangedSlot()
{
    if (cSceneManagerIntermediateClient* client = Client())
        mRemoteUpdateActive = client->GetRemoteUpdateScope() != nSceneUpdate::NO_SCOPE;
    UpdateBlockingIsActive();
}

void cSceneUpdateBlockingWidget::LocalUpdateStatusChangedSlot()
{
    if (cSceneManagerIntermediateClient* client = Client())
        mLocalUpdateActive = client->GetUpdateScope() != nSceneUpdate::NO_SCOPE;
    UpdateBlockingIsActive();
}
