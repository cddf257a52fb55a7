#include "cUserProfileInfo.h"

#include "DebugTrace.h"
#include "cPermission.h"

cUserProfileInfo::cUserProfileInfo(UWORD userId, const cUserProfile& profile, QObject* parent)
    : QObject(parent)
    , mProfile(profile)
    , mUserId(userId)
{
    for (int permission = 0; permission < nPermissions::NUMBER_OF_PERMISSIONS; ++permission)
        mPermissions.insert(permission,
                            new cPermission(static_cast<nPermissions::eUserPermissions>(permission), this));
}

int cUserProfileInfo::GetCurrentIndex() const
{
    const UWORD scene = mProfile.GetSceneRecallNumber();
    return scene == cUserProfile::NO_SCENE ? 0 : scene + 1;
}

cPermission* cUserProfileInfo::permission(int permission) const
{
    return mPermissions.value(permission, nullptr);
}

bool cUserProfileInfo::validateCurrentPassword(const QString& password) const
{
    ULONG value = 0;
    return cEncryption::EncryptPasswordText(password, value) && ValidateCurrentPassword(value);
}

void cUserProfileInfo::SetPermission(bool value, nPermissions::eUserPermissions permission)
{
    mProfile.SetPermission(value, permission);
}

void cUserProfileInfo::EmitSceneChanged()
{
    emit sceneRecallNumberChanged(mProfile.GetSceneRecallNumber());
    emit currentIndexChanged();
    emit currentDescriptionChanged();
    emit UserProfileChangedSignal(mUserId, this);
}

void cUserProfileInfo::EmitActiveChanged()
{
    emit activeChanged(mProfile.IsActive());
    emit UserProfileChangedSignal(mUserId, this);
}

void cUserProfileInfo::setUserName(const QString& name)
{
    const QString before = GetUserName();
    mProfile.SetUserName(name);
    if (GetUserName() == before)
        return;
    emit userNameChanged(GetUserName());
    emit UserProfileChangedSignal(mUserId, this);
}

void cUserProfileInfo::setActive(bool active)
{
    if (mProfile.IsActive() == active)
        return;
    mProfile.SetActive(active);
    EmitActiveChanged();
}

void cUserProfileInfo::setComment(const QString& comment)
{
    const QString before = GetComment();
    mProfile.SetComment(comment);
    if (GetComment() == before)
        return;
    emit commentChanged(GetComment());
    emit UserProfileChangedSignal(mUserId, this);
}

void cUserProfileInfo::setSceneRecallNumber(UWORD scene)
{
    if (mProfile.GetSceneRecallNumber() == scene)
        return;
    mProfile.SetSceneRecallNumber(scene);
    EmitSceneChanged();
}

void cUserProfileInfo::setCurrentIndex(int index)
{
    setSceneRecallNumber(index <= 0 ? cUserProfile::NO_SCENE : static_cast<UWORD>(index - 1));
}

void cUserProfileInfo::setPassword(const QString& password)
{
    ULONG value = 0;
    // A text the scrambler refuses (too long) stores nothing: a shorter prefix must not
    // become the password by accident.
    if (!cEncryption::EncryptPasswordText(password, value))
        return;
    mProfile.SetPassword(value);
    emit hasPasswordChanged();
    emit UserProfileChangedSignal(mUserId, this);
}

void cUserProfileInfo::UserPermissionsChangedSlot()
{
    emit UserProfileChangedSignal(mUserId, this);
}
