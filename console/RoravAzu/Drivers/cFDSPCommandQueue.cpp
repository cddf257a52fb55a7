#include "cFDSPCommandQueue.h"

#include "DebugTrace.h"
#include "cFDSP.h"

#include <QMutexLocker>

#include <algorithm>

cFDSPCommandQueue::cFDSPCommandQueue(ULONG entryLimit, bool flag, cFDSP& owner)
    : mEntryLimit(entryLimit), mFlag(flag), mOwner(owner), mLongest(0)
{
}

bool cFDSPCommandQueue::Add(const FPGAControlBus::sAddressDataPair& pair, UBYTE bytesPerWord, UWORD burstLength,
                            bool flag1, bool needsRoom)
{
    QMutexLocker lock(&mOwner.GetMutex());
    mLongest = std::max<ULONG>(mLongest, static_cast<ULONG>(mCommands.size()));
    if (mCommands.size() >= mEntryLimit)
    {
        DEBUG_ERR("Command queue full with %u entries.", static_cast<unsigned>(mEntryLimit));
        return false;
    }
    if (!mOwner.LinkHasDevice())
        return false;
    FDSP::sCommand command;
    command.mPair = pair;
    command.mFlag1 = flag1;
    command.mNeedsRoom = needsRoom;
    command.mBurstLength = burstLength;
    command.mBytesPerWord = bytesPerWord;
    mCommands.push_back(command);
    return true;
}

bool cFDSPCommandQueue::AddBlock(const FPGAControlBus::sAddressDataBlockPair& block, UBYTE bytesPerWord,
                                 UWORD burstLength, bool flag1, bool needsRoom)
{
    QMutexLocker lock(&mOwner.GetMutex());
    if (block.mCount == 0 || !block.mData)
        return false;
    mLongest = std::max<ULONG>(mLongest, static_cast<ULONG>(mCommands.size()));
    if (mCommands.size() + block.mCount > mEntryLimit)
    {
        // Half a block would leave a burst that can never go out whole.
        DEBUG_ERR("Command queue full with %u entries.", static_cast<unsigned>(mEntryLimit));
        return false;
    }
    if (!mOwner.LinkHasDevice())
        return false;
    for (UWORD i = 0; i < block.mCount; ++i)
    {
        FDSP::sCommand command;
        command.mPair.mData = block.mData[i];
        command.mPair.mAddress = static_cast<UWORD>(block.mAddress + i);
        command.mFlag1 = flag1;
        command.mNeedsRoom = needsRoom && i == 0;
        command.mBurstLength = i == 0 ? burstLength : 0;
        command.mBytesPerWord = bytesPerWord;
        mCommands.push_back(command);
    }
    mLongest = std::max<ULONG>(mLongest, static_cast<ULONG>(mCommands.size()));
    return true;
}

FDSP::sCommand cFDSPCommandQueue::Get()
{
    QMutexLocker lock(&mOwner.GetMutex());
    if (mCommands.empty())
    {
        DEBUG_ERR("Attempted to get item from empty queue.");
        return FDSP::sCommand();
    }
    const FDSP::sCommand command = mCommands.front();
    mCommands.pop_front();
    return command;
}

const FDSP::sCommand* cFDSPCommandQueue::Peek() const
{
    QMutexLocker lock(&mOwner.GetMutex());
    return mCommands.empty() ? nullptr : &mCommands.front();
}

bool cFDSPCommandQueue::IsEmpty() const
{
    QMutexLocker lock(&mOwner.GetMutex());
    return mCommands.empty();
}

size_t cFDSPCommandQueue::Size() const
{
    QMutexLocker lock(&mOwner.GetMutex());
    return mCommands.size();
}
