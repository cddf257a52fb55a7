#pragma once
// An area whose settings live in one named net object: it seeks that object when the
// subclass asks and keeps where it was found; requests go there with this object's
// handle as source, so the replies come back to it.
//
// Thread rules: message thread only.
#include "cArchiverRestorerBase.h"
#include "cSeekObject.h"

class cArchiverRestorerSeekObjectBase : public cArchiverRestorerBase, public cSeekObject
{
public:
    explicit cArchiverRestorerSeekObjectBase(const char* name);
    ~cArchiverRestorerSeekObjectBase() override;

    void FoundObject(const char* name, UWORD connectionId, UWORD handle) override;
    bool IsFound() const { return mFound; }

protected:
    // Hands a reply to the pending look-up, whose answers share this object's replies
    // (a failed look-up answers M_REPLY_FAIL); false when it is no look-up answer.
    bool TakeLookupAnswer(cVQNetMessage& message);
    // Addresses `message` to the found object under `method` and sends it.
    void SendToTarget(cVQNetMessage& message, UWORD method);
    // The same to any object found by this one.
    void SendTo(UWORD connectionId, UWORD handle, cVQNetMessage& message, UWORD method);

    bool mFound;
    UWORD mTargetConnectionId;
    UWORD mTargetHandle;
};
