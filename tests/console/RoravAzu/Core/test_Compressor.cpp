// A channel compressor as its views and the processor see it: a fresh block, parameter
// messages per model, model switches, defaults, refused and corrected values, and the
// words of the nine models.
#include "CompressorTestSupport.h"

#include "cInputChannel.h"
#include "sInputSceneSafeRecallFilter.h"
#include "cSideChainPEQUnit.h"

using namespace nCompressorAddress;
using namespace nCompressor;

class CompressorObjectTest : public CompressorTest
{
protected:
    void SetModel(UBYTE model)
    {
        SendByte(cCompressor::P_MODEL, model);
        ASSERT_EQ(mCompressor->GetModel(), model);
    }
    // The gain code a view received last on `method`.
    static UWORD LastWord(const cRecordingObject& view, UWORD method)
    {
        const auto received = view.Received(method);
        return received.empty() ? 0xFFFF : received.back().GetDataBufferUWORD(0);
    }
};

TEST_F(CompressorObjectTest, AFreshCompressorIsManualRMSOutWithItsDefaultWords)
{
    const sCompressorSettings s = mCompressor->GetSettings();
    EXPECT_EQ(s.mModel, COMP_MANUAL_RMS);
    EXPECT_FALSE(s.mIn);
    EXPECT_EQ(s.mThreshold, -1536);
    EXPECT_EQ(s.mAttack, 21823);
    EXPECT_EQ(s.mRatio, 20);
    EXPECT_EQ(s.mDry, -32767);
    EXPECT_FALSE(mCompressor->IsSideChainLocked());
    // Compressor out: the dry path at unity, the wet path off.
    EXPECT_EQ(Last(DRY_PATH), Gain(0));
    EXPECT_EQ(Last(WET_PATH), Gain(-32767));
    EXPECT_EQ(Last(THRESHOLD), LogLevel((-1536 - 7690) / 256.0));
    EXPECT_EQ(Last(ATTACK), OnePole(UWORDToTime(21823)));
    EXPECT_EQ(Last(ATTACK_2), 0u);
    EXPECT_EQ(Last(DETECTOR_1), 0x000A0000u);
    EXPECT_EQ(Last(DETECTOR_2), 0x00090000u);
    EXPECT_EQ(Last(EXPONENTIAL_RELEASE), OnePole(UWORDToTime(31374)));
    EXPECT_EQ(Last(RATIO), Q28(1.0 / 3.0 - 1.0));
    EXPECT_EQ(Last(LIMIT), Framed(0xF5A36C05));
    EXPECT_EQ(Last(PEAK_HOLD_DECAY), Framed(0x0FF779C0));
    EXPECT_EQ(Last(HOLD), 0x900u);
    EXPECT_EQ(Last(DUCK_HOLD), 1536000u);
    // The side-chain filter at its defaults: a low high-pass and a high low-pass band.
    EXPECT_EQ(mCompressor->GetSideChainUnit()->GetBand(0).mType, static_cast<ULONG>(nPEQ::HPASS));
    EXPECT_EQ(mCompressor->GetSideChainUnit()->GetBand(1).mType, static_cast<ULONG>(nPEQ::LPASS));
}

TEST_F(CompressorObjectTest, WetAndDryFollowInAndParallel)
{
    SendByte(cCompressor::P_IN, 1);
    EXPECT_EQ(Last(DRY_PATH), Gain(-32767));
    EXPECT_EQ(Last(WET_PATH), Gain(0));
    SendGain(cCompressor::P_DRY, -1536);
    SendGain(cCompressor::P_WET, -768);
    SendByte(cCompressor::P_PARALLEL, 1);
    EXPECT_EQ(Last(DRY_PATH), Gain(-1536));
    EXPECT_EQ(Last(WET_PATH), Gain(-768));
}

TEST_F(CompressorObjectTest, AKeptBlockComesBackOnTheNextStart)
{
    SetModel(COMP_OPTO);
    SendGain(cCompressor::P_THRESHOLD, -2048);
    mDriver.reset();
    OpenImage();
    Build();
    EXPECT_EQ(mCompressor->GetModel(), COMP_OPTO);
    EXPECT_EQ(mCompressor->GetSettings().mThreshold, -2048);
    EXPECT_EQ(Last(THRESHOLD), LogLevel((-2048 - 7690) / 256.0));
}

TEST_F(CompressorObjectTest, ParametersActOnlyInTheirModelsButAreAlwaysEchoed)
{
    SubscribeAll(*mB);
    SetModel(COMP_DYNA_COMP);
    Send(*mCompressor, *mA, M_CURRENT_STORE_TRACKING_CHANGES, {1});
    ClearReceived();
    SendGain(cCompressor::P_THRESHOLD, -2560);
    EXPECT_EQ(mCompressor->GetSettings().mThreshold, -1536);
    EXPECT_TRUE(mWriter.Writes().empty());
    EXPECT_EQ(LastWord(*mB, cCompressor::P_THRESHOLD), GainToUWORD(-2560));
    EXPECT_FALSE(mCompressor->IsChanged());
}

TEST_F(CompressorObjectTest, SwitchingModelsAwayAndBackKeepsEachModelsSettings)
{
    SetModel(COMP_MANUAL_PEAK);
    SendGain(cCompressor::P_THRESHOLD, -2560);
    SendWord(cCompressor::P_RATIO, 33);
    SendWord(cCompressor::P_ATTACK, 20000);
    SendWord(cCompressor::P_RELEASE, 30000);
    SendGain(cCompressor::P_MAKEUP, 1024);
    SetModel(COMP_AMPLIFIER_76);
    SendWord(cCompressor::P_A76_ATTACK, 48000);
    ClearReceived();
    SetModel(COMP_MANUAL_PEAK);
    const sCompressorSettings s = mCompressor->GetSettings();
    EXPECT_EQ(s.mThreshold, -2560);
    EXPECT_EQ(s.mRatio, 33);
    EXPECT_EQ(s.mAttack, 20000);
    EXPECT_EQ(s.mRelease, 30000);
    EXPECT_EQ(s.mMakeup, 1024);
    EXPECT_EQ(s.mA76Attack, 48000);
    EXPECT_EQ(Last(THRESHOLD), LogLevel((-2560 - 7690) / 256.0));
    EXPECT_EQ(Last(RATIO), Q28(1.0 / 7.0 - 1.0));
    EXPECT_EQ(Last(MAKEUP_1), Gain(1024));
    EXPECT_EQ(Last(ATTACK), OnePole(UWORDToTime(20000)));
    // ManualPeak releases linearly.
    EXPECT_EQ(Last(EXPONENTIAL_RELEASE), 0u);
    // Only the model was announced.
    EXPECT_EQ(mA->mReceived.size(), 0u);
}

TEST_F(CompressorObjectTest, MethodTwelveLoadsTheCurrentModelsDefaults)
{
    SetModel(COMP_DUCKER);
    SendGain(cCompressor::P_THRESHOLD, 0);
    Send(*mCompressor, *mA, M_ALL_COPY_DEFAULT_TO_CURRENT_STORE, {});
    const sCompressorSettings s = mCompressor->GetSettings();
    EXPECT_EQ(s.mModel, COMP_DUCKER);
    EXPECT_EQ(s.mThreshold, -1792);
    EXPECT_EQ(s.mDuckDepth, 5120);
    EXPECT_EQ(s.mDuckHold, 31367);
    EXPECT_EQ(s.mRatio, 0);
    mDriver->Reset();
    EXPECT_EQ(mCompressor->GetModel(), COMP_MANUAL_RMS);
    EXPECT_EQ(mCompressor->GetSettings().mThreshold, -1536);
}

TEST_F(CompressorObjectTest, DefaultsOfEveryModel)
{
    struct sCase
    {
        ULONG mModel;
        SWORD mThreshold;
        UWORD mAttack;
        UWORD mRelease;
        UWORD mRatio;
        bool mKnee;
    };
    const sCase cases[] = {
        {0, -1536, 17471, 31374, 20, false}, {1, -1536, 21823, 31374, 20, false}, {2, -3584, 21823, 33954, 30, false},
        {3, -3456, 18923, 30468, 20, true},  {4, -4416, 16080, 29212, 24, false}, {5, -1792, 26674, 29399, 0, false},
        {6, -1536, 17471, 31374, 20, false}, {7, 0, 12634, 33954, 20, false},     {8, -3584, 21823, 33954, 30, false},
    };
    EXPECT_EQ(TimeToUWORD(0.0015), 18923);
    EXPECT_EQ(TimeToUWORD(0.13), 30468);
    EXPECT_EQ(TimeToUWORD(0.0005), 16080);
    EXPECT_EQ(TimeToUWORD(0.08), 29212);
    for (const sCase& c : cases)
    {
        const sCompressorSettings s = sCompressorSettings::Defaults(c.mModel);
        EXPECT_EQ(s.mThreshold, c.mThreshold) << c.mModel;
        EXPECT_EQ(s.mAttack, c.mAttack) << c.mModel;
        EXPECT_EQ(s.mRelease, c.mRelease) << c.mModel;
        EXPECT_EQ(s.mRatio, c.mRatio) << c.mModel;
        EXPECT_EQ(s.mSoftKnee, c.mKnee) << c.mModel;
    }
    EXPECT_EQ(sCompressorSettings::Defaults(6).mA76Attack, 48238);
    EXPECT_EQ(sCompressorSettings::Defaults(7).mHeftyRelease, 32160);
    EXPECT_EQ(sCompressorSettings::Defaults(8).mPeak, 50);
}

TEST_F(CompressorObjectTest, AnUnknownModelIsLoggedRefusedAndTheModelInForceAnnounced)
{
    SubscribeAll(*mB);
    Subscribe(*mCompressor, *mA, cCompressor::P_MODEL);
    ClearReceived();
    mTrace.Clear();
    SendByte(cCompressor::P_MODEL, 9);
    EXPECT_EQ(mTrace.Count("Unhandled Comp Type! 9"), 1);
    EXPECT_EQ(mTrace.Count("Cant SetCompressType: 9"), 1);
    EXPECT_EQ(mCompressor->GetModel(), COMP_MANUAL_RMS);
    EXPECT_TRUE(mWriter.Writes().empty());
    // The sender hears the model in force too.
    for (cRecordingObject* view : {mA.get(), mB.get()})
    {
        const auto received = view->Received(cCompressor::P_MODEL);
        ASSERT_EQ(received.size(), 1u);
        EXPECT_EQ(received[0].GetDataBufferUBYTE(0), COMP_MANUAL_RMS);
    }
    // The current model again writes nothing.
    ClearReceived();
    SendByte(cCompressor::P_MODEL, COMP_MANUAL_RMS);
    EXPECT_TRUE(mWriter.Writes().empty());
}

TEST_F(CompressorObjectTest, ValuesStoredOtherwiseThanSentAreAnnouncedToTheSenderToo)
{
    Subscribe(*mCompressor, *mA, cCompressor::P_MAKEUP);
    Subscribe(*mCompressor, *mA, cCompressor::P_SOFT_KNEE);
    Subscribe(*mCompressor, *mA, cCompressor::P_RATIO);
    Subscribe(*mCompressor, *mA, cCompressor::P_R37);
    SetModel(COMP_MANUAL_PEAK);
    ClearReceived();

    // Makeup clamped to the model's range.
    SendGain(cCompressor::P_MAKEUP, 30 * 256);
    EXPECT_EQ(mCompressor->GetSettings().mMakeup, 4608);
    EXPECT_EQ(Last(MAKEUP_1), Gain(4608));
    EXPECT_EQ(LastWord(*mA, cCompressor::P_MAKEUP), GainToUWORD(4608));

    // A ratio position beyond the table is refused.
    SendWord(cCompressor::P_RATIO, 41);
    EXPECT_EQ(mCompressor->GetSettings().mRatio, 20);
    EXPECT_EQ(LastWord(*mA, cCompressor::P_RATIO), 20);

    // A knee the model has no use for stays hard.
    SetModel(COMP_OPTO);
    ClearReceived();
    SendByte(cCompressor::P_SOFT_KNEE, 1);
    EXPECT_FALSE(mCompressor->GetSettings().mSoftKnee);
    EXPECT_TRUE(mWriter.Writes().empty());
    ASSERT_EQ(mA->Received(cCompressor::P_SOFT_KNEE).size(), 1u);
    EXPECT_EQ(mA->Received(cCompressor::P_SOFT_KNEE)[0].GetDataBufferUBYTE(0), 0);
    SendGain(cCompressor::P_MAKEUP, -24 * 256);
    EXPECT_EQ(mCompressor->GetSettings().mMakeup, -4608);

    // LevelAmp table positions beyond their tables.
    SetModel(COMP_LEVEL_AMP);
    Send(*mCompressor, *mA, M_ALL_COPY_DEFAULT_TO_CURRENT_STORE, {});
    ClearReceived();
    SendWord(cCompressor::P_R37, 32);
    EXPECT_EQ(mCompressor->GetSettings().mR37, 31);
    EXPECT_EQ(LastWord(*mA, cCompressor::P_R37), 31);
    EXPECT_TRUE(mWriter.Writes().empty());
    SendWord(cCompressor::P_PEAK, 101);
    SendWord(cCompressor::P_GAIN, 500);
    EXPECT_EQ(mCompressor->GetSettings().mPeak, 50);
    EXPECT_EQ(mCompressor->GetSettings().mGain, 30);
}

TEST_F(CompressorObjectTest, ShortMessagesAreRefused)
{
    const sCompressorSettings before = mCompressor->GetSettings();
    mTrace.Clear();
    Send(*mCompressor, *mA, cCompressor::P_THRESHOLD, {0x80});
    Send(*mCompressor, *mA, cCompressor::P_SC_PACKAGE, {0, 0, 0});
    Send(*mCompressor, *mA, cCompressor::P_SC_BAND_RECORD, {0});
    EXPECT_EQ(mCompressor->GetSettings().mThreshold, before.mThreshold);
    EXPECT_EQ(mTrace.Count("needs"), 3);
}

TEST_F(CompressorObjectTest, ManualAndTableModelWords)
{
    SetModel(COMP_MANUAL_PEAK);
    SendWord(cCompressor::P_RATIO, 40);
    EXPECT_EQ(Last(RATIO), Q28(1.0 / 60.0 - 1.0));
    SetModel(COMP_MANUAL_RMS);
    SendWord(cCompressor::P_RATIO, 0);
    EXPECT_EQ(Last(RATIO), 0u);
    SetModel(COMP_27K);
    SendWord(cCompressor::P_RATIO, 40);
    EXPECT_EQ(Last(RATIO), Q28(-2.0));
    SetModel(COMP_OPTO);
    SendWord(cCompressor::P_RATIO, 13);
    EXPECT_EQ(Last(LIMIT), Framed(static_cast<ULONG>(-11589290)));
    SendWord(cCompressor::P_RATIO, 14);
    EXPECT_EQ(Last(LIMIT), Framed(static_cast<ULONG>(-14486613)));
}

TEST_F(CompressorObjectTest, OptoRecoveryBurnAndTransientWords)
{
    SetModel(COMP_OPTO);
    SendByte(cCompressor::P_OPTO_BURN, 1);
    SendByte(cCompressor::P_OPTO_TRANSIENT, 1);
    ClearReceived();
    SendByte(cCompressor::P_OPTO_RECOVERY, 2);
    EXPECT_EQ(Last(TRANSIENT_RELEASE), 0x11000u);
    EXPECT_EQ(Last(RELEASE_BURN), 0x8B0u);
    EXPECT_EQ(Last(EXPONENTIAL_RELEASE), OnePole(1.0));
    SendByte(cCompressor::P_OPTO_BURN, 0);
    SendByte(cCompressor::P_OPTO_TRANSIENT, 0);
    EXPECT_EQ(Last(TRANSIENT_RELEASE), 0u);
    EXPECT_EQ(Last(RELEASE_BURN), 0u);
    EXPECT_EQ(Last(EXPONENTIAL_RELEASE), OnePole(1.0));
    mTrace.Clear();
    SendByte(cCompressor::P_OPTO_ATTACK, 7);
    EXPECT_EQ(mTrace.Count("mAttackState out of range = 7"), 1);
    EXPECT_EQ(Last(ATTACK), OnePole(0.0001));
}

TEST_F(CompressorObjectTest, Amp76FeedbackSetsAndTimes)
{
    SetModel(COMP_AMPLIFIER_76);
    SendByte(cCompressor::P_A76_AB, 0);
    ClearReceived();
    SendByte(cCompressor::P_A76_RATIO, 3);
    EXPECT_EQ(Last(FEEDBACK_1), Q28(0.83));
    EXPECT_EQ(Last(FEEDBACK_2), Q28(0.123456));
    EXPECT_EQ(Last(FEEDBACK_THRESHOLD), LogLevel(-20.0));
    EXPECT_EQ(Last(RATIO), Q28(1.0 / -0.8 - 1.0));
    EXPECT_EQ(Last(THRESHOLD), LogLevel((-1152 - 7690) / 256.0));
    const UWORD attack = mCompressor->GetSettings().mA76Attack;
    const double seconds = UWORDToTime(static_cast<UWORD>(65535 - attack));
    EXPECT_EQ(Last(ATTACK), OnePole(seconds));
    SendByte(cCompressor::P_A76_RATIO, A76R_ALL);
    EXPECT_EQ(Last(ATTACK), OnePole(seconds * 10.0));
    mTrace.Clear();
    ClearReceived();
    SendByte(cCompressor::P_A76_RATIO, 5);
    EXPECT_EQ(mTrace.Count("Unhandled A76 Ratio: 5"), 1);
    EXPECT_TRUE(WordsAt(FEEDBACK_1).empty());
    // Half the input gain goes to the input.
    SendGain(cCompressor::P_A76_IN, 1537);
    EXPECT_EQ(Last(INPUT_GAIN), Gain(768));
}

TEST_F(CompressorObjectTest, HeftyDetectorThresholdAndInputGain)
{
    SetModel(COMP_DYNA_COMP);
    SendByte(cCompressor::P_HEFTY_DETECTOR, 1);
    ClearReceived();
    SendWord(cCompressor::P_HEFTY_RELEASE, TimeToUWORD(0.1));
    EXPECT_EQ(Last(DETECTOR_1), 0x02100000u);
    EXPECT_EQ(Last(DETECTOR_2), 0x6000u);
    SendWord(cCompressor::P_HEFTY_RELEASE, TimeToUWORD(2.0));
    EXPECT_EQ(Last(DETECTOR_2), 0x1300u);
    SendGain(cCompressor::P_HEFTY_IN, 1536);
    EXPECT_EQ(Last(THRESHOLD), LogLevel((1536 - 1664 - 7690) / 256.0));
    EXPECT_EQ(Last(INPUT_GAIN), Gain(-768));
    // The model's own makeup acts; its threshold parameter does not.
    SendGain(cCompressor::P_MAKEUP, -1024);
    EXPECT_EQ(Last(MAKEUP_1), Gain(-1024));
}

TEST_F(CompressorObjectTest, LevelAmpDrivesItsSideChainAndLocksIt)
{
    SetModel(COMP_LEVEL_AMP);
    EXPECT_TRUE(mCompressor->IsSideChainLocked());
    SendWord(cCompressor::P_R37, 31);
    const auto band0 = mCompressor->GetSideChainUnit()->GetBand(0);
    const auto band1 = mCompressor->GetSideChainUnit()->GetBand(1);
    EXPECT_EQ(band0.mFrequency, FreqToUWORD(1000));
    EXPECT_EQ(band0.mGain, -768);
    EXPECT_EQ(band1.mFrequency, FreqToUWORD(11400));
    EXPECT_EQ(band1.mGain, 768);
    SendWord(cCompressor::P_GAIN, 50);
    EXPECT_EQ(Last(MAKEUP_1), Gain(2304));
    EXPECT_EQ(Last(MAKEUP_2), Gain(2304));
    SendByte(cCompressor::P_LIMIT, 1);
    SendWord(cCompressor::P_PEAK, 12);
    EXPECT_EQ(Last(THRESHOLD), LogLevel(-7690 / 256.0));
    EXPECT_EQ(Last(RATIO), Q28(1.0 / 40.0 - 1.0));
    EXPECT_EQ(Last(LIMIT), Framed(0xFC50DC74));
    // Side-chain settings are not applied while the model drives the filter.
    SubscribeAll(*mB);
    SendGain(cCompressor::P_SC_BAND_GAIN, 0);
    EXPECT_EQ(mCompressor->GetSideChainUnit()->GetBand(0).mGain, -768);
    EXPECT_TRUE(mB->mReceived.empty());
}

TEST_F(CompressorObjectTest, SideChainBandSettingsAnswerWithTheBandRecord)
{
    SubscribeAll(*mB);
    Subscribe(*mCompressor, *mA, cCompressor::P_SC_BAND_RECORD);
    ClearReceived();
    SendGain(cCompressor::P_SC_BAND_GAIN, 1536);
    EXPECT_EQ(mCompressor->GetSideChainUnit()->GetBand(0).mGain, 1536);
    for (cRecordingObject* view : {mA.get(), mB.get()})
    {
        const auto received = view->Received(cCompressor::P_SC_BAND_RECORD);
        ASSERT_EQ(received.size(), 1u);
        EXPECT_EQ(received[0].GetLength(), cCompressor::BAND_RECORD_LENGTH);
        EXPECT_EQ(received[0].GetDataBufferUWORD(0), GainToUWORD(1536));
    }
    EXPECT_TRUE(mB->Received(cCompressor::P_SC_BAND_GAIN).empty());
    // Amp76 keys unfiltered: a bypass off is applied as on and announced.
    SetModel(COMP_AMPLIFIER_76);
    ClearReceived();
    SendByte(cCompressor::P_SC_BYPASS, 0);
    EXPECT_TRUE(mCompressor->GetSideChainUnit()->GetBypassed());
    ASSERT_EQ(mB->Received(cCompressor::P_SC_PACKAGE).size(), 1u);
    EXPECT_EQ(mB->Received(cCompressor::P_SC_PACKAGE)[0].GetDataBufferUBYTE(0), 1);
}

TEST_F(CompressorObjectTest, ANewSubscriberHearsTheCurrentValues)
{
    SetModel(COMP_DUCKER);
    Subscribe(*mCompressor, *mB, cCompressor::P_MAKEUP_RANGE, true);
    Subscribe(*mCompressor, *mB, cCompressor::P_MODEL, true);
    Subscribe(*mCompressor, *mB, cCompressor::P_SC_PACKAGE, true);
    const auto range = mB->Received(cCompressor::P_MAKEUP_RANGE);
    ASSERT_EQ(range.size(), 1u);
    EXPECT_EQ(range[0].GetDataBufferUWORD(0), GainToUWORD(0));
    EXPECT_EQ(range[0].GetDataBufferUWORD(2), GainToUWORD(0));
    ASSERT_EQ(mB->Received(cCompressor::P_MODEL).size(), 1u);
    EXPECT_EQ(mB->Received(cCompressor::P_MODEL)[0].GetDataBufferUBYTE(0), COMP_DUCKER);
    ASSERT_EQ(mB->Received(cCompressor::P_SC_PACKAGE).size(), 1u);
    EXPECT_EQ(mB->Received(cCompressor::P_SC_PACKAGE)[0].GetLength(), cCompressor::SIDE_CHAIN_PACKAGE_LENGTH);
}

TEST_F(CompressorObjectTest, TrackingSeesSideChainChanges)
{
    Send(*mCompressor, *mA, M_CURRENT_STORE_TRACKING_CHANGES, {1});
    auto answer = [&]() {
        mA->mReceived.clear();
        Send(*mCompressor, *mA, M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, {});
        return mA->mReceived.empty() ? 0 : mA->mReceived.back().mMethod;
    };
    EXPECT_EQ(answer(), M_REPLY_FAIL);
    SendGain(cCompressor::P_SC_BAND_GAIN, 512);
    EXPECT_EQ(answer(), M_REPLY_OK);
    Send(*mCompressor, *mA, M_CURRENT_STORE_TRACKING_CHANGES, {1});
    EXPECT_EQ(answer(), M_REPLY_FAIL);
}

TEST_F(CompressorObjectTest, AnInputChannelOwnsItsCompressorAtItsAddresses)
{
    mDriver.reset();
    ClearReceived();
    cInputChannel channel(3, *mStore, &mWriter.Input());
    ASSERT_NE(channel.GetCompressor(), nullptr);
    cCompressor* compressor = channel.GetCompressor()->GetCompressor();
    EXPECT_STREQ(compressor->GetName(), "Compressor, Input Channel 04");
    EXPECT_EQ(compressor->GetModel(), COMP_MANUAL_RMS);
    const auto addresses = GetInputCompressorAddressList(3);
    ULONG dry = 0;
    ULONG wet = 0;
    for (const auto& command : mWriter.Commands())
    {
        if (command.mAddress == addresses[DRY_PATH])
            dry = command.mWord;
        if (command.mAddress == addresses[WET_PATH])
            wet = command.mWord;
    }
    EXPECT_EQ(dry, Gain(0));
    EXPECT_EQ(wet, Gain(-32767));
    // The right leg of a pair follows silently.
    channel.SetAudioObjectsAllowInformOtherObjects(false);
    EXPECT_FALSE(compressor->GetAllowInformOtherObjects());
    sInputSceneSafeRecallFilter filter;
    filter.mCompressor = true;
    channel.RecallFilterChanged(filter);
    EXPECT_TRUE(compressor->GetRecallFilter());
}
