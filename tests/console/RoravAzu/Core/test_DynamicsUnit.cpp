// A dynamics unit as its views and the processor see it: coefficient words of the ratio,
// cut/boost and envelope tables, range limits and their echo, crossover spacing, status
// blocks, and the manager pairing units and routing their keys.
#include "ProcessingTestSupport.h"

#include "VQConvert.h"
#include "cDynamicsManager.h"
#include "cDynamicsUnit.h"
#include "cKZIdentification.h"

#include <cmath>

using namespace nDynamicsCoefficients;

namespace
{
const ULONG MASK = 0xFFFFFFF0;

class cTestKeyRouter : public cDynamicsKeyRouter
{
public:
    struct sCall
    {
        UBYTE mUnit;
        bool mStereo;
        eAudioChannelType mKind;
        UBYTE mNumber;
    };
    sAudioSource GetDynamicsUnitSource(UBYTE unit) const override { return mSources[unit]; }
    void SetDynamicsSideChainSelect(UBYTE unit, bool stereo, eAudioChannelType kind, UBYTE number) override
    {
        mCalls.push_back({unit, stereo, kind, number});
    }
    std::array<sAudioSource, cDynamicsManager::NUMBER_OF_UNITS> mSources;
    std::vector<sCall> mCalls;
};
} // namespace

class DynamicsUnitTest : public ProcessingTest
{
protected:
    void SetUp() override
    {
        ProcessingTest::SetUp();
        gKZIdentification = new cKZIdentification(nullptr, *mStore);
    }
    void TearDown() override
    {
        mManager.reset();
        mUnit.reset();
        delete gKZIdentification;
        gKZIdentification = nullptr;
        ProcessingTest::TearDown();
    }
    void BuildUnit()
    {
        mUnit = std::make_unique<cDynamicsUnit>(0, "Dynamics Unit 01", mWriter.Dynamics(), &mRouter, *mStore);
        mUnit->PushAllUnitSettings();
    }
    void BuildManager()
    {
        mManager = std::make_unique<cDynamicsManager>(mWriter.Dynamics(), &mRouter, *mStore);
    }
    void SetValue(cDynamicsUnit& unit, int point, UWORD value)
    {
        Send(unit, *mA, static_cast<UWORD>(cDynamicsUnit::P_VALUE_BASE + point), Word(value));
    }
    void Tick(cNetObject& object) { object.ActionTick(); }
    // The last word written to a slot of a unit.
    std::vector<ULONG> LastWrite(const cDynamicsUnit& unit, int slot) const
    {
        const UWORD address = unit.GetAddressTable()[slot];
        for (auto it = mWriter.Writes().rbegin(); it != mWriter.Writes().rend(); ++it)
            if (it->mOperation == cFrontEndRecorder::RCW_DSP_COMMAND
                && it->mProcessor == FPGA_DYNAMICS_PROCESSOR && it->mAddress == address)
                return it->mWords;
        return {};
    }
    int WritesTo(const cDynamicsUnit& unit, int slot) const
    {
        int count = 0;
        for (const auto& write : mWriter.Writes())
            if (write.mProcessor == FPGA_DYNAMICS_PROCESSOR && write.mAddress == unit.GetAddressTable()[slot])
                ++count;
        return count;
    }
    std::vector<UBYTE> StatusBlock(const cDynamicsUnit& unit)
    {
        const auto replies = Ask(*mA, unit.GetHandle(), M_ALL_GET_CURRENT_STORE);
        return replies.empty() ? std::vector<UBYTE>() : Bytes(replies[0]);
    }
    void SetStereoInputPair(int pair)
    {
        cVQNetMessage message(sInputConfigurationSettings::MESSAGE_LENGTH + 1);
        sInputConfigurationSettings settings;
        settings.mInputPairIsStereo[pair] = 1;
        message.SetDataBufferUBYTE(cKZIdentification::NO_SCENE_RESCAN, settings.PackVQNetMessage(message, 0));
        gKZIdentification->SetInputStereoConfiguration(message, false);
    }

    cTestKeyRouter mRouter;
    std::unique_ptr<cDynamicsUnit> mUnit;
    std::unique_ptr<cDynamicsManager> mManager;
};

TEST_F(DynamicsUnitTest, TheAddressTableFollowsTheProcessorLayout)
{
    const tAddressTable table = GetAddressTable(2);
    EXPECT_EQ(table[0], 512 + 104);
    EXPECT_EQ(table[11], 512 + 159);
    EXPECT_EQ(table[13], 512 + 170);
    EXPECT_EQ(table[21], 512 + 222);
    EXPECT_EQ(table[25], 512 + 242);
    EXPECT_EQ(table[26], 512 + 0);
    EXPECT_EQ(table[129], 512 + 103);
    EXPECT_EQ(table[137], 512 + 196);
    EXPECT_EQ(table[SLOT_ALL_BANDS_OUT], 512 + 164);
    EXPECT_EQ(table[SLOT_TRIM], 512 + 185);
    EXPECT_EQ(table[SLOT_STEREO_LINK], 512 + 188);
    EXPECT_EQ(table[SLOT_PROCESSED_PATH], 512 + 187);
    EXPECT_EQ(table[SLOT_DRY_PATH], 512 + 186);
}

TEST_F(DynamicsUnitTest, RatioSelectorsWriteTheirTableWords)
{
    BuildUnit();
    struct sCase
    {
        int mIndex;
        SLONG mWord;
    };
    for (const sCase& c : {sCase{0, 0}, sCase{9, -53687091}, sCase{22, -134217728}, sCase{52, -255013683}})
    {
        SetValue(*mUnit, ZPP_MBC_RATIO + 1, static_cast<UWORD>(0x8000 + 16 * c.mIndex));
        Tick(*mUnit);
        EXPECT_EQ(LastWrite(*mUnit, SLOT_MBC_RATIO + 1), std::vector<ULONG>{static_cast<ULONG>(c.mWord) & MASK})
            << "ratio index " << c.mIndex;
    }
}

TEST_F(DynamicsUnitTest, CutBoostWritesWordsAOrB)
{
    BuildUnit();
    SetValue(*mUnit, ZPP_DYNEQ_CUT_BOOST + 2, 54);
    SetValue(*mUnit, ZPP_DYNEQ_CUT_BOOST + 2, 0);
    SetValue(*mUnit, ZPP_DYNEQ_CUT_BOOST + 2, 54);
    Tick(*mUnit);
    EXPECT_EQ(LastWrite(*mUnit, SLOT_DYNEQ_CUT_BOOST_A + 2), std::vector<ULONG>{0});
    EXPECT_EQ(LastWrite(*mUnit, SLOT_DYNEQ_CUT_BOOST_B + 2), std::vector<ULONG>{0});

    SetValue(*mUnit, ZPP_DYNEQ_CUT_BOOST + 2, 0);
    Tick(*mUnit);
    const ULONG cut = static_cast<ULONG>(static_cast<SLONG>(std::trunc(-0.96 * FULL_SCALE)));
    EXPECT_EQ(LastWrite(*mUnit, SLOT_DYNEQ_CUT_BOOST_A + 2), std::vector<ULONG>{cut & MASK});
    EXPECT_EQ(LastWrite(*mUnit, SLOT_DYNEQ_CUT_BOOST_B + 2), std::vector<ULONG>{0});

    // Below: the boost side carries the negated value.
    SetValue(*mUnit, ZPP_DYNEQ_ABOVE_BELOW + 2, 0x8010);
    Tick(*mUnit);
    EXPECT_EQ(LastWrite(*mUnit, SLOT_DYNEQ_CUT_BOOST_A + 2), std::vector<ULONG>{0});
    const ULONG boost = static_cast<ULONG>(static_cast<SLONG>(std::trunc(0.96 * FULL_SCALE)));
    EXPECT_EQ(LastWrite(*mUnit, SLOT_DYNEQ_CUT_BOOST_B + 2), std::vector<ULONG>{boost & MASK});
}

TEST_F(DynamicsUnitTest, EnvelopeTypesGiveTheirTimeConstants)
{
    BuildUnit();
    const UWORD release = 0x6D5C; // 50 ms
    const UWORD attack = 0x5616;  // 5 ms
    SetValue(*mUnit, ZPP_MBC_RELEASE + 1, release);
    SetValue(*mUnit, ZPP_MBC_ATTACK + 1, attack);
    SetValue(*mUnit, ZPP_TYPE, 0x8000);
    Tick(*mUnit);
    const double r = UWORDToTime(release);
    const double a = UWORDToTime(attack);
    const ULONG lin = static_cast<ULONG>(std::trunc(2.9981576731693295e-6 / r * FULL_SCALE));
    const ULONG expAttack = static_cast<ULONG>(std::trunc((1.0 - std::exp(-1.0 / (a * 24000.0))) * FULL_SCALE));
    EXPECT_EQ(LastWrite(*mUnit, SLOT_MBC_E8 + 1), std::vector<ULONG>{lin & MASK});
    EXPECT_EQ(LastWrite(*mUnit, SLOT_MBC_E5 + 1), std::vector<ULONG>{0});
    EXPECT_EQ(LastWrite(*mUnit, SLOT_MBC_E7 + 1), std::vector<ULONG>{expAttack & MASK});

    SetValue(*mUnit, ZPP_TYPE, 0x8010);
    Tick(*mUnit);
    const ULONG expRelease = static_cast<ULONG>(std::trunc((1.0 - std::exp(-1.0 / (r * 24000.0))) * FULL_SCALE));
    EXPECT_EQ(LastWrite(*mUnit, SLOT_MBC_E5 + 1), std::vector<ULONG>{expRelease & MASK});
    EXPECT_EQ(LastWrite(*mUnit, SLOT_MBC_E8 + 1), std::vector<ULONG>{0});

    // Type 4 takes its band-dependent words.
    SetValue(*mUnit, ZPP_TYPE, 0x8040);
    Tick(*mUnit);
    EXPECT_EQ(LastWrite(*mUnit, SLOT_MBC_E5 + 3), std::vector<ULONG>{37280 & MASK});
    EXPECT_EQ(LastWrite(*mUnit, SLOT_MBC_E7 + 0), std::vector<ULONG>{558658 & MASK});
}

TEST_F(DynamicsUnitTest, AValueAboveItsMaximumIsStoredAsTheMaximumAndEchoedToAll)
{
    BuildUnit();
    const UWORD trim = cDynamicsUnit::P_VALUE_BASE + ZPP_TRIM;
    Subscribe(*mUnit, *mA, trim);
    Subscribe(*mUnit, *mB, trim);
    ClearReceived();
    SetValue(*mUnit, ZPP_TRIM, 0x9000);
    EXPECT_EQ(mUnit->GetValue(ZPP_TRIM), 0x8078);
    for (cRecordingObject* view : {mA.get(), mB.get()})
    {
        const auto echoes = view->Received(trim);
        ASSERT_EQ(echoes.size(), 1u) << view->GetName();
        EXPECT_EQ(echoes[0].GetDataBufferUWORD(0), 0x8078);
    }

    // A value in range is echoed to the others only.
    ClearReceived();
    SetValue(*mUnit, ZPP_TRIM, 0x8010);
    EXPECT_TRUE(mA->Received(trim).empty());
    EXPECT_EQ(mB->Received(trim).size(), 1u);
}

TEST_F(DynamicsUnitTest, RaisingFreq1PushesFreq2FirstAndPullsFreq1Back)
{
    BuildUnit();
    for (int p = ZPP_FREQ_1; p <= ZPP_FREQ_3; ++p)
        Subscribe(*mUnit, *mA, static_cast<UWORD>(cDynamicsUnit::P_VALUE_BASE + p));
    const UWORD f3Before = mUnit->GetValue(ZPP_FREQ_3);
    ClearReceived();
    SetValue(*mUnit, ZPP_FREQ_1, FreqToUWORD(1000.0));

    const double sent = UWORDToFreq(FreqToUWORD(1000.0));
    const UWORD f2 = FreqToUWORD(2.414 * sent);
    const UWORD f1 = FreqToUWORD(0.414 * 2.414 * sent);
    EXPECT_EQ(mUnit->GetValue(ZPP_FREQ_2), f2);
    EXPECT_EQ(mUnit->GetValue(ZPP_FREQ_1), f1);
    EXPECT_LT(f1, FreqToUWORD(1000.0));
    EXPECT_EQ(mUnit->GetValue(ZPP_FREQ_3), f3Before);
    std::vector<UWORD> order;
    for (const auto& message : mA->mReceived)
        if (message.mMethod >= cDynamicsUnit::P_VALUE_BASE + ZPP_FREQ_1
            && message.mMethod <= cDynamicsUnit::P_VALUE_BASE + ZPP_FREQ_3)
            order.push_back(message.mMethod);
    EXPECT_EQ(order, (std::vector<UWORD>{cDynamicsUnit::P_VALUE_BASE + ZPP_FREQ_2,
                                         cDynamicsUnit::P_VALUE_BASE + ZPP_FREQ_1}));
    EXPECT_EQ(mA->Received(cDynamicsUnit::P_VALUE_BASE + ZPP_FREQ_1)[0].GetDataBufferUWORD(0), f1);
}

TEST_F(DynamicsUnitTest, RaisingFreq1ToTheTopStopsFreq3AtItsMaximum)
{
    BuildUnit();
    SetValue(*mUnit, ZPP_FREQ_1, 0xC000);
    const UWORD top = cDynamicsProgramDefines::GetParameterType(ZPT_FREQ_3).mMaximum;
    EXPECT_EQ(mUnit->GetValue(ZPP_FREQ_3), FreqToUWORD(UWORDToFreq(top)));
    const double f3 = UWORDToFreq(mUnit->GetValue(ZPP_FREQ_3));
    EXPECT_EQ(mUnit->GetValue(ZPP_FREQ_2), FreqToUWORD(0.414 * UWORDToFreq(top)));
    EXPECT_LT(UWORDToFreq(mUnit->GetValue(ZPP_FREQ_2)), f3);
    EXPECT_LT(UWORDToFreq(mUnit->GetValue(ZPP_FREQ_1)), UWORDToFreq(mUnit->GetValue(ZPP_FREQ_2)));
}

TEST_F(DynamicsUnitTest, AllBandsOutTakesTheAllBandsOutPath)
{
    BuildUnit();
    for (int b = 0; b < 4; ++b)
        SetValue(*mUnit, ZPP_MBC_BAND_IN + b, 0x8000);
    Tick(*mUnit);
    for (int b = 0; b < 4; ++b)
    {
        EXPECT_EQ(LastWrite(*mUnit, SLOT_MBC_GAIN + b), std::vector<ULONG>{0});
        EXPECT_EQ(LastWrite(*mUnit, SLOT_MBC_BAND_OUT + b), std::vector<ULONG>{0});
    }
    EXPECT_EQ(LastWrite(*mUnit, SLOT_ALL_BANDS_OUT), std::vector<ULONG>{UNITY});
    SetValue(*mUnit, ZPP_MBC_BAND_IN + 1, 0x8010);
    Tick(*mUnit);
    EXPECT_EQ(LastWrite(*mUnit, SLOT_ALL_BANDS_OUT), std::vector<ULONG>{0});
    EXPECT_EQ(LastWrite(*mUnit, SLOT_MBC_GAIN + 1), std::vector<ULONG>{GainWord(0x8000) & MASK});
    EXPECT_EQ(LastWrite(*mUnit, SLOT_MBC_BAND_OUT + 0), std::vector<ULONG>{UNITY});
}

TEST_F(DynamicsUnitTest, ThreeBandUnitsForceBand2Out)
{
    BuildUnit();
    Send(*mUnit, *mA, cDynamicsUnit::P_TYPE, {1});
    EXPECT_EQ(mUnit->GetValue(ZPP_MBC_BAND_IN + 2), 0x8000);
    SetValue(*mUnit, ZPP_MBC_BAND_IN + 2, 0x8010);
    EXPECT_EQ(mUnit->GetValue(ZPP_MBC_BAND_IN + 2), 0x8000);
    SetValue(*mUnit, ZPP_MBC_GAIN + 1, 0x8030);
    Send(*mUnit, *mA, cDynamicsUnit::P_TYPE, {0});
    EXPECT_EQ(mUnit->GetValue(ZPP_MBC_GAIN + 2), 0x8030);
    EXPECT_EQ(mUnit->GetValue(ZPP_MBC_BAND_IN + 2), mUnit->GetValue(ZPP_MBC_BAND_IN + 1));
}

TEST_F(DynamicsUnitTest, StatusBlocksAreCheckedAndRangeLimited)
{
    BuildUnit();
    std::vector<UBYTE> block = StatusBlock(*mUnit);
    ASSERT_EQ(block.size(), cDynamicsUnit::STATUS_LENGTH);
    EXPECT_EQ(block[0], 1);
    EXPECT_EQ(block[2], 1) << "keys itself by default";
    EXPECT_EQ((block[20 + 2 * ZPP_MBC_RATIO] << 8) | block[21 + 2 * ZPP_MBC_RATIO], 0x81A0);

    // Another version, or a short block, changes nothing.
    std::vector<UBYTE> wrong = block;
    wrong[0] = 2;
    wrong[20] = 0x80;
    wrong[21] = 0x10;
    Send(*mUnit, *mA, M_ALL_SET_CURRENT_STORE, wrong);
    EXPECT_EQ(mUnit->GetValue(ZPP_TRIM), 0x8000);
    std::vector<UBYTE> shortBlock(block.begin(), block.begin() + 60);
    shortBlock[20] = 0x80;
    shortBlock[21] = 0x10;
    Send(*mUnit, *mA, M_ALL_SET_CURRENT_STORE, shortBlock);
    EXPECT_EQ(mUnit->GetValue(ZPP_TRIM), 0x8000);

    // A ratio beyond the table and a width beyond its table come back at their maxima.
    block[20 + 2 * ZPP_MBC_RATIO] = 0xFF;
    block[20 + 2 * ZPP_DYNEQ_WIDTH] = 0xFF;
    block[20 + 2 * ZPP_DYNEQ_CUT_BOOST] = 0x40;
    Send(*mUnit, *mA, M_ALL_SET_CURRENT_STORE, block);
    EXPECT_EQ(mUnit->GetValue(ZPP_MBC_RATIO), 0x8340);
    EXPECT_EQ(mUnit->GetValue(ZPP_DYNEQ_CUT_BOOST), 108);
    Tick(*mUnit);
    EXPECT_EQ(LastWrite(*mUnit, SLOT_MBC_RATIO), std::vector<ULONG>{static_cast<ULONG>(-255013683) & MASK});
}

TEST_F(DynamicsUnitTest, TrackingAnswersFailUntilAChange)
{
    BuildUnit();
    Send(*mUnit, *mA, M_CURRENT_STORE_TRACKING_CHANGES, {1});
    mA->mReceived.clear();
    Send(*mUnit, *mA, M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, {});
    EXPECT_EQ(mA->Received(M_REPLY_FAIL).size(), 1u);
    SetValue(*mUnit, ZPP_TRIM, 0x8010);
    EXPECT_EQ(Ask(*mA, mUnit->GetHandle(), M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE).size(), 1u);
}

TEST_F(DynamicsUnitTest, TurningBypassOffByStatusKeepsTheUnitBypassedFor19Ticks)
{
    BuildUnit();
    SetValue(*mUnit, ZPP_BYPASS, 0x8010);
    Tick(*mUnit);
    std::vector<UBYTE> block = StatusBlock(*mUnit);
    block[20 + 2 * ZPP_BYPASS + 1] = 0x00;
    mWriter.Writes().clear();
    Send(*mUnit, *mA, M_ALL_SET_CURRENT_STORE, block);
    for (int tick = 1; tick <= 18; ++tick)
    {
        Tick(*mUnit);
        ASSERT_EQ(LastWrite(*mUnit, SLOT_DRY_PATH), std::vector<ULONG>{UNITY}) << "tick " << tick;
    }
    Tick(*mUnit);
    EXPECT_EQ(LastWrite(*mUnit, SLOT_DRY_PATH), std::vector<ULONG>{0});
    EXPECT_EQ(LastWrite(*mUnit, SLOT_PROCESSED_PATH), std::vector<ULONG>{UNITY});
}

TEST_F(DynamicsUnitTest, InsertSendsOfAStereoInputPairMakeOneStereoUnit)
{
    SetStereoInputPair(1);
    mRouter.mSources[0] = sAudioSource(SOURCE_INPUT_INSERT_A_SEND, 2);
    mRouter.mSources[1] = sAudioSource(SOURCE_INPUT_INSERT_A_SEND, 3);
    mRouter.mSources[2] = sAudioSource(SOURCE_INPUT_INSERT_A_SEND, 3);
    mRouter.mSources[3] = sAudioSource(SOURCE_INPUT_INSERT_A_SEND, 4);
    mRouter.mSources[4] = sAudioSource(SOURCE_MONO_GROUP_INSERT_SEND, 0);
    mRouter.mSources[5] = sAudioSource(SOURCE_MONO_GROUP_INSERT_SEND, 1);
    BuildManager();
    cDynamicsUnit& left = *mManager->GetUnit(0);
    cDynamicsUnit& right = *mManager->GetUnit(1);
    EXPECT_TRUE(left.IsMaster());
    EXPECT_TRUE(right.IsSlave());
    EXPECT_EQ(LastWrite(left, SLOT_STEREO_LINK), std::vector<ULONG>{UNITY});
    EXPECT_EQ(LastWrite(right, SLOT_STEREO_LINK), std::vector<ULONG>{UNITY});
    EXPECT_FALSE(mManager->GetUnit(2)->IsStereo()) << "(5, 3) and (5, 4) stay mono";
    EXPECT_FALSE(mManager->GetUnit(4)->IsStereo()) << "mono groups stay mono";
    EXPECT_FALSE(mManager->GetUnit(6)->IsStereo()) << "unpatched";

    mWriter.Writes().clear();
    mManager->ValidateStereoStatus();
    EXPECT_EQ(WritesTo(left, SLOT_STEREO_LINK), 0);

    // The slave refuses settings of its own and follows the master on its tick.
    Subscribe(right, *mB, cDynamicsUnit::P_VALUE_BASE + ZPP_TRIM);
    SetValue(right, ZPP_TRIM, 0x8020);
    EXPECT_EQ(right.GetValue(ZPP_TRIM), 0x8000);
    SetValue(left, ZPP_TRIM, 0x8030);
    mB->mReceived.clear();
    left.ActionTick();
    Pump();
    EXPECT_EQ(right.GetValue(ZPP_TRIM), 0x8030);
    EXPECT_EQ(mB->Received(cDynamicsUnit::P_VALUE_BASE + ZPP_TRIM).size(), 1u);

    // The same patch while the pair is mono splits the unit.
    SetStereoInputPair(5);
    mManager->NewInputStereoConfiguration();
    EXPECT_FALSE(left.IsStereo());
    EXPECT_EQ(LastWrite(left, SLOT_STEREO_LINK), std::vector<ULONG>{0});
}

TEST_F(DynamicsUnitTest, AKeyFromAStereoInputRoutesThePairsLeftInput)
{
    SetStereoInputPair(2);
    BuildManager();
    cDynamicsUnit& unit = *mManager->GetUnit(6);
    cDynamicsUnit::sKeySettings key = unit.GetKeySettings();
    key.mStripType = INPUT_CHANNEL;
    key.mStripNumber = 5;
    mRouter.mCalls.clear();
    unit.SetSideChainSource(key);
    EXPECT_TRUE(mRouter.mCalls.empty()) << "all bands key themselves";
    EXPECT_EQ(LastWrite(unit, SLOT_MBC_SELF_KEY), std::vector<ULONG>{UNITY});

    key.mMBCSelf[1] = false;
    unit.SetSideChainSource(key);
    ASSERT_EQ(mRouter.mCalls.size(), 1u);
    EXPECT_EQ(mRouter.mCalls[0].mUnit, 6);
    EXPECT_TRUE(mRouter.mCalls[0].mStereo);
    EXPECT_EQ(mRouter.mCalls[0].mKind, AUDIO_CHANNEL_INPUT);
    EXPECT_EQ(mRouter.mCalls[0].mNumber, 4);
    EXPECT_EQ(LastWrite(unit, SLOT_MBC_SELF_KEY + 1), std::vector<ULONG>{0});
    EXPECT_EQ(LastWrite(unit, SLOT_MBC_SELF_KEY + 0), std::vector<ULONG>{UNITY});

    SetStereoInputPair(0);
    mRouter.mCalls.clear();
    unit.RefreshSideChainSource();
    ASSERT_EQ(mRouter.mCalls.size(), 1u);
    EXPECT_FALSE(mRouter.mCalls[0].mStereo);
    EXPECT_EQ(mRouter.mCalls[0].mNumber, 5);
}

TEST_F(DynamicsUnitTest, AKeptImageKeepsTheSettings)
{
    BuildUnit();
    SetValue(*mUnit, ZPP_TRIM, 0x8040);
    mUnit.reset();
    delete gKZIdentification;
    gKZIdentification = nullptr;
    OpenImage();
    gKZIdentification = new cKZIdentification(nullptr, *mStore);
    BuildUnit();
    EXPECT_EQ(mUnit->GetValue(ZPP_TRIM), 0x8040);
}

TEST_F(DynamicsUnitTest, ASlopeChangeBelow200HzMutesTheLowBandsWhileTheCrossoversMove)
{
    BuildUnit();
    ASSERT_LT(UWORDToFreq(mUnit->GetValue(ZPP_FREQ_1)), 200.0);
    // The first slope flush after start-up has been made: this one mutes.
    SetValue(*mUnit, ZPP_SLOPE, 0x8010);
    mWriter.Writes().clear();
    Tick(*mUnit);
    EXPECT_EQ(LastWrite(*mUnit, SLOT_MBC_GAIN + 0), std::vector<ULONG>{0});
    EXPECT_EQ(LastWrite(*mUnit, SLOT_MBC_BAND_OUT + 1), std::vector<ULONG>{0});
    EXPECT_EQ(WritesTo(*mUnit, SLOT_CROSSOVER), 0);
    for (int tick = 1; tick <= 8; ++tick)
        Tick(*mUnit);
    EXPECT_EQ(WritesTo(*mUnit, SLOT_CROSSOVER), 0);
    Tick(*mUnit);
    EXPECT_EQ(WritesTo(*mUnit, SLOT_CROSSOVER), 1) << "the ninth tick writes the crossovers";
    mWriter.Writes().clear();
    for (int tick = 1; tick <= 9; ++tick)
        Tick(*mUnit);
    EXPECT_EQ(WritesTo(*mUnit, SLOT_MBC_GAIN + 0), 0);
    Tick(*mUnit);
    EXPECT_EQ(LastWrite(*mUnit, SLOT_MBC_GAIN + 0), std::vector<ULONG>{GainWord(0x8000) & MASK});
}

TEST_F(DynamicsUnitTest, ARecallSkipsAMasterWhoseSlaveIsSceneSafe)
{
    SetStereoInputPair(0);
    mRouter.mSources[0] = sAudioSource(SOURCE_INPUT_INSERT_B_SEND, 0);
    mRouter.mSources[1] = sAudioSource(SOURCE_INPUT_INSERT_B_SEND, 1);
    BuildManager();
    cDynamicsUnit& master = *mManager->GetUnit(0);
    ASSERT_TRUE(master.IsMaster());
    std::array<UBYTE, cDynamicsManager::NUMBER_OF_UNITS> filter{};
    filter[1] = 1;
    mManager->SetRecallFilter(filter);
    std::vector<UBYTE> block = StatusBlock(master);
    block[20] = 0x80;
    block[21] = 0x20;
    Send(master, *mA, M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, block);
    EXPECT_EQ(master.GetValue(ZPP_TRIM), 0x8000);
    filter[1] = 0;
    mManager->SetRecallFilter(filter);
    Send(master, *mA, M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, block);
    EXPECT_EQ(master.GetValue(ZPP_TRIM), 0x8020);
}

TEST_F(DynamicsUnitTest, FullBandKeysPassUnfilteredAndThreeBandUnitsLeaveBand2sSections)
{
    BuildUnit();
    cDynamicsUnit::sKeySettings key = mUnit->GetKeySettings();
    key.mMBCFullBand.fill(true);
    key.mDynEQFullBand[3] = true;
    mWriter.Writes().clear();
    mUnit->SetSideChainSource(key);
    for (int j = 0; j < 6; ++j)
        EXPECT_EQ(LastWrite(*mUnit, SLOT_MBC_KEY_FILTER + j), (std::vector<ULONG>{1, 0, UNITY, 0, 0})) << j;
    EXPECT_EQ(LastWrite(*mUnit, SLOT_DYNEQ_KEY_FILTER + 3), (std::vector<ULONG>{1, 0, 0xF0000000, 0, 0}));

    key.mMBCFullBand.fill(false);
    Send(*mUnit, *mA, cDynamicsUnit::P_TYPE, {1});
    mWriter.Writes().clear();
    mUnit->SetSideChainSource(key);
    for (int j : {0, 1, 2, 5})
        EXPECT_EQ(WritesTo(*mUnit, SLOT_MBC_KEY_FILTER + j), 1) << j;
    for (int j : {3, 4})
        EXPECT_EQ(WritesTo(*mUnit, SLOT_MBC_KEY_FILTER + j), 0) << j;
}
