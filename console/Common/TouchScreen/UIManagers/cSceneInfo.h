#pragma once
// The QML item of one stored scene (0 to 499), shared by every scene list of the touch
// screen. It shows what the scene client's two scene-data caches hold of the scene: the
// rack's name, description, lock and crossfade, and whether either unit has data, recall
// filters or embedded recalls for it; plus whether it was recalled last, may be used by the
// current role, and is being recalled. Its operations are one command each to the client.
//
// Thread rules: GUI thread only. It follows the client's signals through queued
// connections, so a change always reaches it on the GUI thread, after the client's own
// GUI-side state has changed.
#include "SceneNumbers.h"
#include "cSceneInfoBase.h"

class cSceneManagerIntermediateClient;

// What the two caches hold of one scene, read in one go.
struct sSceneHeaderState
{
    QString mName;
    QString mDescription;
    bool mExists = false;
    bool mLocked = false;
    bool mFilter = false;
    bool mCrossFade = false;
    bool mEmbeddedRecall = false;
};

class cSceneInfo : public cSceneInfoBase
{
    Q_OBJECT

public:
    cSceneInfo(sSceneNumber scene, cSceneManagerIntermediateClient* client, QObject* parent = nullptr);
    ~cSceneInfo() override;

    QString number() const override;
    int sceneNumberAsInt() const override;
    sSceneNumber GetSceneNumber() const { return mSceneNumber; }

    // Reads the scene's header again from the caches and announces what changed.
    void UpdateHeader();
    // As UpdateHeader, from a state already read.
    void ApplyHeaderState(const sSceneHeaderState& state);

public slots:
    void store();
    void deleteScene();
    void copy();
    void paste();
    void UpdateLastRecalled(sSceneNumber SceneNumber);
    void UpdateBeingRecalled(bool RecallActive);
    void UpdateAllowed();

private:
    cSceneManagerIntermediateClient* mClient;
    sSceneNumber mSceneNumber;
};
