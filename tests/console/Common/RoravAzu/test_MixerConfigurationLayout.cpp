// The mix numbering of the mixer configuration record: worked layouts, edge cases of the
// main modes, and properties that must hold for every valid configuration.
#include "MixerConfigurationTestSupport.h"
#include "TraceCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

namespace
{
struct sLayoutCase
{
    const char* mName;
    sMixerConfigurationSettings mConfiguration;
    UWORD mMixes;
    UBYTE mFirstMain;
    UBYTE mFirstPAFL;
    UBYTE mFirstStereoMatrix;
    UBYTE mFirstStereoAux;
};

std::vector<sLayoutCase> LayoutCases()
{
    return {
        {"worked", WorkedConfiguration(), 22, 14, 16, 20, 12},
        {"fresh image default", MakeConfiguration(10, 0, 0, 0, 10, 0, 0, 0, 1, nMixerConfig::LR, true), 24, 20, 22, 255,
         255},
        {"5.1 with everything", MakeConfiguration(4, 2, 2, 2, 2, 2, 2, 2, 2, nMixerConfig::SURR_5P1, true), 36, 20, 26,
         32, 16},
        {"LCR individual", MakeConfiguration(2, 0, 0, 0, 0, 0, 2, 1, 1, nMixerConfig::LCR, false), 12, 2, 6, 10, 255},
        {"no mains", MakeConfiguration(0, 0, 0, 0, 4, 2, 0, 0, 2, nMixerConfig::NONE, false), 12, 255, 8, 255, 4},
    };
}

TEST(MixerConfigurationLayout, WorkedLayoutsPlaceMainsPAFLAndStereoMatrices)
{
    for (const sLayoutCase& c : LayoutCases())
    {
        SCOPED_TRACE(c.mName);
        const sMixerConfigurationSettings& s = c.mConfiguration;
        EXPECT_TRUE(s.IsValid());
        EXPECT_EQ(s.GetNumberOfMixes(), c.mMixes);
        EXPECT_EQ(s.GetNumberOfMixChannel(MAIN_CHANNEL, 0), c.mFirstMain);
        EXPECT_EQ(s.GetNumberOfMixChannel(STEREO_PAFL_CHANNEL, 0), c.mFirstPAFL);
        EXPECT_EQ(s.GetNumberOfMixChannel(STEREO_MATRIX_CHANNEL, 0), c.mFirstStereoMatrix);
        EXPECT_EQ(s.GetNumberOfMixChannel(STEREO_AUX_CHANNEL, 0), c.mFirstStereoAux);
        EXPECT_EQ(s.GetChannelStripTypeIncPAFLFromMixNumber(c.mFirstPAFL), STEREO_PAFL_CHANNEL);
        EXPECT_EQ(s.GetChannelStripTypeFromMixNumber(c.mFirstPAFL), UNUSED_CHANNEL);
        EXPECT_EQ(s.GetChannelStripTypeFromMixNumber(static_cast<UBYTE>(c.mMixes)), UNUSED_CHANNEL);
    }
}

TEST(MixerConfigurationLayout, WorkedLayoutMixByMix)
{
    const sMixerConfigurationSettings s = WorkedConfiguration();
    struct sMix
    {
        eChannelStripType mType;
        UBYTE mNumber;
        const char* mSide;
    };
    const sMix expected[22] = {
        {MONO_GROUP_CHANNEL, 0, ""},       {MONO_GROUP_CHANNEL, 1, ""},        {STEREO_GROUP_CHANNEL, 0, "Left"},
        {STEREO_GROUP_CHANNEL, 0, "Right"}, {MONO_FX_SEND_CHANNEL, 0, ""},     {MONO_FX_SEND_CHANNEL, 1, ""},
        {MONO_AUX_CHANNEL, 0, ""},         {MONO_AUX_CHANNEL, 1, ""},          {MONO_AUX_CHANNEL, 2, ""},
        {MONO_AUX_CHANNEL, 3, ""},         {STEREO_FX_SEND_CHANNEL, 0, "Left"}, {STEREO_FX_SEND_CHANNEL, 0, "Right"},
        {STEREO_AUX_CHANNEL, 0, "Left"},   {STEREO_AUX_CHANNEL, 0, "Right"},   {MAIN_CHANNEL, 0, "Left"},
        {MAIN_CHANNEL, 0, "Right"},        {UNUSED_CHANNEL, 0, nullptr},       {UNUSED_CHANNEL, 0, nullptr},
        {MONO_MATRIX_CHANNEL, 0, ""},      {MONO_MATRIX_CHANNEL, 1, ""},       {STEREO_MATRIX_CHANNEL, 0, "Left"},
        {STEREO_MATRIX_CHANNEL, 0, "Right"},
    };
    for (UBYTE mix = 0; mix < 22; ++mix)
    {
        SCOPED_TRACE(mix);
        EXPECT_EQ(s.GetChannelStripKeyFromMixNumber(mix), sChannelStripKey(expected[mix].mType, expected[mix].mNumber));
        const char* side = s.GetChannelStripStereoSideNameFromMixNumber(mix);
        if (expected[mix].mSide)
            EXPECT_STREQ(side, expected[mix].mSide);
        else
            EXPECT_EQ(side, nullptr);
    }
    EXPECT_EQ(s.GetFXNumberFromChannelStripKey(sChannelStripKey(STEREO_FX_SEND_CHANNEL, 0)), 2);
    EXPECT_EQ(s.GetChannelStripKeyFromFXNumber(1), sChannelStripKey(MONO_FX_SEND_CHANNEL, 1));
    EXPECT_EQ(s.GetChannelStripKeyFromFXNumber(2), sChannelStripKey(STEREO_FX_SEND_CHANNEL, 0));
    EXPECT_EQ(s.GetChannelStripKeyFromFXNumber(3), sChannelStripKey());
    EXPECT_STREQ(s.GetChannelStripTypeNameFromMixNumber(10), "Stereo FX");
}

TEST(MixerConfigurationLayout, MainModes)
{
    cTraceCapture trace;
    const sMixerConfigurationSettings none = MakeConfiguration(0, 0, 0, 0, 0, 0, 0, 0, 0, nMixerConfig::NONE, false);
    EXPECT_EQ(none.GetNumberOfMixChannel(MAIN_CHANNEL, 0), 255);
    EXPECT_EQ(none.GetBusNumberForMix(MAIN_CHANNEL, 0), 0);
    EXPECT_EQ(trace.Count("Asking for the Bus for a channel that doesn't exist"), 1);

    const sMixerConfigurationSettings lcr = MakeConfiguration(0, 0, 0, 0, 0, 0, 0, 0, 0, nMixerConfig::LCR, false);
    EXPECT_EQ(lcr.GetNumberOfMixChannel(MAIN_CHANNEL, 3), 3);
    EXPECT_FALSE(lcr.DoesMixChannelExist(MAIN_CHANNEL, 3));
    EXPECT_EQ(lcr.GetNumberOfChannels(MAIN_CHANNEL), 3);
    EXPECT_EQ(lcr.GetChannelStripTypeFromMixNumber(3), MAIN_CHANNEL);

    const sMixerConfigurationSettings surround =
        MakeConfiguration(0, 0, 0, 0, 0, 0, 0, 0, 0, nMixerConfig::SURR_5P1, true);
    const char* sides[6] = {"Left", "Right", "", "", "Left", "Right"};
    const UBYTE strips[6] = {0, 0, 2, 3, 4, 4};
    for (UBYTE position = 0; position < 6; ++position)
    {
        EXPECT_STREQ(surround.GetChannelStripStereoSideNameFromMixNumber(position), sides[position]);
        EXPECT_EQ(surround.GetChannelStripKeyFromMixNumber(position).mChannelStripTypeNumber, strips[position]);
        EXPECT_EQ(surround.IsMixChannelStereo(position), position <= 1 || position >= 4);
    }
    EXPECT_FALSE(surround.IsMainChannelStripNumberValid(1));
    EXPECT_FALSE(surround.IsMainChannelStripNumberValid(5));
    EXPECT_TRUE(surround.IsMainChannelStripNumberValid(4));

    const sMixerConfigurationSettings lr = MakeConfiguration(0, 0, 0, 0, 0, 0, 0, 0, 0, nMixerConfig::LR, false);
    EXPECT_EQ(lr.GetChannelStripKeyFromMixNumber(1), sChannelStripKey(MAIN_CHANNEL, 1));
    EXPECT_STREQ(lr.GetChannelStripStereoSideNameFromMixNumber(1), "");
}

TEST(MixerConfigurationLayout, DefaultRecordHasNoMixes)
{
    const sMixerConfigurationSettings s;
    EXPECT_EQ(s.GetNumberOfMixes(), 0);
    EXPECT_TRUE(s.IsValid());
    for (int mix = 0; mix < 256; ++mix)
        EXPECT_EQ(s.GetChannelStripTypeFromMixNumber(static_cast<UBYTE>(mix)), UNUSED_CHANNEL);
}

TEST(MixerConfigurationLayout, LookupsOutsideTheLayoutLogAndAnswerSafely)
{
    cTraceCapture trace;
    const sMixerConfigurationSettings s = WorkedConfiguration();
    EXPECT_EQ(s.GetNumberOfMixChannel(MONO_PAFL_CHANNEL, 0), 255);
    EXPECT_EQ(trace.Count("MONO_PAFL_CHANNEL - doesn't currently exist"), 1);
    EXPECT_EQ(s.GetNumberOfMixChannel(INPUT_CHANNEL, 0), 255);
    EXPECT_EQ(trace.Count("Not Valid Function for this type of channel"), 1);
    EXPECT_EQ(s.GetNumberOfMixChannel(MONO_WEDGE_CHANNEL, 0), 255);
    EXPECT_EQ(s.GetNumberOfChannels(STEREO_IEM_CHANNEL), 255);
    EXPECT_FALSE(s.DoesMixChannelExist(DCA_CHANNEL, 0));
    EXPECT_EQ(trace.Count("Checking Mix exists for unhandled type 12"), 1);
    EXPECT_EQ(s.GetFXNumberFromChannelStripKey(sChannelStripKey(MONO_AUX_CHANNEL, 0)), 0);
    EXPECT_EQ(trace.Count("Asking for FX Number for a channel that isn't FX Send"), 1);
    EXPECT_EQ(s.GetChannelStripTypeNameFromMixNumber(16), nullptr);
    EXPECT_EQ(trace.Count("MixChannel = 16 Not found!"), 1);
    EXPECT_EQ(s.GetChannelStripKeyFromMixNumber(200), sChannelStripKey());
}

// Checks every mix number and every strip of one configuration.
void CheckLayoutProperties(const sMixerConfigurationSettings& s)
{
    const UWORD mixes = s.GetNumberOfMixes();
    ASSERT_LE(mixes, 42);
    for (UWORD m = 0; m < sMixerConfigurationSettings::NUMBER_OF_MIX_NUMBERS; ++m)
    {
        const UBYTE mix = static_cast<UBYTE>(m);
        const eChannelStripType withPAFL = s.GetChannelStripTypeIncPAFLFromMixNumber(mix);
        if (m >= mixes)
        {
            ASSERT_EQ(withPAFL, UNUSED_CHANNEL) << m;
            continue;
        }
        ASSERT_NE(withPAFL, UNUSED_CHANNEL) << m;
        const bool rightLeg = s.IsMixChannelStereo(mix) && !s.IsMixChannelStereoLHS(mix);
        if (s.IsMixChannelStereoLHS(mix))
        {
            ASSERT_EQ(m % 2, 0) << "left leg at odd mix " << m;
            ASSERT_TRUE(s.IsMixChannelStereo(static_cast<UBYTE>(m + 1)));
            ASSERT_FALSE(s.IsMixChannelStereoLHS(static_cast<UBYTE>(m + 1)));
            ASSERT_EQ(s.GetChannelStripKeyFromMixNumber(mix), s.GetChannelStripKeyFromMixNumber(static_cast<UBYTE>(m + 1)));
            ASSERT_STRNE(s.GetChannelStripStereoSideNameFromMixNumber(mix),
                         s.GetChannelStripStereoSideNameFromMixNumber(static_cast<UBYTE>(m + 1)));
        }
        if (withPAFL == STEREO_PAFL_CHANNEL)
        {
            const UBYTE bus = s.GetChannelStripTypeNumberIncPAFLFromMixNumber(mix);
            ASSERT_EQ(s.GetNumberOfMixChannel(STEREO_PAFL_CHANNEL, bus), m - (m - s.GetNumberOfMixChannel(STEREO_PAFL_CHANNEL, 0)) % 2);
            continue;
        }
        const sChannelStripKey key = s.GetChannelStripKeyFromMixNumber(mix);
        ASSERT_EQ(s.GetNumberOfMixChannel(key), rightLeg ? m - 1 : m) << m;
        ASSERT_NE(s.GetChannelStripTypeNameFromMixNumber(mix), nullptr);
    }
    const eChannelStripType types[] = {MONO_GROUP_CHANNEL, STEREO_GROUP_CHANNEL, MONO_FX_SEND_CHANNEL,
                                       STEREO_FX_SEND_CHANNEL, MONO_AUX_CHANNEL, STEREO_AUX_CHANNEL,
                                       MAIN_CHANNEL, MONO_MATRIX_CHANNEL, STEREO_MATRIX_CHANNEL};
    for (eChannelStripType type : types)
    {
        for (UBYTE n = 0; n < s.GetNumberOfChannels(type); ++n)
        {
            if (type == MAIN_CHANNEL && !s.IsMainChannelStripNumberValid(n))
                continue;
            const UBYTE mix = s.GetNumberOfMixChannel(type, n);
            ASSERT_LT(mix, mixes);
            ASSERT_EQ(s.GetChannelStripKeyFromMixNumber(mix), sChannelStripKey(type, n));
            ASSERT_EQ(s.GetBusNumberForMix(type, n), mix);
        }
    }
    const UBYTE fxSends = static_cast<UBYTE>(s.mMonoFXSends + s.mStereoFXSends);
    for (UBYTE fx = 0; fx < fxSends; ++fx)
        ASSERT_EQ(s.GetFXNumberFromChannelStripKey(s.GetChannelStripKeyFromFXNumber(fx)), fx);
}

// The full space of valid configurations is about 182 million; this checks every valid
// one of a grid (each count 0 to 2, every mode, PAFL count and main stereo flag) and a
// fixed-seed sample from the whole range.
TEST(MixerConfigurationLayout, PropertiesHoldForValidConfigurations)
{
    int checked = 0;
    for (int mode = 0; mode < nMixerConfig::NUMBER_OF_MAIN_MIX_MODES; ++mode)
        for (int stereo = 0; stereo < 2; ++stereo)
            for (int pafl = 0; pafl <= 2; ++pafl)
                for (int grid = 0; grid < 6561; ++grid)
                {
                    int c[8];
                    for (int i = 0, g = grid; i < 8; ++i, g /= 3)
                        c[i] = g % 3;
                    const sMixerConfigurationSettings s =
                        MakeConfiguration(c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7], pafl, mode, stereo != 0);
                    if (!s.IsValid())
                        continue;
                    CheckLayoutProperties(s);
                    if (HasFatalFailure())
                        return;
                    ++checked;
                }
    // Sampled by sharing out the room of 42 mixes among the counts in a random order, so
    // that large counts are drawn as often as small ones.
    std::mt19937 random(12);
    for (int sampled = 0; sampled < 50000;)
    {
        const int mode = static_cast<int>(random() % nMixerConfig::NUMBER_OF_MAIN_MIX_MODES);
        const int pafl = static_cast<int>(random() % 3);
        int room = 42 - sMixerConfigurationSettings::GetNumberOfMainMixChannels(
                            static_cast<nMixerConfig::eMainMixMode>(mode)) - 2 * pafl;
        int fxRoom = 12;
        int c[8] = {};
        int order[8] = {0, 1, 2, 3, 4, 5, 6, 7};
        std::shuffle(order, order + 8, random);
        for (int i : order)
        {
            const int weight = (i % 2 == 1) ? 2 : 1; // odd indexes are the stereo counts
            int most = room / weight;
            if (i == 2 || i == 3)
                most = std::min(most, fxRoom);
            c[i] = static_cast<int>(random() % static_cast<unsigned>(most + 1));
            room -= weight * c[i];
            if (i == 2 || i == 3)
                fxRoom -= c[i];
        }
        const sMixerConfigurationSettings s =
            MakeConfiguration(c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7], pafl, mode, random() % 2 == 0);
        if (!s.IsValid())
            continue;
        ++sampled;
        CheckLayoutProperties(s);
        if (HasFatalFailure())
            return;
    }
    EXPECT_GT(checked, 10000);
}
} // namespace
