// The editor's own user identification: created online when the units have answered their
// enquiries, asked for permissions, deleted at stop.
#include "cApplication.h"

#include "Syscall.h"
#include "cDiscovery.h"
#include "cUserIdentification.h"

#include <string>

void cApplication::CreateUserIdentification()
{
    if (mUserIdentification)
        return;
    cDiscovery* discovery = cDiscovery::Instance();
    cRoravAzuDiscoveryObject* rack = discovery ? discovery->GetRoravAzuDiscoveryObject() : nullptr;
    const std::string managerName = std::string(rack ? rack->GetHostPrefix() : "") + "User Profile Manager";
    cSyscallPollLocker lock;
    mUserIdentification = new cUserIdentification(cUserIdentification::OBJECT_NAME, managerName.c_str(),
                                                  cUserIdentification::NUMBER_OF_PARAMETERS);
    mUserIdentification->Init();
}

void cApplication::DeleteUserIdentification()
{
    if (!mUserIdentification)
        return;
    mUserIdentification->Unregister();
    delete mUserIdentification;
    mUserIdentification = nullptr;
}

bool cApplication::UserIdentificationPermission(int permission) const
{
    // Offline the surface engine's identification answers once that engine exists.
    return mUserIdentification
        && mUserIdentification->GetCurrentUserPermission(static_cast<nPermissions::eUserPermissions>(permission));
}

void cApplication::UserIdentificationPermissionBlocked()
{
    if (mUserIdentification)
        mUserIdentification->PermissionBlocked();
}
