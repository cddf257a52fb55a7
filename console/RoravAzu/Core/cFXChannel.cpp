#include "cFXChannel.h"

#include "cAudioObject.h"
#include "cFPGAFxChannelProc.h"
#include "cPEQAttributesNetObject.h"
#include "cParametricEQDriver.h"

#include <cstdio>

cFXChannel::cFXChannel(UBYTE channel, cNonVolatileStorageManager& store, cFPGAFxChannelProc* proc)
{
    CreateParametricEQ(channel, store, proc);
    if (proc)
        proc->USBStart();
}

cFXChannel::~cFXChannel() = default;

void cFXChannel::CreateParametricEQ(UBYTE channel, cNonVolatileStorageManager& store, cFPGAFxChannelProc* proc)
{
    char name[48];
    std::snprintf(name, sizeof(name), PEQ_NAME, channel + 1);
    cParametricEQDriver::sSetup setup;
    setup.mNormalisingScale = 1.0;
    setup.mSamplePeriod = 1.0416666666666666e-05;
    setup.mSampleRate = 96000.0;
    setup.mCoefficientScale = 0x10000000;
    setup.mCoefficientBase = cFPGAFxChannelProc::GetPEQCoeffBase(channel);
    setup.mFrontEnd = proc;
    setup.mAttributesName = cPEQAttributesNetObject::FX_CHANNEL_NAME;
    mParametricEQ = std::make_unique<cParametricEQDriver>(name, PEQ_BANDS, store, setup);
}

void cFXChannel::Reset()
{
    mParametricEQ->Reset();
}

void cFXChannel::SetAudioObjectsAllowInformOtherObjects(bool allow)
{
    if (cAudioObject* object = dynamic_cast<cAudioObject*>(mParametricEQ->GetAudioObject()))
        object->SetAllowInformOtherObjects(allow);
}

void cFXChannel::RecallFilterChanged(const sFXSceneSafeRecallFilter& filter)
{
    mParametricEQ->SetRecallFilter(filter.mFXPEQ);
}
