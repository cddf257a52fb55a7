#include "cSurfaceSceneManagerIntermediateData.h"

#include "DebugTrace.h"
#include "cSceneManager.h"

using namespace nSceneNumbers;

namespace
{
const UWORD FILTER_LENGTH = cSurfaceSceneSafesOrRecallFilter::MESSAGE_LENGTH;
} // namespace

cSurfaceSceneManagerIntermediateData::cSurfaceSceneManagerIntermediateData(
    cSceneManagerIntermediateDataParent* parent, const char* objectName, const char* prefix,
    const char* sceneManagerName)
    : cSceneManagerIntermediateData(parent, SDT_SURFACE, objectName, prefix, sceneManagerName)
{
}

cSurfaceSceneManagerIntermediateData::~cSurfaceSceneManagerIntermediateData() { Unregister(); }

bool cSurfaceSceneManagerIntermediateData::ReadFilterBlock(const cVQNetMessage& message,
                                                           cSurfaceSceneSafesOrRecallFilter& filter)
{
    if (message.GetLength() != FILTER_LENGTH)
    {
        DEBUG_ERR("Surface recall filter of %d bytes refused", message.GetLength());
        return false;
    }
    int offset = 0;
    return filter.GetSceneSafesOrRecallFilterFromVQNetMessage(message, offset);
}

// ---------------------------------------------------------------------------------------
// Downloads

void cSurfaceSceneManagerIntermediateData::SceneGotInfo(cVQNetMessage& message)
{
    if (!CheckReplyState(STATE_GETTING_SCENE))
        return;
    switch (mReplyCount)
    {
    case 0:
        mSceneDataReceived = 0;
        mReplyCount = 1;
        ExtractSceneHeader(message);
        return;
    case 1:
        mReplyCount = 2;
        ExtractSceneFilter(message);
        return;
    case 2:
        mReplyCount = 3;
        ExtractSceneDataLength(message);
        return;
    default:
        ExtractSceneData(message);
        return;
    }
}

void cSurfaceSceneManagerIntermediateData::ExtractSceneHeader(cVQNetMessage& message)
{
    mDownloadedScene.Reset();
    if (message.GetLength() != cSceneHeader::MESSAGE_LENGTH || !mDownloadedScene.mHeader.UnpackVQNetMessage(message))
        FailSceneDownload("a header of the wrong length");
}

void cSurfaceSceneManagerIntermediateData::ExtractSceneFilter(cVQNetMessage& message)
{
    if (!ReadFilterBlock(message, mDownloadedScene.mRecallFilter))
        FailSceneDownload("a filter of the wrong length");
}

void cSurfaceSceneManagerIntermediateData::ExtractSceneDataLength(cVQNetMessage& message)
{
    TakeSceneDataLength(message, mDownloadedScene.mData);
}

void cSurfaceSceneManagerIntermediateData::ExtractSceneData(cVQNetMessage& message)
{
    TakeSceneData(message, mDownloadedScene.mData);
}

void cSurfaceSceneManagerIntermediateData::GotSceneRecallFilter(cVQNetMessage& message)
{
    if (!CheckReplyState(STATE_GETTING_SCENE_RECALL_FILTER))
        return;
    SetState(STATE_IDLE);
    if (!ReadFilterBlock(message, mDownloadedRecallFilter))
    {
        DEBUG_ERR("Failed to get scene recall filter");
        mParent->SceneRecallFilterFailed(mTarget, mRecallFilterSceneNumber);
        return;
    }
    mParent->SceneRecallFilterReceived(mTarget, mRecallFilterSceneNumber);
}

// ---------------------------------------------------------------------------------------
// Uploads and updates

void cSurfaceSceneManagerIntermediateData::SetSurfaceScene(sSceneNumber scene, cSurfaceScene& content)
{
    if (!BeginSceneUpload(scene, content) || !CheckReplyState(STATE_SETTING_SCENE_AND_DATA))
        return;
    cVQNetMessage block(FILTER_LENGTH);
    int offset = 0;
    content.mRecallFilter.AddSceneSafesOrRecallFilterToVQNetMessage(block, offset);
    SendToSceneManager(cSceneManager::UPLOAD_SCENE_PART, block.GetDataBuffer(), FILTER_LENGTH);
    SendSceneData(content.mData);
}

void cSurfaceSceneManagerIntermediateData::SetSurfaceRecallFilter(sSceneNumber scene,
                                                                  const cSurfaceSceneSafesOrRecallFilter& filter)
{
    if (scene.mNumber >= NUMBER_OF_SCENES || !CheckReplyState(STATE_IDLE) || !IsSceneManagerFound())
        return;
    cVQNetMessage edit(2 + FILTER_LENGTH);
    edit.SetDataBufferUWORD(scene.mNumber, 0);
    int offset = 2;
    filter.AddSceneSafesOrRecallFilterToVQNetMessage(edit, offset);
    SendToSceneManager(cSceneManager::SET_RECALL_FILTERS, edit.GetDataBuffer(), edit.GetLength());
}

void cSurfaceSceneManagerIntermediateData::UpdateScenes(QList<sSceneNumber> scenes,
                                                        const cSurfaceSceneSafesOrRecallFilter* filter)
{
    std::vector<UBYTE> payload;
    if (!BeginSceneUpdate() || !SceneListPayload(scenes, filter ? FILTER_LENGTH : 0, payload))
        return;
    if (filter)
    {
        cVQNetMessage block(FILTER_LENGTH);
        int offset = 0;
        filter->AddSceneSafesOrRecallFilterToVQNetMessage(block, offset);
        payload.insert(payload.end(), block.GetDataBuffer(), block.GetDataBuffer() + FILTER_LENGTH);
    }
    SendSceneUpdate(payload);
}
