// The lazy holders: building on first use, unloading by policy, copies of the arguments,
// unowned and cleared holders, and the poll lock of the scanned policy.
#include "Lazy.h"
#include "Syscall.h"

#include <QCoreApplication>
#include <QObject>
#include <QPointer>

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>

namespace
{
struct sCounts
{
    int mBuilt = 0;
    int mDestroyed = 0;
};

class cProbe : public QObject
{
public:
    cProbe(sCounts* counts, std::string name, int value)
        : mCounts(counts)
        , mName(std::move(name))
        , mValue(value)
    {
        ++mCounts->mBuilt;
    }
    void DestroyDrivers() { ++mCounts->mDestroyed; }

    sCounts* mCounts;
    std::string mName;
    int mValue;
};

// A plain net-object stand-in: deleted at once, so the test sees the destructor run.
class cPlainProbe
{
public:
    explicit cPlainProbe(bool* deleted)
        : mDeleted(deleted)
    {
    }
    virtual ~cPlainProbe() { *mDeleted = true; }
    bool* mDeleted;
};

class cReferenceProbe : public QObject
{
public:
    explicit cReferenceProbe(const std::string& text)
        : mText(text)
    {
    }
    std::string mText;
};

void DeleteLaterNow()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

class LazyTest : public ::testing::Test
{
protected:
    void SetUp() override { InitialiseSyscall(CTB_REMOVE_UNIT_LINKS, false); }
    void TearDown() override
    {
        DeleteLaterNow();
        UninitialiseSyscall();
    }
    sCounts mCounts;
};
} // namespace

TEST_F(LazyTest, PendingHolderResolvedTwiceBuildsOnce)
{
    const int resolvedBefore = LazyDebug::mResolved;
    const int createdBefore = LazyDebug::mCreated;
    Lazy<cProbe> lazy = MakeLazy<cProbe, LazyQObject>(&mCounts, std::string("first"), 7);
    EXPECT_EQ(LazyDebug::mCreated, createdBefore + 1);
    EXPECT_FALSE(lazy.IsResolved());
    EXPECT_EQ(mCounts.mBuilt, 0);
    cProbe* first = lazy.Resolve();
    cProbe* second = lazy.Resolve();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, second);
    EXPECT_EQ(mCounts.mBuilt, 1);
    EXPECT_EQ(LazyDebug::mResolved, resolvedBefore + 1);
    lazy.Unload();
    EXPECT_EQ(LazyDebug::mResolved, resolvedBefore);
}

TEST_F(LazyTest, UnloadThenResolveRebuildsFromTheCopiesTakenAtMaking)
{
    std::string name = "made";
    int value = 3;
    Lazy<cProbe> lazy = MakeLazy<cProbe, LazyQObjectWithNetObjects>(&mCounts, name, value);
    name = "changed later";
    value = 99;
    QPointer<cProbe> first = lazy.Resolve();
    ASSERT_TRUE(first);
    lazy.Unload();
    EXPECT_FALSE(lazy.IsResolved());
    EXPECT_EQ(mCounts.mDestroyed, 1); // drivers first ...
    EXPECT_TRUE(first);               // ... the object itself later
    DeleteLaterNow();
    EXPECT_FALSE(first);
    cProbe* second = lazy.Resolve();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->mName, "made");
    EXPECT_EQ(second->mValue, 3);
    EXPECT_EQ(mCounts.mBuilt, 2);
    lazy.Unload();
}

TEST_F(LazyTest, ReferenceArgumentsFollowTheOwnersObject)
{
    std::string text = "before";
    Lazy<cReferenceProbe> lazy = MakeLazyFor<cReferenceProbe, LazyQObject, const std::string&>(text);
    text = "after";
    EXPECT_EQ(lazy.Resolve()->mText, "after");
    lazy.Unload();
}

TEST_F(LazyTest, NetObjectPolicyDeletesAtOnce)
{
    bool deleted = false;
    Lazy<cPlainProbe> lazy = MakeResolvedLazy<cPlainProbe, LazyNetObject>(&deleted);
    EXPECT_TRUE(lazy.IsResolved());
    lazy.Unload();
    EXPECT_TRUE(deleted);
}

TEST_F(LazyTest, UnownedHolderDeletesNothingAndClearResolvesToNull)
{
    auto* object = new cProbe(&mCounts, "mine", 1);
    QPointer<cProbe> guard(object);
    Lazy<cProbe> unowned(object);
    EXPECT_EQ(unowned.Resolve(), object);
    unowned.Unload();
    DeleteLaterNow();
    EXPECT_TRUE(guard);
    EXPECT_EQ(unowned.Resolve(), nullptr);
    EXPECT_EQ(mCounts.mDestroyed, 0);

    Lazy<cProbe> factory = MakeResolvedLazy<cProbe, LazyQObject>(&mCounts, std::string("x"), 2);
    factory.Clear();
    EXPECT_EQ(factory.Resolve(), nullptr);
    EXPECT_FALSE(factory.IsResolved());
    factory.Clear();
    factory.Unload();
    EXPECT_EQ(factory.Resolve(), nullptr);
    delete object;
}

TEST_F(LazyTest, EmptyAndPendingHoldersIgnoreUnload)
{
    Lazy<cProbe> empty;
    empty.Unload();
    EXPECT_EQ(empty.Resolve(), nullptr);
    Lazy<cProbe> pending = MakeLazy<cProbe, LazyQObject>(&mCounts, std::string("p"), 1);
    pending.Unload();
    EXPECT_EQ(mCounts.mBuilt, 0);
    EXPECT_NE(pending.Resolve(), nullptr);
    pending.Unload();
}

TEST_F(LazyTest, ReplacingAHolderNeverDeletesItsObject)
{
    Lazy<cProbe> lazy = MakeResolvedLazy<cProbe, LazyQObject>(&mCounts, std::string("kept"), 1);
    QPointer<cProbe> built = lazy.Resolve();
    lazy = Lazy<cProbe>();
    DeleteLaterNow();
    EXPECT_TRUE(built);
    delete built.data();
}

namespace
{
std::atomic<bool> gLockReleased{false};

class cScannedProbe : public QObject
{
public:
    cScannedProbe()
        : mBuiltAfterRelease(gLockReleased.load())
    {
    }
    void DestroyDrivers() {}
    bool mBuiltAfterRelease;
};
} // namespace

TEST_F(LazyTest, ScannedPolicyWaitsForAPollLockHeldElsewhere)
{
    gLockReleased = false;
    std::atomic<bool> locked{false};
    std::thread other([&] {
        SyscallMessagesPollLock();
        locked = true;
        // However long this takes, the build may only start after the release.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        gLockReleased = true;
        SyscallMessagesPollUnLock();
    });
    while (!locked)
        std::this_thread::yield();
    Lazy<cScannedProbe> lazy = MakeLazy<cScannedProbe, LazyQObjectWithScannedNetObjects>();
    cScannedProbe* probe = lazy.Resolve();
    other.join();
    ASSERT_NE(probe, nullptr);
    EXPECT_TRUE(probe->mBuiltAfterRelease);
    lazy.Unload();
}
