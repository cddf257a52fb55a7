#include "cUserProfileManager.h"

#include "DebugTrace.h"
#include "DiskUtilities.h"
#include "SharedFileNames.h"
#include "Syscall.h"
#include "cUserProfileFile.h"

#include <QDir>
#include <QFile>

cUserProfileManager::cUserProfileManager(const QString& userProfilesDirectory)
    : cNetObject(OBJECT_NAME, NUMBER_OF_PARAMETERS)
    , mDirectory(userProfilesDirectory)
{
    mProfiles[cUserProfile::ADMIN_USER_ID].CreateAdminProfile();
    // Every start gives the administrator back its defaults, password included, so that a
    // forgotten administrator password never locks the console for good.
    RemoveAdminUserProfileFile();
    CreateMissingUserProfiles();
    ReadAndStoreAllUserProfiles();
}

cUserProfileManager::~cUserProfileManager()
{
    Unregister();
}

bool cUserProfileManager::IsValidUserId(UWORD id)
{
    if (id >= cUserProfile::NUMBER_OF_USERS)
    {
        DEBUG_ERR("Invalid User ID %d", id);
        return false;
    }
    return true;
}

cUserProfile cUserProfileManager::GetUserProfile(UWORD id) const
{
    return IsValidUserId(id) ? mProfiles[id] : cUserProfile::NoAccessProfile();
}

void cUserProfileManager::SetUserProfile(const cUserProfile& profile, UWORD id)
{
    if (!IsValidUserId(id))
        return;
    mProfiles[id] = id == cUserProfile::ADMIN_USER_ID ? cUserProfile::AdministratorFrom(profile) : profile;
}

cUserProfile cUserProfileManager::GetDefaultUserProfile(UWORD id)
{
    cUserProfile profile;
    if (id == cUserProfile::ADMIN_USER_ID)
        profile.CreateAdminProfile();
    else
        profile.SetUserName(nSharedFileNames::USER_PROFILE_FILE_NAME.arg(id + 1));
    return profile;
}

void cUserProfileManager::SetDefaultUserProfile(UWORD id)
{
    SetUserProfile(GetDefaultUserProfile(id), id);
}

void cUserProfileManager::WriteDefaultUserProfile(UWORD id)
{
    if (IsValidUserId(id))
        WriteUserProfile(GetUserProfileFilePath(id), GetDefaultUserProfile(id));
}

QString cUserProfileManager::GetUserProfileFilePath(UWORD id) const
{
    const QString baseName = id == cUserProfile::ADMIN_USER_ID
                                 ? QString::fromLatin1(cUserProfile::ADMIN_USER_NAME)
                                 : nSharedFileNames::USER_PROFILE_FILE_NAME.arg(id + 1, 3, 10, QLatin1Char('0'));
    QString path = mDirectory + baseName + QLatin1Char('.') + nSharedFileNames::USER_PROFILE_EXTENSION;
    return path.replace(QLatin1Char('\\'), QLatin1Char('/'));
}

void cUserProfileManager::WriteUserProfile(UWORD id)
{
    if (IsValidUserId(id))
        WriteUserProfile(GetUserProfileFilePath(id), mProfiles[id]);
}

bool cUserProfileManager::WriteUserProfile(const QString& path, const cUserProfile& profile)
{
    return cUserProfileFile::Write(path, profile);
}

bool cUserProfileManager::ReadUserProfile(const QString& path, cUserProfile& profile)
{
    return cUserProfileFile::Read(path, profile);
}

void cUserProfileManager::ReadAndStoreUserProfile(UWORD id)
{
    if (!IsValidUserId(id))
        return;
    cUserProfile profile;
    if (ReadUserProfile(GetUserProfileFilePath(id), profile))
    {
        SetUserProfile(profile, id);
        return;
    }
    WriteDefaultUserProfile(id);
    SetDefaultUserProfile(id);
}

void cUserProfileManager::ReadAndStoreAllUserProfiles()
{
    for (UWORD id = 0; id < cUserProfile::NUMBER_OF_USERS; ++id)
        ReadAndStoreUserProfile(id);
}

void cUserProfileManager::CreateMissingUserProfiles()
{
    if (!QDir().mkpath(mDirectory))
    {
        DEBUG_ERR("Could not create directory %s", qPrintable(mDirectory));
        return;
    }
    // The folder lists who the users are; like the files, it is the owner's alone.
    QFile::setPermissions(mDirectory, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    for (UWORD id = 0; id < cUserProfile::NUMBER_OF_USERS; ++id)
    {
        if (QFile::exists(GetUserProfileFilePath(id)))
            continue;
        WriteDefaultUserProfile(id);
        SetDefaultUserProfile(id);
    }
}

void cUserProfileManager::RemoveAdminUserProfileFile()
{
    const QString path = GetUserProfileFilePath(cUserProfile::ADMIN_USER_ID);
    if (QFile::exists(path) && !QFile::remove(path))
        DEBUG_ERR("Failed to delete file %s", qPrintable(path));
    DEBUG_HISTORY("Admin User Profile reset");
}

void cUserProfileManager::RemoveAllUserProfilesFiles()
{
    RecursivelyRemoveDirectory(mDirectory);
}

void cUserProfileManager::SendUserProfileMessage(UWORD id)
{
    if (!IsValidUserId(id))
        return;
    cUserProfile::PackVQNetMessage(mProfiles[id], mProfileMessage);
    SyscallSendMessage(mProfileMessage);
}

bool cUserProfileManager::NewUserProfileMessage(const cVQNetMessage& message, UWORD id)
{
    if (!IsValidUserId(id))
        return false;
    cUserProfile profile;
    if (!cUserProfile::UnpackVQNetMessage(message, profile))
    {
        DEBUG_ERR("User profile message for User ID %d dropped", id);
        return false;
    }
    SetUserProfile(profile, id);
    WriteUserProfile(id);
    return true;
}

void cUserProfileManager::EntrypointMessage(cVQNetMessage& message)
{
    if (message.mMethod < PARAMETER_BASE || message.mMethod >= PARAMETER_BASE + NUMBER_OF_PARAMETERS)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    const UWORD id = static_cast<UWORD>(message.mMethod - PARAMETER_BASE);
    if (!NewUserProfileMessage(message, id))
        return;
    // What was stored, not what was sent: the administrator rule and the cleaned texts
    // reach every copy, so no subscriber holds a profile the store does not.
    cVQNetMessage stored = message;
    cUserProfile::PackVQNetMessage(mProfiles[id], stored);
    InformOtherObjects(stored);
}

void cUserProfileManager::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                          UWORD sourceMethod)
{
    if (sourceMethod < PARAMETER_BASE || sourceMethod >= PARAMETER_BASE + NUMBER_OF_PARAMETERS)
    {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    mProfileMessage.mConnectionId = connectionId;
    mProfileMessage.mDestination = handle;
    mProfileMessage.mSource = GetHandle();
    mProfileMessage.mMethod = destinationMethod;
    SendUserProfileMessage(static_cast<UWORD>(sourceMethod - PARAMETER_BASE));
}
