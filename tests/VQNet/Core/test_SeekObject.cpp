#include "NetTestSupport.h"

#include "cSeekObject.h"

#include <memory>
#include <ostream>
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
        // Uses what it found at once, as a client does.
        if (connectionId == LOCAL_CONNECTION_ID && handle != INVALID_HANDLE)
        {
            cVQNetMessage request(0);
            request.mConnectionId = connectionId;
            request.mDestination = handle;
            request.mSource = GetHandle();
            request.mMethod = M_ALL_GET_CURRENT_STORE;
            SyscallSendMessage(request);
        }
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

namespace
{
struct sDeletedServerCase
{
    const char* mLabel;
    bool mReuseFreedHandle;   // the next object takes the deleted server's handle
    const char* mNextName;    // the object registered after the deletion
    bool mFoundAgain;         // the seek then finds an object of the sought name
};

void PrintTo(const sDeletedServerCase& c, std::ostream* out)
{
    *out << c.mLabel;
}
} // namespace

class SeekAfterDelete : public NetTest, public ::testing::WithParamInterface<sDeletedServerCase>
{
};

TEST_P(SeekAfterDelete, CachedHandleOfADeletedObjectIsSoughtAgainAndNeverReachesAnother)
{
    const sDeletedServerCase& c = GetParam();
    cRecordingSeeker seeker;
    auto server = std::make_unique<cRecordingObject>("Show Manager");
    auto spare = std::make_unique<cRecordingObject>("Spare");
    const UWORD serverHandle = server->GetHandle();
    seeker.SeekObject("Show Manager");
    Pump();
    ASSERT_EQ(seeker.mFound.size(), 1u);
    ASSERT_EQ(seeker.mFound[0].mHandle, serverHandle);
    ASSERT_EQ(server->Received(M_ALL_GET_CURRENT_STORE).size(), 1u);

    server.reset();
    spare.reset(); // a second release lets the ring hand the first one out again
    if (c.mReuseFreedHandle)
        TakeHandlesUpToFirstReleased();
    cRecordingObject next(c.mNextName);
    ASSERT_EQ(next.GetHandle() == serverHandle, c.mReuseFreedHandle);

    EXPECT_FALSE(seeker.SeekObject("Show Manager"));
    Pump();
    ASSERT_EQ(seeker.mFound.size(), 2u);
    EXPECT_FALSE(seeker.IsSeekInProgress());
    if (c.mFoundAgain)
    {
        EXPECT_EQ(seeker.mFound[1].mConnectionId, LOCAL_CONNECTION_ID);
        EXPECT_EQ(seeker.mFound[1].mHandle, next.GetHandle());
        EXPECT_EQ(next.Received(M_ALL_GET_CURRENT_STORE).size(), 1u);
    }
    else
    {
        EXPECT_EQ(seeker.mFound[1].mHandle, INVALID_HANDLE);
        EXPECT_TRUE(next.mReceived.empty());
    }

    // The fresh answer is cached again when there is one.
    seeker.SeekObject("Show Manager");
    Pump();
    ASSERT_EQ(seeker.mFound.size(), 3u);
    EXPECT_EQ(seeker.mFound[2].mHandle, seeker.mFound[1].mHandle);
}

INSTANTIATE_TEST_SUITE_P(
    HandleCache, SeekAfterDelete,
    ::testing::Values(sDeletedServerCase{"GoneFreeHandle", false, "Other", false},
                      sDeletedServerCase{"GoneHandleTakenByAnother", true, "Other", false},
                      sDeletedServerCase{"BackUnderANewHandle", false, "Show Manager", true},
                      sDeletedServerCase{"BackUnderTheSameHandle", true, "Show Manager", true}),
    [](const ::testing::TestParamInfo<sDeletedServerCase>& info) { return std::string(info.param.mLabel); });

TEST_F(NetTest, CachedObjectOnAUnitIsStillAnsweredFromTheCache)
{
    // Objects on another unit cannot be checked here; the end of the connection clears them.
    cRecordingSeeker seeker;
    seeker.AddObjectToCache("Unit/Show Manager", 5, 77);
    EXPECT_FALSE(seeker.SeekObject("Unit/Show Manager"));
    Pump();
    ASSERT_EQ(seeker.mFound.size(), 1u);
    EXPECT_EQ(seeker.mFound[0].mConnectionId, 5);
    EXPECT_EQ(seeker.mFound[0].mHandle, 77);
}

TEST(HandleCache, RemovingAnObjectEmptiesOnlyItsOwnEntries)
{
    cObjectHandleCache cache(4);
    cache.AddObjectToCache("a", 0, 1);
    cache.AddObjectToCache("a", 0, 2);
    cache.AddObjectToCache("a", 3, 1);
    cache.RemoveObjectFromCache("a", 0, 1);
    UWORD connectionId = 0, handle = 0;
    ASSERT_TRUE(cache.TryCacheFind("a", connectionId, handle));
    EXPECT_FALSE(connectionId == 0 && handle == 1);
    cache.RemoveObjectFromCache("a", 0, 2);
    ASSERT_TRUE(cache.TryCacheFind("a", connectionId, handle));
    EXPECT_EQ(connectionId, 3);
    EXPECT_EQ(handle, 1);
}
