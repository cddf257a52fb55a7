#include "NetTestSupport.h"
#include "cSceneManager.h"
#include "cSystemBuilder.h"
#include "cTarnellSceneHeaderGetter.h"

namespace
{
// Stands in for the rack's scene manager: answers header requests with "H<n + 1>".
class cHeaderSource : public cRecordingObject
{
public:
    cHeaderSource()
        : cRecordingObject("RoravAzu Scene Manager", cSceneManager::NUMBER_OF_PARAMETERS)
    {
    }
    void EntrypointMessage(cVQNetMessage& message) override
    {
        if (message.mMethod != cSceneManager::GET_SCENE_HEADER)
        {
            cRecordingObject::EntrypointMessage(message);
            return;
        }
        mRequests.push_back(message.GetDataBufferUWORD(0));
        cSceneHeader header;
        header.SetName("H" + std::to_string(message.GetDataBufferUWORD(0) + 1) + mSuffix);
        cVQNetMessage reply;
        header.CreateVQNetMessage(reply);
        reply.mConnectionId = message.mConnectionId;
        reply.mDestination = message.mSource;
        reply.mSource = GetHandle();
        reply.mMethod = M_REPLY_OK;
        SyscallSendMessage(reply);
    }
    std::vector<UWORD> mRequests;
    std::string mSuffix;
};

class HeaderGetterTest : public NetTest
{
protected:
    void SetUp() override
    {
        NetTest::SetUp();
        SetSystemBuilder(new cSystemBuilder("Test System Builder", 0, 40, CTB_REMOVE_UNIT_LINKS, nullptr));
    }
    void RunTicks(int count)
    {
        for (int i = 0; i < count; ++i)
        {
            Post(Message(REGISTRY_HANDLE, INVALID_HANDLE, M_REG_TICK));
            Pump();
        }
    }
};
} // namespace

TEST_F(HeaderGetterTest, FetchesAllHeadersInOrderThenFollowsChanges)
{
    cHeaderSource source;
    cTarnellSceneHeaderGetter getter("Scene Header Getter", "");
    Pump();
    ASSERT_EQ(source.mRequests.size(), 500u);
    for (UWORD i = 0; i < 500; ++i)
        ASSERT_EQ(source.mRequests[i], i);
    EXPECT_EQ(getter.GetSceneHeader(0)->GetName(), "H1");
    EXPECT_EQ(getter.GetSceneHeader(499)->GetName(), "H500");
    EXPECT_EQ(getter.GetSceneHeader(500), nullptr);

    RunTicks(5); // the builder makes the header-changed link
    ASSERT_EQ(source.GetNumberOfInformListItems(cSceneManager::SCENE_HEADER_CHANGED), 1);
    source.mRequests.clear();
    source.mSuffix = " changed";
    cVQNetMessage changed(2);
    changed.mConnectionId = INVALID_CONNECTION_ID;
    changed.mSource = INVALID_HANDLE;
    changed.mMethod = cSceneManager::SCENE_HEADER_CHANGED;
    changed.SetDataBufferUWORD(12, 0);
    source.InformOtherObjects(changed);
    Pump();
    EXPECT_EQ(source.mRequests, std::vector<UWORD>{12});
    EXPECT_EQ(getter.GetSceneHeader(12)->GetName(), "H13 changed");

    changed.SetDataBufferUWORD(500, 0);
    source.InformOtherObjects(changed);
    Pump();
    EXPECT_EQ(mTrace.Count("SceneHeaderChanged invalid Scene: 500"), 1);
    getter.Unregister();
}

TEST_F(HeaderGetterTest, MissingSceneManagerLeavesHeadersEmpty)
{
    cTarnellSceneHeaderGetter getter("Scene Header Getter", "rack/");
    Pump();
    EXPECT_TRUE(getter.GetSceneHeader(0)->GetName().empty());
    getter.Unregister();
}
