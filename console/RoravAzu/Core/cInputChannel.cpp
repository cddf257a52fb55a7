#include "cInputChannel.h"

#include "cAudioObject.h"
#include "cCompressor.h"
#include "cCompressorDriver.h"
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

cInputChannel::cInputChannel(UBYTE index, cNonVolatileStorageManager& store, cCoefficientWriter* writer)
    : mIndex(index)
{
    const UWORD base = static_cast<UWORD>(index * CHANNEL_ADDRESS_STRIDE);
    cParametricEQDriver::sSetup setup;
    setup.mWriter = writer;
    setup.mProcessor = FPGA_INPUT_PROCESSOR;
    setup.mChannel = index;

    setup.mCoefficientBase = static_cast<UWORD>(base + LOW_PASS_COEFFICIENT_OFFSET);
    setup.mLowPassMode = true;
    setup.mFlagList = &INPUT_FLAG_ADDRESS_LIST;
    mLowPassFilter = std::make_unique<cParametricEQDriver>(Name(LOW_PASS_NAME_PREFIX, index).c_str(), LOW_PASS_BANDS,
                                                           store, setup);

    setup.mCoefficientBase = static_cast<UWORD>(base + PARAMETRIC_EQ_COEFFICIENT_OFFSET);
    setup.mLowPassMode = false;
    setup.mFlagList = nullptr;
    setup.mAttributesName = cPEQAttributesNetObject::INPUT_NAME;
    mParametricEQ = std::make_unique<cParametricEQDriver>(Name(PARAMETRIC_EQ_NAME_PREFIX, index).c_str(),
                                                          PARAMETRIC_EQ_BANDS, store, setup);

    cCompressorDriver::sSetup compressor;
    compressor.mWriter = writer;
    compressor.mProcessor = FPGA_INPUT_PROCESSOR;
    compressor.mAddresses = GetInputCompressorAddressList(index);
    compressor.mSideChainBase = GetInputCompressorSideChainAddress(index);
    compressor.mFlagWordIndex = index;
    mCompressor = std::make_unique<cCompressorDriver>(Name(COMPRESSOR_NAME_PREFIX, index).c_str(), store, compressor);
}

cInputChannel::~cInputChannel() = default;

void cInputChannel::Reset()
{
    mParametricEQ->Reset();
    mLowPassFilter->Reset();
    // Places of the gate side-chain filter and the gate.
    mCompressor->Reset();
}

void cInputChannel::SetAudioObjectsAllowInformOtherObjects(bool allow)
{
    for (cParametricEQDriver* driver : {mLowPassFilter.get(), mParametricEQ.get()})
        if (driver->GetUnit())
            driver->GetUnit()->SetAllowInformOtherObjects(allow);
    if (mCompressor->GetCompressor())
        mCompressor->GetCompressor()->SetAllowInformOtherObjects(allow);
}

void cInputChannel::SetFilterRecallFilter(bool filtered)
{
    mLowPassFilter->SetRecallFilter(filtered);
}

void cInputChannel::SetParametricEQRecallFilter(bool filtered)
{
    mParametricEQ->SetRecallFilter(filtered);
}

void cInputChannel::SetCompressorRecallFilter(bool filtered)
{
    mCompressor->SetRecallFilter(filtered);
}
