#pragma once
// One role: a name of up to 8 characters and the range of scenes its users may use.
// Role 0 is the fixed role of users without a role: scenes 0 to 499 and no name.
//
// Thread rules: a value type; each copy is used by one thread at a time.
#include "VQTypes.h"

struct sRoleProfile
{
    static constexpr int ROLE_NAME_LENGTH = 8;
    static constexpr UWORD FIRST_SCENE = 0;
    static constexpr UWORD LAST_SCENE = 499;

    sRoleProfile();
    sRoleProfile(const sRoleProfile& other);
    sRoleProfile& operator=(const sRoleProfile& other);
    // Equal when both scene numbers and the first 8 name characters match.
    bool operator==(const sRoleProfile& other) const;
    bool operator!=(const sRoleProfile& other) const { return !(*this == other); }

    void Reset();
    // Takes at most 8 characters, stopping at a NUL or after `sourceLength` bytes;
    // control characters are cleaned.
    void SetRoleName(const char* name, int sourceLength = ROLE_NAME_LENGTH);

    UWORD mStartScene;
    UWORD mEndScene;
    char mRoleName[ROLE_NAME_LENGTH + 1];
};
