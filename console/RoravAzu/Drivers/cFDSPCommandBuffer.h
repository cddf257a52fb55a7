#pragma once
// One FPGA processor's ring of DSP commands: an address, up to six data words for
// consecutive addresses, and the number of words in use. Empty when the two indices are
// equal; it holds at most capacity - 1 commands. A full ring refuses the new command rather
// than overwrite unread ones: the refusals are counted and traced once per overflow.
//
// Thread rules: no lock of its own; the owning driver's mutex guards every call.
#include "FPGAProcessors.h"
#include "VQTypes.h"

#include <vector>

struct sFDSPCommand
{
    static constexpr UBYTE MAX_WORDS = 6;
    UWORD mAddress;
    ULONG mData[MAX_WORDS];
    UBYTE mNumSequentialDataWrites;
};

class cFDSPCommandBuffer
{
public:
    cFDSPCommandBuffer(eFPGAProcessors processor, UWORD capacity);
    virtual ~cFDSPCommandBuffer() = default;

    // False when the ring is full (the command is refused) or the count is above 6.
    bool SetFDSPCommand(UWORD address, const ULONG* words, UBYTE count);

    bool BufferNotEmpty() const { return mWriteIndex != mReadIndex; }
    UWORD GetOutFDSPCommandAddress() const { return mCommands[mReadIndex].mAddress; }
    ULONG GetOutFDSPCommandData(UBYTE word) const
    {
        return word < sFDSPCommand::MAX_WORDS ? mCommands[mReadIndex].mData[word] : 0;
    }
    UBYTE GetOutFDSPCommandNumSequentialDataWrites() const { return mCommands[mReadIndex].mNumSequentialDataWrites; }
    // Advances the read index past the command at the head; nothing on an empty ring.
    void OutFDSPCommandSent();
    UWORD TotalCommands() const;

    eFPGAProcessors GetProcessor() const { return mProcessor; }
    UWORD GetCapacity() const { return mCapacity; }
    UWORD GetWriteIndex() const { return mWriteIndex; }
    UWORD GetReadIndex() const { return mReadIndex; }
    ULONG GetRefusedCommands() const { return mRefused; }

private:
    UWORD Next(UWORD index) const { return static_cast<UWORD>(index + 1 == mCapacity ? 0 : index + 1); }

    eFPGAProcessors mProcessor;
    UWORD mCapacity;
    std::vector<sFDSPCommand> mCommands;
    UWORD mWriteIndex;
    UWORD mReadIndex;
    ULONG mRefused;
    bool mOverflowing; // a refusal has been traced since the ring last had room
};
