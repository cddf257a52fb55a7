#pragma once
// A scene hub for the scene archivers' tests: it keeps every request in order and answers
// one at a time when asked, so a test sees the order of fetches and sets. A fetched scene
// is named after its number; numbers can be made to fail.
#include "../../../../../console/Surface/Core/cSceneArchiverRestorerCallbacks.h"
#include "cRoravAzuScene.h"
#include "cSceneArchiveHub.h"
#include "cSurfaceScene.h"

#include <deque>
#include <string>
#include <vector>

class cSceneHubTestObject : public cSceneArchiveHub
{
public:
    static constexpr UWORD NONE = 0xFFFF;

    void SetSceneArchiverRestorer(eSceneDataTarget target, cSceneArchiverRestorerCallbacks* archiver) override
    {
        mArchivers[target] = archiver;
    }
    void PostGetRoravAzuScene(sSceneNumber scene) override { Fetch(nSceneDataTarget::SDT_RORAVAZU, scene); }
    void PostGetSurfaceScene(sSceneNumber scene) override { Fetch(nSceneDataTarget::SDT_SURFACE, scene); }
    void SetRoravAzuScene(sSceneNumber scene, cRoravAzuScene& content) override
    {
        Set(nSceneDataTarget::SDT_RORAVAZU, scene, content);
    }
    void SetSurfaceScene(sSceneNumber scene, cSurfaceScene& content) override
    {
        Set(nSceneDataTarget::SDT_SURFACE, scene, content);
    }

    static std::string NameOf(UWORD scene) { return "S" + std::to_string(scene); }

    // Answers the oldest request through the archiver registered for its unit (nothing
    // when none is); false when no request is left.
    bool AnswerOne()
    {
        if (mPending.empty())
            return false;
        const sRequest request = mPending.front();
        mPending.pop_front();
        cSceneArchiverRestorerCallbacks* archiver = mArchivers[request.mTarget];
        if (!archiver)
            return true;
        if (request.mFetch)
        {
            if (request.mScene == mFailFetch)
                return archiver->GetScenesFailed(), true;
            cRoravAzuScene rack;
            cSurfaceScene surface;
            cScene& scene = request.mTarget == nSceneDataTarget::SDT_RORAVAZU ? static_cast<cScene&>(rack) : surface;
            scene.mHeader.SetName(NameOf(request.mScene));
            archiver->GetSceneSuccessful(scene);
        }
        else if (request.mScene == mFailSet)
        {
            archiver->SetScenesFailed();
        }
        else
        {
            archiver->SetSceneSuccessful();
        }
        return true;
    }
    void AnswerAll()
    {
        for (int i = 0; i < 10000 && AnswerOne(); ++i)
        {
        }
    }

    cSceneArchiverRestorerCallbacks* mArchivers[2] = {nullptr, nullptr};
    std::vector<UWORD> mFetches[2];
    std::vector<UWORD> mSets[2];
    std::vector<std::string> mSetNames[2];
    UWORD mFailFetch = NONE;
    UWORD mFailSet = NONE;

private:
    struct sRequest
    {
        eSceneDataTarget mTarget;
        bool mFetch;
        UWORD mScene;
    };
    void Fetch(eSceneDataTarget target, sSceneNumber scene)
    {
        mFetches[target].push_back(scene.mNumber);
        mPending.push_back({target, true, scene.mNumber});
    }
    void Set(eSceneDataTarget target, sSceneNumber scene, cScene& content)
    {
        mSets[target].push_back(scene.mNumber);
        mSetNames[target].push_back(content.mHeader.GetName());
        mPending.push_back({target, false, scene.mNumber});
    }

    std::deque<sRequest> mPending;
};
