// The long and short texts of sources and targets, with the names a screen would supply,
// the strip each belongs to, and the three-byte wire form and display order of the
// vocabulary.
#include "AudioPointStripKeys.h"
#include "AudioPointTexts.h"
#include "MixerConfigurationTestSupport.h"
#include "cVQNetMessage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

namespace
{
class cFixedNames : public cAudioPointNames
{
public:
    QString GetFullStripTypeName(eChannelStripType type) const override
    {
        switch (type)
        {
        case INPUT_CHANNEL: return "Input";
        case MONO_GROUP_CHANNEL:
        case STEREO_GROUP_CHANNEL: return "Group";
        case MONO_AUX_CHANNEL:
        case STEREO_AUX_CHANNEL: return "Aux";
        case MONO_MATRIX_CHANNEL:
        case STEREO_MATRIX_CHANNEL: return "Matrix";
        case FX_RETURN_CHANNEL: return "FX Return";
        case MONO_FX_SEND_CHANNEL:
        case STEREO_FX_SEND_CHANNEL: return "FX Send";
        case MONO_WEDGE_CHANNEL: return "Wedge";
        case STEREO_IEM_CHANNEL: return "IEM";
        default: return "?";
        }
    }
    QString GetShortStripTypeName(eChannelStripType type) const override
    {
        switch (type)
        {
        case INPUT_CHANNEL: return "Ip";
        case MONO_GROUP_CHANNEL:
        case STEREO_GROUP_CHANNEL: return "Grp";
        case MONO_AUX_CHANNEL:
        case STEREO_AUX_CHANNEL: return "Aux";
        case MONO_MATRIX_CHANNEL:
        case STEREO_MATRIX_CHANNEL: return "Mtx";
        case FX_RETURN_CHANNEL: return "FXRet";
        case MONO_FX_SEND_CHANNEL:
        case STEREO_FX_SEND_CHANNEL: return "FX";
        default: return "?";
        }
    }
    QString GetStereoPrefix() const override { return "St"; }
    QString GetSideSuffix(bool right) const override { return right ? "Right" : "Left"; }
    QString GetShortSideSuffix(bool right) const override { return right ? "R" : "L"; }
    QString GetMainAudioDescription(UBYTE main) const override { return QString("Main %1").arg(main); }
    QString GetStripName(const sChannelStripKey& key) const override
    {
        if (key.mChannelStripType == UNUSED_CHANNEL)
            return QString();
        return QString("N%1.%2").arg(static_cast<int>(key.mChannelStripType)).arg(key.mChannelStripTypeNumber);
    }
    // Only what these cases need: inputs by number, stereo mixes by pair.
    sChannelStripKey GetStripKey(const sAudioSource& source) const override
    {
        switch (source.mSourceType)
        {
        case SOURCE_INPUT_DIRECT_OUTPUT:
        case SOURCE_INPUT_INSERT_A_SEND:
        case SOURCE_INPUT_INSERT_B_SEND:
            return sChannelStripKey(INPUT_CHANNEL, static_cast<UBYTE>(source.mSourceNumber));
        case SOURCE_STEREO_GROUP_OUTPUT:
        case SOURCE_STEREO_GROUP_INSERT_SEND:
            return sChannelStripKey(STEREO_GROUP_CHANNEL, static_cast<UBYTE>(source.mSourceNumber / 2));
        case SOURCE_MONO_AUX_OUTPUT:
            return sChannelStripKey(MONO_AUX_CHANNEL, static_cast<UBYTE>(source.mSourceNumber));
        default:
            return sChannelStripKey();
        }
    }
    sChannelStripKey GetStripKey(const sAudioTarget& target) const override
    {
        switch (target.mTargetType)
        {
        case INPUT_CHANNEL_SOURCE_TARGET:
            return sChannelStripKey(INPUT_CHANNEL, static_cast<UBYTE>(target.mTargetNumber));
        case STEREO_AUX_EXTERNAL_INPUT_RIGHT_TARGET:
            return sChannelStripKey(STEREO_AUX_CHANNEL, static_cast<UBYTE>(target.mTargetNumber));
        case FX_RETURN_TARGET:
            return sChannelStripKey(FX_RETURN_CHANNEL, static_cast<UBYTE>(target.mTargetNumber / 2));
        default:
            return sChannelStripKey();
        }
    }
    bool IsInputPairStereo(UBYTE pair) const override { return pair == 1; }
};

struct sSourceCase
{
    eAudioSourceType mType;
    UWORD mNumber;
    const char* mLong;
    const char* mShort;
};

struct sTargetCase
{
    eAudioTargetType mType;
    UWORD mNumber;
    const char* mLong;
    const char* mShort;
};
} // namespace

TEST(AudioPointTexts, SourceTexts)
{
    const cFixedNames names;
    const sSourceCase cases[] = {
        {SOURCE_LOCAL_INPUT, 11, "Local Input, 12", "Local 12"},
        {SOURCE_LOCAL_INPUT, 12, "Local Input, Number: 12", "Local 13"},
        {SOURCE_IO_PORT_1_INPUT, 0, "I/O Port 1, Input 1", "I/O Port1 1"},
        {SOURCE_IO_PORT_2_INPUT, 127, "I/O Port 2, Input 128", "I/O Port2 128"},
        {SOURCE_NPATH_INPUT, 4, "NPath Input, 5", "NPath 5"},
        // A mono pair leaves the side suffix empty, and the format's blank stays.
        {SOURCE_INPUT_DIRECT_OUTPUT, 0, "Ip Direct Output, N1.0 ", "Dir Out 1"},
        {SOURCE_INPUT_INSERT_A_SEND, 3, "Input Insert A Send, N1.3 Right", "Ip Ins A 4"},
        {SOURCE_INPUT_INSERT_B_SEND, 2, "Input Insert B Send, N1.2 Left", "Ip Ins B 3"},
        {SOURCE_MIX_OUTPUT, 4, "Mix Outs, 5", "Mix Outs 5"},
        {SOURCE_MIX_INSERT_SEND, 4, "Mix Insert Send, 5", "Mix Ins 5"},
        {SOURCE_MONO_AUX_OUTPUT, 3, "Aux Out, N4.3", "Aux 4"},
        {SOURCE_STEREO_GROUP_OUTPUT, 5, "St Group Out, N3.2 Right", "St Grp 3 R"},
        {SOURCE_MAIN_OUTPUT, 1, "Main 1 Out, ", "Main 1"},
        {SOURCE_PAFL, 3, "PAFL 2 - Right", "PAFL 2 - Right"},
        {SOURCE_MUTED_CHANNEL, 0, "Unassigned", "Unassigned"},
        {SOURCE_STEREO_GROUP_INSERT_SEND, 5, "St Group Insert Send, N3.2 Right", "St Grp Ins 6"},
        {SOURCE_MAIN_INSERT_SEND, 0, "Main 0 Insert Send, ", "Main 0 Ins"},
        {SOURCE_FX_UNIT_OUTPUT, 31, "FX Unit 16, Output 2", "FX 16 Out 2"},
        {SOURCE_FX_SEND, 2, "FX Send 3", "FX 3"},
        {SOURCE_MONO_WEDGE, 0, "Wedge", "Wedge"},
        {SOURCE_STEREO_IEM, 1, "IEM Right", "St IEM R"},
        {SOURCE_VIRTUAL_SOUND_CHECK_INPUT, 9, "Virtual SoundCheck Input 10", "Virtual SoundCheck Input 10"},
        {SOURCE_VYM8_OUTPUT, 0, "Vym8 Output: 1", "Vym Out: 1"},
        {SOURCE_USB, 0, "USB Rec L", "USB Rec L"},
        {SOURCE_USB, 3, "USB Play R", "USB Play R"},
        {SOURCE_SIG_GEN, 0, "SigGen", "SigGen"},
        {SOURCE_VIRTUAL_RECORD_SEND, 7, "Unhandled Send Point. SourceType: 36  Num: 7",
         "Unhandled Send Point. SourceType: 36  Num: 7"},
        {SOURCE_MIX_BUS, 1, "Unhandled Send Point. SourceType: 32  Num: 1",
         "Unhandled Send Point. SourceType: 32  Num: 1"},
    };
    for (const sSourceCase& c : cases)
    {
        const sAudioSource source(c.mType, c.mNumber);
        EXPECT_EQ(nAudioPointTexts::GetSourceDescription(source, names).toStdString(), c.mLong)
            << "source " << c.mType << ", " << c.mNumber;
        EXPECT_EQ(nAudioPointTexts::GetSourceShortDescription(source, names).toStdString(), c.mShort)
            << "source " << c.mType << ", " << c.mNumber;
    }
}

TEST(AudioPointTexts, TargetTexts)
{
    const cFixedNames names;
    const sTargetCase cases[] = {
        {INVALID_TARGET, 0, "Unassigned", "Unassigned"},
        {LOCAL_OUTPUT_TARGET, 15, "Local Output, 16", "Local Output 16"},
        {NPATH_OUTPUT_TARGET, 0, "NPath Output, 1", "NPath 1"},
        {IO_PORT_1_OUTPUT_TARGET, 1, "I/O Port 1, Output 2", "I/O Port 1 2"},
        {INPUT_CHANNEL_SOURCE_TARGET, 2, "Input Channel Source, N1.2 Left", "St Ip 3 L"},
        {INPUT_CHANNEL_SOURCE_TARGET, 4, "Input Channel Source, N1.4 ", "Ip 5"},
        {INPUT_CHANNEL_VIRTUAL_SOURCE_TARGET, 3, "Input Channel Virtual Source,  Right", "St Ip Virtual 4 R"},
        {INPUT_INSERT_RETURN_B_TARGET, 0, "Input Insert Return B,  ", "Ip InsB 1"},
        {FX_RETURN_TARGET, 3, "FX Return, N11.1 Right", "FXRet 2R"},
        {STEREO_AUX_EXTERNAL_INPUT_RIGHT_TARGET, 1, "St Aux Ext In, N5.1 Right", "St Aux 2R"},
        {STEREO_GROUP_INSERT_RETURN_LEFT_TARGET, 0, "St Group Insert Return,  Left", "St Grp Ins 1L"},
        {MAIN_EXTERNAL_INPUT_TARGET, 2, "Main 2 Ext In, ", "Main 2"},
        {FX_UNIT_INPUT_TARGET, 31, "FX Unit 16, Input 2", "FX 16 Ip 2"},
        {TALKBACK_TARGET, 0, "Talkback", "Talkback"},
        {PAFL_TARGET, 1, "PAFL: 1, Right", "PAFL: 1, R"},
        {ZU_OUTPUT_TARGET, 39, "ZU Output, 40", "ZU 40"},
        {VYM8_INPUT_TARGET, 0, "Vym8 1", "Vym8 1"},
        {USB_RECORD_TARGET, 1, "USB Rec R", "USB Rec R"},
        {static_cast<eAudioTargetType>(40), 2, "Unhandled Receive Point. TargetType: 40  Num: 2",
         "Unhandled Receive Point. TargetType: 40  Num: 2"},
    };
    for (const sTargetCase& c : cases)
    {
        const sAudioTarget target(c.mType, c.mNumber);
        EXPECT_EQ(nAudioPointTexts::GetTargetDescription(target, names).toStdString(), c.mLong)
            << "target " << c.mType << ", " << c.mNumber;
        EXPECT_EQ(nAudioPointTexts::GetTargetShortDescription(target, names).toStdString(), c.mShort)
            << "target " << c.mType << ", " << c.mNumber;
    }
}

TEST(AudioPointTexts, ANameWithAPercentSignIsShownAsItIs)
{
    class cPercentNames : public cFixedNames
    {
    public:
        QString GetStripName(const sChannelStripKey&) const override { return "Kick %1"; }
    };
    const cPercentNames names;
    EXPECT_EQ(nAudioPointTexts::GetSourceDescription(sAudioSource(SOURCE_MONO_AUX_OUTPUT, 0), names).toStdString(),
              "Aux Out, Kick %1");
}

TEST(AudioSourceVocabulary, WireFormIsTypeByteThenBigEndianNumber)
{
    cVQNetMessage message(6);
    sAudioSource(SOURCE_NPATH_INPUT, 0x0102).Pack(message, 0);
    sAudioTarget(ZU_OUTPUT_TARGET, 39).Pack(message, 3);
    const UBYTE expected[] = {3, 0x01, 0x02, 33, 0, 39};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(message.GetDataBufferUBYTE(i), expected[i]) << i;
    EXPECT_EQ(sAudioSource::Unpack(message, 0), sAudioSource(SOURCE_NPATH_INPUT, 0x0102));
    EXPECT_EQ(sAudioTarget::Unpack(message, 3), sAudioTarget(ZU_OUTPUT_TARGET, 39));
}

TEST(AudioSourceVocabulary, PointCounts)
{
    // Kinds without points: the rack may name them, no point object stands for them.
    for (SLONG type : {8, 28, 29, 41})
        EXPECT_EQ(nAudioPoints::NumberOfSendPoints(type), 0) << type;
    EXPECT_EQ(nAudioPoints::NumberOfSendPoints(SOURCE_LOCAL_INPUT), 14);
    EXPECT_EQ(nAudioPoints::NumberOfSendPoints(SOURCE_VIRTUAL_RECORD_SEND), 96);
    EXPECT_EQ(nAudioPoints::NumberOfSendPoints(SOURCE_MOD_MINI_IO_PORT_INPUT), 4);
    EXPECT_EQ(nAudioPoints::NumberOfSendPoints(42), 0);
    EXPECT_EQ(nAudioPoints::NumberOfReceivePoints(ZU_OUTPUT_TARGET), 40);
    EXPECT_EQ(nAudioPoints::NumberOfReceivePoints(USB_RECORD_TARGET), 2);
    EXPECT_EQ(nAudioPoints::NumberOfReceivePoints(-1), 0);
}

TEST(AudioSourceVocabulary, TargetsAreListedByKindOrderThenNumber)
{
    std::vector<sAudioTarget> targets = {
        {USB_RECORD_TARGET, 0},        {LOCAL_OUTPUT_TARGET, 3}, {INPUT_CHANNEL_SOURCE_TARGET, 9},
        {LOCAL_OUTPUT_TARGET, 1},      {VYM8_INPUT_TARGET, 2},   {FX_UNIT_INPUT_TARGET, 0},
        {NPATH_OUTPUT_TARGET, 5},
    };
    std::stable_sort(targets.begin(), targets.end(), nAudioPoints::AudioTargetCompare);
    const std::vector<sAudioTarget> expected = {
        {VYM8_INPUT_TARGET, 2},   {FX_UNIT_INPUT_TARGET, 0}, {INPUT_CHANNEL_SOURCE_TARGET, 9},
        {LOCAL_OUTPUT_TARGET, 1}, {LOCAL_OUTPUT_TARGET, 3},  {NPATH_OUTPUT_TARGET, 5},
        {USB_RECORD_TARGET, 0},
    };
    EXPECT_EQ(targets, expected);
    // Kinds sharing a key are ordered by kind, so no two different targets are equivalent
    // (a sort needs a strict weak order).
    const sAudioTarget port1(IO_PORT_1_OUTPUT_TARGET, 7);
    const sAudioTarget port2(IO_PORT_2_OUTPUT_TARGET, 2);
    EXPECT_TRUE(nAudioPoints::AudioTargetCompare(port1, port2));
    EXPECT_FALSE(nAudioPoints::AudioTargetCompare(port2, port1));
    const sAudioTarget virtualSource(INPUT_CHANNEL_VIRTUAL_SOURCE_TARGET, 0);
    const sAudioTarget invalid(INVALID_TARGET, 0);
    EXPECT_TRUE(nAudioPoints::AudioTargetCompare(invalid, virtualSource));
    EXPECT_FALSE(nAudioPoints::AudioTargetCompare(virtualSource, invalid));
    EXPECT_FALSE(nAudioPoints::AudioTargetCompare(port1, port1));
}

TEST(AudioSourceVocabulary, SourceTravelsThroughQueuedSignals)
{
    nAudioPoints::RegisterAudioSourceMetaType();
    EXPECT_NE(QMetaType::type("sAudioSource"), static_cast<int>(QMetaType::UnknownType));
}

TEST(AudioPointStripKeys, WhichStripAPointBelongsTo)
{
    // Worked configuration: 2 mono FX sends, 1 stereo; LR mains, stereo.
    const sMixerConfigurationSettings c = WorkedConfiguration();
    struct sSourceCase
    {
        eAudioSourceType mType;
        UWORD mNumber;
        sChannelStripKey mKey;
    };
    const sSourceCase sources[] = {
        {SOURCE_INPUT_INSERT_B_SEND, 95, {INPUT_CHANNEL, 95}},
        {SOURCE_STEREO_GROUP_OUTPUT, 5, {STEREO_GROUP_CHANNEL, 2}},
        {SOURCE_MONO_AUX_INSERT_SEND, 3, {MONO_AUX_CHANNEL, 3}},
        {SOURCE_STEREO_MATRIX_INSERT_SEND, 1, {STEREO_MATRIX_CHANNEL, 0}},
        {SOURCE_MAIN_OUTPUT, 1, {MAIN_CHANNEL, 0}},
        {SOURCE_MAIN_OUTPUT, 2, {MAIN_CHANNEL, 2}},
        {SOURCE_FX_SEND, 1, {MONO_FX_SEND_CHANNEL, 1}},
        {SOURCE_FX_SEND, 2, {STEREO_FX_SEND_CHANNEL, 0}},
        {SOURCE_FX_SEND, 3, {}},
        {SOURCE_MONO_WEDGE, 0, {MONO_WEDGE_CHANNEL, 0}},
        {SOURCE_STEREO_IEM, 1, {STEREO_IEM_CHANNEL, 0}},
        {SOURCE_LOCAL_INPUT, 3, {}},
    };
    for (const sSourceCase& s : sources)
        EXPECT_EQ(nAudioPointStripKeys::GetSourceStripKey(sAudioSource(s.mType, s.mNumber), c), s.mKey)
            << s.mType << ", " << s.mNumber;
    struct sTargetCase
    {
        eAudioTargetType mType;
        UWORD mNumber;
        sChannelStripKey mKey;
    };
    const sTargetCase targets[] = {
        {INPUT_CHANNEL_VIRTUAL_SOURCE_TARGET, 7, {INPUT_CHANNEL, 7}},
        {FX_RETURN_TARGET, 31, {FX_RETURN_CHANNEL, 15}},
        {STEREO_AUX_EXTERNAL_INPUT_RIGHT_TARGET, 2, {STEREO_AUX_CHANNEL, 2}},
        {MONO_MATRIX_INSERT_RETURN_TARGET, 1, {MONO_MATRIX_CHANNEL, 1}},
        {MAIN_EXTERNAL_INPUT_TARGET, 1, {MAIN_CHANNEL, 0}},
        {ZU_OUTPUT_TARGET, 1, {}},
    };
    for (const sTargetCase& t : targets)
        EXPECT_EQ(nAudioPointStripKeys::GetTargetStripKey(sAudioTarget(t.mType, t.mNumber), c), t.mKey)
            << t.mType << ", " << t.mNumber;
    sMixerConfigurationSettings mono = c;
    mono.mMainStereo = false;
    EXPECT_EQ(nAudioPointStripKeys::GetSourceStripKey(sAudioSource(SOURCE_MAIN_OUTPUT, 1), mono),
              sChannelStripKey(MAIN_CHANNEL, 1));
}
