// Records kept in the memory image and read in place hold flags and modes: a damaged image
// with any byte there gives a defined state on the next start (a non-zero flag is on, an
// unknown mode takes its default), and the owner logs what it mended. Under the test
// command's sanitizers, reading such a byte as a bool would itself fail the test.
#include "MixMixerTestSupport.h"
#include "TraceCapture.h"

#include "cPEQAttributesNetObject.h"

#include <cstring>
#include <utility>
#include <vector>

class KeptRecordValuesTest : public MixMixerTest
{
protected:
    typedef std::vector<std::pair<size_t, std::vector<UBYTE>>> tPatches;

    void TearDown() override
    {
        mInputDriver.reset();
        mPEQ.reset();
        MixMixerTest::TearDown();
    }

    size_t OffsetOf(const void* field) const
    {
        return static_cast<size_t>(static_cast<const UBYTE*>(field) - mStore->GetStartAddress());
    }

    // Takes everything down, lays the patches over the image and opens it again with the
    // rack identification (which keeps the mixer configuration) as the first block.
    void Reopen(const tPatches& patches)
    {
        mInputDriver.reset();
        mInputMixer = nullptr;
        mPEQ.reset();
        mDriver.reset();
        mGanging.reset();
        mMixer = nullptr;
        delete gKZIdentification;
        gKZIdentification = nullptr;
        for (const auto& patch : patches)
            std::memcpy(mStore->GetStartAddress() + patch.first, patch.second.data(), patch.second.size());
        mStore.reset();
        mStore = std::make_unique<cNonVolatileStorageManager>(cFileLocations::AudioCoreSRAMFilePath(),
                                                              cNonVolatileStorageManager::AUDIO_CORE_SRAM_SIZE, false,
                                                              true);
        gKZIdentification = new cKZIdentification(nullptr, *mStore);
    }

    // The mix mixer (and the gangs) on the kept configuration, as the fixture's Build does
    // on a new one.
    void BuildOnKeptConfiguration(bool withGanging = false)
    {
        ASSERT_TRUE(gKZIdentification->GetMixerConfiguration() == WorkedConfiguration());
        if (withGanging)
            mGanging = std::make_unique<cChannelGangingMaster>(*mStore, gKZIdentification->GetMixerConfiguration(),
                                                               gKZIdentification->GetInputStereoConfiguration());
        mDriver = std::make_unique<cMixMixerDriver>(*mStore, &mDCA, mGanging.get(), mWriter.Mixer(), mWriter.Mix());
        mMixer = mDriver->GetMixMixer();
        mMixer->SetMIDIManager(&mMIDI);
        Pump();
    }

    void StartInputMixer()
    {
        mInputDriver = std::make_unique<cRecordingMixerDriver>();
        mInputMixer = new cTestMixer(*mStore, 8, mInputDriver.get(), gKZIdentification->GetMixerConfiguration(),
                                     &mInputDCA, mRecall, mUpdate);
        mInputDriver->Adopt(mInputMixer);
        mInputDCA.mMixer = mInputMixer;
        Pump();
    }

    cFakeDCA mInputDCA;
    cRoravAzuSceneSafesOrRecallFilter mRecall;
    cRoravAzuSceneSafesOrRecallFilter mUpdate;
    std::unique_ptr<cRecordingMixerDriver> mInputDriver;
    cTestMixer* mInputMixer = nullptr;
    std::unique_ptr<cPEQAttributesNetObject> mPEQ;
};

TEST_F(KeptRecordValuesTest, AnInputRecordsDamagedFlagsAndModeAreMadeValidAndLogged)
{
    ASSERT_TRUE(gKZIdentification->SetMixerConfiguration(WorkedConfiguration()));
    StartInputMixer();
    cMixer::sInputAttributes& record = mInputMixer->Record(1);
    ASSERT_FALSE(record.mMute);
    ASSERT_FALSE(record.mDCAAssign[3]);
    ASSERT_FALSE(record.mWedgeOn);
    const tPatches damage = {{OffsetOf(&record.mMute), {255}},
                             {OffsetOf(&record.mDCAAssign[3]), {2}},
                             {OffsetOf(&record.mWedgeOn), {0x80}},
                             {OffsetOf(&record.mLCRMode), {77, 0, 0, 0}}};
    Reopen(damage);

    cTraceCapture traces;
    StartInputMixer();
    const cMixer::sInputAttributes& kept = mInputMixer->Record(1);
    EXPECT_TRUE(kept.mMute);
    EXPECT_TRUE(kept.mDCAAssign[3]);
    EXPECT_FALSE(kept.mDCAAssign[2]) << "undamaged flags keep their values";
    EXPECT_TRUE(kept.mWedgeOn);
    EXPECT_EQ(kept.mLCRMode, LCR_MODE_L_C_R);
    EXPECT_EQ(traces.Count("input 1's kept record held 4 invalid flag or mode values"), 1);
    EXPECT_EQ(traces.Count("input 0's kept record"), 0) << "an undamaged record is not reported";
}

TEST_F(KeptRecordValuesTest, AMixRecordsDamagedFlagsAndModesAreMadeValidAndLogged)
{
    Build(WorkedConfiguration());
    const sMixAttributes* record = mMixer->GetRecord(MONO_AUX);
    ASSERT_NE(record, nullptr);
    ASSERT_FALSE(record->mMute);
    ASSERT_FALSE(record->mDCAAssign[7]);
    const tPatches damage = {{OffsetOf(&record->mMute), {255}},
                             {OffsetOf(&record->mDCAAssign[7]), {9}},
                             {OffsetOf(&record->mSIPSafe), {0xFE}},
                             {OffsetOf(&record->mLCRMode), {0xFF, 0xFF, 0xFF, 0x7F}},
                             {OffsetOf(&record->mMixType), {200, 0, 0, 0}}};
    Reopen(damage);

    cTraceCapture traces;
    BuildOnKeptConfiguration();
    const sMixAttributes* kept = mMixer->GetRecord(MONO_AUX);
    ASSERT_NE(kept, nullptr);
    EXPECT_TRUE(kept->mMute);
    EXPECT_TRUE(kept->mDCAAssign[7]);
    EXPECT_TRUE(kept->mSIPSafe);
    EXPECT_EQ(kept->mLCRMode, LCR_MODE_L_C_R);
    EXPECT_EQ(kept->mMixType, MT_MONO_AUX) << "the layout names the kind again";
    EXPECT_EQ(traces.Count("mix 4's kept record held 5 invalid flag or mode values"), 1);
}

TEST_F(KeptRecordValuesTest, AGangsDamagedFlagsAndStripTypeAreMadeValidAndLogged)
{
    Build(WorkedConfiguration(), true);
    const sChannelGang* gang = mGanging->GetGang(2);
    ASSERT_NE(gang, nullptr);
    ASSERT_FALSE(gang->mAttributes.gangedPEQ);
    const tPatches damage = {{OffsetOf(&gang->mAttributes.gangedPEQ), {0x55}},
                             {OffsetOf(&gang->mAttributes.gangedRouting), {1}},
                             {OffsetOf(&gang->mChannelStripType), {0xE8, 0x03, 0, 0}}};
    Reopen(damage);

    cTraceCapture traces;
    BuildOnKeptConfiguration(true);
    const sChannelGang* kept = mGanging->GetGang(2);
    ASSERT_NE(kept, nullptr);
    EXPECT_TRUE(kept->mAttributes.gangedPEQ);
    EXPECT_TRUE(kept->mAttributes.gangedRouting) << "a valid kept value stays";
    EXPECT_EQ(kept->mChannelStripType, UNUSED_CHANNEL);
    EXPECT_EQ(traces.Count("gang 2's kept record held 2 invalid flag or type values"), 1);
}

TEST_F(KeptRecordValuesTest, ADamagedFullRangeFlagIsReadAsOnAndLogged)
{
    // The object's fields are aligned blocks of their own: start sentinel, flag, end sentinel.
    const size_t alignment = cNonVolatileStorageManager::BLOCK_ALIGNMENT;
    const size_t start = (OffsetOf(mStore->GetNextFreeAddress()) + alignment - 1) / alignment * alignment;
    const size_t flag = start + alignment;
    mPEQ = std::make_unique<cPEQAttributesNetObject>("Kept PEQ Attributes", *mStore, false);
    ASSERT_FALSE(mPEQ->GetAllowFullRange());
    ASSERT_EQ(mStore->GetStartAddress()[flag], 0);
    ASSERT_EQ(mStore->GetStartAddress()[flag + alignment], cPEQAttributesNetObject::SENTINEL_END & 0xFF);
    Reopen({{flag, {0xC3}}});

    cTraceCapture traces;
    mPEQ = std::make_unique<cPEQAttributesNetObject>("Kept PEQ Attributes", *mStore, false);
    EXPECT_TRUE(mPEQ->GetAllowFullRange());
    EXPECT_EQ(traces.Count("Kept PEQ Attributes - the kept full-range flag held an invalid value"), 1);
}
