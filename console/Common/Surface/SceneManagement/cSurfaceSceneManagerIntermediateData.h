#pragma once
// The cache of the surface's scenes: whole surface scenes and their recall filters travel
// as the header, one 273-byte filter block and the data.
//
// Thread rules: those of cSceneManagerIntermediateData (message thread only).
#include "cSceneManagerIntermediateData.h"
#include "cSurfaceScene.h"

class cSurfaceSceneManagerIntermediateData : public cSceneManagerIntermediateData
{
public:
    cSurfaceSceneManagerIntermediateData(cSceneManagerIntermediateDataParent* parent, const char* objectName,
                                         const char* prefix, const char* sceneManagerName);
    ~cSurfaceSceneManagerIntermediateData() override;

    void GotSceneRecallFilter(cVQNetMessage& message) override;
    void SceneGotInfo(cVQNetMessage& message) override;
    void ExtractSceneHeader(cVQNetMessage& message) override;
    void ExtractSceneFilter(cVQNetMessage& message) override;
    void ExtractSceneDataLength(cVQNetMessage& message) override;
    void ExtractSceneData(cVQNetMessage& message) override;

    void SetSurfaceScene(sSceneNumber scene, cSurfaceScene& content);
    void SetSurfaceRecallFilter(sSceneNumber scene, const cSurfaceSceneSafesOrRecallFilter& filter);
    void UpdateScenes(QList<sSceneNumber> scenes, const cSurfaceSceneSafesOrRecallFilter* filter);

    // The last downloaded scene and recall filter (read by the owner after its callback).
    cSurfaceScene mDownloadedScene;
    cSurfaceSceneSafesOrRecallFilter mDownloadedRecallFilter;

private:
    // True when the message is exactly one filter block, read into `filter`.
    static bool ReadFilterBlock(const cVQNetMessage& message, cSurfaceSceneSafesOrRecallFilter& filter);
};
