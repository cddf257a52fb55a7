#include "NetTestSupport.h"

#include "cSeekObject.h"

#include <string>

namespace
{
class cRecordingSeeker : public cSeekObject
{
public:
    explicit cRecordingSeeker(UWORD cacheSize = 4)
        : cSeekObject("Seeker", 0, false, cacheSize)
    {
    }
    ~cRecordingSeeker() override { Unregister(); }
    void FoundObject(const char* name, UWORD connectionId, UWORD handle) override
    {
        mFound.push_back({name, connectionId, handle});
    }
    struct sFound
    {
        std::string mName;
        UWORD mConnectionId;
        UWORD mHandle;
    };
    std::vector<sFound> mFound;
};
} // namespace

TEST_F(NetTest, SeekAnswersThroughTheQueueAndAcceptsOneSeekAtATime)
{
    cRecordingObject server("Show Manager");
    cRecordingSeeker seeker;
    EXPECT_FALSE(seeker.SeekObject("Show Manager"));
    EXPECT_TRUE(seeker.SeekObject("Other"));
    EXPECT_TRUE(seeker.mFound.empty());
    Pump();
    ASSERT_EQ(seeker.mFound.size(), 1u);
    EXPECT_EQ(seeker.mFound[0].mName, "Show Manager");
    EXPECT_EQ(seeker.mFound[0].mConnectionId, 0);
    EXPECT_EQ(seeker.mFound[0].mHandle, server.GetHandle());

    // Cached now: answered without the registry, but still later, through the queue.
    EXPECT_FALSE(seeker.SeekObject("Show Manager"));
    EXPECT_EQ(seeker.mFound.size(), 1u);
    Pump();
    ASSERT_EQ(seeker.mFound.size(), 2u);
    EXPECT_EQ(seeker.mFound[1].mHandle, server.GetHandle());

    EXPECT_FALSE(seeker.SeekObject("Missing"));
    Pump();
    ASSERT_EQ(seeker.mFound.size(), 3u);
    EXPECT_EQ(seeker.mFound[2].mHandle, INVALID_HANDLE);

    // Replies while idle change nothing.
    Post(Message(seeker.GetHandle(), REGISTRY_HANDLE, M_REPLY_FAIL));
    Pump();
    EXPECT_EQ(seeker.mFound.size(), 3u);
}

TEST(HandleCache, OldestEntryIsReplacedAndClearingIsPerConnection)
{
    cObjectHandleCache cache(3);
    cache.AddObjectToCache("a", 0, 1);
    cache.AddObjectToCache("b", 2, 2);
    cache.AddObjectToCache("c", 3, 3);
    cache.AddObjectToCache("d", 2, 4); // replaces "a"
    UWORD connectionId = 0, handle = 0;
    EXPECT_FALSE(cache.TryCacheFind("a", connectionId, handle));
    EXPECT_TRUE(cache.TryCacheFind("d", connectionId, handle));
    EXPECT_EQ(handle, 4);

    cache.ClearObjectCache(2);
    EXPECT_FALSE(cache.TryCacheFind("b", connectionId, handle));
    EXPECT_FALSE(cache.TryCacheFind("d", connectionId, handle));
    EXPECT_TRUE(cache.TryCacheFind("c", connectionId, handle));
    EXPECT_EQ(connectionId, 3);

    cache.ClearObjectCache(INVALID_CONNECTION_ID);
    EXPECT_FALSE(cache.TryCacheFind("c", connectionId, handle));
}
