#pragma once
// What the rack's socket objects (analogue inputs, digital inputs, digital outputs) share:
// their memory-image block, the recall filter and change tracking, the generic status
// methods, length-checked reads, the replies that carry a status block and the informs of
// their own changes.
//
// Thread rules: a net object; message thread only (or a thread holding the poll lock).
#include "DebugTrace.h"
#include "cNetObject.h"
#include "cNonVolatileStorageManager.h"

class cRackSocketObject : public cNetObject
{
public:
    static constexpr UBYTE STATUS_VERSION = 1;

    cRackSocketObject(const char* name, UWORD numberOfParameters, bool ticks);
    ~cRackSocketObject() override;

    void SetRecallFilter(bool on) { mRecallFilter = on; }
    bool GetRecallFilter() const { return mRecallFilter; }
    bool IsTrackingChanges() const { return mTrackingChanges; }
    bool HasChanged() const { return mChanged; }

protected:
    // The object's block in the memory image (tBlock has mStartSentinel and mEndSentinel),
    // or `spare` when the image has no room (logged; the settings then last one run).
    // `fresh`: the sentinels were not intact, so the caller writes its defaults; the
    // sentinels are already written.
    template <typename tBlock>
    tBlock* AllocateBlock(cNonVolatileStorageManager& store, tBlock& spare, UWORD startValue, UWORD endValue,
                          bool& fresh)
    {
        tBlock* block = reinterpret_cast<tBlock*>(store.AllocateBBSRAM(sizeof(tBlock)));
        if (!block)
        {
            DEBUG_ERR("%s - no memory image block; settings will not be kept", GetName());
            block = &spare;
        }
        fresh = !store.AreSentinelsCorrect(&block->mStartSentinel, startValue, &block->mEndSentinel, endValue,
                                           GetName());
        if (fresh)
        {
            block->mStartSentinel = startValue;
            block->mEndSentinel = endValue;
        }
        return block;
    }

    // Method 11's reply.
    virtual void GetStatus(const cVQNetMessage& request) = 0;
    // Methods 10 and 14 (14 is ignored while the recall filter is set).
    virtual void ApplyStatus(const cVQNetMessage& message) = 0;
    // Method 12.
    virtual void ResetStatus() = 0;
    // Methods 10, 11, 12, 14, 15 and 18; false for any other.
    bool HandleStoreMethod(const cVQNetMessage& message);

    // True when the message holds `length` bytes; otherwise logged, and the caller refuses
    // the message whole.
    // True when the version byte at offset is ours; otherwise logged.
    bool CheckVersion(const cVQNetMessage& message, UWORD offset) const;
    // Method 15's and 19's condition: something to report.
    bool ShouldReportStatus() const { return !mTrackingChanges || mChanged; }
    // Method 2 to the requester with these bytes.
    void ReplyWithBytes(const cVQNetMessage& request, const UBYTE* bytes, UWORD length);
    void InformByte(UWORD method, UBYTE value);
    void InformWord(UWORD method, UWORD value);
    void SendByteTo(UWORD connectionId, UWORD handle, UWORD method, UBYTE value);
    void SendWordTo(UWORD connectionId, UWORD handle, UWORD method, UWORD value);

    bool mChanged;

private:
    void SetTrackingChanges(const cVQNetMessage& message);

    bool mRecallFilter;
    bool mTrackingChanges;
    cVQNetMessage mMessage;
};
