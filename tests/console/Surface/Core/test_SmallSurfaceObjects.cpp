#include "NetTestSupport.h"
#include "cNonVolatileStorageManager.h"
#include "cSurfaceEngineInterface.h"
#include "cSurfacePortBSocketType.h"
#include "cSystemBuilder.h"
#include "cTalkbackSettings.h"

#include <QTemporaryDir>

#include <string>

namespace
{
class cRecordingSurface : public cSurfaceEngineInterface
{
public:
    void SetSurfaceLock(bool locked) override { mCalls.push_back(locked ? "lock" : "unlock"); }
    void PortBInputSocketTypeChanging(UBYTE slot, UBYTE socket) override
    {
        mCalls.push_back("changing " + std::to_string(slot) + " " + std::to_string(socket));
    }
    void PortBInputSocketTypeChanged(UBYTE slot, UBYTE socket) override
    {
        mCalls.push_back("changed " + std::to_string(slot) + " " + std::to_string(socket));
    }
    std::vector<std::string> mCalls;
};

class SmallObjectsTest : public NetTest
{
protected:
    void SetUp() override { InitialiseSyscall(CTB_REMOVE_UNIT_LINKS, true); }
    static cVQNetMessage Byte(const cNetObject& target, UWORD method, UBYTE value)
    {
        cVQNetMessage message = Message(target.GetHandle(), INVALID_HANDLE, method, 1);
        message.SetDataBufferUBYTE(value, 0);
        return message;
    }
};

TEST_F(SmallObjectsTest, SocketTypeSetCallsTheSurfaceHooksAroundTheStore)
{
    cRecordingSurface surface;
    cSurfacePortBSocketType socketTypes("Surface Port B Plus Socket Type, 02", &surface, 1);
    cRecordingObject other("Other");
    Post(Subscription(socketTypes.GetHandle(), other.GetHandle(), 4101, 4101));
    Post(Byte(socketTypes, 4101, INPUT_SOCKET_PREAMP));
    Pump();
    ASSERT_EQ(surface.mCalls.size(), 2u);
    EXPECT_EQ(surface.mCalls[0], "changing 1 5");
    EXPECT_EQ(surface.mCalls[1], "changed 1 5");
    EXPECT_EQ(socketTypes.GetInputSocketType(5), INPUT_SOCKET_PREAMP);
    EXPECT_EQ(other.Received(4101).size(), 1u);
}

TEST_F(SmallObjectsTest, SocketTypeWithoutASurfaceDoesItsOwnPart)
{
    cSurfacePortBSocketType socketTypes("Surface Port B Plus Socket Type, 01", nullptr, 0);
    Post(Byte(socketTypes, 4096, INPUT_SOCKET_DIGITAL));
    Post(Message(socketTypes.GetHandle(), INVALID_HANDLE, 4097, 0));
    Pump();
    EXPECT_EQ(socketTypes.GetInputSocketType(0), INPUT_SOCKET_DIGITAL);
    EXPECT_EQ(mTrace.Count("too short"), 1);
    socketTypes.CreateAssignments("Roravazu Port B Plus Socket Type, 01");
    const std::vector<sParameterLinkingCommand> links = gSystemBuilder->GetPendingLinks();
    ASSERT_EQ(links.size(), 128u);
    EXPECT_EQ(links[127].mSourceParam, 4096 + 127);
    EXPECT_EQ(links[127].mDestParam, 4096 + 127);
    EXPECT_EQ(links[0].mSync, 1);
    EXPECT_EQ(links[0].mBidirect, 0);
}

TEST_F(SmallObjectsTest, SetInputSocketTypeInformsOnChangeAndRefusesOutOfRange)
{
    cRecordingSurface surface;
    cSurfacePortBSocketType socketTypes("Surface Port B Plus Socket Type, 01", &surface, 0);
    cRecordingObject other("Other");
    Post(Subscription(socketTypes.GetHandle(), other.GetHandle(), 4098, 4098));
    Pump();
    socketTypes.SetInputSocketType(2, INPUT_SOCKET_DELUXE_PREAMP);
    socketTypes.SetInputSocketType(2, INPUT_SOCKET_DELUXE_PREAMP);
    socketTypes.SetInputSocketType(200, INPUT_SOCKET_PREAMP);
    Pump();
    EXPECT_EQ(other.Received(4098).size(), 1u);
    EXPECT_EQ(surface.mCalls.size(), 2u);
    EXPECT_EQ(mTrace.Count("Out-of-range ChannelNumber = 200"), 1);
}

TEST_F(SmallObjectsTest, TalkbackLatchesOnAFreshImageAndKeepsASetAcrossARestart)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("Surface SRAM");
    {
        cNonVolatileStorageManager storage(path, cNonVolatileStorageManager::SURFACE_SRAM_SIZE, false, true);
        cTalkbackSettings settings("Talkback Settings", nullptr, storage);
        EXPECT_TRUE(settings.IsLatching());
        cRecordingObject other("Other");
        Post(Subscription(settings.GetHandle(), other.GetHandle(), 4096, 4096));
        Post(Byte(settings, 4096, 0));
        Pump();
        EXPECT_FALSE(settings.IsLatching());
        EXPECT_EQ(other.Received(4096).size(), 1u);
        storage.Flush();
    }
    cNonVolatileStorageManager storage(path, cNonVolatileStorageManager::SURFACE_SRAM_SIZE, false, true);
    cTalkbackSettings settings("Talkback Settings", nullptr, storage);
    EXPECT_FALSE(settings.IsLatching());
    cRecordingObject late("Late");
    Post(Subscription(settings.GetHandle(), late.GetHandle(), 4096, 4096, true));
    Pump();
    Pump();
    ASSERT_EQ(late.Received(4096).size(), 1u);
    EXPECT_EQ(late.Received(4096)[0].GetDataBufferUBYTE(0), 0);
}
} // namespace
