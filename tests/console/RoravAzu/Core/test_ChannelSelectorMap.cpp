// The channel selector's numbering: every channel parameter belongs to one control, kind and
// channel, and the table gives each control its blocks.
#include "ChannelSelectorParameterMap.h"

#include <gtest/gtest.h>

using namespace nChannelSelectorMap;

namespace
{
bool InUnusedBlock(UWORD parameter)
{
    const UWORD unused[][2] = {{5783, 5878}, {14159, 14254}, {17399, 17454}, {20423, 20478}};
    for (const auto& range : unused)
        if (parameter >= range[0] && parameter <= range[1])
            return true;
    return false;
}
} // namespace

TEST(ChannelSelectorMap, EveryChannelParameterBelongsToOneControlKindAndChannelOutsideTheUnusedBlocks)
{
    for (UWORD parameter = FIRST_CHANNEL_PARAMETER; parameter <= LAST_CHANNEL_PARAMETER; ++parameter)
    {
        sChannelParameter found;
        const bool known = FindChannelParameter(parameter, found);
        EXPECT_EQ(known, !InUnusedBlock(parameter)) << parameter;
        if (known)
            EXPECT_EQ(ChannelParameter(*found.mControl, found.mKind, found.mChannel), parameter) << parameter;
    }
    sChannelParameter none;
    EXPECT_FALSE(FindChannelParameter(FIRST_CHANNEL_PARAMETER - 1, none));
    EXPECT_FALSE(FindChannelParameter(PAFL_CLEAR_OUTPUT, none));
}

TEST(ChannelSelectorMap, NoTwoControlsOfOneKindShareAChannelParameterExceptTheMixInsert)
{
    std::vector<int> claims(LAST_CHANNEL_PARAMETER + 1, 0);
    for (UWORD method = FIRST_CONTROL; method <= LAST_CONTROL; ++method)
        if (const sControl* control = FindControl(method))
            for (UBYTE kind = 0; kind < NUMBER_OF_KINDS; ++kind)
                for (UBYTE channel = 0; channel < CHANNELS[kind]; ++channel)
                    if (const UWORD parameter = ChannelParameter(*control, kind, channel))
                        ++claims[parameter];
    for (UWORD parameter = FIRST_CHANNEL_PARAMETER; parameter <= LAST_CHANNEL_PARAMETER; ++parameter)
    {
        const bool mixInsert = parameter >= 21039 && parameter <= 21206;
        EXPECT_EQ(claims[parameter], InUnusedBlock(parameter) ? 0 : mixInsert ? 2 : 1) << parameter;
    }
}

struct sMapCase
{
    UWORD mParameter;
    UWORD mControl;
    UBYTE mKind;
    UBYTE mChannel;
};

TEST(ChannelSelectorMap, ChannelParametersByTable)
{
    const sMapCase cases[] = {
        {4247, 4096, AUDIO_CHANNEL_INPUT, 0},
        {4342, 4096, AUDIO_CHANNEL_INPUT, 95},      // input 96's virtual sound check
        {4343, 4097, AUDIO_CHANNEL_INPUT, 0},       // stereo width of input 1
        {5019, 4104, AUDIO_CHANNEL_INPUT, 4},       // preamp gain of input 5
        {8855, 4145, AUDIO_CHANNEL_INPUT, 0},       // band 1 width of input 1
        {8855 + 20 * 2 + 5 * 1 + 3, 4153, AUDIO_CHANNEL_INPUT, 2},
        {10871, 4145, AUDIO_CHANNEL_FX_RETURN, 0},
        {11190, 4164, AUDIO_CHANNEL_FX_RETURN, 15}, // FX return 16, band 4 bypass
        {11191, 4165, AUDIO_CHANNEL_FX_RETURN, 0},
        {12326, 4164, AUDIO_CHANNEL_MIX, 55},
        {13583 + 4, 4177, AUDIO_CHANNEL_INPUT, 4},
        {17063 + 3, 4177, AUDIO_CHANNEL_MIX, 3},
        {18799, 4208, AUDIO_CHANNEL_MIX, 0},
        {20366, 4235, AUDIO_CHANNEL_MIX, 55},       // mix 56, band 28 gain
        {20535 + 7, 4239, AUDIO_CHANNEL_MIX, 7},
        {20591 + 1, 4240, AUDIO_CHANNEL_MIX, 1},
        {20647, 4104, AUDIO_CHANNEL_MIX, 0},
        {21039 + 3, 4139, AUDIO_CHANNEL_MIX, 3},    // the mix insert answers as insert 1
        {21098, 4140, AUDIO_CHANNEL_MIX, 3},
        {21206, 4141, AUDIO_CHANNEL_MIX, 55},
    };
    for (const sMapCase& c : cases)
    {
        sChannelParameter found;
        ASSERT_TRUE(FindChannelParameter(c.mParameter, found)) << c.mParameter;
        EXPECT_EQ(found.mControl->mMethod, c.mControl) << c.mParameter;
        EXPECT_EQ(found.mKind, c.mKind) << c.mParameter;
        EXPECT_EQ(found.mChannel, c.mChannel) << c.mParameter;
    }
}

TEST(ChannelSelectorMap, BothInsertControlsOfAMixWriteItsOneInsert)
{
    EXPECT_EQ(ChannelParameter(*FindControl(4140), AUDIO_CHANNEL_MIX, 3), 21098);
    EXPECT_EQ(ChannelParameter(*FindControl(4143), AUDIO_CHANNEL_MIX, 3), 21098);
    EXPECT_EQ(ChannelParameter(*FindControl(4143), AUDIO_CHANNEL_INPUT, 3), 8663 + 3);
}

TEST(ChannelSelectorMap, ControlsWithoutAKindOrNumberHaveNone)
{
    for (UWORD method : {4109, 4113, 4183, 4237, 4241, 4242, 4243, 4244, 4245, 4246, 4095, 4247})
        EXPECT_EQ(FindControl(method), nullptr) << method;
    EXPECT_EQ(ChannelParameter(*FindControl(4096), AUDIO_CHANNEL_MIX, 0), 0);
    EXPECT_EQ(ChannelParameter(*FindControl(4210), AUDIO_CHANNEL_INPUT, 0), 0);
    EXPECT_EQ(ChannelParameter(*FindControl(4177), AUDIO_CHANNEL_FX_RETURN, 0), 0);
    EXPECT_EQ(ChannelParameter(*FindControl(4177), AUDIO_CHANNEL_INPUT, 96), 0);
}
