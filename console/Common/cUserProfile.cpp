#include "cUserProfile.h"

#include "DebugTrace.h"
#include "TextField.h"
#include "VQConvert.h"

#include <cstring>

using nPermissions::eUserPermissions;
using nPermissions::NUMBER_OF_PERMISSIONS;

namespace
{
bool IsValidPermission(eUserPermissions permission)
{
    if (static_cast<int>(permission) < 0 || permission >= NUMBER_OF_PERMISSIONS)
    {
        DEBUG_ERR("Unknown permission %d", static_cast<int>(permission));
        return false;
    }
    return true;
}
} // namespace

cUserProfile::cUserProfile()
{
    Reset();
}

void cUserProfile::Reset()
{
    for (bool& permission : mPermissions)
        permission = true;
    memset(mUserName, 0, sizeof(mUserName));
    mPassword = BLANK_PASSWORD_VALUE;
    mActive = false;
    memset(mComment, 0, sizeof(mComment));
    mSceneRecallNumber = NO_SCENE;
}

void cUserProfile::CreateAdminProfile()
{
    Reset();
    SetUserName(ADMIN_USER_NAME);
    mActive = true;
}

cUserProfile cUserProfile::AdministratorFrom(const cUserProfile& source)
{
    cUserProfile admin;
    admin.CreateAdminProfile();
    admin.mPassword = source.mPassword;
    admin.SetComment(source.mComment);
    admin.mSceneRecallNumber = source.mSceneRecallNumber;
    return admin;
}

cUserProfile cUserProfile::NoAccessProfile()
{
    cUserProfile profile;
    for (bool& permission : profile.mPermissions)
        permission = false;
    return profile;
}

bool cUserProfile::HasPermission(eUserPermissions permission) const
{
    return IsValidPermission(permission) && mPermissions[permission];
}

void cUserProfile::SetPermission(bool granted, eUserPermissions permission)
{
    if (IsValidPermission(permission))
        mPermissions[permission] = granted;
}

void cUserProfile::CopyPermissions(const cUserProfile& other)
{
    memcpy(mPermissions, other.mPermissions, sizeof(mPermissions));
}

void cUserProfile::SetUserName(const QString& name)
{
    CopyTextField(mUserName, USER_NAME_LENGTH, name);
}

void cUserProfile::SetUserName(const char* name)
{
    CopyTextField(mUserName, USER_NAME_LENGTH, name, name ? strlen(name) : 0);
}

void cUserProfile::SetComment(const QString& comment)
{
    CopyTextField(mComment, COMMENT_LENGTH, comment);
}

void cUserProfile::SetComment(const char* comment)
{
    CopyTextField(mComment, COMMENT_LENGTH, comment, comment ? strlen(comment) : 0);
}

bool cUserProfile::operator!=(const cUserProfile& other) const
{
    return memcmp(mPermissions, other.mPermissions, sizeof(mPermissions)) != 0
           || strncmp(mUserName, other.mUserName, USER_NAME_LENGTH) != 0 || mPassword != other.mPassword
           || mActive != other.mActive || strcmp(mComment, other.mComment) != 0
           || mSceneRecallNumber != other.mSceneRecallNumber;
}

bool cUserProfile::operator==(const cUserProfile& other) const
{
    return !(*this != other);
}

void cUserProfile::PackVQNetMessage(const cUserProfile& profile, cVQNetMessage& message)
{
    const int nameLength = static_cast<int>(strlen(profile.mUserName));
    const int commentLength = static_cast<int>(strlen(profile.mComment));
    message.SetLength(static_cast<UWORD>(nameLength + commentLength + MESSAGE_FIXED_LENGTH));
    message.SetDataBufferUBYTE(MESSAGE_VERSION, 0);
    message.SetDataBufferString(profile.mUserName, 1);
    message.SetDataBufferULONG(profile.mPassword, nameLength + 2);
    message.SetDataBufferUBYTE(BoolToUBYTE(profile.mActive), nameLength + 6);
    message.SetDataBufferString(profile.mComment, nameLength + 7);
    message.SetDataBufferUWORD(profile.mSceneRecallNumber, nameLength + commentLength + 8);
    const int permissionsOffset = nameLength + commentLength + 10;
    for (int i = 0; i < NUMBER_OF_PERMISSIONS; ++i)
        message.SetDataBufferUBYTE(BoolToUBYTE(profile.mPermissions[i]), permissionsOffset + i);
}

bool cUserProfile::UnpackVQNetMessage(const cVQNetMessage& message, cUserProfile& profile)
{
    profile.Reset();
    const int length = message.GetLength();
    if (length < 1)
    {
        DEBUG_ERR("User profile message too short, Length: %d", length);
        return false;
    }
    const UBYTE version = message.GetDataBufferUBYTE(0);
    if (version != MESSAGE_VERSION)
    {
        DEBUG_ERR("Version mismatch %d", version);
        return false;
    }
    const char* payload = reinterpret_cast<const char*>(message.GetDataBuffer());
    // Later offsets follow the name and comment as stored, which a sender may have sent
    // longer than their fields.
    cUserProfile read;
    const int n = static_cast<int>(CopyTextField(read.mUserName, USER_NAME_LENGTH, payload + 1, length - 1));
    if (length < n + MESSAGE_FIXED_LENGTH)
    {
        DEBUG_ERR("User profile message too short, Length: %d", length);
        return false;
    }
    read.mPassword = message.GetDataBufferULONG(n + 2);
    read.mActive = UBYTEToBool(message.GetDataBufferUBYTE(n + 6));
    const int c = static_cast<int>(CopyTextField(read.mComment, COMMENT_LENGTH, payload + n + 7, length - (n + 7)));
    if (length < n + c + MESSAGE_FIXED_LENGTH)
    {
        DEBUG_ERR("User profile message too short, Length: %d", length);
        return false;
    }
    read.mSceneRecallNumber = message.GetDataBufferUWORD(n + c + 8);
    for (int i = 0; i < NUMBER_OF_PERMISSIONS; ++i)
        read.mPermissions[i] = UBYTEToBool(message.GetDataBufferUBYTE(n + c + 10 + i));
    profile = read;
    return true;
}

cUserProfile cUserProfile::UnpackVQNetMessage(const cVQNetMessage& message)
{
    cUserProfile profile;
    UnpackVQNetMessage(message, profile);
    return profile;
}
