#pragma once
// What the scene hub reports to the show archiver of one unit while that archiver is
// registered with it: each scene fetched (or the fetch failed) and each scene set (or the
// set failed). The archiver registers and unregisters itself through the hub's
// SetSceneArchiverRestorer.
//
// Thread rules: called on the message thread, by the scene hub.
class cScene;

class cSceneArchiverRestorerCallbacks
{
public:
    virtual ~cSceneArchiverRestorerCallbacks() = default;

    virtual void GetSceneSuccessful(const cScene& scene) = 0;
    virtual void GetScenesFailed() = 0;
    virtual void SetSceneSuccessful() = 0;
    virtual void SetScenesFailed() = 0;
};
