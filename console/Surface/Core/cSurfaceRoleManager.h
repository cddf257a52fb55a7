#pragma once
// "Surface Role Manager": which of the five user roles the surface works in (0 no role,
// 1 to 4 a role with a scene range and scene safes of its own). The role id is kept in the
// memory image; the profile of the current role is followed from the rack's "Role Manager"
// (its parameter 4096 + role, linked synchronised to 4097 here). It tells the surface engine
// of a new role and a changed profile, answers whether a scene is allowed, and owns one
// scene-safe manager per role ("Surface Role Scene Safe Manager 1" to "5").
// Parameters: 4096 current role id (one byte), 4097 current role profile.
// Methods: 10 set status (version 1, role id), 11 get status.
// Role ids above 4 are refused: the rack has no such role and the role's safes would be
// read past the five managers.
//
// Thread rules: message thread; constructed while the surface engine is built.
#include "cNetObject.h"
#include "sRoleProfile.h"

#include <memory>
#include <string>

class cNonVolatileStorageManager;
class cSurfaceEngineInterface;
class cSurfaceSceneSafeManager;

class cSurfaceRoleManager : public cNetObject
{
public:
    static constexpr const char* OBJECT_NAME = "Surface Role Manager";
    static constexpr const char* RACK_ROLE_MANAGER = "Role Manager";
    static constexpr UWORD NUMBER_OF_PARAMETERS = 2;
    static constexpr UWORD P_ROLE_ID = PARAMETER_BASE;
    static constexpr UWORD P_ROLE_PROFILE = PARAMETER_BASE + 1;
    static constexpr UBYTE NUMBER_OF_ROLES = 5;
    static constexpr UWORD START_SENTINEL = 4803;
    static constexpr UWORD END_SENTINEL = 5294;
    static constexpr UBYTE STATUS_VERSION = 1;
    static constexpr UWORD MAX_SCENES = 500;

    // `rackPrefix`: the rack's object-name prefix ("host/" across the network, empty in
    // the process). `surface` may be null.
    cSurfaceRoleManager(cSurfaceEngineInterface* surface, cNonVolatileStorageManager& storage,
                        const char* rackPrefix = "");
    ~cSurfaceRoleManager() override;

    void EntrypointMessage(cVQNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    void Init();
    void CreateLink(UBYTE roleId) { ChangeLink(roleId, false); }
    void BreakLink(UBYTE roleId) { ChangeLink(roleId, true); }
    void ChangeLink(UBYTE roleId, bool remove);
    const sRoleProfile& GetCurrentRoleProfile() const { return mProfile; }
    bool IsSceneAllowed(UWORD sceneNumber) const;
    // A role change without any inform; false (logged) for an id above 4.
    bool SetCurrentRoleID(UBYTE roleId);
    bool SetCurrentRoleID(const cVQNetMessage& message);
    void SendRoleIDMessage();
    void ForceNoRole();

    UBYTE GetCurrentRoleID() const { return *mRoleId; }
    // The role's scene-safe manager (index = role id), or null.
    cSurfaceSceneSafeManager* GetRoleSceneSafeManager(UBYTE roleId) const;

private:
    void RoleChange(UBYTE roleId);

    cSurfaceEngineInterface* mSurface;
    std::unique_ptr<cSurfaceSceneSafeManager> mSceneSafeManagers[NUMBER_OF_ROLES];
    UWORD* mStartSentinel;
    UBYTE* mRoleId;
    UWORD* mEndSentinel;
    sRoleProfile mProfile;
    std::string mRackRoleManager;
    UBYTE mFallback[16];
};
