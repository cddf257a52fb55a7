#pragma once
// The rack's five roles ("Role Manager"), kept in the memory image between a start and an
// end sentinel so they survive a restart. Parameter 4096 + n carries role n as a role
// message (start scene, end scene, name and NUL; big-endian). Role 0 is fixed; roles 1 to
// 4 can be edited. Whole-object status: method 10 sets roles 1 to 4 from a status block,
// method 11 answers with the 66-byte block of all five.
//
// It owns the five role filter sets, the scene safe managers "Role Scene Safe Manager 1" to
// "5": the one numbered n + 1 holds the filters of role n, so every caller indexes them by
// role id (0 to 4), as the touch screen and the show files do.
//
// Thread: the message thread owns it. It is constructed while the engine is built, on the
// thread that allocates the memory image's blocks.
#include "cNetObject.h"
#include "sRoleProfile.h"

#include <memory>

class cNonVolatileStorageManager;
class cSceneSafeManager;

class cRoleManager : public cNetObject
{
public:
    static constexpr const char* OBJECT_NAME = "Role Manager";
    static constexpr UBYTE NUMBER_OF_ROLES = 5;
    static constexpr UWORD NUMBER_OF_PARAMETERS = NUMBER_OF_ROLES;
    static constexpr UWORD START_SENTINEL = 18644;
    static constexpr UWORD END_SENTINEL = 29686;
    // One role in the image: start scene, end scene (machine byte order), 9 name bytes,
    // one spare byte.
    static constexpr int ROLE_RECORD_SIZE = 14;
    static constexpr int ROLE_BLOCK_SIZE = NUMBER_OF_ROLES * ROLE_RECORD_SIZE;
    static constexpr UBYTE STATUS_VERSION = 1;
    // Five records with 8-character names.
    static constexpr UWORD STATUS_LENGTH = 1 + NUMBER_OF_ROLES * (4 + sRoleProfile::ROLE_NAME_LENGTH + 1);

    explicit cRoleManager(cNonVolatileStorageManager& storage);
    ~cRoleManager() override;

    void EntrypointMessage(cVQNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    // A role outside 0 to 4 gives the default role.
    sRoleProfile GetRoleProfile(UBYTE role) const;
    void SetRoleProfile(UBYTE role, cVQNetMessage& message);
    void SetStatus(cVQNetMessage& message);
    void GetStatus(cVQNetMessage& message);

    // The filter set of role id `role` ("Role Scene Safe Manager <role + 1>"); null beyond
    // role id 4.
    cSceneSafeManager* GetRoleSceneSafeManager(UBYTE role) const;
    // Fits the five role filter sets to the rack's current mixer configuration.
    void NewMixerConfiguration();

    // The role message form; its length is the name length plus 5.
    static void PackRoleMessage(const sRoleProfile& role, cVQNetMessage& message);

private:
    // Reads one role message or status record from `offset`; false when the payload ends
    // before the record does. `offset` moves past the record.
    static bool ReadRole(const cVQNetMessage& message, int& offset, sRoleProfile& role);
    void StoreRole(UBYTE role, const sRoleProfile& profile);
    void SendRoleToAllSubscribers(UBYTE role);

    UWORD* mStartSentinel;
    UBYTE* mRoles;
    UWORD* mEndSentinel;
    // Serves the blocks when the image has no room at all, so the roles still work for
    // this run.
    UBYTE mFallback[2 + ROLE_BLOCK_SIZE + 2];
    cVQNetMessage mRoleMessage;
    cVQNetMessage mStatusMessage;
    std::unique_ptr<cSceneSafeManager> mSceneSafeManagers[NUMBER_OF_ROLES];
};
