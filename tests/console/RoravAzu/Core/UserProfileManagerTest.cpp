// The rack's user profile store against a temporary profile folder.
#include "NetTestSupport.h"
#include "cUserProfileFile.h"
#include "cUserProfileManager.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <memory>

using namespace nPermissions;

namespace
{
class UserProfileManagerTest : public NetTest
{
protected:
    void SetUp() override
    {
        NetTest::SetUp();
        ASSERT_TRUE(mDir.isValid());
        mFolder = mDir.path() + QStringLiteral("/PersistentData/UserProfiles/");
    }
    void TearDown() override
    {
        mManager.reset();
        NetTest::TearDown();
    }
    void Start() { mManager = std::make_unique<cUserProfileManager>(mFolder); }
    void Restart()
    {
        mManager.reset();
        Start();
    }
    QString FilePath(const char* baseName) const { return mFolder + QString::fromLatin1(baseName) + ".prof"; }
    QList<QByteArray> Lines(const char* baseName) const
    {
        QFile file(FilePath(baseName));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << baseName;
        QList<QByteArray> lines = file.readAll().split('\n');
        EXPECT_TRUE(lines.last().isEmpty()) << "every line ends with a line feed";
        lines.removeLast();
        return lines;
    }
    void WriteFile(const char* baseName, const QByteArray& text) const
    {
        ASSERT_TRUE(QDir().mkpath(mFolder));
        QFile file(FilePath(baseName));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
    }
    static QByteArray ProfileText(const QList<QByteArray>& lines)
    {
        QByteArray text;
        for (const QByteArray& line : lines)
            text += line + '\n';
        return text;
    }
    static cVQNetMessage ProfileMessage(const cUserProfile& profile, UWORD destination, UWORD source, UWORD method)
    {
        cVQNetMessage message = Message(destination, source, method);
        cUserProfile::PackVQNetMessage(profile, message);
        return message;
    }

    QTemporaryDir mDir;
    QString mFolder;
    std::unique_ptr<cUserProfileManager> mManager;
};

TEST_F(UserProfileManagerTest, FreshStartWritesTenDefaultProfileFiles)
{
    Start();
    EXPECT_STREQ(mManager->GetName(), "User Profile Manager");
    EXPECT_EQ(mManager->GetNumberOfParameters(), 10);
    const char* baseNames[] = {"Admin",         "User 002",      "User 003",      "User 004",      "User 005",
                               "User 006",      "User 007",      "User 008",      "User 009",      "User 010"};
    const char* userNames[] = {"Admin", "User 2", "User 3", "User 4", "User 5",
                               "User 6", "User 7", "User 8", "User 9", "User 10"};
    for (UWORD id = 0; id < 10; ++id)
    {
        SCOPED_TRACE(id);
        EXPECT_EQ(mManager->GetUserProfileFilePath(id), FilePath(baseNames[id]));
        const QList<QByteArray> lines = Lines(baseNames[id]);
        ASSERT_EQ(lines.size(), 55);
        EXPECT_EQ(lines[0], "1");
        EXPECT_EQ(lines[1], userNames[id]);
        EXPECT_EQ(lines[2], QByteArray::number(BLANK_PASSWORD_VALUE));
        EXPECT_EQ(lines[3], id == 0 ? "1" : "0");
        EXPECT_EQ(lines[4], "");
        EXPECT_EQ(lines[5], "65535");
        for (int line = 6; line < 55; ++line)
            EXPECT_EQ(lines[line], "1");
        EXPECT_EQ(QFileInfo(FilePath(baseNames[id])).permissions(),
                  QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser)
            << "owner-only";

        const cUserProfile profile = mManager->GetUserProfile(id);
        EXPECT_STREQ(profile.GetUserName(), userNames[id]);
        EXPECT_EQ(profile.IsActive(), id == 0);
        EXPECT_FALSE(profile.HasPassword());
    }
    EXPECT_EQ(QDir(mFolder).entryList(QDir::Files).size(), 10);
    EXPECT_EQ(mTrace.Count("Admin User Profile reset"), 1);
}

TEST_F(UserProfileManagerTest, RestartResetsTheAdministratorPasswordCommentAndScene)
{
    Start();
    cUserProfile admin = mManager->GetUserProfile(0);
    ULONG password = 0;
    ASSERT_TRUE(cEncryption::EncryptPasswordText(QStringLiteral("secret"), password));
    admin.SetPassword(password);
    admin.SetComment("front of house");
    admin.SetSceneRecallNumber(12);
    mManager->SetUserProfile(admin, 0);
    mManager->WriteUserProfile(0);
    ASSERT_EQ(Lines("Admin")[2], QByteArray::number(password));
    mTrace.Clear();

    Restart();
    const cUserProfile restarted = mManager->GetUserProfile(0);
    EXPECT_FALSE(restarted.HasPassword());
    EXPECT_EQ(restarted.GetPassword(), BLANK_PASSWORD_VALUE);
    EXPECT_STREQ(restarted.GetComment(), "");
    EXPECT_EQ(restarted.GetSceneRecallNumber(), cUserProfile::NO_SCENE);
    const QList<QByteArray> lines = Lines("Admin");
    EXPECT_EQ(lines[2], QByteArray::number(BLANK_PASSWORD_VALUE));
    EXPECT_EQ(lines[4], "");
    EXPECT_EQ(lines[5], "65535");
    EXPECT_EQ(mTrace.Count("Admin User Profile reset"), 1);
}

TEST_F(UserProfileManagerTest, RestartKeepsTheOtherUsersPasswords)
{
    Start();
    cUserProfile user = mManager->GetUserProfile(3);
    ULONG password = 0;
    ASSERT_TRUE(cEncryption::EncryptPasswordText(QStringLiteral("monitors"), password));
    user.SetPassword(password);
    mManager->SetUserProfile(user, 3);
    mManager->WriteUserProfile(3);

    Restart();
    EXPECT_EQ(mManager->GetUserProfile(3).GetPassword(), password);
}

TEST_F(UserProfileManagerTest, VersionLineDecidesWhetherAFileIsRead)
{
    struct sCase
    {
        const char* mVersionLine;
        bool mAccepted;
        int mLoggedVersion;
    };
    const sCase cases[] = {{"1", true, 0}, {"257", true, 0}, {"2", false, 2}, {"abc", false, 0}, {"", false, 0}};
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(c.mVersionLine);
        mManager.reset();
        QList<QByteArray> lines = {c.mVersionLine, "Stage Left", "123", "1", "note", "7"};
        WriteFile("User 004", ProfileText(lines));
        mTrace.Clear();
        Start();
        const cUserProfile profile = mManager->GetUserProfile(3);
        if (c.mAccepted)
        {
            EXPECT_STREQ(profile.GetUserName(), "Stage Left");
            EXPECT_EQ(profile.GetPassword(), 123u);
            EXPECT_TRUE(profile.IsActive());
            EXPECT_EQ(profile.GetSceneRecallNumber(), 7);
            EXPECT_EQ(mTrace.Count("User profile file is corrupt"), 0);
        }
        else
        {
            const std::string text = "Bad version number " + std::to_string(c.mLoggedVersion)
                                     + ". User profile file is corrupt";
            EXPECT_EQ(mTrace.Count(text), 1);
            EXPECT_STREQ(profile.GetUserName(), "User 4");
            EXPECT_FALSE(profile.IsActive());
            EXPECT_EQ(Lines("User 004")[0], "1") << "rewritten with the default";
            EXPECT_EQ(Lines("User 004")[1], "User 4");
        }
    }
}

TEST_F(UserProfileManagerTest, FileThatEndsEarlyGrantsEveryPermissionItDoesNotList)
{
    // Lines 7 to 20 refuse permissions 0 to 13; the file ends there.
    QList<QByteArray> lines = {"1", "Monitor", "5", "1", "", "0"};
    for (int i = 0; i < 14; ++i)
        lines << "0";
    WriteFile("User 002", ProfileText(lines));
    Start();
    const cUserProfile profile = mManager->GetUserProfile(1);
    for (int p = 0; p < NUMBER_OF_PERMISSIONS; ++p)
        EXPECT_EQ(profile.HasPermission(static_cast<eUserPermissions>(p)), p >= 14) << p;
    EXPECT_EQ(profile.GetSceneRecallNumber(), 0);
}

TEST_F(UserProfileManagerTest, FileLinesAreReadByTheirRules)
{
    QList<QByteArray> lines = {"1", "ABCDEFGHIJKLMNOPQRST", "not a number", "0", "x", "70000"};
    for (int i = 0; i < NUMBER_OF_PERMISSIONS; ++i)
        lines << "1";
    lines[6 + AUDIO] = "";
    lines[6 + CONTROL] = "yes";
    lines[6 + CONFIG] = "0";
    lines[6 + UTILITY] = "2";
    cUserProfile profile;
    ASSERT_TRUE(cUserProfileFile::Parse(ProfileText(lines), profile));
    EXPECT_STREQ(profile.GetUserName(), "ABCDEFGHIJKLMNOP");
    EXPECT_EQ(profile.GetPassword(), 0u);
    EXPECT_FALSE(profile.IsActive());
    EXPECT_EQ(profile.GetSceneRecallNumber(), 0) << "out of range";
    EXPECT_TRUE(profile.HasPermission(AUDIO)) << "empty line grants";
    EXPECT_FALSE(profile.HasPermission(CONTROL)) << "not a number refuses";
    EXPECT_FALSE(profile.HasPermission(CONFIG));
    EXPECT_TRUE(profile.HasPermission(UTILITY));
}

TEST_F(UserProfileManagerTest, InvalidUserIdsAreRefusedAndNeverGiveTheAdministrator)
{
    Start();
    for (UWORD id : {UWORD(10), UWORD(255), UWORD(0xFFFF)})
    {
        SCOPED_TRACE(id);
        mTrace.Clear();
        const cUserProfile profile = mManager->GetUserProfile(id);
        EXPECT_EQ(mTrace.Count("Invalid User ID " + std::to_string(id)), 1);
        EXPECT_STRNE(profile.GetUserName(), "Admin");
        EXPECT_FALSE(profile.IsActive());
        for (int p = 0; p < NUMBER_OF_PERMISSIONS; ++p)
            EXPECT_FALSE(profile.HasPermission(static_cast<eUserPermissions>(p)));
        mManager->SetUserProfile(cUserProfile(), id);
        mManager->WriteUserProfile(id);
    }
    EXPECT_EQ(QDir(mFolder).entryList(QDir::Files).size(), 10);
}

TEST_F(UserProfileManagerTest, ProfileForTheAdministratorKeepsOnlyPasswordCommentAndScene)
{
    Start();
    cRecordingObject editor("Editor Profiles", 10);
    cRecordingObject other("Other Profiles", 10);
    Post(Subscription(mManager->GetHandle(), editor.GetHandle(), PARAMETER_BASE, PARAMETER_BASE));
    Post(Subscription(mManager->GetHandle(), other.GetHandle(), PARAMETER_BASE, PARAMETER_BASE));
    Pump();

    cUserProfile sent;
    sent.SetUserName("Intruder");
    sent.SetActive(false);
    for (int p = 0; p < NUMBER_OF_PERMISSIONS; ++p)
        sent.SetPermission(false, static_cast<eUserPermissions>(p));
    sent.SetPassword(4242);
    sent.SetComment("house");
    sent.SetSceneRecallNumber(9);
    Post(ProfileMessage(sent, mManager->GetHandle(), editor.GetHandle(), PARAMETER_BASE));
    Pump();

    const cUserProfile stored = mManager->GetUserProfile(0);
    EXPECT_STREQ(stored.GetUserName(), "Admin");
    EXPECT_TRUE(stored.IsActive());
    for (int p = 0; p < NUMBER_OF_PERMISSIONS; ++p)
        EXPECT_TRUE(stored.HasPermission(static_cast<eUserPermissions>(p)));
    EXPECT_EQ(stored.GetPassword(), 4242u);
    EXPECT_STREQ(stored.GetComment(), "house");
    EXPECT_EQ(stored.GetSceneRecallNumber(), 9);
    EXPECT_EQ(Lines("Admin")[1], "Admin");
    EXPECT_EQ(Lines("Admin")[4], "house");

    EXPECT_TRUE(editor.Received(PARAMETER_BASE).empty()) << "not echoed to its sender";
    ASSERT_EQ(other.Received(PARAMETER_BASE).size(), 1u);
    EXPECT_TRUE(cUserProfile::UnpackVQNetMessage(other.Received(PARAMETER_BASE)[0]) == stored)
        << "the stored profile goes on";
}

TEST_F(UserProfileManagerTest, UnreadableProfileMessagesAreDroppedWithoutATrace)
{
    Start();
    cRecordingObject other("Other Profiles", 10);
    Post(Subscription(mManager->GetHandle(), other.GetHandle(), PARAMETER_BASE + 4, PARAMETER_BASE + 4));
    Pump();
    const cUserProfile before = mManager->GetUserProfile(4);
    const QList<QByteArray> fileBefore = Lines("User 005");

    cUserProfile sent;
    sent.SetUserName("Changed");
    sent.SetActive(true);
    cVQNetMessage wrongVersion = ProfileMessage(sent, mManager->GetHandle(), 0, PARAMETER_BASE + 4);
    wrongVersion.SetDataBufferUBYTE(2, 0);
    cVQNetMessage full = ProfileMessage(sent, mManager->GetHandle(), 0, PARAMETER_BASE + 4);
    std::vector<cVQNetMessage> bad = {wrongVersion};
    for (UWORD length : {UWORD(0), UWORD(1), UWORD(5), UWORD(20), UWORD(full.GetLength() - 1)})
    {
        cVQNetMessage shortMessage = full;
        shortMessage.SetLength(length);
        bad.push_back(shortMessage);
    }
    for (cVQNetMessage& message : bad)
    {
        Post(message);
        Pump();
    }
    EXPECT_EQ(mTrace.Count("Version mismatch 2"), 1);
    EXPECT_EQ(mTrace.Count("User profile message too short"), 5);
    EXPECT_TRUE(mManager->GetUserProfile(4) == before);
    EXPECT_EQ(Lines("User 005"), fileBefore);
    EXPECT_TRUE(other.Received(PARAMETER_BASE + 4).empty());
}

TEST_F(UserProfileManagerTest, LineBreaksInAReceivedNameCannotShiftTheFile)
{
    Start();
    // Hand-built name "A\n0\r" and comment "x\ny": a raw sender is not held to the setters.
    const char name[] = "A\n0\r";
    const char comment[] = "x\ny";
    cVQNetMessage raw(static_cast<UWORD>(4 + 3 + cUserProfile::MESSAGE_FIXED_LENGTH));
    raw.mConnectionId = LOCAL_CONNECTION_ID;
    raw.mSource = REGISTRY_HANDLE;
    raw.mDestination = mManager->GetHandle();
    raw.mMethod = PARAMETER_BASE + 2;
    raw.SetDataBufferUBYTE(1, 0);
    raw.SetDataBufferString(name, 1);
    raw.SetDataBufferULONG(BLANK_PASSWORD_VALUE, 6);
    raw.SetDataBufferUBYTE(1, 10);
    raw.SetDataBufferString(comment, 11);
    raw.SetDataBufferUWORD(0xFFFF, 15);
    for (int p = 0; p < NUMBER_OF_PERMISSIONS; ++p)
        raw.SetDataBufferUBYTE(1, 17 + p);
    Post(raw);
    Pump();
    const QList<QByteArray> lines = Lines("User 003");
    ASSERT_EQ(lines.size(), 55);
    EXPECT_EQ(lines[1], "A 0 ");
    EXPECT_EQ(lines[3], "1");
    EXPECT_EQ(lines[4], "x y");
}

TEST_F(UserProfileManagerTest, NewSubscriberReceivesTheProfileAtOnce)
{
    Start();
    cUserProfile seven = mManager->GetUserProfile(7);
    seven.SetComment("lighting desk");
    mManager->SetUserProfile(seven, 7);
    cRecordingObject subscriber("Profile Copy", 10);
    Post(Subscription(mManager->GetHandle(), subscriber.GetHandle(), PARAMETER_BASE + 9, PARAMETER_BASE + 7, true));
    Pump();
    const auto received = subscriber.Received(PARAMETER_BASE + 9);
    ASSERT_EQ(received.size(), 1u);
    EXPECT_TRUE(cUserProfile::UnpackVQNetMessage(received[0]) == seven);
}

TEST_F(UserProfileManagerTest, UnwritableFolderLeavesProfilesInMemory)
{
    // A file where the folder should be: the folder cannot be created.
    QFile blocker(mDir.path() + "/blocked");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    mFolder = mDir.path() + "/blocked/UserProfiles/";
    Start();
    EXPECT_EQ(mTrace.Count("Could not create directory"), 1);
    EXPECT_STREQ(mManager->GetUserProfile(0).GetUserName(), "Admin");
    EXPECT_TRUE(mManager->GetUserProfile(0).IsActive());
    EXPECT_FALSE(mManager->GetUserProfile(1).IsActive());
}
} // namespace
