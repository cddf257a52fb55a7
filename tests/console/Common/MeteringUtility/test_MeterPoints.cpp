// Meter points: the mapping to the repeater's parameters, the right-hand partners and the
// source point texts.
#include "TraceCapture.h"
#include "cGUIMeteringUtility.h"
#include "cMeteringObjectNames.h"
#include "cMeteringUtility.h"

#include <gtest/gtest.h>

#include <set>

namespace
{
struct sPointCase
{
    int mType;
    int mNumber;
    UWORD mParameter;
    bool mTraces;
};
} // namespace

TEST(MeterPoints, ParametersOfKnownPoints)
{
    const sPointCase cases[] = {
        {5, 0, 4489, false},  {5, 95, 4584, false}, {5, 96, 4489, true},  {15, 55, 5304, false},
        {18, 0, 5417, false}, {31, 3, 6885, false}, {32, 15, 7078, false}, {39, 0, 6845, true},
        {22, 0, 6314, false}, {23, 0, 6306, false}, {49, 0, 6322, false}, {67, 31, 6305, false},
        {47, 30, 6400, false}, {48, 31, 6401, true}};
    for (const sPointCase& c : cases)
    {
        cTraceCapture trace;
        EXPECT_EQ(cMeteringUtility::GetParamPoint(static_cast<eMeterType>(c.mType), static_cast<UBYTE>(c.mNumber)),
                  c.mParameter)
            << c.mType << "," << c.mNumber;
        EXPECT_EQ(trace.Count("TypeNumber out of range") > 0, c.mTraces) << c.mType << "," << c.mNumber;
    }
}

TEST(MeterPoints, EveryValidPointHasAParameterOfItsOwnInTheRepeatersRange)
{
    cTraceCapture trace;
    std::set<UWORD> parameters;
    int points = 0;
    for (int type = 1; type <= cMeteringUtility::LAST_METER_TYPE; ++type)
        for (int n = 0; n < cMeteringUtility::GetMaxNumberWithinType(static_cast<eMeterType>(type)); ++n)
        {
            const UWORD parameter =
                cMeteringUtility::GetParamPoint(sMeterPoint(static_cast<eMeterType>(type), static_cast<UBYTE>(n)));
            EXPECT_GE(parameter, 4105) << type << "," << n;
            EXPECT_LE(parameter, 7084) << type << "," << n;
            parameters.insert(parameter);
            ++points;
        }
    EXPECT_EQ(points, 2292);
    EXPECT_EQ(parameters.size(), 2292u);
    EXPECT_EQ(trace.Events().size(), 0u);
}

TEST(MeterPoints, BadKindsTraceAndGiveNoParameter)
{
    cTraceCapture trace;
    EXPECT_EQ(cMeteringUtility::GetParamPoint(sMeterPoint()), 0);
    EXPECT_EQ(trace.Events().size(), 0u);
    EXPECT_EQ(cMeteringUtility::GetParamPoint(MT_NONE, 0), 0);
    EXPECT_EQ(trace.Count("TypeNumber out of range, eMeterType:0,  TypeNumber:0,  Max:0"), 1);
    EXPECT_EQ(trace.Count("Unhandled eMeterType:0, TypeNumber:0"), 1);
    EXPECT_EQ(cMeteringUtility::GetParamPoint(static_cast<eMeterType>(70), 0), 0);
    EXPECT_EQ(cMeteringUtility::GetInputParamPoint(MT_MIX_POST_PEQ, 3), 0);
    EXPECT_EQ(trace.Count("Unhandled eMeterType:12, InputChannel:3"), 1);
    EXPECT_EQ(cMeteringUtility::GetMixParamPoint(MT_INPUT_POST_PEQ, 3), 0);
    EXPECT_EQ(trace.Count("Unhandled eMeterType:3, MixNumber:3"), 1);
    EXPECT_EQ(cMeteringUtility::GetFXUnitOutputParamPoint(0, 16), 0);
    EXPECT_EQ(trace.Count("FX Metering type out of range"), 1);
    EXPECT_EQ(cMeteringUtility::GetDynamcisParamPoint(MT_TAP_TEMPO, 1), 0);
    EXPECT_EQ(trace.Count("Unhandled eMeterType:49, DynamicsUnit:1"), 1);
}

TEST(MeterPoints, RightHandPartners)
{
    EXPECT_EQ(sMeterPoint(MT_INPUT_POST_DIGITAL_ATTEN, 7).GetRHSMeterPoint(),
              sMeterPoint(MT_INPUT_POST_DIGITAL_ATTEN, 8));
    EXPECT_EQ(sMeterPoint(MT_FX_SEND_MONO, 3).GetRHSMeterPoint(), sMeterPoint(MT_FX_SEND_RIGHT, 3));
    EXPECT_EQ(sMeterPoint(MT_DYNAMICS_IN, 4).GetRHSMeterPoint(), sMeterPoint(MT_DYNAMICS_IN, 5));
    EXPECT_EQ(sMeterPoint(MT_PAFL_LEFT, 2).GetRHSMeterPoint(), sMeterPoint(MT_PAFL_RIGHT, 2));
    cTraceCapture trace;
    EXPECT_EQ(sMeterPoint(MT_INPUT_POST_GATE_SC, 2).GetRHSMeterPoint(), sMeterPoint());
    EXPECT_EQ(trace.Count("Cant create a RHS Meter point for eMeterType:6,  TypeNumber:2"), 1);
    for (eMeterType right : {MT_MONITOR_STEREO_RIGHT, MT_FX_SEND_RIGHT, MT_FX_RETURN_PRE_EQ_RIGHT,
                             MT_FX_RETURN_POST_EQ_RIGHT, MT_RTA_RIGHT, MT_PAFL_RIGHT})
        EXPECT_FALSE(sMeterPoint(right, 0).HasRHSMeterPoint()) << right;
    for (eMeterType left : {MT_INPUT_POST_DELAY, MT_MIX_POST_INSERT, MT_MONITOR_STEREO_LEFT, MT_FX_SEND_LEFT,
                            MT_FX_RETURN_POST_EQ_LEFT, MT_RTA_LEFT, MT_DYNAMICS_OUT})
        EXPECT_TRUE(sMeterPoint(left, 0).HasRHSMeterPoint()) << left;
}

TEST(MeterPoints, SourcePointTexts)
{
    EXPECT_EQ(cGUIMeteringUtility::GetMeterSourceDescription(MT_MIX_POST_DIGITAL_ATTEN), "Post Preamp");
    EXPECT_EQ(cGUIMeteringUtility::GetMeterSourceDescription(MT_INPUT_POST_PEQ), "Post Gate/PEQ");
    EXPECT_EQ(cGUIMeteringUtility::GetMeterSourceDescription(MT_MIX_POST_INSERT), "Post Insert Return");
    for (eMeterType none : {MT_INPUT_GATE_GR, MT_INPUT_COMP_GR, MT_MIX_COMP_GR})
    {
        cTraceCapture trace;
        EXPECT_TRUE(cGUIMeteringUtility::GetMeterSourceDescription(none).isEmpty());
        EXPECT_EQ(trace.Count("Invalid Meter Type: " + std::to_string(none)), 1);
    }
}

TEST(MeteringObjectNames, WithoutDiscoveredUnitsEveryNameIsUnprefixed)
{
    EXPECT_EQ(cMeteringObjectNames::MeterPointRepeaterName(), "Metering Repeater");
    EXPECT_EQ(cMeteringObjectNames::SelectedChannelRepeaterName(), "Metering Repeater");
    EXPECT_EQ(cMeteringObjectNames::BallisticsRepeaterName(), "Metering Repeater");
    EXPECT_EQ(cMeteringObjectNames::RackMeteringSourcesName(), "Metering Sources");
}
