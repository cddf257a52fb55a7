#pragma once
// Gain-to-pixel arithmetic of meters and scales. Gains and levels are integers in the
// caller's units; scales are pixels per unit.
class cScaleUtility
{
public:
    cScaleUtility() = delete;

    static int GetHeightFromGain(int gain, float scale, int minGain);
    // Rounded to the nearest pixel, halves away from zero, so gain == maxGain gives height.
    static int GetHeightFromGain(int gain, int minGain, int maxGain, int height);
    static float GetFloatHeightFromGain(int gain, float scale, int minGain);
    static int ScaleLevel(int level, float scale, int minLevel);
    // The inverse of ScaleLevel.
    static int ScaleHeight(float height, float scale, int minLevel);
    static float ScaleLevelFloat(int level, float scale, int minLevel, int maxLevel, float maxHeight);
};
