#pragma once
// A file sender for a receiver whose address is already known (for instance the object
// that asked for the files).
//
// Thread rules: as cVQNetFileSenderBase; the net-object side runs on the message thread.
#include "cNetObject.h"
#include "cVQNetFileSenderBase.h"

class cVQNetFileSenderWithoutSeek : public cVQNetFileSenderBase, public cNetObject
{
    Q_OBJECT
public:
    cVQNetFileSenderWithoutSeek(const char* name, UWORD connectionId, UWORD handle, UWORD method);
    ~cVQNetFileSenderWithoutSeek() override;

    void ActionTick() override;
    void EntrypointMessage(cVQNetMessage& message) override;
    void UnregisterAndDeleteLater();

protected:
    UWORD SenderHandle() const override { return GetHandle(); }
};
