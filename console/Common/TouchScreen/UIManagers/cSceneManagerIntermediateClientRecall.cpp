// The scene client's recall state: a rack recall stays active while its crossfade runs and
// while the countdown settles after it (about two seconds), and while the rack's embedded
// recalls run. Kept on the message thread; every change is published to the GUI copies.
#include "cSceneManagerIntermediateClient.h"

#include "DebugTrace.h"

namespace
{
const UWORD NO_SCENE = nSceneNumbers::NO_SCENE_NUMBER;
// A settling countdown runs from -1 down to this value and then returns to 0.
const int LAST_SETTLING_VALUE = -cSceneManagerIntermediateClient::SETTLING_TICKS;
} // namespace

void cSceneManagerIntermediateClient::ActionTick()
{
    TickSeek();
    TickRecallState();
}

void cSceneManagerIntermediateClient::TickSeek()
{
    if (mHubFound || IsSeekInProgress())
        return;
    if (++mSeekTicks < SEEK_RETRY_TICKS)
        return;
    mSeekTicks = 0;
    SeekObject(mHubName.c_str());
}

void cSceneManagerIntermediateClient::RecallStarted(sSceneNumber scene)
{
    if (scene.mNumber >= nSceneNumbers::NUMBER_OF_SCENES)
    {
        DEBUG_ERR("%s - recall of scene %d ignored", OBJECT_NAME, scene.mNumber);
        return;
    }
    mRecallActive = true;
    mSceneBeingRecalled = scene;
    PublishRecallState(false);
    mCrossFadeCountdown[scene.mNumber] = mCrossFadeTicks[scene.mNumber];
    if (mCrossFadeCountdown[scene.mNumber] != 0 && !mCrossFadeActive)
    {
        mCrossFadeActive = true;
        PublishCrossFadeUpdated();
        if (!mRecallActive)
        {
            mRecallActive = true;
            mSceneBeingRecalled = scene;
            PublishRecallState(false);
        }
    }
}

void cSceneManagerIntermediateClient::EmbeddedRecallChanged(bool active)
{
    if (active == mEmbeddedRecallActive)
        return;
    mEmbeddedRecallActive = active;
    if (active && !mRecallActive)
    {
        mRecallActive = true;
        mSceneBeingRecalled = sSceneNumber(NO_SCENE);
        PublishRecallState(false);
    }
}

void cSceneManagerIntermediateClient::TickRecallState()
{
    if (!mCrossFadeActive)
    {
        if (mRecallActive && !mEmbeddedRecallActive)
        {
            mRecallActive = false;
            mSceneBeingRecalled = sSceneNumber(NO_SCENE);
            PublishRecallState(false);
        }
        return;
    }
    bool seen = false;
    bool running = false;
    for (int& countdown : mCrossFadeCountdown)
    {
        if (countdown == 0)
            continue;
        if (countdown == 1)
        {
            countdown = -1;
            seen = true;
        }
        else if (countdown == LAST_SETTLING_VALUE)
        {
            countdown = 0;
        }
        else
        {
            --countdown;
            seen = true;
            running = true;
        }
    }
    if (!seen)
        mCrossFadeActive = false;
    if (running || mEmbeddedRecallActive)
    {
        PublishCrossFadeUpdated();
        return;
    }
    mRecallActive = false;
    mSceneBeingRecalled = sSceneNumber(NO_SCENE);
    PublishRecallState(true);
}

void cSceneManagerIntermediateClient::PublishRecallState(bool crossFadeUpdated)
{
    const bool active = mRecallActive;
    const sSceneNumber scene = mSceneBeingRecalled;
    PostToGui([this, active, scene, crossFadeUpdated] {
        mGuiRecallActive = active;
        mGuiSceneBeingRecalled = scene;
        emit sceneRecallActiveUpdated(active);
        if (crossFadeUpdated)
            emit RoravAzuSceneRecallCrossFadeUpdated();
    });
}

void cSceneManagerIntermediateClient::PublishCrossFadeUpdated()
{
    PostToGui([this] { emit RoravAzuSceneRecallCrossFadeUpdated(); });
}
