#pragma once
// The process-wide scaling values: every design-pixel size, margin, radius and font of the
// widget library is multiplied by the scaling factor.
//
// Thread rules: set once on the main thread at start, before any widget exists; read from
// any thread afterwards.
class cScreenScaling
{
public:
    cScreenScaling() = delete;

    // Also fixes the QML font factor: f times the application's device pixel ratio.
    static void SetScalingFactor(double f);
    static double GetScalingFactor() { return mScreenScalingFactor; }
    static double GetQMLFontScalingFactor() { return mQMLFontScalingFactor; }
    static void SetPixelDensity(double density) { mPixelDensity = density; }
    static double GetPixelDenisty() { return mPixelDensity; }
    static double GetPlatformDpiFontScale() { return 1.0; }

private:
    static double mScreenScalingFactor;
    static double mQMLFontScalingFactor;
    static double mPixelDensity;
};
