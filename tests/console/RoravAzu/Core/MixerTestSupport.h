#pragma once
// A concrete mixer over the abstract base, a driver that records every coefficient write,
// a stand-in for the DCA object, and a fixture that builds them on a fresh memory image.
#include "RackTestSupport.h"

#include "MixerConfigurationSettings.h"
#include "cDCALevelsAndMutesInterface.h"
#include "cMixer.h"
#include "cMixerDriver.h"
#include "cNonVolatileStorageManager.h"
#include "cRoravAzuSceneSafesOrRecallFilter.h"

#include <memory>
#include <tuple>
#include <vector>

struct sMatrixWrite
{
    UBYTE mInput;
    UBYTE mBus;
    SWORD mGain;
};

class cRecordingMixerDriver : public cMixerDriver
{
public:
    ~cRecordingMixerDriver() override { DestroyAudioObject(); }
    void SetMatrixGain(UBYTE input, UBYTE bus, SWORD gain, UBYTE) override { mWrites.push_back({input, bus, gain}); }
    void Adopt(cNetObject* mixer) { mAudioObject = mixer; }
    std::vector<sMatrixWrite> mWrites;
};

class cFakeDCA : public cDCALevelsAndMutesInterface
{
public:
    eSoloInPlaceState GetSoloInPlaceState() const override { return mState; }
    UBYTE GetSoloInPlacePAFLNumber() const override { return mSIPBus; }
    void CancelPAFLs(bool, UBYTE bus) override { mCancelled.push_back(bus); }
    void CancelPAFLOverride(UBYTE) override {}
    void SetPAFLActiveLEDS(UBYTE) override {}
    void ControlMonitorChannels(bool, bool) override {}
    void SetSoloInPlaceState(eSoloInPlaceState state, void*) override { mState = state; }
    bool GetGlobalPAFLActive(UBYTE bus) override { return mMixer && mMixer->GetGlobalPAFLActive(bus); }
    bool GetGlobalSIPActive() override { return mMixer && mMixer->GetGlobalSIPActive(); }

    eSoloInPlaceState mState = SIP_STATE_OFF;
    UBYTE mSIPBus = 1;
    cMixer* mMixer = nullptr;
    std::vector<UBYTE> mCancelled;
};

// Parameter bases of the input mixer's layout, so informs land where a subscriber expects.
class cTestMixer : public cMixer
{
public:
    static constexpr UWORD PARAMETERS = 36648;

    cTestMixer(cNonVolatileStorageManager& store, UBYTE inputs, cMixerDriver* driver,
               const sMixerConfigurationSettings& configuration, cDCALevelsAndMutesInterface* dca,
               const cRoravAzuSceneSafesOrRecallFilter& recall, const cRoravAzuSceneSafesOrRecallFilter& update)
        : cMixer("Test Mixer", PARAMETERS, store, inputs, driver, configuration, dca, recall, update, nullptr)
    {
    }

    void SyncFollowPans(UWORD) override {}
    void ConfigureInputStereoStatus() override { ApplyInputStereoConfiguration(mPairs.data(), int(mPairs.size())); }
    void MuteChanged(UBYTE) override {}
    void MutedByDCAChanged(UBYTE input, bool muted) override { mMutedByDCA.emplace_back(input, muted); }
    void InformObjectsOfNewRawGain(UBYTE, UBYTE) override { ++mRawGainInforms; }
    UWORD GetPAFLStateMessageBase() const override { return 10432; }
    UWORD GetGroupOnMessageBase() const override { return 10816; }
    UWORD GetAuxOnMessageBase() const override { return 16192; }
    UWORD GetAuxPreMessageBase() const override { return 21568; }
    UWORD GetAuxGainMessageBase() const override { return 26944; }
    UWORD GetAuxPanMessageBase() const override { return 32320; }
    UWORD GetMainOnMessageBase() const override { return 9568; }
    UWORD GetMainMonoOnMessageBase() const override { return 9664; }
    UWORD GetMuteMessageBase() const override { return 9760; }
    UWORD GetMainGainMessageBase() const override { return 9472; }
    UWORD GetImageControl1MessageBase() const override { return 9856; }
    UWORD GetImageControl2MessageBase() const override { return 9952; }
    UWORD GetLCRModeMessageBase() const override { return 10048; }
    UWORD GetDivergenceMessageBase() const override { return 10144; }
    UWORD GetLFESendMessageBase() const override { return 10240; }
    UWORD GetNonLFELevelMessageBase() const override { return 10336; }
    UWORD GetWedgeMessageBase() const override { return 40096; }
    UWORD GetIEMMessageBase() const override { return 40192; }
    UWORD GetDCAAssignMessageBase() const override { return 37696; }
    UWORD GetMatrixOnMessageBase() const override { return 0; }
    UWORD GetMatrixPreMessageBase() const override { return 0; }
    UWORD GetMatrixGainMessageBase() const override { return 0; }
    UWORD GetMatrixPanMessageBase() const override { return 0; }
    void InformObjectsOfNewSettings() override { ++mSettingsInforms; }
    const sInputSceneSafeRecallFilterBase& GetSceneSafesRecallFilters(const cRoravAzuSceneSafesOrRecallFilter& set,
                                                                      UBYTE input) const override
    {
        return set.GetInputFilter(input);
    }

    // A main-gain message as the input mixer takes it: set, recompute, echo to the others.
    void EntrypointMessage(cVQNetMessage& message) override
    {
        const UWORD base = GetMainGainMessageBase();
        if (message.mMethod >= base && message.mMethod < base + GetNumberOfInputs() && message.GetLength() >= 2)
        {
            const UBYTE input = static_cast<UBYTE>(message.mMethod - base);
            SetMainGainNow(input, UWORDToGainForTest(message.GetDataBufferUWORD(0)));
            InformOtherObjects(message);
            return;
        }
        cMixer::EntrypointMessage(message);
    }

    sInputAttributes& Record(UBYTE input) { return *GetRecordForChange(input); }
    sInputAttributes* Records() { return GetRecords(); }
    void SetMainGainNow(UBYTE input, SWORD gain)
    {
        Record(input).mMainGain = {gain, gain, 0};
        SetThisInputsGains(input);
    }
    void StartMainRamp(UBYTE input, SWORD target, UWORD frames)
    {
        Record(input).mMainGain.mTarget = target;
        Record(input).mMainGain.CalculateFrameDelta(frames);
        SetRampsActive();
    }
    void SetStereoPairs(std::vector<UBYTE> pairs)
    {
        mPairs = std::move(pairs);
        ConfigureInputStereoStatus();
    }
    static SWORD UWORDToGainForTest(UWORD value) { return value == 0 ? OFF : static_cast<SWORD>(value - 0x8000); }

    std::vector<UBYTE> mPairs;
    std::vector<std::pair<UBYTE, bool>> mMutedByDCA;
    int mRawGainInforms = 0;
    int mSettingsInforms = 0;
};

class MixerTest : public RackTest
{
protected:
    static constexpr UBYTE INPUTS = 8;

    void SetUp() override
    {
        RackTest::SetUp();
        // Buses: 0-1 mono groups, 2-3 stereo group, 4-5 mono auxes, 6-7 stereo aux,
        // 8-9 mains, 10-11 PAFL 0, 12-13 PAFL 1, 14 mono matrix, 15-16 stereo matrix.
        mConfiguration.mMonoGroups = 2;
        mConfiguration.mStereoGroups = 1;
        mConfiguration.mMonoAuxes = 2;
        mConfiguration.mStereoAuxes = 1;
        mConfiguration.mStereoPAFLs = 2;
        mConfiguration.mMonoMatrices = 1;
        mConfiguration.mStereoMatrices = 1;
        mConfiguration.mMainMixMode = nMixerConfig::LR;
        mConfiguration.UpdateCache();
        Build();
    }
    void TearDown() override
    {
        mDriver.reset();
        mStore.reset();
        RackTest::TearDown();
    }
    void Build()
    {
        mDriver.reset();
        mStore = std::make_unique<cNonVolatileStorageManager>(mFolder->FilePath("image"),
                                                              cNonVolatileStorageManager::AUDIO_CORE_SRAM_SIZE, true, true);
        mDriver = std::make_unique<cRecordingMixerDriver>();
        mMixer = new cTestMixer(*mStore, INPUTS, mDriver.get(), mConfiguration, &mDCA, mRecall, mUpdate);
        mDriver->Adopt(mMixer);
        mDCA.mMixer = mMixer;
    }
    SWORD Writes(UBYTE input, UBYTE bus) const
    {
        int count = 0;
        for (const sMatrixWrite& write : mDriver->mWrites)
            if (write.mInput == input && write.mBus == bus)
                ++count;
        return static_cast<SWORD>(count);
    }

    sMixerConfigurationSettings mConfiguration;
    cFakeDCA mDCA;
    cRoravAzuSceneSafesOrRecallFilter mRecall;
    cRoravAzuSceneSafesOrRecallFilter mUpdate;
    std::unique_ptr<cNonVolatileStorageManager> mStore;
    std::unique_ptr<cRecordingMixerDriver> mDriver;
    cTestMixer* mMixer = nullptr;
};
