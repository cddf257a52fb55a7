#include "cRoravAzuSceneManagerIntermediateData.h"

#include "DebugTrace.h"
#include "cSceneManager.h"

using namespace nSceneNumbers;

namespace
{
// Download replies: the header, then the eight filter sections, then the data length.
const UBYTE LENGTH_REPLY = 1 + cRoravAzuSceneSafesOrRecallFilter::NUMBER_OF_SECTIONS;
} // namespace

cRoravAzuSceneManagerIntermediateData::cRoravAzuSceneManagerIntermediateData(
    cSceneManagerIntermediateDataParent* parent, const char* objectName, const char* prefix,
    const char* sceneManagerName)
    : cSceneManagerIntermediateData(parent, SDT_RORAVAZU, objectName, prefix, sceneManagerName), mTickCount(0)
{
}

cRoravAzuSceneManagerIntermediateData::~cRoravAzuSceneManagerIntermediateData() { Unregister(); }

// ---------------------------------------------------------------------------------------
// Downloads

void cRoravAzuSceneManagerIntermediateData::SceneGotInfo(cVQNetMessage& message)
{
    if (!CheckReplyState(STATE_GETTING_SCENE))
        return;
    if (mReplyCount == 0)
    {
        mSceneDataReceived = 0;
        mReplyCount = 1;
        ExtractSceneHeader(message);
    }
    else if (mReplyCount < LENGTH_REPLY)
    {
        ExtractSceneFilter(message);
        ++mReplyCount;
    }
    else if (mReplyCount == LENGTH_REPLY)
    {
        mReplyCount = LENGTH_REPLY + 1;
        ExtractSceneDataLength(message);
    }
    else
        ExtractSceneData(message);
}

void cRoravAzuSceneManagerIntermediateData::ExtractSceneHeader(cVQNetMessage& message)
{
    mDownloadedScene.Reset();
    if (message.GetLength() != cSceneHeader::MESSAGE_LENGTH || !mDownloadedScene.mHeader.UnpackVQNetMessage(message))
        FailSceneDownload("a header of the wrong length");
}

void cRoravAzuSceneManagerIntermediateData::ExtractSceneFilter(cVQNetMessage& message)
{
    if (!mDownloadedScene.mRecallFilter.GetSectionFromVQNetMessage(mReplyCount, message))
        FailSceneDownload("a filter section of the wrong length");
}

void cRoravAzuSceneManagerIntermediateData::ExtractSceneDataLength(cVQNetMessage& message)
{
    TakeSceneDataLength(message, mDownloadedScene.mData);
}

void cRoravAzuSceneManagerIntermediateData::ExtractSceneData(cVQNetMessage& message)
{
    TakeSceneData(message, mDownloadedScene.mData);
}

void cRoravAzuSceneManagerIntermediateData::GotSceneRecallFilter(cVQNetMessage& message)
{
    if (!CheckReplyState(STATE_GETTING_SCENE_RECALL_FILTER))
        return;
    if (!mDownloadedRecallFilter.GetSectionFromVQNetMessage(static_cast<UBYTE>(mReplyCount + 1), message))
    {
        DEBUG_ERR("Failed to get scene recall filter");
        mReplyCount = 0;
        SetState(STATE_IDLE);
        mParent->SceneRecallFilterFailed(mTarget, mRecallFilterSceneNumber);
        return;
    }
    if (mReplyCount + 1 < cRoravAzuSceneSafesOrRecallFilter::NUMBER_OF_SECTIONS)
    {
        ++mReplyCount;
        return;
    }
    // Reported while still busy: a request made inside the callback is refused.
    mReplyCount = 0;
    mParent->SceneRecallFilterReceived(mTarget, mRecallFilterSceneNumber);
    SetState(STATE_IDLE);
}

// ---------------------------------------------------------------------------------------
// Uploads and updates

void cRoravAzuSceneManagerIntermediateData::SendRecallFilters(UWORD method,
                                                              const cRoravAzuSceneSafesOrRecallFilter& filter)
{
    cVQNetMessage part;
    for (UBYTE section = 1; section <= cRoravAzuSceneSafesOrRecallFilter::NUMBER_OF_SECTIONS; ++section)
    {
        filter.AddSectionToVQNetMessage(section, part);
        part.mMethod = method;
        part.mSource = GetHandle();
        SendPreparedToSceneManager(part);
    }
}

void cRoravAzuSceneManagerIntermediateData::SetRoravAzuScene(sSceneNumber scene, cRoravAzuScene& content)
{
    if (!BeginSceneUpload(scene, content))
        return;
    if (!CheckReplyState(STATE_SETTING_SCENE_AND_DATA))
        return;
    SendRecallFilters(cSceneManager::UPLOAD_SCENE_PART, content.mRecallFilter);
    SendSceneData(content.mData);
}

void cRoravAzuSceneManagerIntermediateData::SetRoravAzuRecallFilter(sSceneNumber scene,
                                                                    const cRoravAzuSceneSafesOrRecallFilter& filter)
{
    if (scene.mNumber >= NUMBER_OF_SCENES || !CheckReplyState(STATE_IDLE) || !IsSceneManagerFound())
        return;
    const UBYTE payload[2] = {static_cast<UBYTE>(scene.mNumber >> 8), static_cast<UBYTE>(scene.mNumber & 0xFF)};
    SendToSceneManager(cSceneManager::SET_RECALL_FILTERS, payload, 2);
    SendRecallFilters(cSceneManager::SET_RECALL_FILTERS, filter);
}

void cRoravAzuSceneManagerIntermediateData::UpdateScenes(const QList<sSceneNumber>& scenes,
                                                         const cRoravAzuSceneSafesOrRecallFilter* filter)
{
    std::vector<UBYTE> payload;
    if (!BeginSceneUpdate() || !SceneListPayload(scenes, 0, payload))
        return;
    SendSceneUpdate(payload);
    if (filter)
        SendRecallFilters(cSceneManager::APPLY_UPDATE, *filter);
}

// ---------------------------------------------------------------------------------------
// Crossfade of the current scene

void cRoravAzuSceneManagerIntermediateData::ActionTick()
{
    if (mTickCount % CROSSFADE_CHECK_TICKS == 0)
        SendPendingCrossfadeTimesToSceneManager();
    ++mTickCount;
}

void cRoravAzuSceneManagerIntermediateData::QueueCurrentSceneCrossfadeTime(cVQNetMessage& message)
{
    if (!HasPayloadLength(message, 2))
        return;
    const sSceneNumber current = mParent->GetCurrentSceneNumber();
    if (current.mNumber >= NUMBER_OF_SCENES)
        return;
    mPendingCrossfadeTimes[current.mNumber] = {message.GetDataBufferUWORD(0), mTickCount};
}

void cRoravAzuSceneManagerIntermediateData::SendPendingCrossfadeTimesToSceneManager()
{
    if (GetState() != STATE_IDLE || !IsSceneManagerFound())
        return;
    for (auto entry = mPendingCrossfadeTimes.begin(); entry != mPendingCrossfadeTimes.end();)
    {
        if ((mTickCount - entry->second.mTickCount) * TICK_MS <= CROSSFADE_REST_MS)
        {
            ++entry;
            continue;
        }
        if (entry->first < NUMBER_OF_SCENES)
        {
            const UBYTE payload[4] = {static_cast<UBYTE>(entry->first >> 8), static_cast<UBYTE>(entry->first & 0xFF),
                                      static_cast<UBYTE>(entry->second.mTime >> 8),
                                      static_cast<UBYTE>(entry->second.mTime & 0xFF)};
            SendToSceneManager(cSceneManager::SET_SCENE_CROSSFADE, payload, 4);
        }
        entry = mPendingCrossfadeTimes.erase(entry);
    }
}

void cRoravAzuSceneManagerIntermediateData::UpdateCrossfadeTime(sSceneNumber scene)
{
    // A pending edit wins over the stored value until it has been sent and stored.
    if (mPendingCrossfadeTimes.count(scene.mNumber) != 0 || scene.mNumber >= NUMBER_OF_SCENES
        || scene != mParent->GetCurrentSceneNumber())
        return;
    const UWORD time = GetCrossFadeTime(scene);
    const UBYTE payload[2] = {static_cast<UBYTE>(time >> 8), static_cast<UBYTE>(time & 0xFF)};
    InformOwn(P_CROSSFADE_TIME, payload, 2);
}
