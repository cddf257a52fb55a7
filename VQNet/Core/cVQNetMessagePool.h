#pragma once
// Pooled messages for the registry's queue, so that posting allocates nothing in the
// steady state and a sender may reuse its own message at once. Messages up to 1280 bytes
// come from a static pool that only grows (last returned, first handed out); larger ones
// are allocated and freed by a dynamic pool.
//
// Thread rules: no locks of their own; the registry uses them only under its queue mutex.
#include "cVQNetMessage.h"

#include <vector>

const UWORD STATIC_POOL_MESSAGE_SIZE = 1280;
const ULONG STATIC_POOL_INITIAL_COUNT = 25000;

class cStaticVQNetMessPool
{
public:
    // maximumCount 0: no maximum. The pool grows by (maximum - initial) / divisor
    // messages when a maximum is set, else by the initial count.
    cStaticVQNetMessPool(ULONG messageSize, ULONG initialCount, ULONG maximumCount, UWORD divisor);
    virtual ~cStaticVQNetMessPool();

    cVQNetMessage* GetVQNetMessage();
    virtual void ReturnVQNetMessage(cVQNetMessage* message);
    void CreateNewMessages(ULONG count);

    ULONG GetNumberCreated() const { return mCreated; }
    ULONG GetNumberFree() const { return static_cast<ULONG>(mFreeStack.size()); }

private:
    ULONG mMessageSize;
    ULONG mInitialCount;
    ULONG mMaximumCount;
    UWORD mDivisor;
    ULONG mGrowthStep;
    ULONG mCreated;
    std::vector<cVQNetMessage*> mFreeStack;
};

class cDynamicVQNetMessPool
{
public:
    explicit cDynamicVQNetMessPool(ULONG capBytes = 0);
    virtual ~cDynamicVQNetMessPool() = default;

    cVQNetMessage* GetVQNetMessage(UWORD length);
    virtual void ReturnVQNetMessage(cVQNetMessage* message);
    ULONG GetBytesInUse() const { return mBytesInUse; }

private:
    ULONG mCapBytes;
    ULONG mBytesInUse;
};

class cVQNetMessagePool
{
public:
    cVQNetMessagePool();
    virtual ~cVQNetMessagePool() = default;

    // Null when the chosen pool refuses. The caller sets the length and copies in.
    cVQNetMessage* GetVQNetMessage(UWORD length);
    void ReturnVQNetMessage(cVQNetMessage* message);

    const cStaticVQNetMessPool& GetStaticPool() const { return mStaticPool; }
    const cDynamicVQNetMessPool& GetDynamicPool() const { return mDynamicPool; }

private:
    cStaticVQNetMessPool mStaticPool;
    cDynamicVQNetMessPool mDynamicPool;
};
