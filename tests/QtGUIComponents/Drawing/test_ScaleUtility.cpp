#include "cScaleUtility.h"
#include "cScreenScaling.h"

#include <gtest/gtest.h>

TEST(ScaleUtility, GainToPixelFunctions)
{
    EXPECT_EQ(cScaleUtility::GetHeightFromGain(10, 1.5f, 0), 15);
    EXPECT_EQ(cScaleUtility::GetHeightFromGain(-3, 1.0f, 0), -3);
    EXPECT_EQ(cScaleUtility::GetHeightFromGain(100, 0, 100, 272), 272);
    EXPECT_EQ(cScaleUtility::GetHeightFromGain(50, 0, 100, 5), 3); // 2.5 rounds away from zero
    EXPECT_EQ(cScaleUtility::GetHeightFromGain(5, 5, 5, 10), 0);   // an empty range gives no height
    EXPECT_FLOAT_EQ(cScaleUtility::GetFloatHeightFromGain(3, 0.5f, 1), 1.0f);
    EXPECT_EQ(cScaleUtility::ScaleLevel(7, 0.5f, 0), 3);
    EXPECT_EQ(cScaleUtility::ScaleHeight(3.0f, 0.5f, 0), 6);
}

TEST(ScaleUtility, ScaleLevelFloatClampsBothEnds)
{
    EXPECT_FLOAT_EQ(cScaleUtility::ScaleLevelFloat(-1, 2.0f, 0, 10, 20.7f), 0.0f);
    EXPECT_FLOAT_EQ(cScaleUtility::ScaleLevelFloat(11, 2.0f, 0, 10, 20.7f), 20.0f);
    EXPECT_FLOAT_EQ(cScaleUtility::ScaleLevelFloat(5, 2.0f, 0, 10, 20.7f), 10.0f);
}

TEST(ScreenScaling, StartsAtOneAndStoresTheFactor)
{
    EXPECT_DOUBLE_EQ(cScreenScaling::GetPlatformDpiFontScale(), 1.0);
    const double previous = cScreenScaling::GetScalingFactor();
    cScreenScaling::SetScalingFactor(0.68);
    EXPECT_DOUBLE_EQ(cScreenScaling::GetScalingFactor(), 0.68);
    EXPECT_DOUBLE_EQ(cScreenScaling::GetQMLFontScalingFactor(), 0.68); // device pixel ratio 1 offscreen
    cScreenScaling::SetScalingFactor(previous);
}
