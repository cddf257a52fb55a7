#include "cInputChannel.h"

#include "cAudioObject.h"
#include "cCompressor.h"
#include "cCompressorDriver.h"
#include "cDelay.h"
#include "cDigitalAttenuator.h"
#include "cDigitalAttenuatorDriver.h"
#include "cDirectOutputDriver.h"
#include "cFPGAInputProc.h"
#include "cInputDelayDriver.h"
#include "cInsertDriver.h"
#include "cProcessingOrderingSelectDriver.h"
#include "cStereoImageDriver.h"
#include "sInputSceneSafeRecallFilter.h"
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

const char* const cInputChannel::BLOCK_NAME_PREFIXES[NUMBER_OF_BLOCKS] = {
    PREAMP_MODEL_NAME_PREFIX, STEREO_IMAGE_NAME_PREFIX,  ATTENUATOR_NAME_PREFIX,  HIGH_PASS_NAME_PREFIX,
    LOW_PASS_NAME_PREFIX,     GATE_SIDE_CHAIN_FILTER_NAME_PREFIX, GATE_NAME_PREFIX, PARAMETRIC_EQ_NAME_PREFIX,
    COMPRESSOR_NAME_PREFIX,   DIRECT_OUTPUT_NAME_PREFIX, INSERT_1_NAME_PREFIX,    INSERT_2_NAME_PREFIX,
    GATE_SOURCE_NAME_PREFIX,  COMPRESSOR_SOURCE_NAME_PREFIX, PROCESSING_ORDER_NAME_PREFIX, DELAY_NAME_PREFIX,
};

cInputChannel::cInputChannel(UBYTE index, cNonVolatileStorageManager& store, cFPGAInputProc* frontEnd,
                             cFPGADelayUnit* delayUnit, cSideChainKeyRouter* router)
    : mIndex(index)
{
    const UWORD base = static_cast<UWORD>(index * CHANNEL_ADDRESS_STRIDE);
    mPreampModel = std::make_unique<cPreampModelDriver>(Name(PREAMP_MODEL_NAME_PREFIX, index).c_str(), frontEnd,
                                                        cPreampModelDriver::InputAddressList(index), store);
    mStereoImage = std::make_unique<cStereoImageDriver>(
        Name(STEREO_IMAGE_NAME_PREFIX, index).c_str(), store, index % 2 == 0, index, frontEnd,
        cFPGAInputProc::GetStereoImageInputCoeffAddress(index),
        cFPGAInputProc::GetStereoImageStereoContributionCoeffAddress(index));
    mAttenuator = std::make_unique<cDigitalAttenuatorDriver>(Name(ATTENUATOR_NAME_PREFIX, index).c_str(), store,
                                                             frontEnd,
                                                             cFPGAInputProc::GetInputTrimCoefficientAddress(index),
                                                             false, false);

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
    mDirectOutput = std::make_unique<cDirectOutputDriver>(Name(DIRECT_OUTPUT_NAME_PREFIX, index).c_str(), index, store,
                                                          frontEnd, cFPGAInputProc::GetDirectOutTrimAddress(index));
    mInsert1 = std::make_unique<cInsertDriver>(Name(INSERT_1_NAME_PREFIX, index).c_str(), store, frontEnd,
                                               cFPGAInputProc::GetInsertSend1ParamaterAddress(index),
                                               cFPGAInputProc::GetInsertReturn1ParameterAddress(index),
                                               cFPGAInputProc::GetInsertBypass1ParameterAddress(index), false);
    mInsert2 = std::make_unique<cInsertDriver>(Name(INSERT_2_NAME_PREFIX, index).c_str(), store, frontEnd,
                                               cFPGAInputProc::GetInsertSend2ParamaterAddress(index),
                                               cFPGAInputProc::GetInsertReturn2ParameterAddress(index),
                                               cFPGAInputProc::GetInsertBypass2ParameterAddress(index), false);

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
    mProcessingOrder = std::make_unique<cProcessingOrderingSelectDriver>(
        Name(PROCESSING_ORDER_NAME_PREFIX, index).c_str(), store, frontEnd, &INPUT_FLAG_ADDRESS_LIST, index);
    mDelay = std::make_unique<cInputDelayDriver>(Name(DELAY_NAME_PREFIX, index).c_str(), index, store, delayUnit);
    if (frontEnd)
        frontEnd->USBStart();
}

cInputChannel::~cInputChannel() = default;

void cInputChannel::Reset()
{
    mPreampModel->Reset();
    mParametricEQ->Reset();
    mAttenuator->Reset();
    mStereoImage->Reset();
    mHighPassFilter->Reset();
    mLowPassFilter->Reset();
    mGateSideChainFilter->Reset();
    mGate->Reset();
    mCompressor->Reset();
    mDirectOutput->Reset();
    mInsert1->Reset();
    mInsert2->Reset();
    mDelay->Reset();
    mProcessingOrder->Reset();
}

void cInputChannel::SetAudioObjectsAllowInformOtherObjects(bool allow)
{
    if (mAttenuator->GetAttenuator())
        mAttenuator->GetAttenuator()->SetAllowInformOtherObjects(allow);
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
    if (mDelay->GetDelay())
        mDelay->GetDelay()->SetAllowInformOtherObjects(allow);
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

void cInputChannel::NewInputStereoConfiguration()
{
    mDirectOutput->NewInputStereoConfiguration();
    mStereoImage->NewInputStereoConfiguration();
}

void cInputChannel::NewMixerConfiguration()
{
    mCompressorSource->RefreshSource();
    mGateSource->RefreshSource();
}

void cInputChannel::RecallFilterChanged(const sInputSceneSafeRecallFilter& filter)
{
    mAttenuator->SetRecallFilter(filter.mTrim);
    mStereoImage->SetRecallFilter(filter.mStereoImage);
    mPreampModel->SetRecallFilter(filter.mPreampModel);
    mHighPassFilter->SetRecallFilter(filter.mFilters);
    mLowPassFilter->SetRecallFilter(filter.mFilters);
    mInsert1->SetRecallFilter(filter.mInserts);
    mInsert2->SetRecallFilter(filter.mInserts);
    mParametricEQ->SetRecallFilter(filter.mParametricEQ);
    mGateSideChainFilter->SetRecallFilter(filter.mGate);
    mGate->SetRecallFilter(filter.mGate);
    mGateSource->SetRecallFilter(filter.mGate);
    mCompressor->SetRecallFilter(filter.mCompressor);
    mCompressorSource->SetRecallFilter(filter.mCompressor);
    mDelay->SetRecallFilter(filter.mDelay);
    mDirectOutput->SetRecallFilter(filter.mDirectOutput);
}

void cInputChannel::AssignInsert1(bool assigned, bool digital)
{
    mInsert1->AssignInsert(assigned, digital);
}

void cInputChannel::AssignInsert2(bool assigned, bool digital)
{
    mInsert2->AssignInsert(assigned, digital);
}
