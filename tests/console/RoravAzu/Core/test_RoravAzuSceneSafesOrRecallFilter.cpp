// The rack filter set: its block, stream and section forms and refitting to a new layout.
#include "TraceCapture.h"
#include "cRoravAzuScene.h"
#include "cRoravAzuSceneSafesOrRecallFilter.h"
#include "cVQNetMessage.h"

#include <QBuffer>
#include <QByteArray>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace
{
using tSet = cRoravAzuSceneSafesOrRecallFilter;
using tMix = sMixSceneSafeRecallFilter;

sMixerConfigurationSettings Layout(UBYTE monoGroups, UBYTE monoFX, UBYTE stereoFX, UBYTE monoAuxes,
                                   UBYTE monoMatrices)
{
    sMixerConfigurationSettings configuration;
    configuration.mMonoGroups = monoGroups;
    configuration.mMonoFXSends = monoFX;
    configuration.mStereoFXSends = stereoFX;
    configuration.mMonoAuxes = monoAuxes;
    configuration.mMonoMatrices = monoMatrices;
    configuration.mMainMixMode = nMixerConfig::LR;
    configuration.UpdateCache();
    return configuration;
}

QByteArray Stream(const tSet& set)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    buffer << set;
    return bytes;
}

// Reads `bytes` into `set`; returns how many bytes were consumed.
qint64 Read(const QByteArray& bytes, tSet& set)
{
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    buffer >> set;
    return buffer.pos();
}

// A set with flags spread over every section.
std::unique_ptr<tSet> BusySet(const sMixerConfigurationSettings& configuration)
{
    auto set = std::make_unique<tSet>();
    set->FitFilterToMixerConfig(configuration);
    set->GetInputChannelFilterForChange(0)->mTrim = true;
    set->GetInputFilterForChange(5)->mSendPan[3] = true;
    set->GetInputFilterForChange(95)->mNameColour = true;
    set->GetMixFilterForChange(2)->Set(tMix::MATRIX_ON + 7);
    set->GetMixFilterForChange(55)->Set(372);
    set->GetFXFilterForChange(15)->mFXPEQ = true;
    set->GetFXSendFilterForChange(3)->mMuteGroup[7] = true;
    set->GetFXReturnFilterForChange(31)->mMatrixPan[55] = true;
    set->GetDCAFilterForChange(23)->mOther = 1;
    set->GetOtherFilter().mSourceSelectors[19] = true;
    set->GetLocalSocketFilters()[11] = true;
    set->GetNPathSocketFilters()[127] = true;
    set->GetIOPort1SocketFilters()[0] = true;
    set->GetIOPort2SocketFilters()[64] = true;
    set->GetDynamicsFilters()[31] = true;
    return set;
}
} // namespace

TEST(RoravAzuSceneSafesOrRecallFilter, ANewSetStreamsAsVersionConfigurationZerosAndSentinel)
{
    auto set = std::make_unique<tSet>();
    EXPECT_FALSE(set->AreAnyFlagsSet());
    const QByteArray bytes = Stream(*set);
    ASSERT_EQ(bytes.size(), 76909);
    EXPECT_EQ(static_cast<UBYTE>(bytes[0]), 1);
    EXPECT_EQ(static_cast<UBYTE>(bytes[1]), 1);   // the configuration's own version
    EXPECT_EQ(static_cast<UBYTE>(bytes[13]), 23); // and its sentinel
    EXPECT_EQ(bytes.mid(14, 76894).count('\0'), 76894);
    EXPECT_EQ(static_cast<UBYTE>(bytes[76908]), 0x86);
}

TEST(RoravAzuSceneSafesOrRecallFilter, InputZeroLevelAndTrimSitAtTheirStreamBytes)
{
    auto set = std::make_unique<tSet>();
    set->GetInputFilterForChange(0)->mLevel = true;
    set->GetInputChannelFilterForChange(0)->mTrim = true;
    const QByteArray bytes = Stream(*set);
    EXPECT_EQ(bytes[14], 1);
    EXPECT_EQ(bytes[436], 1);
    EXPECT_EQ(bytes.mid(15, 436 - 15).count('\0'), 436 - 15);
}

TEST(RoravAzuSceneSafesOrRecallFilter, StreamAndSectionsRoundTripEveryFlag)
{
    const sMixerConfigurationSettings configuration = Layout(2, 2, 2, 4, 2);
    auto set = BusySet(configuration);

    auto streamed = std::make_unique<tSet>();
    EXPECT_EQ(Read(Stream(*set), *streamed), 76909);
    EXPECT_TRUE(*streamed == *set);

    auto sectioned = std::make_unique<tSet>();
    using tAdd = void (tSet::*)(cVQNetMessage&) const;
    using tGet = bool (tSet::*)(const cVQNetMessage&, int);
    const struct
    {
        tAdd mAdd;
        tGet mGet;
        UWORD mLength;
    } sections[] = {
        {&tSet::AddInputSceneSafesOrRecallFilterToVQNetMessage, &tSet::GetInputSceneSafesOrRecallFilterFromVQNetMessage, 41472},
        {&tSet::AddMixSceneSafesOrRecallFilterToVQNetMessage, &tSet::GetMixSceneSafesOrRecallFilterFromVQNetMessage, 20888},
        {&tSet::AddFXSceneSafesOrRecallFilterToVQNetMessage, &tSet::GetFXSceneSafesOrRecallFilterFromVQNetMessage, 32},
        {&tSet::AddFXSendSceneSafesOrRecallFilterToVQNetMessage, &tSet::GetFXSendSceneSafesOrRecallFilterFromVQNetMessage, 464},
        {&tSet::AddFXReturnSceneSafesOrRecallFilterToVQNetMessage, &tSet::GetFXReturnSceneSafesOrRecallFilterFromVQNetMessage, 13504},
        {&tSet::AddDCASceneSafesOrRecallFilterToVQNetMessage, &tSet::GetDCASceneSafesOrRecallFilterFromVQNetMessage, 72},
        {&tSet::AddOtherSceneSafesOrRecallFilterToVQNetMessage, &tSet::GetOtherSceneSafesOrRecallFilterFromVQNetMessage, 590},
        {&tSet::AddSceneSafesOrRecallFilterMixerConfigurationSettingsToVQNetMessage,
         &tSet::GetSceneSafesOrRecallFilterMixerConfigurationSettingsFromVQNetMessage, 11},
    };
    for (const auto& section : sections)
    {
        cVQNetMessage message;
        ((*set).*section.mAdd)(message);
        EXPECT_EQ(message.GetLength(), section.mLength);
        EXPECT_TRUE(((*sectioned).*section.mGet)(message, 0));
    }
    EXPECT_TRUE(*sectioned == *set);
}

TEST(RoravAzuSceneSafesOrRecallFilter, RowOffsetsFollowTheSectionOrder)
{
    auto set = std::make_unique<tSet>();
    set->GetInputChannelFilterForChange(1)->mTrim = true;
    set->GetInputFilterForChange(1)->mLevel = true;
    set->GetInputFilterForChange(1)->mSendOn[3] = true;
    set->GetInputFilterForChange(1)->mSendLevel[3] = true;
    set->GetInputFilterForChange(1)->mSendPan[3] = true;
    cVQNetMessage message;
    set->AddInputSceneSafesOrRecallFilterToVQNetMessage(message);
    const int row = 432;
    EXPECT_EQ(message.GetDataBufferUBYTE(row + 0), 1);
    EXPECT_EQ(message.GetDataBufferUBYTE(row + 10), 1);
    for (int offset : {78, 79, 80})
        EXPECT_EQ(message.GetDataBufferUBYTE(row + offset), 1) << offset;
    int set_ = 0;
    for (int i = 0; i < message.GetLength(); ++i)
        set_ += message.GetDataBufferUBYTE(i);
    EXPECT_EQ(set_, 5);
}

TEST(RoravAzuSceneSafesOrRecallFilter, RefusedStreamsLeaveTheSetAsItWas)
{
    const sMixerConfigurationSettings configuration = Layout(2, 2, 2, 4, 2);
    auto original = BusySet(configuration);
    const QByteArray good = Stream(*original);

    {
        cTraceCapture traces;
        auto set = std::make_unique<tSet>();
        QByteArray other = good;
        other[0] = 2;
        EXPECT_EQ(Read(other, *set), 1);
        EXPECT_TRUE(*set == tSet());
        EXPECT_EQ(traces.Count("Invalid RoravAzu Scene Safes Or Recall Filter Version: 2"), 1);
    }
    {
        // Cut after 50,000 flag bytes: the configuration is taken, the flags are not.
        cTraceCapture traces;
        auto set = std::make_unique<tSet>();
        Read(good.left(14 + 50000), *set);
        EXPECT_TRUE(set->GetMixerConfiguration() == configuration);
        EXPECT_FALSE(set->AreAnyFlagsSet());
        EXPECT_EQ(traces.Count("Truncated SceneSafesOrRecallFilter (Expected 76895, got 50000)"), 1);
    }
    {
        // Counts beyond the engine's arrays: the whole set is refused.
        cTraceCapture traces;
        auto set = std::make_unique<tSet>();
        QByteArray huge = good;
        huge[2] = static_cast<char>(200);
        Read(huge, *set);
        EXPECT_TRUE(*set == tSet());
        EXPECT_GE(traces.Count("invalid mixer configuration"), 1);
    }
    {
        cTraceCapture traces;
        auto set = std::make_unique<tSet>();
        QByteArray badSentinel = good;
        badSentinel[76908] = 0;
        Read(badSentinel, *set);
        EXPECT_TRUE(*set == *original);
        EXPECT_EQ(traces.Count("Unexpected RoravAzu Scene Safes Data length: 0"), 1);
    }
}

TEST(RoravAzuSceneSafesOrRecallFilter, SectionsOfTheWrongLengthChangeNothing)
{
    auto set = BusySet(Layout(2, 2, 2, 4, 2));
    auto before = std::make_unique<tSet>(*set);
    cTraceCapture traces;
    cVQNetMessage message;
    set->AddInputSceneSafesOrRecallFilterToVQNetMessage(message);
    message.SetLength(static_cast<UWORD>(message.GetLength() - 1));
    EXPECT_FALSE(set->GetInputSceneSafesOrRecallFilterFromVQNetMessage(message, 0));
    cVQNetMessage dca(73);
    EXPECT_FALSE(set->GetDCASceneSafesOrRecallFilterFromVQNetMessage(dca, 0));
    cVQNetMessage other(10);
    EXPECT_FALSE(set->GetOtherSceneSafesOrRecallFilterFromVQNetMessage(other, 0));
    cVQNetMessage configuration(11);
    Layout(2, 2, 2, 4, 2).PackVQNetMessage(configuration, 0);
    configuration.SetDataBufferUBYTE(40, 0); // 40 mono groups: beyond the engine
    EXPECT_FALSE(set->GetSceneSafesOrRecallFilterMixerConfigurationSettingsFromVQNetMessage(configuration, 0));
    EXPECT_TRUE(*set == *before);
    EXPECT_EQ(traces.Count("section of wrong length"), 3);
}

TEST(RoravAzuSceneSafesOrRecallFilter, FXReturnPairsThatDisagreeAreReportedAndKept)
{
    auto set = std::make_unique<tSet>();
    set->GetFXReturnFilterForChange(1)->mDCA[4] = true;
    cVQNetMessage message;
    set->AddFXReturnSceneSafesOrRecallFilterToVQNetMessage(message);
    auto received = std::make_unique<tSet>();
    cTraceCapture traces;
    EXPECT_TRUE(received->GetFXReturnSceneSafesOrRecallFilterFromVQNetMessage(message, 0));
    EXPECT_EQ(traces.Count("L/R Off"), 1);
    EXPECT_TRUE(received->GetFXReturnFilter(1).mDCA[4]);
}

TEST(RoravAzuSceneSafesOrRecallFilter, ReservedOtherBytesAreIgnored)
{
    cVQNetMessage message(590);
    for (int i = 462; i < 590; ++i)
        message.SetDataBufferUBYTE(1, i);
    auto set = std::make_unique<tSet>();
    EXPECT_TRUE(set->GetOtherSceneSafesOrRecallFilterFromVQNetMessage(message, 0));
    EXPECT_FALSE(set->AreAnyFlagsSet());
}

TEST(RoravAzuSceneSafesOrRecallFilter, OrMergesFlagsAndKeepsTheConfiguration)
{
    auto a = BusySet(Layout(2, 2, 2, 4, 2));
    auto copy = std::make_unique<tSet>(*a);
    a->Or(*copy);
    EXPECT_TRUE(*a == *copy);
    auto b = std::make_unique<tSet>();
    b->GetDynamicsFilters()[0] = true;
    a->Or(*b);
    EXPECT_TRUE(a->GetDynamicsFilters()[0]);
    EXPECT_TRUE(a->GetMixerConfiguration() == Layout(2, 2, 2, 4, 2));
    a->Reset();
    EXPECT_FALSE(a->AreAnyFlagsSet());
    EXPECT_TRUE(a->GetMixerConfiguration() == Layout(2, 2, 2, 4, 2));
}

struct sFitCase
{
    const char* mName;
    sMixerConfigurationSettings mOld;
    sMixerConfigurationSettings mNew;
    std::function<void(tSet&)> mPrepare;
    std::function<void(const tSet&)> mCheck;
};

TEST(RoravAzuSceneSafesOrRecallFilter, FitFilterToMixerConfigCases)
{
    const sFitCase cases[] = {
        {"an equal layout changes nothing, also at unused buses", Layout(2, 0, 0, 2, 0), Layout(2, 0, 0, 2, 0),
         [](tSet& set) { set.GetInputFilterForChange(0)->mSendLevel[50] = true; },
         [](const tSet& set) { EXPECT_TRUE(set.GetInputFilter(0).mSendLevel[50]); }},
        // A mono group keeps the stereo send on an even bus.
        {"FX sends 2+2 to 3+1", Layout(0, 2, 2, 0, 0), Layout(1, 3, 1, 0, 0),
         [](tSet& set) {
             for (UBYTE k = 0; k < 4; ++k)
                 set.GetFXSendFilterForChange(k)->mDCA[k] = true;
         },
         [](const tSet& set) {
             tSet& s = const_cast<tSet&>(set);
             EXPECT_TRUE(s.GetFXSendFilterForChange(0)->mDCA[0]);
             EXPECT_TRUE(s.GetFXSendFilterForChange(1)->mDCA[1]);
             EXPECT_FALSE(s.GetFXSendFilterForChange(2)->mDCA[2]);
             EXPECT_TRUE(s.GetFXSendFilterForChange(3)->mDCA[2]); // the first stereo send
             EXPECT_FALSE(s.GetFXSendFilterForChange(3)->mDCA[3]);
         }},
        {"10 to 12 mono groups moves the first aux from bus 10 to 12", Layout(10, 0, 0, 2, 0), Layout(12, 0, 0, 2, 0),
         [](tSet& set) {
             set.GetMixFilterForChange(10)->Set(tMix::LEVEL);
             set.GetInputFilterForChange(3)->mSendOn[10] = true;
             set.GetInputFilterForChange(3)->mGroupOn[9] = true;
             set.GetMixFilterForChange(9)->Set(tMix::AUX_ON + 10); // group 10's send to the aux
         },
         [](const tSet& set) {
             EXPECT_TRUE(set.GetMixFilter(12).IsSet(tMix::LEVEL));
             EXPECT_FALSE(set.GetMixFilter(10).IsSet(tMix::LEVEL));
             EXPECT_TRUE(set.GetInputFilter(3).mSendOn[12]);
             EXPECT_FALSE(set.GetInputFilter(3).mSendOn[10]);
             EXPECT_TRUE(set.GetInputFilter(3).mGroupOn[9]);
             EXPECT_TRUE(set.GetMixFilter(9).IsSet(tMix::AUX_ON + 12));
             EXPECT_FALSE(set.GetMixFilter(9).IsSet(tMix::AUX_ON + 10));
         }},
        {"a removed mix drops its flags", Layout(2, 0, 0, 0, 2), Layout(2, 0, 0, 0, 1),
         [](tSet& set) {
             // Buses: 0-1 groups, 2-3 mains, 4-5 matrices.
             set.GetMixFilterForChange(5)->Set(tMix::LEVEL);
             set.GetInputFilterForChange(0)->mMatrixOn[5] = true;
             set.GetInputFilterForChange(0)->mMatrixOn[4] = true;
             set.GetMixFilterForChange(0)->Set(tMix::MATRIX_LEVEL + 5);
         },
         [](const tSet& set) {
             EXPECT_FALSE(set.GetMixFilter(5).AreAnyFiltersSet());
             EXPECT_FALSE(set.GetInputFilter(0).mMatrixOn[5]);
             EXPECT_TRUE(set.GetInputFilter(0).mMatrixOn[4]);
             EXPECT_FALSE(set.GetMixFilter(0).AreAnyFiltersSet());
         }},
    };
    for (const sFitCase& fit : cases)
    {
        SCOPED_TRACE(fit.mName);
        auto set = std::make_unique<tSet>();
        set->FitFilterToMixerConfig(fit.mOld);
        fit.mPrepare(*set);
        set->FitFilterToMixerConfig(fit.mNew);
        EXPECT_TRUE(set->GetMixerConfiguration() == fit.mNew);
        fit.mCheck(*set);
    }
}

TEST(RoravAzuSceneSafesOrRecallFilter, AStereoMixSecondBusIsClearedOnARefit)
{
    sMixerConfigurationSettings old = Layout(0, 0, 0, 0, 0);
    old.mStereoGroups = 1;
    old.UpdateCache();
    sMixerConfigurationSettings now = old;
    now.mMonoGroups = 2;
    now.UpdateCache();
    auto set = std::make_unique<tSet>();
    set->FitFilterToMixerConfig(old);
    set->GetInputFilterForChange(0)->mGroupOn[0] = true;
    set->GetInputFilterForChange(0)->mGroupOn[1] = true;
    set->FitFilterToMixerConfig(now);
    EXPECT_TRUE(set->GetInputFilter(0).mGroupOn[2]);
    EXPECT_FALSE(set->GetInputFilter(0).mGroupOn[3]);
    EXPECT_FALSE(set->GetInputFilter(0).mGroupOn[0]);
}

TEST(RoravAzuSceneSafesOrRecallFilter, AnInvalidLayoutIsNeverFitted)
{
    auto set = std::make_unique<tSet>();
    cTraceCapture traces;
    set->FitFilterToMixerConfig(Layout(60, 0, 0, 0, 0));
    EXPECT_TRUE(set->GetMixerConfiguration() == sMixerConfigurationSettings());
    EXPECT_EQ(traces.Count("invalid Mixer Configuration"), 1);
}

namespace
{
void ProtectBase(sInputSceneSafeRecallFilterBase& base)
{
    base.mLevel = base.mMute = base.mImageControls = base.mMain = base.mEngineerOns = base.mNameColour = true;
    for (int bus = 0; bus < 56; ++bus)
        base.mGroupOn[bus] = base.mSendLevel[bus] = base.mSendOn[bus] = base.mSendPan[bus] = base.mMatrixLevel[bus] =
            base.mMatrixOn[bus] = base.mMatrixPan[bus] = true;
    for (bool& flag : base.mDCA)
        flag = true;
    for (bool& flag : base.mMuteGroup)
        flag = true;
}

void ProtectInput(sInputSceneSafeRecallFilter& input, bool stereoImage)
{
    ProtectBase(input.mBase);
    input.mTrim = input.mPreampModel = input.mFilters = input.mInserts = input.mParametricEQ = input.mGate =
        input.mCompressor = input.mDelay = input.mDirectOutput = true;
    input.mStereoImage = stereoImage;
}

// Everything of a mix except pan and main on.
void ProtectMixExceptPanAndMain(sMixSceneSafeRecallFilter& mix)
{
    for (int i = 0; i < tMix::LENGTH; ++i)
        mix.mFlags[i] = (i == tMix::PAN || i == tMix::MAIN_ROUTING) ? 0 : 1;
}
} // namespace

TEST(RoravAzuSceneSafesOrRecallFilter, AnySetLooksOnlyAtWhatTheSurfaceShows)
{
    const sMixerConfigurationSettings current = Layout(2, 2, 0, 2, 1);
    const sInputConfigurationSettings inputs;
    auto set = std::make_unique<tSet>();
    EXPECT_FALSE(set->AreAnyFiltersSet(current, inputs));
    set->FitFilterToMixerConfig(current);
    set->GetInputFilterForChange(70)->mLevel = true;
    EXPECT_FALSE(set->AreAnyFiltersSet(current, inputs));
    set->GetFXSendFilterForChange(5)->mLevel = true; // beyond the two FX sends
    EXPECT_FALSE(set->AreAnyFiltersSet(current, inputs));
    set->GetInputFilterForChange(7)->mSendOn[20] = true; // a bus with no mix
    EXPECT_FALSE(set->AreAnyFiltersSet(current, inputs));
    set->GetInputFilterForChange(7)->mSendOn[4] = true; // an aux
    EXPECT_TRUE(set->AreAnyFiltersSet(current, inputs));
    set->Reset();
    set->GetDynamicsFilters()[3] = true;
    EXPECT_TRUE(set->AreAnyFiltersSet(current, inputs));
    set->Reset();
    set->GetMixFilterForChange(2)->Set(tMix::LEVEL); // an FX send: its own record counts
    EXPECT_FALSE(set->AreAnyFiltersSet(current, inputs));
    set->GetMixFilterForChange(0)->Set(tMix::DCA + 3);
    EXPECT_TRUE(set->AreAnyFiltersSet(current, inputs));
}

TEST(RoravAzuSceneSafesOrRecallFilter, AStereoInputNeedsItsImageFlagToBeAllSafe)
{
    const sMixerConfigurationSettings current = Layout(2, 0, 0, 2, 0);
    sInputConfigurationSettings inputs;
    inputs.mInputPairIsStereo[2] = 1; // inputs 4 and 5
    auto set = std::make_unique<tSet>();
    set->FitFilterToMixerConfig(current);
    ProtectInput(*set->GetInputChannelFilterForChange(0), false);
    ProtectInput(*set->GetInputChannelFilterForChange(4), false);
    EXPECT_TRUE(set->GetInputSceneSafeAreAllFiltersSet(0, current, inputs));
    EXPECT_FALSE(set->GetInputSceneSafeAreAllFiltersSet(4, current, inputs));
    set->GetInputChannelFilterForChange(4)->mStereoImage = true;
    EXPECT_TRUE(set->GetInputSceneSafeAreAllFiltersSet(4, current, inputs));
    // A mix the set's layout lacks is unprotected.
    EXPECT_FALSE(set->GetInputSceneSafeAreAllFiltersSet(0, Layout(2, 0, 0, 3, 0), inputs));
}

TEST(RoravAzuSceneSafesOrRecallFilter, AnAuxIsAllSafeWithoutPanAndMainAGroupNeedsThem)
{
    // Buses: 0-1 groups, 2-3 auxes, 4-5 mains; nothing else sends to them.
    const sMixerConfigurationSettings current = Layout(2, 0, 0, 2, 0);
    const sInputConfigurationSettings inputs;
    auto set = std::make_unique<tSet>();
    set->FitFilterToMixerConfig(current);
    for (int input = 0; input < 64; ++input)
        ProtectBase(*set->GetInputFilterForChange(static_cast<UBYTE>(input)));
    for (int r = 0; r < 32; ++r)
        ProtectBase(*set->GetFXReturnFilterForChange(static_cast<UBYTE>(r)));
    for (UBYTE mix = 0; mix < 4; ++mix)
        ProtectMixExceptPanAndMain(*set->GetMixFilterForChange(mix));
    EXPECT_TRUE(set->GetMixSceneSafeAreAllFiltersSet(2, current, inputs));
    EXPECT_FALSE(set->GetMixSceneSafeAreAllFiltersSet(0, current, inputs));
    set->GetMixFilterForChange(0)->Set(tMix::PAN);
    EXPECT_FALSE(set->GetMixSceneSafeAreAllFiltersSet(0, current, inputs));
    set->GetMixFilterForChange(0)->Set(tMix::MAIN_ROUTING);
    EXPECT_TRUE(set->GetMixSceneSafeAreAllFiltersSet(0, current, inputs));
    // An input's send to the aux unprotected spoils the aux.
    set->GetInputFilterForChange(9)->mSendOn[2] = false;
    EXPECT_FALSE(set->GetMixSceneSafeAreAllFiltersSet(2, current, inputs));
}

TEST(RoravAzuSceneSafesOrRecallFilter, ADCAIsAllSafeWhenEveryMemberFlagIsSet)
{
    const sMixerConfigurationSettings current = Layout(2, 1, 0, 1, 0);
    const sInputConfigurationSettings inputs;
    auto set = std::make_unique<tSet>();
    set->FitFilterToMixerConfig(current);
    *set->GetDCAFilterForChange(17) = sDCASceneSafeRecallFilter{1, 1, 1};
    for (int input = 0; input < 64; ++input)
        set->GetInputFilterForChange(static_cast<UBYTE>(input))->mMuteGroup[1] = true;
    for (int r = 0; r < 24; r += 2)
        set->GetFXReturnFilterForChange(static_cast<UBYTE>(r))->mMuteGroup[1] = true;
    set->GetFXSendFilterForChange(0)->mMuteGroup[1] = true;
    EXPECT_FALSE(set->GetDCASceneSafeAreAllFiltersSet(17, current, inputs));
    for (UBYTE mix : {0, 1, 3, 4, 5}) // not the FX send on bus 2
        set->GetMixFilterForChange(mix)->Set(tMix::DCA + 17);
    EXPECT_TRUE(set->GetDCASceneSafeAreAllFiltersSet(17, current, inputs));
    EXPECT_FALSE(set->GetDCASceneSafeAreAllFiltersSet(16, current, inputs));
}

TEST(RoravAzuSceneSafesOrRecallFilter, ARackSceneStoresAndRestoresItsRecallFilter)
{
    auto scene = std::make_unique<cRoravAzuScene>();
    scene->mRecallFilter.FitFilterToMixerConfig(Layout(2, 2, 2, 4, 2));
    scene->mRecallFilter.GetInputFilterForChange(0)->mLevel = true;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(scene->StoreRecallFilters(buffer));
    EXPECT_EQ(bytes.size(), 76909);
    buffer.close();

    auto restored = std::make_unique<cRoravAzuScene>();
    buffer.open(QIODevice::ReadOnly);
    EXPECT_TRUE(restored->RestoreRecallFilters(buffer));
    EXPECT_TRUE(restored->mRecallFilter == scene->mRecallFilter);
    restored->Reset();
    EXPECT_FALSE(restored->mRecallFilter.AreAnyFlagsSet());

    cTraceCapture traces;
    QByteArray cut = bytes.left(100);
    QBuffer cutBuffer(&cut);
    cutBuffer.open(QIODevice::ReadOnly);
    EXPECT_FALSE(restored->RestoreRecallFilters(cutBuffer));
}
