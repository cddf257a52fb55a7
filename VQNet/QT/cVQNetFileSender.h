#pragma once
// A file sender that first finds its receiver by name (a host name and a slash reach
// another unit). Files queued before the receiver is found wait for it.
//
// Thread rules: as cVQNetFileSenderBase; the net-object side runs on the message thread.
// Owners call UnregisterAndDeleteLater instead of deleting it, so queued signals still
// find it.
#include "cSeekObject.h"
#include "cVQNetFileSenderBase.h"

class cVQNetFileSender : public cVQNetFileSenderBase, public cSeekObject
{
    Q_OBJECT
public:
    cVQNetFileSender(const char* name, const char* receiverName, UWORD method);
    ~cVQNetFileSender() override;

    void FoundObject(const char* name, UWORD connectionId, UWORD handle) override;
    void ActionTick() override;
    void EntrypointMessage(cVQNetMessage& message) override;
    void UnregisterAndDeleteLater();

protected:
    UWORD SenderHandle() const override { return GetHandle(); }
};
