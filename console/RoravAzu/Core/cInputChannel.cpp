#include "cInputChannel.h"

#include "cAudioObject.h"
#include "cCompressor.h"
#include "cCompressorDriver.h"
#include "cGate.h"
#include "cGateDriver.h"
#include "cHighPassFilter.h"
#include "cHighPassFilterDriver.h"
#include "cPreampModel.h"
#include "cPreampModelDriver.h"
#include "cSideChainPEQDriver.h"
#include "cSideChainSelectDriver.h"
#include "cSideChainPEQNetObject.h"
#include "cPEQAttributesNetObject.h"
#include "cParametricEQDriver.h"
#include "cParametricEQUnit.h"

#include <cstdio>
#include <string>

namespace
{
const UBYTE LOW_PASS_BANDS = 1;
const UBYTE PARAMETRIC_EQ_BANDS = 4;

std::string Name(const char* prefix, UBYTE index)
{
    char name[64];
    snprintf(name, sizeof(name), "%s %02d", prefix, index + 1);
    return name;
}
} // namespace

cInputChannel::cInputChannel(UBYTE index, cNonVolatileStorageManager& store, cFPGAAudioProc* frontEnd,
                             cSideChainKeyRouter* router)
    : mIndex(index)
{
    const UWORD base = static_cast<UWORD>(index * CHANNEL_ADDRESS_STRIDE);
    mPreampModel = std::make_unique<cPreampModelDriver>(Name(PREAMP_MODEL_NAME_PREFIX, index).c_str(), frontEnd,
                                                        cPreampModelDriver::InputAddressList(index), store);

    cParametricEQDriver::sSetup setup;
    setup.mFrontEnd = frontEnd;
    setup.mChannel = index;

    mHighPassFilter = std::make_unique<cHighPassFilterDriver>(
        Name(HIGH_PASS_NAME_PREFIX, index).c_str(), store, frontEnd,
        static_cast<UWORD>(base + cHighPassFilterDriver::COEFFICIENT_OFFSET), &INPUT_FLAG_ADDRESS_LIST, index);

    setup.mCoefficientBase = static_cast<UWORD>(base + LOW_PASS_COEFFICIENT_OFFSET);
    setup.mLowPassMode = true;
    setup.mFlagList = &INPUT_FLAG_ADDRESS_LIST;
    mLowPassFilter = std::make_unique<cParametricEQDriver>(Name(LOW_PASS_NAME_PREFIX, index).c_str(), LOW_PASS_BANDS,
                                                           store, setup);

    cSideChainPEQDriver::sSetup sideChain;
    sideChain.mBaseAddress = static_cast<UWORD>(base + cSideChainPEQDriver::COEFFICIENT_OFFSET);
    sideChain.mFrontEnd = frontEnd;
    const std::string sideChainName = Name(GATE_SIDE_CHAIN_FILTER_NAME_PREFIX, index);
    mGateSideChainFilter = std::make_unique<cSideChainPEQDriver>(sideChainName.c_str(), store, sideChain);
    mGate = std::make_unique<cGateDriver>(Name(GATE_NAME_PREFIX, index).c_str(), store, frontEnd,
                                          cGateDriver::InputAddressList(index));

    setup.mCoefficientBase = static_cast<UWORD>(base + PARAMETRIC_EQ_COEFFICIENT_OFFSET);
    setup.mLowPassMode = false;
    setup.mFlagList = nullptr;
    setup.mAttributesName = cPEQAttributesNetObject::INPUT_NAME;
    mParametricEQ = std::make_unique<cParametricEQDriver>(Name(PARAMETRIC_EQ_NAME_PREFIX, index).c_str(),
                                                          PARAMETRIC_EQ_BANDS, store, setup);

    cCompressorDriver::sSetup compressor;
    compressor.mFrontEnd = frontEnd;
    compressor.mAddresses = GetInputCompressorAddressList(index);
    compressor.mSideChainBase = GetInputCompressorSideChainAddress(index);
    compressor.mFlagWordIndex = index;
    mCompressor = std::make_unique<cCompressorDriver>(Name(COMPRESSOR_NAME_PREFIX, index).c_str(), store, compressor);

    cSideChainSelectDriver::sSetup source;
    source.mRouter = router;
    source.mOwnerKind = AUDIO_CHANNEL_INPUT;
    source.mOwnerNumber = index;
    source.mFrontEnd = frontEnd;
    source.mCompressor = false;
    source.mStereoBit = INPUT_FLAG_ADDRESS_LIST.mGateSideChainStereo;
    source.mInternalBit = INPUT_FLAG_ADDRESS_LIST.mGateSideChainInternal;
    mGateSource = std::make_unique<cSideChainSelectDriver>(Name(GATE_SOURCE_NAME_PREFIX, index).c_str(), store, source);
    source.mCompressor = true;
    source.mStereoBit = INPUT_FLAG_ADDRESS_LIST.mCompressorSideChainStereo;
    source.mInternalBit = INPUT_FLAG_ADDRESS_LIST.mCompressorSideChainInternal;
    mCompressorSource =
        std::make_unique<cSideChainSelectDriver>(Name(COMPRESSOR_SOURCE_NAME_PREFIX, index).c_str(), store, source);
}

cInputChannel::~cInputChannel() = default;

void cInputChannel::Reset()
{
    mPreampModel->Reset();
    mParametricEQ->Reset();
    // Places of the digital attenuation and the stereo image.
    mHighPassFilter->Reset();
    mLowPassFilter->Reset();
    mGateSideChainFilter->Reset();
    mGate->Reset();
    mCompressor->Reset();
}

void cInputChannel::SetAudioObjectsAllowInformOtherObjects(bool allow)
{
    for (cParametricEQDriver* driver : {mLowPassFilter.get(), mParametricEQ.get()})
        if (driver->GetUnit())
            driver->GetUnit()->SetAllowInformOtherObjects(allow);
    if (mCompressor->GetCompressor())
        mCompressor->GetCompressor()->SetAllowInformOtherObjects(allow);
    if (mHighPassFilter->GetFilter())
        mHighPassFilter->GetFilter()->SetAllowInformOtherObjects(allow);
    if (mGateSideChainFilter->GetFilter())
        mGateSideChainFilter->GetFilter()->SetAllowInformOtherObjects(allow);
    if (mGate->GetGate())
        mGate->GetGate()->SetAllowInformOtherObjects(allow);
}

void cInputChannel::UpdateSidecChainSources(bool reset)
{
    if (reset)
    {
        mGateSource->Reset();
        mCompressorSource->Reset();
        return;
    }
    mCompressorSource->IdentifyAndRefresh();
    mGateSource->IdentifyAndRefresh();
}

void cInputChannel::NewMixerConfiguration()
{
    mCompressorSource->RefreshSource();
    mGateSource->RefreshSource();
}

void cInputChannel::SetPreampModelRecallFilter(bool filtered)
{
    mPreampModel->SetRecallFilter(filtered);
}

void cInputChannel::SetFilterRecallFilter(bool filtered)
{
    mHighPassFilter->SetRecallFilter(filtered);
    mLowPassFilter->SetRecallFilter(filtered);
}

void cInputChannel::SetGateRecallFilter(bool filtered)
{
    mGateSideChainFilter->SetRecallFilter(filtered);
    mGate->SetRecallFilter(filtered);
    mGateSource->SetRecallFilter(filtered);
}

void cInputChannel::SetParametricEQRecallFilter(bool filtered)
{
    mParametricEQ->SetRecallFilter(filtered);
}

void cInputChannel::SetCompressorRecallFilter(bool filtered)
{
    mCompressor->SetRecallFilter(filtered);
    mCompressorSource->SetRecallFilter(filtered);
}
