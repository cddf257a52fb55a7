#include "cScaleUtility.h"

#include <cmath>

int cScaleUtility::GetHeightFromGain(int gain, float scale, int minGain)
{
    return static_cast<int>(std::floor(static_cast<float>(gain - minGain) * scale));
}

int cScaleUtility::GetHeightFromGain(int gain, int minGain, int maxGain, int height)
{
    if (maxGain == minGain)
        return 0;
    const float value = static_cast<float>(gain - minGain) * static_cast<float>(height) /
                        static_cast<float>(maxGain - minGain);
    return static_cast<int>(std::round(value));
}

float cScaleUtility::GetFloatHeightFromGain(int gain, float scale, int minGain)
{
    return scale * static_cast<float>(gain - minGain);
}

int cScaleUtility::ScaleLevel(int level, float scale, int minLevel)
{
    return static_cast<int>(std::floor(static_cast<float>(level - minLevel) * scale));
}

int cScaleUtility::ScaleHeight(float height, float scale, int minLevel)
{
    return minLevel + static_cast<int>(std::ceil(height / scale));
}

float cScaleUtility::ScaleLevelFloat(int level, float scale, int minLevel, int maxLevel, float maxHeight)
{
    if (level < minLevel)
        return 0.0f;
    if (level > maxLevel)
        return std::trunc(maxHeight);
    return static_cast<float>(level - minLevel) * scale;
}
