// Strip-type names, main texts that follow the mixer configuration, the input lists that
// follow the input configuration, and the strips that own sources.
#include "FactoryTestSupport.h"
#include "TraceCapture.h"
#include "cProjectUIUtility.h"
#include "cThemeColours.h"

#include <gtest/gtest.h>

TEST(ChannelTypeNames, FullAndShortNames)
{
    EXPECT_EQ(cProjectUIUtility::GetChannelTypeFullName(STEREO_AUX_CHANNEL, true), QStringLiteral("Stereo Aux"));
    EXPECT_EQ(cProjectUIUtility::GetChannelTypeFullName(STEREO_AUX_CHANNEL, false), QStringLiteral("Aux"));
    EXPECT_EQ(cProjectUIUtility::GetChannelTypeFullName(MONO_WEDGE_CHANNEL, true), QStringLiteral("Mono Wedge"));
    EXPECT_EQ(cProjectUIUtility::GetChannelTypeFullName(MONO_PAFL_CHANNEL, true), QStringLiteral("Unused"));
    EXPECT_EQ(cProjectUIUtility::GetChannelTypeShortName(MONO_GROUP_CHANNEL, true), QStringLiteral("Grp"));
    EXPECT_EQ(cProjectUIUtility::GetChannelTypeShortName(STEREO_GROUP_CHANNEL, true), QStringLiteral("StGrp"));
    EXPECT_EQ(cProjectUIUtility::GetChannelTypeShortName(STEREO_GROUP_CHANNEL, false), QStringLiteral("Grp"));
    EXPECT_EQ(cProjectUIUtility::GetChannelTypeShortName(STEREO_IEM_CHANNEL, true), QStringLiteral("PAFL"));
    EXPECT_TRUE(cProjectUIUtility::GetChannelTypeShortName(MONO_PAFL_CHANNEL, true).isEmpty());
    EXPECT_EQ(cProjectUIUtility::GetStereoSideSuffix(true, true), QStringLiteral("Left"));
    EXPECT_TRUE(cProjectUIUtility::GetStereoSideShortSuffix(false, true).isEmpty());
    EXPECT_EQ(cProjectUIUtility::GetUSBPlayRecDescription(7), QStringLiteral("USB Play R"));
}

TEST(ChannelTypeNames, NumbersAndColours)
{
    EXPECT_EQ(cProjectUIUtility::GetMaximumNumberOfChannelStripType(INPUT_CHANNEL), 64);
    cTraceCapture trace;
    EXPECT_EQ(cProjectUIUtility::GetMaximumNumberOfChannelStripType(MONO_PAFL_CHANNEL), 0);
    EXPECT_EQ(trace.Count("Unhandled ChannelStripType:16"), 1);
    EXPECT_EQ(cProjectUIUtility::GetChannelStripDefaultColour(MAIN_CHANNEL), RGB_LED_YELLOW);
    EXPECT_EQ(cProjectUIUtility::GetChannelStripDefaultColour(MONO_PAFL_CHANNEL), RGB_LED_OFF);
    EXPECT_EQ(cProjectUIUtility::GetQColour(static_cast<eRGBLEDColours>(12)),
              cThemeColours::Instance()->ledColours.off);
    EXPECT_EQ(&cProjectUIUtility::GetQColour(RGB_LED_RED), &cThemeColours::Instance()->ledColours.red);
}

TEST(MainTexts, SurroundWithJoinedMains)
{
    cFixedConfigurationSource source;
    source.mMixer.mMainMixMode = nMixerConfig::SURR_5P1;
    source.mMixer.mMainStereo = true;
    cProjectUIUtility::MixerConfigurationChanged();
    const sRepresentedData mains = cProjectUIUtility::GetMainRepresentedData();
    ASSERT_EQ(mains.mCount, 6);
    const UWORD values[] = {0, 0, 2, 3, 4, 4};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(mains.mValues[i], values[i]) << i;
    EXPECT_EQ(mains.mTexts[0], mains.mTexts[1]);
    EXPECT_EQ(mains.mTexts[4], mains.mTexts[5]);
    const char* typeLabels[] = {"LR", "LR", "C", "LFE", "sLR", "sLR"};
    const char* audioLabels[] = {"L", "R", "C", "LFE", "sL", "sR"};
    for (UBYTE i = 0; i < 6; ++i)
    {
        EXPECT_EQ(cProjectUIUtility::GetMainChannelTypeDescription(i),
                  QStringLiteral("Main (%1)").arg(QLatin1String(typeLabels[i])));
        EXPECT_EQ(cProjectUIUtility::GetMainChannelAudioDescription(i),
                  QStringLiteral("Main (%1)").arg(QLatin1String(audioLabels[i])));
    }
}

TEST(MainTexts, MonoMainLists)
{
    cFixedConfigurationSource source;
    source.mMixer.mMainMixMode = nMixerConfig::LR;
    source.mMixer.mMainStereo = true;
    cProjectUIUtility::MixerConfigurationChanged();
    sRepresentedData monos = cProjectUIUtility::GetMonoMainRepresentedData();
    for (int i = 0; i < monos.mCount; ++i)
    {
        EXPECT_EQ(monos.mValues[i], 0);
        EXPECT_EQ(monos.mTexts[i], QStringLiteral("No Monos"));
    }
    source.mMixer.mMainMixMode = nMixerConfig::LRM;
    cProjectUIUtility::MixerConfigurationChanged();
    monos = cProjectUIUtility::GetMonoMainRepresentedData();
    ASSERT_EQ(monos.mCount, 6);
    for (int i = 0; i < monos.mCount; ++i)
    {
        EXPECT_EQ(monos.mValues[i], 2);
        EXPECT_EQ(monos.mTexts[i], QStringLiteral("3 (M)"));
    }
}

TEST(MainTexts, OutOfRangeMainIsTraced)
{
    cTraceCapture trace;
    EXPECT_EQ(cProjectUIUtility::GetMainChannelTypeDescription(6), QStringLiteral("Unknown Main"));
    EXPECT_EQ(trace.Count("GetMainChannelTypeDescription out of range: 6"), 1);
}

TEST(InputTexts, PairedInputsShareOneEntry)
{
    cFixedConfigurationSource source;
    for (UBYTE& pair : source.mInput.mInputPairIsStereo)
        pair = 0;
    source.mInput.mInputPairIsStereo[0] = 1;
    cProjectUIUtility::InputConfigurationChanged();
    const sRepresentedData inputs = cProjectUIUtility::GetInputRepresentedData();
    ASSERT_EQ(inputs.mCount, 64);
    for (int i = 0; i < 2; ++i)
    {
        EXPECT_EQ(inputs.mTexts[i], QStringLiteral("1/2"));
        EXPECT_EQ(inputs.mValues[i], 0);
    }
    EXPECT_EQ(inputs.mTexts[2], QStringLiteral("3"));
    const sRepresentedData monos = cProjectUIUtility::GetMonoInputRepresentedData();
    for (int i = 0; i < 3; ++i)
    {
        EXPECT_EQ(monos.mTexts[i], QStringLiteral("3"));
        EXPECT_EQ(monos.mValues[i], 2);
    }
    EXPECT_EQ(monos.mTexts[3], QStringLiteral("4"));
}

TEST(StripKeys, FXSendSourcesFollowTheSendCounts)
{
    cFixedConfigurationSource source;
    source.mMixer.mMonoFXSends = 4;
    source.mMixer.mStereoFXSends = 4;
    EXPECT_EQ(cProjectUIUtility::GetChannelStripKeyForAudioSource(sAudioSource(SOURCE_FX_SEND, 5)),
              sChannelStripKey(STEREO_FX_SEND_CHANNEL, 1));
    EXPECT_EQ(cProjectUIUtility::GetChannelStripKeyForAudioSource(sAudioSource(SOURCE_FX_SEND, 9)),
              sChannelStripKey(UNUSED_CHANNEL, 0));
    source.mMixer.mMainMixMode = nMixerConfig::LR;
    source.mMixer.mMainStereo = true;
    EXPECT_EQ(cProjectUIUtility::GetChannelStripKeyForAudioSource(sAudioSource(SOURCE_MAIN_OUTPUT, 1)),
              sChannelStripKey(MAIN_CHANNEL, 0));
    source.mMixer.mMainStereo = false;
    EXPECT_EQ(cProjectUIUtility::GetChannelStripKeyForAudioSource(sAudioSource(SOURCE_MAIN_OUTPUT, 1)),
              sChannelStripKey(MAIN_CHANNEL, 1));
}
