// The user profile record, its message form, the password scrambler and the permission
// tables.
#include "TraceCapture.h"
#include "cEncryption.h"
#include "cUserPermissionGroups.h"
#include "cUserProfile.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

using namespace nPermissions;

namespace
{
class UserProfileTest : public ::testing::Test
{
protected:
    cTraceCapture mTrace;
};

cUserProfile FullProfile()
{
    cUserProfile profile;
    profile.SetUserName(std::string(16, 'N').c_str());
    profile.SetComment(std::string(154, 'c').c_str());
    profile.SetPassword(0x12345678);
    profile.SetActive(true);
    profile.SetSceneRecallNumber(321);
    profile.SetPermission(false, SHOW_MANAGER);
    profile.SetPermission(false, ROLES);
    return profile;
}

TEST_F(UserProfileTest, DefaultAndAdministratorProfiles)
{
    const cUserProfile profile;
    EXPECT_STREQ(profile.GetUserName(), "");
    EXPECT_STREQ(profile.GetComment(), "");
    EXPECT_EQ(profile.GetPassword(), BLANK_PASSWORD_VALUE);
    EXPECT_FALSE(profile.HasPassword());
    EXPECT_FALSE(profile.IsActive());
    EXPECT_EQ(profile.GetSceneRecallNumber(), 0xFFFF);
    cUserProfile admin = FullProfile();
    admin.CreateAdminProfile();
    EXPECT_STREQ(admin.GetUserName(), "Admin");
    EXPECT_TRUE(admin.IsActive());
    EXPECT_FALSE(admin.HasPassword());
    EXPECT_EQ(admin.GetSceneRecallNumber(), 0xFFFF);
    for (int p = 0; p < NUMBER_OF_PERMISSIONS; ++p)
    {
        EXPECT_TRUE(profile.HasPermission(static_cast<eUserPermissions>(p)));
        EXPECT_TRUE(admin.HasPermission(static_cast<eUserPermissions>(p)));
    }
}

TEST_F(UserProfileTest, AdministratorRuleTakesOnlyPasswordCommentAndScene)
{
    cUserProfile source = FullProfile();
    source.SetActive(false);
    const cUserProfile admin = cUserProfile::AdministratorFrom(source);
    EXPECT_STREQ(admin.GetUserName(), "Admin");
    EXPECT_TRUE(admin.IsActive());
    EXPECT_TRUE(admin.HasPermission(SHOW_MANAGER));
    EXPECT_TRUE(admin.HasPermission(ROLES));
    EXPECT_EQ(admin.GetPassword(), source.GetPassword());
    EXPECT_STREQ(admin.GetComment(), source.GetComment());
    EXPECT_EQ(admin.GetSceneRecallNumber(), 321);
}

TEST_F(UserProfileTest, FullProfilePacksInto229BytesAndReadsBackEqual)
{
    const cUserProfile profile = FullProfile();
    cVQNetMessage message;
    cUserProfile::PackVQNetMessage(profile, message);
    ASSERT_EQ(message.GetLength(), 229);
    EXPECT_EQ(message.GetDataBufferUBYTE(0), 1);
    EXPECT_EQ(message.GetDataBufferUBYTE(17), 0);
    EXPECT_EQ(message.GetDataBufferULONG(18), 0x12345678u);
    EXPECT_EQ(message.GetDataBufferUBYTE(22), 1);
    EXPECT_EQ(message.GetDataBufferUWORD(16 + 154 + 8), 321);
    EXPECT_EQ(message.GetDataBufferUBYTE(16 + 154 + 10 + SHOW_MANAGER), 0);
    EXPECT_EQ(message.GetDataBufferUBYTE(16 + 154 + 10 + AUDIO), 1);
    cUserProfile read;
    ASSERT_TRUE(cUserProfile::UnpackVQNetMessage(message, read));
    EXPECT_TRUE(read == profile);

    cUserProfile empty;
    cUserProfile::PackVQNetMessage(empty, message);
    EXPECT_EQ(message.GetLength(), 59);
}

TEST_F(UserProfileTest, WrongVersionReadsAsTheDefaultProfile)
{
    cVQNetMessage message;
    cUserProfile::PackVQNetMessage(FullProfile(), message);
    message.SetDataBufferUBYTE(2, 0);
    cUserProfile read = FullProfile();
    EXPECT_FALSE(cUserProfile::UnpackVQNetMessage(message, read));
    EXPECT_TRUE(read == cUserProfile());
    EXPECT_TRUE(cUserProfile::UnpackVQNetMessage(message) == cUserProfile());
    EXPECT_EQ(mTrace.Count("Version mismatch 2"), 2);
}

TEST_F(UserProfileTest, EveryTruncationIsRefusedWithoutReadingPastThePayload)
{
    cVQNetMessage full;
    cUserProfile::PackVQNetMessage(FullProfile(), full);
    for (UWORD length = 0; length < full.GetLength(); ++length)
    {
        cVQNetMessage message = full;
        message.SetLength(length);
        cUserProfile read;
        EXPECT_FALSE(cUserProfile::UnpackVQNetMessage(message, read)) << length;
    }
    EXPECT_EQ(mTrace.Count("User profile message too short"), 229);
}

TEST_F(UserProfileTest, OverlongNameIsCutAndLaterFieldsFollowTheCutName)
{
    // 20 name bytes: after the first 16 the reader takes the password from offset 18.
    cVQNetMessage message(20 + 59);
    memset(message.GetDataBuffer(), 0, message.GetLength());
    message.SetDataBufferUBYTE(1, 0);
    message.SetDataBufferString("ABCDEFGHIJKLMNOPQRST", 1);
    cUserProfile read;
    ASSERT_TRUE(cUserProfile::UnpackVQNetMessage(message, read));
    EXPECT_STREQ(read.GetUserName(), "ABCDEFGHIJKLMNOP");
    EXPECT_EQ(read.GetPassword(), message.GetDataBufferULONG(18));
}

TEST_F(UserProfileTest, LineBreaksAndNulsAreCleanedFromNamesAndComments)
{
    struct sCase
    {
        QString mText;
        const char* mStored;
    };
    const sCase cases[] = {
        {QStringLiteral("Front\nof House"), "Front of House"},
        {QStringLiteral("A\r\nB"), "A  B"},
        {QString::fromLatin1("X\0Y", 3), "X Y"},
        {QStringLiteral("Tab\there"), "Tab here"},
    };
    for (const sCase& c : cases)
    {
        cUserProfile profile;
        profile.SetUserName(c.mText);
        profile.SetComment(c.mText);
        EXPECT_STREQ(profile.GetUserName(), c.mStored);
        EXPECT_STREQ(profile.GetComment(), c.mStored);
    }
}

TEST_F(UserProfileTest, ComparisonSeesEveryField)
{
    const cUserProfile base = FullProfile();
    cUserProfile other = base;
    EXPECT_FALSE(other != base);
    std::string comment(154, 'c');
    comment[99] = 'd';
    other.SetComment(comment.c_str());
    EXPECT_TRUE(other != base);
    other = base;
    other.SetPermission(true, ROLES);
    EXPECT_TRUE(other != base);
    other = base;
    other.SetPassword(1);
    EXPECT_TRUE(other != base);
}

TEST_F(UserProfileTest, UnknownPermissionIsRefusedAndLogged)
{
    cUserProfile profile;
    EXPECT_FALSE(profile.HasPermission(static_cast<eUserPermissions>(49)));
    EXPECT_EQ(mTrace.Count("Unknown permission 49"), 1);
    profile.SetPermission(false, static_cast<eUserPermissions>(60));
    EXPECT_EQ(mTrace.Count("Unknown permission 60"), 1);
    const cUserProfile noAccess = cUserProfile::NoAccessProfile();
    for (int p = 0; p < NUMBER_OF_PERMISSIONS; ++p)
        EXPECT_FALSE(noAccess.HasPermission(static_cast<eUserPermissions>(p)));
}

TEST_F(UserProfileTest, PasswordTextsScrambleToFixedValuesAndLongOnesAreRefused)
{
    ULONG a = 0, b = 0, blank = 0;
    ASSERT_TRUE(cEncryption::EncryptPasswordText(QStringLiteral("letmein"), a));
    ASSERT_TRUE(cEncryption::EncryptPasswordText(QStringLiteral("letmein"), b));
    EXPECT_EQ(a, b);
    ASSERT_TRUE(cEncryption::EncryptPasswordText(QString(), blank));
    EXPECT_EQ(blank, BLANK_PASSWORD_VALUE);
    ASSERT_TRUE(cEncryption::EncryptPasswordText(QStringLiteral("letmeiN"), b));
    EXPECT_NE(a, b);
    ASSERT_TRUE(cEncryption::EncryptPasswordText(QString(16, 'x'), b));

    const QString tooLong[] = {QString(17, 'x'), QString(100, 'y'), QString(9, QChar(0x00E9))};
    for (const QString& text : tooLong)
    {
        mTrace.Clear();
        ULONG value = 77;
        EXPECT_FALSE(cEncryption::EncryptPasswordText(text, value));
        EXPECT_EQ(value, 77u) << "nothing to store";
        EXPECT_EQ(mTrace.Count("Password is too long!"), 1);
    }
}

TEST_F(UserProfileTest, PermissionNamesAndDescriptions)
{
    EXPECT_EQ(GetUserPermissionName(AUDIO), QStringLiteral("Audio Settings"));
    EXPECT_EQ(GetUserPermissionName(INPUT_DIGITAL_ATTENUATOR), QStringLiteral("Trim"));
    EXPECT_EQ(GetUserPermissionName(ROLES), QStringLiteral("Roles"));
    EXPECT_EQ(GetUserPermissionDescription(UTILITY), QStringLiteral("Date and Time setup\nFirmware update"));
    EXPECT_EQ(GetUserPermissionDescription(ROLES),
              QStringLiteral("Select current role\nRename role\nChange allowed scene range\nRole Safes"));
    for (int p = 0; p < NUMBER_OF_PERMISSIONS; ++p)
        EXPECT_FALSE(GetUserPermissionName(static_cast<eUserPermissions>(p)).isEmpty()) << p;
    EXPECT_TRUE(GetUserPermissionName(NUMBER_OF_PERMISSIONS).isEmpty());
    EXPECT_EQ(mTrace.Count("Unknown user permission 49"), 1);
    EXPECT_EQ(NUMBER_OF_PERMISSIONS, 49);
    EXPECT_EQ(MIX_NAME_AND_COLOUR, 16);
    EXPECT_EQ(SCENE_RECALL, 35);
    EXPECT_EQ(SOURCE_SELECTOR, 44);
}

TEST_F(UserProfileTest, PermissionGroupsCoverAllButFivePermissions)
{
    const char* names[] = {"Setup", "Memories", "Routing",        "Input/Grp", "Mix", "FX",
                           "DCA",   "MIDI\nStrip", "Mute\nGroup", "IP\nController", "AMM"};
    std::set<int> grouped;
    for (int g = 0; g < UPG_NUMBER_OF_GROUPS; ++g)
    {
        const auto group = static_cast<eUserPermissionGroups>(g);
        EXPECT_EQ(cUserPermissionGroups::GetPermissionGroupName(group), QString::fromLatin1(names[g]));
        for (eUserPermissions p : cUserPermissionGroups::GetPermissionListForGroup(group))
            EXPECT_TRUE(grouped.insert(p).second) << "in one group only: " << p;
    }
    EXPECT_EQ(grouped.size(), 44u);
    for (eUserPermissions p : {INPUT_DIGITAL_ATTENUATOR, MAIN_PAN, LANGUAGE, TAVRENOR_PUSH, ROLES})
        EXPECT_EQ(grouped.count(p), 0u) << p;
    EXPECT_EQ(cUserPermissionGroups::GetPermissionListForGroup(UPG_SETUP).first(), UTILITY);
    EXPECT_TRUE(cUserPermissionGroups::GetPermissionListForGroup(static_cast<eUserPermissionGroups>(11)).isEmpty());
    EXPECT_TRUE(cUserPermissionGroups::GetPermissionGroupName(static_cast<eUserPermissionGroups>(11)).isEmpty());
    EXPECT_EQ(mTrace.Count("Invalid pemission 11"), 2);
}
} // namespace
