#include "cPermission.h"

#include "cUserProfileInfo.h"

cPermission::cPermission(nPermissions::eUserPermissions permission, cUserProfileInfo* profile)
    : QObject(profile)
    , mPermission(permission)
    , mProfile(profile)
{
}

bool cPermission::IsPermitted() const
{
    return mProfile->GetProfile().HasPermission(mPermission);
}

void cPermission::setPermitted(bool permitted)
{
    if (IsPermitted() == permitted)
        return;
    mProfile->SetPermission(permitted, mPermission);
    emit permittedChanged(permitted);
}
