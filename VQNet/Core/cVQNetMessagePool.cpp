#include "cVQNetMessagePool.h"

#include "DebugTrace.h"

cStaticVQNetMessPool::cStaticVQNetMessPool(ULONG messageSize, ULONG initialCount, ULONG maximumCount, UWORD divisor)
    : mMessageSize(messageSize)
    , mInitialCount(initialCount)
    , mMaximumCount(maximumCount)
    , mDivisor(divisor ? divisor : 1)
    , mGrowthStep(0)
    , mCreated(0)
{
    mGrowthStep = mMaximumCount ? (mMaximumCount > mInitialCount ? (mMaximumCount - mInitialCount) / mDivisor : 0)
                                : mInitialCount;
    if (mGrowthStep == 0)
        mGrowthStep = 1;
    CreateNewMessages(mInitialCount);
}

cStaticVQNetMessPool::~cStaticVQNetMessPool()
{
    for (cVQNetMessage* message : mFreeStack)
        delete message;
}

cVQNetMessage* cStaticVQNetMessPool::GetVQNetMessage()
{
    if (mFreeStack.empty())
    {
        if (mMaximumCount && mCreated >= mMaximumCount)
        {
            DEBUG_ERR("Mess Pools Full");
            return nullptr;
        }
        CreateNewMessages(mGrowthStep);
    }
    cVQNetMessage* message = mFreeStack.back();
    mFreeStack.pop_back();
    return message;
}

void cStaticVQNetMessPool::ReturnVQNetMessage(cVQNetMessage* message)
{
    mFreeStack.push_back(message);
}

void cStaticVQNetMessPool::CreateNewMessages(ULONG count)
{
    mFreeStack.reserve(mCreated + count);
    for (ULONG i = 0; i < count; ++i)
        mFreeStack.push_back(new cVQNetMessage(static_cast<UWORD>(mMessageSize)));
    mCreated += count;
}

cDynamicVQNetMessPool::cDynamicVQNetMessPool(ULONG capBytes)
    : mCapBytes(capBytes)
    , mBytesInUse(0)
{
}

cVQNetMessage* cDynamicVQNetMessPool::GetVQNetMessage(UWORD length)
{
    if (mCapBytes && mBytesInUse >= mCapBytes)
    {
        DEBUG_ERR("Heap Memory Cap Reached");
        return nullptr;
    }
    mBytesInUse += length;
    return new cVQNetMessage(length);
}

void cDynamicVQNetMessPool::ReturnVQNetMessage(cVQNetMessage* message)
{
    mBytesInUse -= message->GetLength();
    delete message;
}

cVQNetMessagePool::cVQNetMessagePool()
    : mStaticPool(STATIC_POOL_MESSAGE_SIZE, STATIC_POOL_INITIAL_COUNT, 0, 10)
{
}

cVQNetMessage* cVQNetMessagePool::GetVQNetMessage(UWORD length)
{
    if (length > STATIC_POOL_MESSAGE_SIZE)
        return mDynamicPool.GetVQNetMessage(length);
    return mStaticPool.GetVQNetMessage();
}

void cVQNetMessagePool::ReturnVQNetMessage(cVQNetMessage* message)
{
    if (message->GetLength() > STATIC_POOL_MESSAGE_SIZE)
        mDynamicPool.ReturnVQNetMessage(message);
    else
        mStaticPool.ReturnVQNetMessage(message);
}
