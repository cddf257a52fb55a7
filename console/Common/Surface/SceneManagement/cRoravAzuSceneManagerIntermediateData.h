#pragma once
// The cache of the rack's scenes: whole rack scenes and their recall filters travel as the
// header, the filter's eight section messages and the data; it also carries the crossfade
// time of the owner's current scene, edited through parameter 4098 and sent to the scene
// manager once it has rested for more than 200 ms.
//
// Thread rules: those of cSceneManagerIntermediateData (message thread only).
#include "cRoravAzuScene.h"
#include "cSceneManagerIntermediateData.h"

#include <map>

class cRoravAzuSceneManagerIntermediateData : public cSceneManagerIntermediateData
{
public:
    // A crossfade edit is sent once it is older than this, checked every 10 ticks.
    static constexpr ULONG CROSSFADE_REST_MS = 200;
    static constexpr ULONG TICK_MS = 20;
    static constexpr ULONG CROSSFADE_CHECK_TICKS = 10;

    cRoravAzuSceneManagerIntermediateData(cSceneManagerIntermediateDataParent* parent, const char* objectName,
                                          const char* prefix, const char* sceneManagerName);
    ~cRoravAzuSceneManagerIntermediateData() override;

    void ActionTick() override;
    void GotSceneRecallFilter(cVQNetMessage& message) override;
    void SceneGotInfo(cVQNetMessage& message) override;
    void ExtractSceneHeader(cVQNetMessage& message) override;
    void ExtractSceneFilter(cVQNetMessage& message) override;
    void ExtractSceneDataLength(cVQNetMessage& message) override;
    void ExtractSceneData(cVQNetMessage& message) override;
    void UpdateCrossfadeTime(sSceneNumber scene) override;
    void QueueCurrentSceneCrossfadeTime(cVQNetMessage& message) override;
    virtual void SendPendingCrossfadeTimesToSceneManager();

    void SetRoravAzuScene(sSceneNumber scene, cRoravAzuScene& content);
    void SetRoravAzuRecallFilter(sSceneNumber scene, const cRoravAzuSceneSafesOrRecallFilter& filter);
    void UpdateScenes(const QList<sSceneNumber>& scenes, const cRoravAzuSceneSafesOrRecallFilter* filter);

    // The last downloaded scene and recall filter (read by the owner after its callback).
    cRoravAzuScene mDownloadedScene;
    cRoravAzuSceneSafesOrRecallFilter mDownloadedRecallFilter;

private:
    struct sPendingCrossfade
    {
        UWORD mTime;
        ULONG mTickCount;
    };
    void SendRecallFilters(UWORD method, const cRoravAzuSceneSafesOrRecallFilter& filter);

    ULONG mTickCount;
    std::map<UWORD, sPendingCrossfade> mPendingCrossfadeTimes;
};
