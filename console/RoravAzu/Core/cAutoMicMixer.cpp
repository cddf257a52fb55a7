#include "cAutoMicMixer.h"

#include "DebugTrace.h"
#include "ImageBlock.h"
#include "InputConfigurationSettings.h"
#include "IntermediateNames.h"
#include "VQConvert.h"
#include "cAudioDriver.h"
#include "cBiquadFunctions.h"
#include "cCoeffLookup.h"
#include "cFPGAInputProc.h"
#include "cKZIdentification.h"
#include "cMeterLevelTodBConvertLookup.h"
#include "cProcessingObjectCatalog.h"
#include "cUSBManager.h"
#include "SaturatedWord.h"

#include <algorithm>
#include <cstdio>
#include <iterator>

using namespace nAutoMicMixer;

constexpr SWORD cAutoMicMixer::ChairThresholdLookUp[];

// The block's fields when the image has no room left: the mixer works for this run and
// keeps nothing.
struct cAutoMicMixer::sImageFallback
{
    UWORD mStartSentinel;
    UWORD mAMMChannels[SLOTS];
    UBYTE mInputActive[INPUTS];
    SWORD mSoloChannel[AMMS];
    UBYTE mNOMMode;
    UWORD mHPFWord;
    UWORD mLPFWord;
    SWORD mGateDepth;
    SWORD mHoldTime;
    UBYTE mAttenPerOpenMic;
    SWORD mPriorityLevel[INPUTS];
    UBYTE mChairChannel[INPUTS];
    SWORD mChairOverrideGain;
    UBYTE mBestMicOn[AMMS];
    SWORD mChairThreshold;
    UBYTE mGlobalBypass[AMMS];
    UBYTE mFollowFaderMode;
    UBYTE mNumberOfAMMs;
    UBYTE mPAFLSourcePoint;
    UWORD mEndSentinel;
};

namespace
{
bool IsPAFLSourcePoint(int point)
{
    return point == 0 || point == 3 || point == 4 || point == 7;
}

UBYTE NormalisedBool(UBYTE byte)
{
    return byte != 0 ? 1 : 0;
}
} // namespace

cAutoMicMixer::cAutoMicMixer(cNonVolatileStorageManager& store, const sIPStereoConfigurationData& inputConfiguration,
                             cFPGAInputProc* inputProc, cUSBManager* manager)
    : cAudioObject(OBJECT_NAME, NUMBER_OF_PARAMETERS, true), cUSBDriverBase(manager),
      mInputConfiguration(inputConfiguration), mInputProc(inputProc), mStartSentinel(nullptr), mHPFWord(nullptr),
      mLPFWord(nullptr), mPAFLSourcePoint(nullptr), mEndSentinel(nullptr)
{
    std::fill(std::begin(mMuteSourceA), std::end(mMuteSourceA), 1);
    std::fill(std::begin(mMuteSourceB), std::end(mMuteSourceB), 0);
    std::fill(std::begin(mOutputScratch), std::end(mOutputScratch), 0);
    std::fill(std::begin(mMeterBlock1), std::end(mMeterBlock1), 0);
    std::fill(std::begin(mMeterBlock2), std::end(mMeterBlock2), 0);
    AllocateImage(store);

    for (int i = 0; i < INPUTS; ++i)
    {
        mChannelBaseAddress[i] = ChannelBaseAddress(static_cast<UBYTE>(i));
        WriteCoefficient(mChannelBaseAddress[i] + OUTPUT_GAIN_ADDRESS_OFFSET, UNITY_GAIN_WORD);
    }

    sCrossThreadMembers& live = mExchange.LiveForSetUp();
    if (store.AreSentinelsCorrect(mStartSentinel, SENTINEL_BEGINNING, mEndSentinel, SENTINEL_END, OBJECT_NAME)
        && IsKeptBlockUsable())
    {
        live.mChannelsPerAMM = static_cast<UBYTE>(SLOTS / *live.mNumberOfAMMs);
        live.ReInitialiseAMMChannelIndex();
        live.ReCalculateAMMChannelIndex();
    }
    else
    {
        Reset();
        *mStartSentinel = SENTINEL_BEGINNING;
        *mEndSentinel = SENTINEL_END;
    }
    ValidateInputStereoStatusOnSyscall(live);
    live.CheckAreAnyAMMActive();
    ResetIntermediatesOnSyscall(live);
    InitialiseSendGains(live);
    CalculateAllAMMInputGains(live);

    SWORD output[INPUTS];
    for (int i = 0; i < INPUTS; ++i)
    {
        const UBYTE input = static_cast<UBYTE>(i);
        output[i] = (!live.IsActive(input) || live.TreatInputChannelAsBypassedAMM(input)) ? 0 : GAIN_OFF;
    }
    mExchange.SetInitialOutput(output);

    CreateStaticAssignments();
    CreatePAFLAssignments();
    mExchange.SeedProcessingRecord();
    AddDriver(USB_PRIORITY, USB_KICK_INTERVAL);
}

cAutoMicMixer::~cAutoMicMixer()
{
    // After this no cycle can be inside the processing side.
    RemoveDriver();
    Unregister();
}

UWORD cAutoMicMixer::ChannelBaseAddress(UBYTE input)
{
    return cFPGAInputProc::GetChannelBaseAddress(input);
}

void cAutoMicMixer::AllocateImage(cNonVolatileStorageManager& store)
{
    sCrossThreadMembers& live = mExchange.LiveForSetUp();
    mStartSentinel = AllocateImageField<UWORD>(store);
    live.mAMMChannels = AllocateImageField<UWORD>(store, SLOTS);
    live.mInputActive = AllocateImageField<UBYTE>(store, INPUTS);
    live.mSoloChannel = AllocateImageField<SWORD>(store, AMMS);
    live.mNOMMode = AllocateImageField<UBYTE>(store);
    mHPFWord = AllocateImageField<UWORD>(store);
    mLPFWord = AllocateImageField<UWORD>(store);
    live.mGateDepth = AllocateImageField<SWORD>(store);
    live.mHoldTime = AllocateImageField<SWORD>(store);
    live.mAttenPerOpenMic = AllocateImageField<UBYTE>(store);
    live.mPriorityLevel = AllocateImageField<SWORD>(store, INPUTS);
    live.mChairChannel = AllocateImageField<UBYTE>(store, INPUTS);
    live.mChairOverrideGain = AllocateImageField<SWORD>(store);
    live.mBestMicOn = AllocateImageField<UBYTE>(store, AMMS);
    live.mChairThreshold = AllocateImageField<SWORD>(store);
    live.mGlobalBypass = AllocateImageField<UBYTE>(store, AMMS);
    live.mFollowFaderMode = AllocateImageField<UBYTE>(store);
    live.mNumberOfAMMs = AllocateImageField<UBYTE>(store);
    mPAFLSourcePoint = AllocateImageField<UBYTE>(store);
    mEndSentinel = AllocateImageField<UWORD>(store);
    if (mEndSentinel)
        return;
    DEBUG_ERR("%s - no memory-image block; settings are not kept", OBJECT_NAME);
    mFallback = std::make_unique<sImageFallback>();
    *mFallback = sImageFallback{};
    sImageFallback& f = *mFallback;
    mStartSentinel = &f.mStartSentinel;
    live.mAMMChannels = f.mAMMChannels;
    live.mInputActive = f.mInputActive;
    live.mSoloChannel = f.mSoloChannel;
    live.mNOMMode = &f.mNOMMode;
    mHPFWord = &f.mHPFWord;
    mLPFWord = &f.mLPFWord;
    live.mGateDepth = &f.mGateDepth;
    live.mHoldTime = &f.mHoldTime;
    live.mAttenPerOpenMic = &f.mAttenPerOpenMic;
    live.mPriorityLevel = f.mPriorityLevel;
    live.mChairChannel = f.mChairChannel;
    live.mChairOverrideGain = &f.mChairOverrideGain;
    live.mBestMicOn = f.mBestMicOn;
    live.mChairThreshold = &f.mChairThreshold;
    live.mGlobalBypass = f.mGlobalBypass;
    live.mFollowFaderMode = &f.mFollowFaderMode;
    live.mNumberOfAMMs = &f.mNumberOfAMMs;
    mPAFLSourcePoint = &f.mPAFLSourcePoint;
    mEndSentinel = &f.mEndSentinel;
}

// A kept block is trusted only if the mixer could have written it: its counts and indexes
// are used to index arrays and divide. The bool bytes are normalised in place.
bool cAutoMicMixer::IsKeptBlockUsable() const
{
    const sCrossThreadMembers& live = mExchange.Live();
    bool usable = IsValidNumberOfAMMs(*live.mNumberOfAMMs) && IsValidChairThreshold(*live.mChairThreshold)
                  && IsPAFLSourcePoint(*mPAFLSourcePoint);
    bool seen[INPUTS] = {};
    for (int slot = 0; slot < SLOTS && usable; ++slot)
    {
        const UWORD input = live.mAMMChannels[slot];
        if (input == EMPTY_SLOT)
            continue;
        usable = input < INPUTS && !seen[input];
        if (usable)
            seen[input] = true;
    }
    for (int amm = 0; amm < AMMS && usable; ++amm)
        usable = live.mSoloChannel[amm] >= -1 && live.mSoloChannel[amm] < INPUTS;
    if (!usable)
    {
        DEBUG_ERR("%s - kept settings are corrupt; the defaults are written", OBJECT_NAME);
        return false;
    }
    for (int i = 0; i < INPUTS; ++i)
    {
        live.mInputActive[i] = NormalisedBool(live.mInputActive[i]);
        live.mChairChannel[i] = NormalisedBool(live.mChairChannel[i]);
    }
    for (int amm = 0; amm < AMMS; ++amm)
    {
        live.mBestMicOn[amm] = NormalisedBool(live.mBestMicOn[amm]);
        live.mGlobalBypass[amm] = NormalisedBool(live.mGlobalBypass[amm]);
    }
    *live.mNOMMode = NormalisedBool(*live.mNOMMode);
    *live.mFollowFaderMode = NormalisedBool(*live.mFollowFaderMode);
    return true;
}

void cAutoMicMixer::Reset()
{
    sCrossThreadMembers& live = mExchange.LiveForSetUp();
    std::fill(live.mAMMChannels, live.mAMMChannels + SLOTS, EMPTY_SLOT);
    std::fill(live.mInputActive, live.mInputActive + INPUTS, 0);
    std::fill(live.mSoloChannel, live.mSoloChannel + AMMS, -1);
    *live.mNOMMode = 1;
    *mHPFWord = DEFAULT_HPF_WORD;
    *mLPFWord = DEFAULT_LPF_WORD;
    *live.mGateDepth = DEFAULT_GATE_DEPTH;
    *live.mHoldTime = DEFAULT_HOLD_TIME;
    *live.mAttenPerOpenMic = 0;
    std::fill(live.mPriorityLevel, live.mPriorityLevel + INPUTS, 0);
    std::fill(live.mChairChannel, live.mChairChannel + INPUTS, 0);
    *live.mChairOverrideGain = DEFAULT_CHAIR_OVERRIDE_GAIN;
    std::fill(live.mBestMicOn, live.mBestMicOn + AMMS, 1);
    *live.mChairThreshold = DEFAULT_CHAIR_THRESHOLD;
    std::fill(live.mGlobalBypass, live.mGlobalBypass + AMMS, 0);
    *live.mFollowFaderMode = 1;
    *live.mNumberOfAMMs = DEFAULT_NUMBER_OF_AMMS;
    *mPAFLSourcePoint = 0;
    live.ReInitialiseAMMChannelIndex();
    live.mAnyAMMActive = false;
    live.mChannelsPerAMM = static_cast<UBYTE>(SLOTS / DEFAULT_NUMBER_OF_AMMS);
}

void cAutoMicMixer::CreateStaticAssignments()
{
    for (UWORD n = 0; n < INPUTS; ++n)
    {
        cAudioDriver::AddLinkCommand(INPUT_MIXER_NAME, INPUT_MIXER_MUTE + n, OBJECT_NAME, P_MUTE_SOURCE_A + n, 0, 1,
                                     false);
        cAudioDriver::AddLinkCommand(INPUT_MIXER_NAME, INPUT_MIXER_TOTAL_GAIN + n, OBJECT_NAME, P_FADER_GAIN + n, 0, 1,
                                     false);
        cAudioDriver::AddLinkCommand(INPUT_MIXER_NAME, INPUT_MIXER_MUTED_BY_DCA + n, OBJECT_NAME,
                                     P_MUTE_SOURCE_B + n, 0, 1, false);
    }
}

void cAutoMicMixer::CreatePAFLAssignments()
{
    if (!gKZIdentification)
        return;
    const int buses = std::min<int>(gKZIdentification->GetMixerConfiguration().mStereoPAFLs,
                                    sMixerConfigurationSettings::MAX_NUMBER_OF_STEREO_PAFLS);
    for (int p = 1; p <= buses; ++p)
    {
        char left[64];
        char right[64];
        std::snprintf(left, sizeof(left), PAFL_SELECT_FORMAT, "PAFL", p, "Left");
        std::snprintf(right, sizeof(right), PAFL_SELECT_FORMAT, "PAFL", p, "Right");
        // A select this process does not build would hold the system builder for ever.
        if (cProcessingObjectCatalog::IsBuilt(left))
            cAudioDriver::AddLinkCommand(OBJECT_NAME, P_PAFL_SOURCE_POINT, left, SELECT_AMM_PAFL_SOURCE, 0, 1, true);
        if (cProcessingObjectCatalog::IsBuilt(right))
            cAudioDriver::AddLinkCommand(OBJECT_NAME, P_PAFL_SOURCE_POINT, right, SELECT_AMM_PAFL_SOURCE, 0, 1, false);
    }
}

void cAutoMicMixer::NewMixConfiguration()
{
    CreatePAFLAssignments();
}

void cAutoMicMixer::EntrypointMessage(cVQNetMessage& message)
{
    if (message.mMethod == M_ALL_COPY_DEFAULT_TO_CURRENT_STORE)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    cAudioObject::EntrypointMessage(message);
}

// ---- Processing side ----

bool cAutoMicMixer::USBSetup()
{
    if (!TakeKickDue())
        return false;
    mExchange.FetchOnUSB();
    const sCrossThreadMembers& record = mExchange.Processing();
    if (!record.mAnyAMMActive && record.mSendGainsChanged)
        SendGainControlMessageToFPGAOnUSB();
    // The mixer never asks the manager for a transaction of its own.
    return false;
}

void cAutoMicMixer::USBReturn()
{
    if (!mManager || !gMeterTodBLookup)
        return;
    if (!mManager->Receive(mMeterBlock1, sizeof(mMeterBlock1)) || !mManager->Receive(mMeterBlock2, sizeof(mMeterBlock2)))
        return;
    ProcessMeterBlocksOnUSB(mMeterBlock1, mMeterBlock2);
}

void cAutoMicMixer::ProcessMeterBlocksOnUSB(const UBYTE* block1, const UBYTE* block2)
{
    if (!gMeterTodBLookup || !block1 || !block2)
        return;
    mPass.Run(mExchange.Processing(), block1, block2, *gMeterTodBLookup);
    SendGainControlMessageToFPGAOnUSB();
}

void cAutoMicMixer::ProcessLevelsOnUSB(const SWORD* openLevels, const SWORD* signalLevels)
{
    mPass.RunOnLevels(mExchange.Processing(), openLevels, signalLevels);
    SendGainControlMessageToFPGAOnUSB();
}

void cAutoMicMixer::SendGainControlMessageToFPGAOnUSB()
{
    sCrossThreadMembers& record = mExchange.Processing();
    for (int i = 0; i < INPUTS; ++i)
    {
        const UBYTE input = static_cast<UBYTE>(i);
        SWORD gain = 0;
        if (record.mSendGainGroupDirty || record.mSendGain[i] != record.mPrevSendGain[i])
            gain = record.mSendGain[i];
        else if (record.mWriteRequest[i])
            gain = record.mPrevSendGain[i];
        else
            continue;
        record.mPrevSendGain[i] = gain;
        record.mWriteRequest[i] = false;
        ULONG word = 0;
        if (record.TreatInputChannelAsBypassedAMM(input) || !record.IsActive(input))
            word = UNITY_GAIN_WORD;
        else if (!record.IsMuted(input))
            word = COEFF_LOOKUP.GetCoeffS3d24(gain, 0, 0);
        WriteCoefficient(mChannelBaseAddress[i] + OUTPUT_GAIN_ADDRESS_OFFSET, word);
    }
    record.mSendGainGroupDirty = false;
    record.mSendGainsChanged = false;
    mExchange.PublishOutputOnUSB(record.IsNOMMode() ? record.mSendGain : mPass.GetGainSharingGains());
}

// ---- Publishing ----

void cAutoMicMixer::ActionTick()
{
    if (mExchange.TakeOutput(mOutputScratch, false))
        InformOutputGains(mOutputScratch);
}

void cAutoMicMixer::FillOutputGains(cVQNetMessage& message, const SWORD* gains)
{
    message.SetLength(2 * INPUTS);
    for (int i = 0; i < INPUTS; ++i)
        message.SetDataBufferUWORD(static_cast<UWORD>(gains[i]), 2 * i);
}

void cAutoMicMixer::InformOutputGains(const SWORD* gains)
{
    cVQNetMessage& message = PrepareAnnouncement(P_AMM_GAINS, 2 * INPUTS);
    FillOutputGains(message, gains);
    Announce();
}

void cAutoMicMixer::InformGain(UWORD method, SWORD gain)
{
    AnnounceWord(method, GainToUWORD(gain));
}

// ---- Processor writes ----

void cAutoMicMixer::WriteCoefficient(UWORD address, ULONG word)
{
    if (mInputProc)
        mInputProc->WriteCoefficientMemory(address, word);
}

void cAutoMicMixer::WriteAMMInputGainFromLocal(SWORD gain, UBYTE input)
{
    // Below -103.9 dB the detector hears nothing.
    const SWORD SILENT_BELOW = -26603;
    const ULONG word = gain < SILENT_BELOW ? 0 : COEFF_LOOKUP.GetCoeffS3d24(gain, 0, 0);
    WriteCoefficient(mChannelBaseAddress[input] + INPUT_GAIN_ADDRESS_OFFSET, word);
}

void cAutoMicMixer::CalculateAMMInputGainFromLocal(UBYTE input, const sCrossThreadMembers& record)
{
    if (input >= INPUTS)
        return;
    if (record.IsMuted(input))
        WriteAMMInputGainFromLocal(GAIN_MINUS_96_DB, input);
    else if (!record.IsFollowFaderMode())
        WriteAMMInputGainFromLocal(0, input);
    else
        WriteAMMInputGainFromLocal(record.mFaderGain[input], input);
}

void cAutoMicMixer::CalculateAllAMMInputGains(const sCrossThreadMembers& record)
{
    for (int i = 0; i < INPUTS; ++i)
        CalculateAMMInputGainFromLocal(static_cast<UBYTE>(i), record);
}

void cAutoMicMixer::UpdateAndCalculateSCCoeffsOnSyscall()
{
    const double Q = 0.707106781187;
    const double PERIOD = 1.0416666666666666e-05;
    const double RATE = 96000.0;
    const double SCALE = 268435456.0;
    const double MIN_LPF = 40.0;
    const double highPass = UWORDToFreq(*mHPFWord);
    const double lowPass = std::max(MIN_LPF, UWORDToFreq(*mLPFWord));
    double c[NUMBER_OF_COEFFS_PER_BIQUAD];
    const auto write = [&](UWORD base) {
        // Third, second, first, fifth, fourth result.
        static const int ORDER[NUMBER_OF_COEFFS_PER_BIQUAD] = {2, 1, 0, 4, 3};
        for (int k = 0; k < NUMBER_OF_COEFFS_PER_BIQUAD; ++k)
            if (mInputProc)
                mInputProc->WriteConstantsMemoryAsULONG(static_cast<UWORD>(base + k),
                                                        SaturatedSigned32(c[ORDER[k]] * SCALE) + 8);
    };
    cBiquadFunctions::HPF(Q, highPass, 1.0, PERIOD, RATE, c[0], c[1], c[2], c[3], c[4]);
    write(SC_HPF_BASE_ADDRESS);
    cBiquadFunctions::LPF(Q, lowPass, 1.0, PERIOD, RATE, c[0], c[1], c[2], c[3], c[4]);
    write(SC_LPF_BASE_ADDRESS);
}
