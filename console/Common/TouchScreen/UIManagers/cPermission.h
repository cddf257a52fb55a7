#pragma once
// One permission of one user profile as QML sees it: `permitted` reads the profile's flag,
// and a change written here is stored in the profile and announced once.
//
// Thread rules: GUI thread, like the profile it belongs to.
#include "UserPermissions.h"

#include <QObject>

class cUserProfileInfo;

class cPermission : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool permitted READ IsPermitted WRITE setPermitted NOTIFY permittedChanged)

public:
    cPermission(nPermissions::eUserPermissions permission, cUserProfileInfo* profile);

    bool IsPermitted() const;
    void setPermitted(bool permitted);
    nPermissions::eUserPermissions GetPermission() const { return mPermission; }

signals:
    void permittedChanged(bool permitted);

private:
    nPermissions::eUserPermissions mPermission;
    cUserProfileInfo* mProfile;
};
