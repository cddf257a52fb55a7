#pragma once
// A mirror of the rack's 500 scene headers, for code that only needs scene names (remote
// controllers showing them). It fetches the headers one at a time from the rack's scene
// manager, then follows its header-changed parameter and fetches each changed header once.
// A failed seek is not retried: the headers then stay empty.
//
// Thread rules: message thread only (or under the poll lock).
#include "cSceneHeader.h"
#include "cSeekObject.h"

#include <deque>

class cTarnellSceneHeaderGetter : public cSeekObject
{
public:
    static constexpr const char* RACK_SCENE_MANAGER_NAME = "RoravAzu Scene Manager";
    static constexpr UWORD HEADER_CHANGED = PARAMETER_BASE;

    // `rackPrefix`: the rack's object-name prefix (host name and "/"), empty when the rack
    // engine runs in this process.
    cTarnellSceneHeaderGetter(const char* name, const char* rackPrefix);
    ~cTarnellSceneHeaderGetter() override;

    void EntrypointMessage(cVQNetMessage& message) override;
    void FoundObject(const char* name, UWORD connectionId, UWORD handle) override;

    // The cached header, or null for 500 and above.
    const cSceneHeader* GetSceneHeader(UWORD scene) const;
    void RequestSceneHeader(UWORD scene);

private:
    void HeaderReceived(const cVQNetMessage& message);
    void HeaderChanged(const cVQNetMessage& message);

    cSceneHeader mHeaders[500];
    UWORD mNextIndex;
    UWORD mManagerConnectionId;
    UWORD mManagerHandle;
    std::deque<UWORD> mChangedScenes;
    bool mSeeking;
    char mManagerName[SEEK_NAME_SIZE];
};
