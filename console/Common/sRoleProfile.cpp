#include "sRoleProfile.h"

#include "TextField.h"

#include <cstring>

sRoleProfile::sRoleProfile()
{
    Reset();
}

sRoleProfile::sRoleProfile(const sRoleProfile& other)
{
    *this = other;
}

sRoleProfile& sRoleProfile::operator=(const sRoleProfile& other)
{
    if (this == &other)
        return *this;
    mStartScene = other.mStartScene;
    mEndScene = other.mEndScene;
    SetRoleName(other.mRoleName);
    return *this;
}

bool sRoleProfile::operator==(const sRoleProfile& other) const
{
    return mStartScene == other.mStartScene && mEndScene == other.mEndScene
           && strncmp(mRoleName, other.mRoleName, ROLE_NAME_LENGTH) == 0;
}

void sRoleProfile::Reset()
{
    mStartScene = FIRST_SCENE;
    mEndScene = LAST_SCENE;
    memset(mRoleName, 0, sizeof(mRoleName));
}

void sRoleProfile::SetRoleName(const char* name, int sourceLength)
{
    CopyTextField(mRoleName, ROLE_NAME_LENGTH, name, sourceLength < 0 ? 0 : static_cast<size_t>(sourceLength));
}
