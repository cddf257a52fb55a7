#include "cMixChannel.h"

#include "CompressorAddressList.h"
#include "cChannelMapper.h"
#include "cCompressorDriver.h"
#include "cDigitalAttenuatorDriver.h"
#include "cFPGAMixProc.h"
#include "cGraphicEQDriver.h"
#include "cInsertDriver.h"
#include "cMixDelayDriver.h"
#include "cNameColourManager.h"
#include "cPEQAttributesNetObject.h"
#include "cParametricEQDriver.h"
#include "cSideChainSelectDriver.h"
#include "sMixSceneSafeRecallFilter.h"

#include <cstdio>

namespace
{
const UBYTE PARAMETRIC_EQ_BANDS = 4;
} // namespace

const char* const cMixChannel::BLOCK_NAME_PATTERNS[NUMBER_OF_BLOCKS] = {
    "Digital Attenuator, %s Channel %02d %s",
    "Parametric EQ, %s Channel %02d %s",
    "Graphic EQ, %s Channel %02d %s",
    "Compressor, %s Channel %02d %s",
    "Compressor side chain source, %s Channel %02d %s",
    "Insert, %s Channel %02d %s",
    "Mix Delay, %s Channel %02d %s",
};

std::string cMixChannel::BlockName(const char* pattern, const char* kindName, UBYTE typeNumber, const char* suffix)
{
    char name[96];
    snprintf(name, sizeof(name), pattern, kindName, typeNumber + 1, suffix ? suffix : "");
    return name;
}

cMixChannel::cMixChannel(UBYTE mixIndex, cNameColourManager* nameColour, cNonVolatileStorageManager& store,
                         UBYTE typeNumber, const char* kindName, cFPGAMixProc* frontEnd, cFPGADelayUnit* delayUnit,
                         cChannelMapper* mapper, UBYTE firstResetIndex, const char* suffix)
    : mMixIndex(mixIndex), mTypeNumber(typeNumber), mNameColour(nameColour)
{
    const bool force = mixIndex >= firstResetIndex;
    auto name = [&](int block) { return BlockName(BLOCK_NAME_PATTERNS[block], kindName, typeNumber, suffix); };

    mExternalInputTrim = std::make_unique<cDigitalAttenuatorDriver>(
        name(0).c_str(), store, frontEnd, cFPGAMixProc::GetExternalInputTrimCoefficientAddress(mixIndex), force,
        false);

    cParametricEQDriver::sSetup eq;
    eq.mFrontEnd = frontEnd;
    eq.mCoefficientBase = cFPGAMixProc::GetPEQCoeffBase(mixIndex);
    eq.mForceDefaults = force;
    eq.mAttributesName = cPEQAttributesNetObject::MIX_NAME;
    eq.mChannel = mixIndex;
    mParametricEQ = std::make_unique<cParametricEQDriver>(name(1).c_str(), PARAMETRIC_EQ_BANDS, store, eq);

    mGraphicEQ = std::make_unique<cGraphicEQDriver>(
        name(2).c_str(), frontEnd, cFPGAMixProc::GetGEQCoeffBase(mixIndex),
        cFPGAMixProc::GetGEQDryBypassParamAddress(mixIndex), cFPGAMixProc::GetGEQWetBypassParamAddress(mixIndex),
        store, force);

    cCompressorDriver::sSetup compressor;
    compressor.mFrontEnd = frontEnd;
    compressor.mAddresses = GetMixCompressorAddressList(mixIndex);
    compressor.mSideChainBase = GetMixCompressorSideChainAddress(mixIndex);
    compressor.mFlagWordIndex = mixIndex;
    compressor.mForceDefaults = force;
    mCompressor = std::make_unique<cCompressorDriver>(name(3).c_str(), store, compressor);

    const auto flags = cFPGAMixProc::GetMixFlagAddressList();
    cSideChainSelectDriver::sSetup source;
    source.mRouter = mapper;
    source.mOwnerKind = AUDIO_CHANNEL_MIX;
    source.mOwnerNumber = mixIndex;
    source.mCompressor = true;
    source.mFrontEnd = frontEnd;
    source.mStereoBit = flags[0];
    source.mInternalBit = flags[1];
    source.mForceDefaults = force;
    mCompressorSource = std::make_unique<cSideChainSelectDriver>(name(4).c_str(), store, source);

    mInsert = std::make_unique<cInsertDriver>(name(5).c_str(), store, frontEnd,
                                              cFPGAMixProc::GetInsertSendParameterAddress(mixIndex),
                                              cFPGAMixProc::GetInsertReturnParameterAddress(mixIndex),
                                              cFPGAMixProc::GetInsertBypassParameterAddress(mixIndex), force);
    mDelay = std::make_unique<cMixDelayDriver>(name(6).c_str(), mixIndex, store, delayUnit, force);
    if (frontEnd)
        frontEnd->USBStart();
}

cMixChannel::~cMixChannel() = default;

void cMixChannel::Reset()
{
    mExternalInputTrim->Reset();
    mParametricEQ->Reset();
    mGraphicEQ->Reset();
    mCompressor->Reset();
    mCompressorSource->Reset();
    mInsert->Reset();
    mDelay->Reset();
}

void cMixChannel::NewInputStereoConfiguration()
{
    mCompressorSource->RefreshSource();
}

void cMixChannel::RecallFilterChanged(const sMixSceneSafeRecallFilter& filter)
{
    mExternalInputTrim->SetRecallFilter(filter.IsSet(FILTER_TRIM));
    mInsert->SetRecallFilter(filter.IsSet(FILTER_INSERT));
    mParametricEQ->SetRecallFilter(filter.IsSet(FILTER_PARAMETRIC_EQ));
    mCompressor->SetRecallFilter(filter.IsSet(FILTER_COMPRESSOR));
    mCompressorSource->SetRecallFilter(filter.IsSet(FILTER_COMPRESSOR));
    mGraphicEQ->SetRecallFilter(filter.IsSet(FILTER_GRAPHIC_EQ));
    mDelay->SetRecallFilter(filter.IsSet(FILTER_DELAY));
    if (mNameColour)
        mNameColour->SetChannelRecallFilter(mTypeNumber, filter.IsSet(FILTER_NAME_COLOUR));
}

void cMixChannel::AssignInsert(bool assigned, bool digital)
{
    mInsert->AssignInsert(assigned, digital);
}

void cMixChannel::MuteExternalInput(SWORD level)
{
    mExternalInputTrim->Mute(level);
}

void cMixChannel::UnMuteExternalInput()
{
    mExternalInputTrim->UnMute();
}

void cMixChannel::TemporarilySetToZerodBExternalInput()
{
    mExternalInputTrim->TemporarilySetToZerodB();
}
