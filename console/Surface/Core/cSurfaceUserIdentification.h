#pragma once
// The surface's user identification: keeps the saved user id in the surface's memory image
// (every start begins from user 0), recalls the scene the new user's profile names through
// the surface scene manager (4108, linked both ways to its 4096), logs the login, tells
// the surface engine of the new user, and locks the surface controls while no valid user
// is logged in.
//
// Thread rules: message thread; constructed while the surface engine is built.
#include "cUserIdentification.h"

class cNonVolatileStorageManager;
class cSurfaceEngineInterface;

class cSurfaceUserIdentification : public cUserIdentification
{
public:
    static constexpr UWORD START_SENTINEL = 61982;
    static constexpr UWORD END_SENTINEL = 61408;
    static constexpr const char* SCENE_MANAGER = "Surface Scene Manager";
    static constexpr UWORD SCENE_MANAGER_RECALL = PARAMETER_BASE;

    // `surface` may be null; `userProfileManagerName` carries the rack's prefix.
    cSurfaceUserIdentification(cSurfaceEngineInterface* surface, cNonVolatileStorageManager* storage,
                               const char* userProfileManagerName);
    ~cSurfaceUserIdentification() override;

    // Informs 4108 with the scene (word) and a 0 byte.
    void SendSceneRecallMessage(UWORD scene);

protected:
    UWORD LoadSavedUserID() override { return *mSavedUserIdImage; }
    void SaveUserID(UWORD id) override { *mSavedUserIdImage = id; }
    void UserIDChanged(UWORD id, bool sameUser) override;
    void UserValidityChanged(bool valid) override;

private:
    cSurfaceEngineInterface* mSurface;
    UWORD* mStartSentinel;
    UWORD* mSavedUserIdImage;
    UWORD* mEndSentinel;
    UWORD mFallback[3];
};
