#pragma once
// One user profile as QML sees it: a copy of the profile with its user id, one permission
// object per permission, and the setters the user screens edit it through. Every edit that
// changes something announces itself with UserProfileChangedSignal, which the user
// profile manager turns into a send to the rack's profile store.
//
// Thread rules: GUI thread. The user profile manager also writes the copy from the message
// thread, holding its profile mutex, and announces those changes queued.
#include "UserPermissions.h"
#include "VQTypes.h"
#include "cUserProfile.h"

#include <QMap>
#include <QObject>
#include <QString>

class cPermission;

class cUserProfileInfo : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString userName READ GetUserName WRITE setUserName NOTIFY userNameChanged)
    Q_PROPERTY(bool active READ IsActive WRITE setActive NOTIFY activeChanged)
    Q_PROPERTY(QString comment READ GetComment WRITE setComment NOTIFY commentChanged)
    Q_PROPERTY(int currentIndex READ GetCurrentIndex WRITE setCurrentIndex NOTIFY currentIndexChanged)
    Q_PROPERTY(bool hasPassword READ HasPassword NOTIFY hasPasswordChanged)
    Q_PROPERTY(int userId READ GetUserIdInt CONSTANT)

public:
    cUserProfileInfo(UWORD userId, const cUserProfile& profile, QObject* parent = nullptr);

    UWORD GetUserId() const { return mUserId; }
    int GetUserIdInt() const { return mUserId; }
    const cUserProfile& GetProfile() const { return mProfile; }
    // The manager's writes of a received profile; they announce nothing themselves.
    cUserProfile& EditProfile() { return mProfile; }

    QString GetUserName() const { return QString::fromLatin1(mProfile.GetUserName()); }
    bool IsActive() const { return mProfile.IsActive(); }
    QString GetComment() const { return QString::fromLatin1(mProfile.GetComment()); }
    // 0 for no scene, else the scene number plus 1.
    int GetCurrentIndex() const;
    bool HasPassword() const { return mProfile.HasPassword(); }

    Q_INVOKABLE cPermission* permission(int permission) const;
    Q_INVOKABLE bool validateCurrentPassword(const QString& password) const;
    bool ValidateCurrentPassword(ULONG value) const { return mProfile.GetPassword() == value; }

    void SetPermission(bool value, nPermissions::eUserPermissions permission);
    void SetPassword(ULONG value) { mProfile.SetPassword(value); }
    void EmitSceneChanged();
    void EmitActiveChanged();

public slots:
    void setUserName(const QString& name);
    void setActive(bool active);
    void setComment(const QString& comment);
    void setSceneRecallNumber(UWORD scene);
    void setCurrentIndex(int index);
    void setPassword(const QString& password);
    void UserPermissionsChangedSlot();

signals:
    void userNameChanged(QString name);
    void activeChanged(bool active);
    void commentChanged(QString comment);
    void sceneRecallNumberChanged(UWORD scene);
    void currentIndexChanged();
    void currentDescriptionChanged();
    void UserProfileChangedSignal(UWORD UserID, cUserProfileInfo* UserProfile);
    void hasPasswordChanged();

private:
    cUserProfile mProfile;
    UWORD mUserId;
    QMap<int, cPermission*> mPermissions;
};
