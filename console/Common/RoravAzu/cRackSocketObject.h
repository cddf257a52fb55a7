#pragma once
// What the rack's socket objects (analogue inputs, digital inputs, digital outputs) share:
// the recall filter and change tracking flags, length-checked reads, the replies that
// carry a status block and the informs of their own changes.
//
// Thread rules: a net object; message thread only (or a thread holding the poll lock).
#include "cNetObject.h"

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
    // True when the message holds `length` bytes; otherwise logged, and the caller refuses
    // the message whole.
    bool CheckLength(const cVQNetMessage& message, UWORD length) const;
    // True when the version byte at offset is ours; otherwise logged.
    bool CheckVersion(const cVQNetMessage& message, UWORD offset) const;
    // Method 18.
    void SetTrackingChanges(const cVQNetMessage& message);
    // Method 15's condition: something to report.
    bool ShouldReportStatus() const { return !mTrackingChanges || mChanged; }
    // Method 2 to the requester with these bytes.
    void ReplyWithBytes(const cVQNetMessage& request, const UBYTE* bytes, UWORD length);
    void InformByte(UWORD method, UBYTE value);
    void InformWord(UWORD method, UWORD value);
    void SendByteTo(UWORD connectionId, UWORD handle, UWORD method, UBYTE value);
    void SendWordTo(UWORD connectionId, UWORD handle, UWORD method, UWORD value);

    bool mChanged;

private:
    bool mRecallFilter;
    bool mTrackingChanges;
    cVQNetMessage mMessage;
};
