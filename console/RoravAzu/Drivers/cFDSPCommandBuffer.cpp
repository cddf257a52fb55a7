#include "cFDSPCommandBuffer.h"

#include "DebugTrace.h"

cFDSPCommandBuffer::cFDSPCommandBuffer(eFPGAProcessors processor, UWORD capacity)
    : mProcessor(processor), mCapacity(capacity), mCommands(capacity), mWriteIndex(0), mReadIndex(0), mRefused(0),
      mOverflowing(false)
{
}

bool cFDSPCommandBuffer::SetFDSPCommand(UWORD address, const ULONG* words, UBYTE count)
{
    if (count > sFDSPCommand::MAX_WORDS)
    {
        DEBUG_ERR("FPGAProcessor %d: %d data words, at most %d", mProcessor, count, sFDSPCommand::MAX_WORDS);
        return false;
    }
    if (Next(mWriteIndex) == mReadIndex)
    {
        ++mRefused;
        if (!mOverflowing)
            DEBUG_ERR("Command buffer full, FPGAProcessor = %d: command refused", mProcessor);
        mOverflowing = true;
        return false;
    }
    mOverflowing = false;
    sFDSPCommand& command = mCommands[mWriteIndex];
    command.mAddress = address;
    for (UBYTE i = 0; i < count; ++i)
        command.mData[i] = words[i];
    command.mNumSequentialDataWrites = count;
    mWriteIndex = Next(mWriteIndex);
    return true;
}

void cFDSPCommandBuffer::OutFDSPCommandSent()
{
    if (BufferNotEmpty())
        mReadIndex = Next(mReadIndex);
}

UWORD cFDSPCommandBuffer::TotalCommands() const
{
    return static_cast<UWORD>(mWriteIndex >= mReadIndex ? mWriteIndex - mReadIndex
                                                        : mCapacity - mReadIndex + mWriteIndex);
}
