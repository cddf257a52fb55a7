#include "cTarnellSceneHeaderGetter.h"

#include "DebugTrace.h"
#include "SceneNumbers.h"
#include "cSceneManager.h"
#include "cSystemBuilder.h"

#include <cstdio>

cTarnellSceneHeaderGetter::cTarnellSceneHeaderGetter(const char* name, const char* rackPrefix)
    : cSeekObject(name, 1, false, 0)
    , mNextIndex(0)
    , mManagerConnectionId(INVALID_CONNECTION_ID)
    , mManagerHandle(INVALID_HANDLE)
    , mSeeking(true)
{
    snprintf(mManagerName, sizeof(mManagerName), "%s%s", rackPrefix ? rackPrefix : "", RACK_SCENE_MANAGER_NAME);
    SeekObject(mManagerName);
}

cTarnellSceneHeaderGetter::~cTarnellSceneHeaderGetter() { Unregister(); }

const cSceneHeader* cTarnellSceneHeaderGetter::GetSceneHeader(UWORD scene) const
{
    return scene < nSceneNumbers::NUMBER_OF_SCENES ? &mHeaders[scene] : nullptr;
}

void cTarnellSceneHeaderGetter::RequestSceneHeader(UWORD scene)
{
    if (mManagerHandle == INVALID_HANDLE)
        return;
    cVQNetMessage request(2);
    request.mConnectionId = mManagerConnectionId;
    request.mDestination = mManagerHandle;
    request.mSource = GetHandle();
    request.mMethod = cSceneManager::GET_SCENE_HEADER;
    request.SetDataBufferUWORD(scene, 0);
    SendMessage(request);
}

void cTarnellSceneHeaderGetter::FoundObject(const char*, UWORD connectionId, UWORD handle)
{
    mManagerConnectionId = connectionId;
    mManagerHandle = handle;
    if (connectionId == INVALID_CONNECTION_ID || handle == INVALID_HANDLE)
        return;
    RequestSceneHeader(mNextIndex);
    mSeeking = false;
}

void cTarnellSceneHeaderGetter::EntrypointMessage(cVQNetMessage& message)
{
    if (message.mMethod == M_REPLY_OK && !mSeeking)
        HeaderReceived(message);
    else if (message.mMethod == HEADER_CHANGED)
        HeaderChanged(message);
    else
        cSeekObject::EntrypointMessage(message);
}

void cTarnellSceneHeaderGetter::HeaderReceived(const cVQNetMessage& message)
{
    if (mChangedScenes.empty())
    {
        if (mNextIndex >= nSceneNumbers::NUMBER_OF_SCENES)
            return; // every header is in: a stray reply
        // A short reply leaves that header empty; the fetch goes on.
        mHeaders[mNextIndex].UnpackVQNetMessage(message);
        ++mNextIndex;
        if (mNextIndex < nSceneNumbers::NUMBER_OF_SCENES)
        {
            RequestSceneHeader(mNextIndex);
            return;
        }
        if (!gSystemBuilder)
            return;
        sParameterLinkingCommand link;
        link.SetSourcePath(mManagerName);
        link.mSourceParam = cSceneManager::SCENE_HEADER_CHANGED;
        link.SetDestinationPath(GetName());
        link.mDestParam = HEADER_CHANGED;
        gSystemBuilder->AddLinkCommandToList(link, false);
        return;
    }
    mHeaders[mChangedScenes.front()].UnpackVQNetMessage(message);
    mChangedScenes.pop_front();
    if (!mChangedScenes.empty())
        RequestSceneHeader(mChangedScenes.front());
}

void cTarnellSceneHeaderGetter::HeaderChanged(const cVQNetMessage& message)
{
    if (message.GetLength() < 2)
    {
        DEBUG_ERR("%s - header change too short, Length: %d", GetName(), message.GetLength());
        return;
    }
    const UWORD scene = message.GetDataBufferUWORD(0);
    if (scene >= nSceneNumbers::NUMBER_OF_SCENES)
    {
        DEBUG_ERR("SceneHeaderChanged invalid Scene: %d", scene);
        return;
    }
    const bool wasEmpty = mChangedScenes.empty();
    mChangedScenes.push_back(scene);
    if (wasEmpty)
        RequestSceneHeader(scene);
}
