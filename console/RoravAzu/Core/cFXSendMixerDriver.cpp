#include "cFXSendMixerDriver.h"

#include "DebugTrace.h"
#include "cCoeffLookup.h"
#include "cFPGAFxChannelProc.h"
#include "cFXSendMixer.h"
#include "cKZIdentification.h"

#include <algorithm>

cFXSendMixerDriver::cFXSendMixerDriver(cNonVolatileStorageManager& store, cDCALevelsAndMutesInterface* dca,
                                       const cRoravAzuSceneSafesOrRecallFilter& recallFilter,
                                       const cRoravAzuSceneSafesOrRecallFilter& updateFilter,
                                       cFPGAFxChannelProc* fxChannel)
    : mFXChannel(fxChannel), mMixer(nullptr)
{
    std::fill(std::begin(mShortSend), std::end(mShortSend), true);
    for (UBYTE n = 0; n < NUMBER_OF_FX_SENDS; ++n)
    {
        mSendLeftAddress[n] = cFPGAFxChannelProc::GetFxChannelFXSendLeftCoefAddress(n);
        mSendRightAddress[n] = cFPGAFxChannelProc::GetFxChannelFXSendRightCoefAddress(n);
        mPAFLAddress[0][n] = cFPGAFxChannelProc::GetFxChannelFXSendPafl1CoefAddress(n);
        mPAFLAddress[1][n] = cFPGAFxChannelProc::GetFxChannelFXSendPafl2CoefAddress(n);
    }
    if (!gKZIdentification)
        DEBUG_ERR("FX send mixer built without the rack identification; the default configuration used");
    const sMixerConfigurationSettings& mixer =
        gKZIdentification ? gKZIdentification->GetMixerConfiguration() : mFallbackMixerConfiguration;
    mMixer = new cFXSendMixer(this, store, mixer, dca, recallFilter, updateFilter);
    mAudioObject = mMixer;
}

cFXSendMixerDriver::~cFXSendMixerDriver()
{
    // The mixer calls back into this driver; it must go while the driver is whole.
    DestroyAudioObject();
    mMixer = nullptr;
}

ULONG cFXSendMixerDriver::LevelToCoefficient(SWORD level)
{
    if (level < LOWEST_AUDIBLE_LEVEL)
        return 0;
    // Taken in 32 bits: a level near the top must not wrap when the offset comes off.
    const SLONG below = std::max<SLONG>(static_cast<SLONG>(level) - SEND_OFFSET, cCoeffLookup::OFF_LEVEL);
    return COEFF_LOOKUP.GetCoeffS3d24(static_cast<SWORD>(below), 0, 0);
}

ULONG cFXSendMixerDriver::FixedSendCoefficient()
{
    return COEFF_LOOKUP.GetCoeffS3d24(-SEND_OFFSET, 0, 0);
}

bool cFXSendMixerDriver::CheckSend(UBYTE n) const
{
    if (n < NUMBER_OF_FX_SENDS)
        return true;
    DEBUG_ERR("FX send mixer driver - FX send %d out of range", n);
    return false;
}

void cFXSendMixerDriver::Write(UWORD address, ULONG word)
{
    if (mFXChannel)
        mFXChannel->WriteCoefficientMemory(address, word);
}

void cFXSendMixerDriver::SetFXSendGain(UBYTE n, SWORD level, UBYTE)
{
    if (!CheckSend(n))
        return;
    const ULONG word = mShortSend[n] ? LevelToCoefficient(level) : FixedSendCoefficient();
    Write(mSendLeftAddress[n], word);
    Write(mSendRightAddress[n], word);
}

void cFXSendMixerDriver::SetFXSendPAFL(UBYTE n, UBYTE bus, SWORD level, UBYTE)
{
    if (bus >= NUMBER_OF_PAFL_BUSES)
    {
        DEBUG_ERR("Invalid PAFLNumber(%d) for FX sends", bus);
        return;
    }
    if (!CheckSend(n))
        return;
    Write(mPAFLAddress[bus][n], mShortSend[n] ? LevelToCoefficient(level) : 0);
}

void cFXSendMixerDriver::TurnOnShortSend(UBYTE n, bool on)
{
    if (!CheckSend(n) || mShortSend[n] == on)
        return;
    mShortSend[n] = on;
    if (on && mMixer)
        mMixer->SetSendLevel(n);
    else if (!on)
        SetFXSendGain(n, 0, 0);
    if (mMixer)
        for (UBYTE bus = 0; bus < NUMBER_OF_PAFL_BUSES; ++bus)
            mMixer->SetPAFLLevel(n, bus);
}

void cFXSendMixerDriver::NewMixerConfiguration(const sMixerConfigurationSettings& old)
{
    if (mMixer)
        mMixer->NewMixerConfiguration(old);
}
