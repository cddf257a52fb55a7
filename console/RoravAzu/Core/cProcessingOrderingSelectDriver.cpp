#include "cProcessingOrderingSelectDriver.h"

#include "cFPGAAudioProc.h"
#include "cProcessingOrderingSelect.h"

cProcessingOrderingSelectDriver::cProcessingOrderingSelectDriver(const char* name, cNonVolatileStorageManager& store,
                                                                 cFPGAAudioProc* frontEnd,
                                                                 const sInputFlagAddressList* flags, UWORD channel)
    : mFrontEnd(frontEnd), mFlags(flags), mChannel(channel)
{
    mAudioObject = new cProcessingOrderingSelect(name, this, store);
}

cProcessingOrderingSelectDriver::~cProcessingOrderingSelectDriver()
{
    DestroyAudioObject();
}

cProcessingOrderingSelect* cProcessingOrderingSelectDriver::GetSelect() const
{
    return static_cast<cProcessingOrderingSelect*>(mAudioObject);
}

void cProcessingOrderingSelectDriver::SetPEQComp(bool peqFirst)
{
    if (mFrontEnd && mFlags)
        mFrontEnd->SetFlagMemory(static_cast<UBYTE>(mChannel), mFlags->mPEQCompressorOrder, peqFirst);
}

void cProcessingOrderingSelectDriver::Reset()
{
    if (GetSelect())
        GetSelect()->LoadDefaults();
}

void cProcessingOrderingSelectDriver::SetRecallFilter(bool filtered)
{
    if (GetSelect())
        GetSelect()->SetRecallFilter(filtered);
}
