#include "cSideChainSelectDriver.h"

#include "cFPGAAudioProc.h"
#include "cSideChainSelect.h"

cSideChainSelectDriver::cSideChainSelectDriver(const char* name, cNonVolatileStorageManager& store,
                                               const sSetup& setup)
    : mFrontEnd(setup.mFrontEnd), mOwnerNumber(setup.mOwnerNumber),
      mStereoBit(setup.mStereoBit), mInternalBit(setup.mInternalBit)
{
    mAudioObject = new cSideChainSelect(name, this, setup.mRouter, setup.mOwnerKind, setup.mOwnerNumber,
                                        setup.mCompressor, store, setup.mForceDefaults);
}

cSideChainSelectDriver::~cSideChainSelectDriver()
{
    DestroyAudioObject();
}

cSideChainSelect* cSideChainSelectDriver::GetSelect() const
{
    return static_cast<cSideChainSelect*>(mAudioObject);
}

void cSideChainSelectDriver::IdentifyAndRefresh()
{
    if (GetSelect())
        GetSelect()->IdentifyAndRefresh();
}

void cSideChainSelectDriver::Reset()
{
    if (GetSelect())
        GetSelect()->Reset();
}

void cSideChainSelectDriver::RefreshSource()
{
    if (GetSelect())
        GetSelect()->RefreshSource();
}

void cSideChainSelectDriver::SetRecallFilter(bool filtered)
{
    if (GetSelect())
        GetSelect()->SetRecallFilter(filtered);
}

void cSideChainSelectDriver::SetSource(bool stereo, bool internal)
{
    if (!mFrontEnd)
        return;
    const UBYTE channel = static_cast<UBYTE>(mOwnerNumber);
    mFrontEnd->SetFlagMemory(channel, mInternalBit, internal);
    mFrontEnd->SetFlagMemory(channel, mStereoBit, stereo);
}
