// The role manager with a temporary memory image.
#include "NetTestSupport.h"
#include "cNonVolatileStorageManager.h"
#include "cRoleManager.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstring>
#include <memory>
#include <tuple>
#include <vector>

namespace
{
class RoleManagerTest : public NetTest
{
protected:
    void SetUp() override
    {
        NetTest::SetUp();
        ASSERT_TRUE(mDir.isValid());
        Start();
    }
    void TearDown() override
    {
        Stop();
        NetTest::TearDown();
    }
    void Start()
    {
        mStorage = std::make_unique<cNonVolatileStorageManager>(mDir.filePath("Audio Core SRAM"), 4096, false, false);
        // Another block first, as in the engine: the roles are found again by order alone.
        mStorage->AllocateBBSRAM(100);
        mRoles = std::make_unique<cRoleManager>(*mStorage);
    }
    void Stop()
    {
        mRoles.reset();
        mStorage.reset();
    }
    static cVQNetMessage RoleMessage(UWORD destination, UWORD source, UBYTE role, UWORD start, UWORD end,
                                     const char* name)
    {
        cVQNetMessage message = Message(destination, source, static_cast<UWORD>(PARAMETER_BASE + role));
        sRoleProfile profile;
        profile.mStartScene = start;
        profile.mEndScene = end;
        profile.SetRoleName(name, static_cast<int>(strlen(name)));
        cRoleManager::PackRoleMessage(profile, message);
        return message;
    }
    static cVQNetMessage StatusBlock(UBYTE version, const std::vector<std::tuple<UWORD, UWORD, const char*>>& roles)
    {
        std::vector<UBYTE> bytes = {version};
        for (const auto& role : roles)
        {
            bytes.push_back(static_cast<UBYTE>(std::get<0>(role) >> 8));
            bytes.push_back(static_cast<UBYTE>(std::get<0>(role)));
            bytes.push_back(static_cast<UBYTE>(std::get<1>(role) >> 8));
            bytes.push_back(static_cast<UBYTE>(std::get<1>(role)));
            for (const char* c = std::get<2>(role); *c; ++c)
                bytes.push_back(static_cast<UBYTE>(*c));
            bytes.push_back(0);
        }
        cVQNetMessage message(static_cast<UWORD>(bytes.size()));
        if (!bytes.empty())
            memcpy(message.GetDataBuffer(), bytes.data(), bytes.size());
        message.mConnectionId = LOCAL_CONNECTION_ID;
        message.mSource = REGISTRY_HANDLE;
        return message;
    }
    void ExpectRole(UBYTE role, UWORD start, UWORD end, const char* name) const
    {
        const sRoleProfile profile = mRoles->GetRoleProfile(role);
        EXPECT_EQ(profile.mStartScene, start) << int(role);
        EXPECT_EQ(profile.mEndScene, end) << int(role);
        EXPECT_STREQ(profile.mRoleName, name) << int(role);
    }

    QTemporaryDir mDir;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    std::unique_ptr<cRoleManager> mRoles;
};

TEST_F(RoleManagerTest, FreshImageHoldsFiveDefaultRoles)
{
    EXPECT_STREQ(mRoles->GetName(), "Role Manager");
    EXPECT_EQ(mRoles->GetNumberOfParameters(), 5);
    for (UBYTE role = 0; role < 5; ++role)
        ExpectRole(role, 0, 499, "");
}

TEST_F(RoleManagerTest, RolesSurviveARestartThroughTheirSentinels)
{
    Post(RoleMessage(mRoles->GetHandle(), 0, 1, 10, 20, "Band"));
    Post(RoleMessage(mRoles->GetHandle(), 0, 4, 100, 499, "Speech"));
    Pump();
    Stop();
    Start();
    ExpectRole(0, 0, 499, "");
    ExpectRole(1, 10, 20, "Band");
    ExpectRole(2, 0, 499, "");
    ExpectRole(4, 100, 499, "Speech");
}

TEST_F(RoleManagerTest, DamagedSentinelResetsEveryRole)
{
    Post(RoleMessage(mRoles->GetHandle(), 0, 2, 5, 6, "Theatre"));
    Pump();
    Stop();
    {
        // Break the start sentinel in the file itself: unaligned blocks put it right
        // after the 100-byte block before it.
        QFile file(mDir.filePath("Audio Core SRAM"));
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.seek(100));
        file.write("\xFF\xFF", 2);
    }
    Start();
    ExpectRole(2, 0, 499, "");
}

TEST_F(RoleManagerTest, RoleMessagesChangeOnlyEditableRolesAndForwardOnlyChanges)
{
    cRecordingObject editor("Role Editor", 5);
    cRecordingObject other("Role Copy", 5);
    for (UWORD p = 0; p < 5; ++p)
    {
        Post(Subscription(mRoles->GetHandle(), editor.GetHandle(), PARAMETER_BASE + p, PARAMETER_BASE + p));
        Post(Subscription(mRoles->GetHandle(), other.GetHandle(), PARAMETER_BASE + p, PARAMETER_BASE + p));
    }
    Pump();

    Post(RoleMessage(mRoles->GetHandle(), editor.GetHandle(), 0, 3, 4, "Nope"));
    Post(RoleMessage(mRoles->GetHandle(), editor.GetHandle(), 2, 0, 499, ""));
    Pump();
    ExpectRole(0, 0, 499, "");
    for (UWORD p = 0; p < 5; ++p)
        EXPECT_TRUE(other.Received(PARAMETER_BASE + p).empty()) << "role 0 ignored, equal role 2 not forwarded";

    Post(RoleMessage(mRoles->GetHandle(), editor.GetHandle(), 2, 30, 40, "LongRoleName\nX"));
    Pump();
    ExpectRole(2, 30, 40, "LongRole");
    EXPECT_TRUE(editor.Received(PARAMETER_BASE + 2).empty());
    const auto forwarded = other.Received(PARAMETER_BASE + 2);
    ASSERT_EQ(forwarded.size(), 1u);
    EXPECT_EQ(forwarded[0].GetLength(), 13);
    EXPECT_STREQ(forwarded[0].GetDataBufferString(4), "LongRole");

    Post(RoleMessage(mRoles->GetHandle(), editor.GetHandle(), 3, 1, 2, "A\nB"));
    Pump();
    ExpectRole(3, 1, 2, "A B");

    cVQNetMessage tooShort = Message(mRoles->GetHandle(), editor.GetHandle(), PARAMETER_BASE + 1, 3);
    Post(tooShort);
    Pump();
    EXPECT_EQ(mTrace.Count("Role profile message too short"), 1);
    ExpectRole(1, 0, 499, "");

    cVQNetMessage message = RoleMessage(0, 0, 1, 1, 1, "x");
    mRoles->SetRoleProfile(7, message);
    EXPECT_EQ(mTrace.Count("Invalid RoleID = 7"), 1);
}

TEST_F(RoleManagerTest, SetStatusReplacesRolesOneToFourAndAnnouncesAllFive)
{
    cRecordingObject copy("Role Copy", 5);
    for (UWORD p = 0; p < 5; ++p)
        Post(Subscription(mRoles->GetHandle(), copy.GetHandle(), PARAMETER_BASE + p, PARAMETER_BASE + p));
    Pump();
    cVQNetMessage status =
        StatusBlock(1, {{7, 8, "Zero"}, {1, 2, "One"}, {3, 4, "TwoTwoTwoTwo"}, {5, 6, ""}, {9, 10, "Four"}});
    status.mDestination = mRoles->GetHandle();
    status.mMethod = M_ALL_SET_CURRENT_STORE;
    Post(status);
    Pump();
    ExpectRole(0, 0, 499, "");
    ExpectRole(1, 1, 2, "One");
    ExpectRole(2, 3, 4, "TwoTwoTw");
    ExpectRole(3, 5, 6, "");
    ExpectRole(4, 9, 10, "Four");
    for (UWORD p = 0; p < 5; ++p)
        EXPECT_EQ(copy.Received(PARAMETER_BASE + p).size(), 1u) << p;

    struct sCase
    {
        cVQNetMessage mMessage;
        const char* mLog;
    };
    std::vector<sCase> refused = {
        {StatusBlock(2, {{0, 0, ""}, {1, 1, "a"}, {1, 1, "b"}, {1, 1, "c"}, {1, 1, "d"}}),
         "Bad version number in cRoleManager message, Version = 2"},
        {StatusBlock(1, {{0, 0, ""}, {1, 1, "a"}, {1, 1, "b"}}), "Role status message too short"},
        {StatusBlock(1, {}), "Role status message too short"},
    };
    for (sCase& c : refused)
    {
        mTrace.Clear();
        c.mMessage.mDestination = mRoles->GetHandle();
        c.mMessage.mMethod = M_ALL_SET_CURRENT_STORE;
        Post(c.mMessage);
        Pump();
        EXPECT_EQ(mTrace.Count(c.mLog), 1) << c.mLog;
        ExpectRole(1, 1, 2, "One");
    }
}

TEST_F(RoleManagerTest, GetStatusAnswersWithTheSixtySixByteBlock)
{
    Post(RoleMessage(mRoles->GetHandle(), 0, 1, 0x0102, 0x0304, "Band"));
    cRecordingObject asker("Status Asker", 1);
    Post(Message(mRoles->GetHandle(), asker.GetHandle(), M_ALL_GET_CURRENT_STORE));
    Pump();
    const auto replies = asker.Received(M_REPLY_OK);
    ASSERT_EQ(replies.size(), 1u);
    const cVQNetMessage& reply = replies[0];
    ASSERT_EQ(reply.GetLength(), 66);
    EXPECT_EQ(reply.GetDataBufferUBYTE(0), 1);
    EXPECT_EQ(reply.GetDataBufferUWORD(1), 0);
    EXPECT_EQ(reply.GetDataBufferUWORD(3), 499);
    EXPECT_STREQ(reply.GetDataBufferString(5), "");
    EXPECT_EQ(reply.GetDataBufferUWORD(6), 0x0102);
    EXPECT_EQ(reply.GetDataBufferUWORD(8), 0x0304);
    EXPECT_STREQ(reply.GetDataBufferString(10), "Band");
}

TEST_F(RoleManagerTest, NewSubscriberReceivesItsRole)
{
    Post(RoleMessage(mRoles->GetHandle(), 0, 3, 11, 12, "Choir"));
    cRecordingObject copy("Role Copy", 5);
    Post(Subscription(mRoles->GetHandle(), copy.GetHandle(), PARAMETER_BASE + 1, PARAMETER_BASE + 3, true));
    Pump();
    const auto received = copy.Received(PARAMETER_BASE + 1);
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].GetLength(), 10);
    EXPECT_EQ(received[0].GetDataBufferUWORD(0), 11);
    EXPECT_STREQ(received[0].GetDataBufferString(4), "Choir");
}
} // namespace
