#pragma once
// Driver of one input channel's processing order: creates the cProcessingOrderingSelect
// and sets or clears the order bit of the channel's flag word on the input processor (set:
// equaliser then compressor; clear: compressor then equaliser).
//
// Without a front end nothing is written.
//
// Thread rules: built and deleted under the registry's poll lock by its channel; every
// other call on the message thread.
#include "InputFlagAddressList.h"
#include "cAudioDriver.h"

class cFPGAAudioProc;
class cNonVolatileStorageManager;
class cProcessingOrderingSelect;

class cProcessingOrderingSelectDriver : public cAudioDriver
{
public:
    cProcessingOrderingSelectDriver(const char* name, cNonVolatileStorageManager& store, cFPGAAudioProc* frontEnd,
                                    const sInputFlagAddressList* flags, UWORD channel);
    ~cProcessingOrderingSelectDriver() override;

    cProcessingOrderingSelect* GetSelect() const;
    void SetPEQComp(bool peqFirst);
    void Reset();
    void SetRecallFilter(bool filtered);

private:
    cFPGAAudioProc* mFrontEnd;
    const sInputFlagAddressList* mFlags;
    UWORD mChannel;
};
