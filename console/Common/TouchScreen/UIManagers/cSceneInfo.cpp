#include "cSceneInfo.h"

#include "cSceneManagerIntermediateClient.h"

cSceneInfo::cSceneInfo(sSceneNumber scene, cSceneManagerIntermediateClient* client, QObject* parent)
    : cSceneInfoBase(QString(), parent)
    , mClient(client)
    , mSceneNumber(scene)
{
    if (!mClient)
        return;
    ApplyHeaderState(mClient->ReadSceneHeaderState(mSceneNumber));
    connect(mClient, &cSceneManagerIntermediateClient::LastRecalledSceneNumberChangedSignal, this,
            &cSceneInfo::UpdateLastRecalled, Qt::QueuedConnection);
    connect(mClient, &cSceneManagerIntermediateClient::sceneRecallActiveUpdated, this, &cSceneInfo::UpdateBeingRecalled,
            Qt::QueuedConnection);
    connect(mClient, &cSceneManagerIntermediateClient::sceneRecallCancelled, this, &cSceneInfoBase::recallCancelled,
            Qt::QueuedConnection);
}

cSceneInfo::~cSceneInfo() = default;

QString cSceneInfo::number() const { return QString::number(mSceneNumber.mNumber + 1); }

int cSceneInfo::sceneNumberAsInt() const { return mSceneNumber.mNumber; }

void cSceneInfo::UpdateHeader()
{
    if (mClient)
        ApplyHeaderState(mClient->ReadSceneHeaderState(mSceneNumber));
}

void cSceneInfo::ApplyHeaderState(const sSceneHeaderState& state)
{
    ChangeExists(state.mExists);
    ChangeLocked(state.mLocked);
    ChangeFilter(state.mFilter);
    ChangeCrossFade(state.mCrossFade);
    ChangeEmbeddedRecall(state.mEmbeddedRecall);
    if (mClient)
    {
        ChangeLastRecalled(mClient->GetLastSceneRecalled() == mSceneNumber);
        ChangeAllowed(mClient->GetSceneIsAllowed(mSceneNumber));
    }
    ChangeName(state.mName);
    ChangeDescription(state.mDescription);
}

void cSceneInfo::store()
{
    if (mClient)
        mClient->SceneStoreAll(mSceneNumber);
}

void cSceneInfo::deleteScene()
{
    if (mClient)
        mClient->DeleteScene(mSceneNumber);
}

void cSceneInfo::copy()
{
    if (mClient)
        mClient->Copy(mSceneNumber);
}

void cSceneInfo::paste()
{
    if (mClient)
        mClient->Paste(mSceneNumber);
}

void cSceneInfo::UpdateLastRecalled(sSceneNumber SceneNumber) { ChangeLastRecalled(SceneNumber == mSceneNumber); }

void cSceneInfo::UpdateBeingRecalled(bool RecallActive)
{
    ChangeBeingRecalled(RecallActive && mClient && mClient->GetSceneBeingRecalled() == mSceneNumber);
}

void cSceneInfo::UpdateAllowed()
{
    if (mClient)
        ChangeAllowed(mClient->GetSceneIsAllowed(mSceneNumber));
}
