// Strip keys (order, QML gadget) and the fixed texts and families of the strip types.
#include "ChannelTypeTexts.h"
#include "TraceCapture.h"

#include <QMetaProperty>
#include <QVariant>

#include <gtest/gtest.h>

#include <map>

using namespace nChannelTypeTexts;

namespace
{
QString Text(const char* text)
{
    return text ? QString::fromLatin1(text) : QStringLiteral("<null>");
}
} // namespace

TEST(ChannelStripKey, OrdersByTypeThenNumberAndCarriesItsFieldsToQml)
{
    const sChannelStripKey muteGroup(DCA_CHANNEL, 16);
    EXPECT_TRUE(sChannelStripKey(INPUT_CHANNEL, 95) < sChannelStripKey(MONO_GROUP_CHANNEL, 0));
    EXPECT_TRUE(sChannelStripKey(DCA_CHANNEL, 15) < muteGroup);
    EXPECT_FALSE(muteGroup < muteGroup);
    std::map<sChannelStripKey, int> keys{{muteGroup, 1}, {sChannelStripKey(INPUT_CHANNEL, 3), 2}, {sChannelStripKey(), 3}};
    EXPECT_EQ(keys.begin()->second, 3);
    EXPECT_EQ(keys.rbegin()->second, 1);

    const QVariant value = QVariant::fromValue(muteGroup);
    EXPECT_EQ(value.value<sChannelStripKey>(), muteGroup);
    const QMetaObject& meta = sChannelStripKey::staticMetaObject;
    const QMetaProperty type = meta.property(meta.indexOfProperty("type"));
    const QMetaProperty number = meta.property(meta.indexOfProperty("number"));
    ASSERT_TRUE(type.isValid());
    ASSERT_TRUE(number.isValid());
    EXPECT_FALSE(type.isWritable());
    EXPECT_EQ(type.readOnGadget(&muteGroup).toInt(), 12);
    EXPECT_EQ(number.readOnGadget(&muteGroup).toInt(), 16);
}

TEST(ChannelTypeTexts, EveryNamedTypeInItsFourLengths)
{
    struct sCase
    {
        eChannelStripType mType;
        bool mStereo;
        const char* mFull;
        const char* mShort;
        const char* mTypeName;
        const char* mReallyShort;
    };
    const sCase cases[] = {
        {UNUSED_CHANNEL, false, nullptr, "", "", ""},
        {INPUT_CHANNEL, false, "Input", "Ip", "Ip", "Ip"},
        {INPUT_CHANNEL, true, "St Input", "St Ip", "St Ip", "SIp"},
        {MONO_GROUP_CHANNEL, false, "Mono Group", "Grp", "Grp", "Grp"},
        {STEREO_GROUP_CHANNEL, true, "Stereo Group", "St Grp", "St Grp", "StGp"},
        {MONO_AUX_CHANNEL, false, "Mono Aux", "Aux", "Aux", "Aux"},
        {STEREO_AUX_CHANNEL, true, "Stereo Aux", "St Aux", "St Aux", "SAux"},
        {MONO_FX_SEND_CHANNEL, false, "Mono FX", "FX", "FX", "FX"},
        {STEREO_FX_SEND_CHANNEL, true, "Stereo FX", "St FX", "St FX", "StFX"},
        {MAIN_CHANNEL, false, "Main", "Main", "Main", "Main"},
        {MAIN_CHANNEL, true, "Main", "Main", "St Main", "Main"},
        {MONO_MATRIX_CHANNEL, false, "Mono Matrix", "Mtx", "Mtx", "Mtx"},
        {STEREO_MATRIX_CHANNEL, true, "Stereo Matrix", "St Mtx", "St Mtx", "SMtx"},
        {FX_RETURN_CHANNEL, true, "FX Return", "FXRet", "FXRet", "FXR"},
        {DCA_CHANNEL, false, "DCA", "DCA", "DCA", "DCA"},
        {MONO_WEDGE_CHANNEL, false, "Mono Wedge", "PAFL", "PAFL", "PAFL"},
        {STEREO_IEM_CHANNEL, true, "Stereo IEM", "PAFL", "St PAFL", "PAFL"},
        {MIDI_STRIP, false, "MIDI", "MIDI", "MIDI", "MIDI"},
    };
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "type " << c.mType << " stereo " << c.mStereo);
        cTraceCapture trace;
        EXPECT_EQ(Text(FullName(c.mType, c.mStereo)), Text(c.mFull));
        EXPECT_EQ(Text(ShortName(c.mType, c.mStereo)), Text(c.mShort));
        EXPECT_EQ(TypeName(c.mType, c.mStereo), QString::fromLatin1(c.mTypeName));
        EXPECT_EQ(ReallyShortName(c.mType, c.mStereo), QString::fromLatin1(c.mReallyShort));
        // Only the missing full name of "no strip" is an error.
        EXPECT_EQ(trace.Count("Unhandled Channel Type in GetChannelTypeName 0"), c.mFull ? 0 : 1);
    }
}

TEST(ChannelTypeTexts, ThePAFLBusTypesAndBeyondFailWithTheirTexts)
{
    for (int value : {16, 17, 18, -1})
    {
        SCOPED_TRACE(value);
        const auto type = static_cast<eChannelStripType>(value);
        cTraceCapture trace;
        EXPECT_EQ(FullName(type, false), nullptr);
        EXPECT_EQ(ShortName(type, true), nullptr);
        EXPECT_TRUE(TypeName(type, true).isNull());
        EXPECT_TRUE(ReallyShortName(type, false).isNull());
        const std::string number = std::to_string(value);
        EXPECT_EQ(trace.Count(("Unhandled Channel Type in GetChannelTypeName " + number).c_str()), 2);
        EXPECT_EQ(trace.Count(("Unhandled Channel Type in typeName " + number).c_str()), 1);
        EXPECT_EQ(trace.Count(("Unhandled Channel Type in GetReallyShortChannelTypeName " + number).c_str()), 1);
        EXPECT_FALSE(IsPAFL(type));
    }
}

TEST(ChannelTypeTexts, FamiliesCoverExactlyTheirTypes)
{
    for (int value = 0; value <= 17; ++value)
    {
        SCOPED_TRACE(value);
        const auto type = static_cast<eChannelStripType>(value);
        EXPECT_EQ(IsFXSend(type), value == 6 || value == 7);
        EXPECT_EQ(IsMain(type), value == 8);
        EXPECT_EQ(IsAux(type), value == 4 || value == 5);
        EXPECT_EQ(IsGroup(type), value == 2 || value == 3);
        EXPECT_EQ(IsMatrix(type), value == 9 || value == 10);
        EXPECT_EQ(IsPAFL(type), value == 13 || value == 14);
    }
}
