// The touch-screen scaling of the application object: the factor the screens are drawn
// at, quantised so that it never rounds up, and the I/O screen's cell size that follows
// from it. Single precision throughout: the steps of 0.02 must land where the screens
// expect them.
#include "cApplication.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <cmath>

namespace
{
// The touch screen's share of a 1080-pixel screen, exactly 1379/2048.
const float TOUCH_SCREEN_HEIGHT_FRACTION = 0.67333984375f;
const float REFERENCE_SCREEN_HEIGHT = 1080.0f;
// The height at which the touch screen is drawn at its own size.
const float NATIVE_TOUCH_SCREEN_HEIGHT = 1156.0f;
const float SMALLEST_SCALING = 0.5f;
const float SCALING_STEPS_PER_UNIT = 50.0f;

cApplication::sScreenScaling gScreenScaling = {1.0f, cApplication::DEFAULT_IO_SCREEN_CELL_SIZE};

int HeightOrPrimary(int screenHeight)
{
    return screenHeight == cApplication::PRIMARY_SCREEN ? cApplication::GetPrimaryScreenAvailableHeight()
                                                        : screenHeight;
}
} // namespace

cApplication::sScreenScaling cApplication::ComputeScreenScaling(int screenHeight)
{
    const float raw = static_cast<float>(HeightOrPrimary(screenHeight)) * TOUCH_SCREEN_HEIGHT_FRACTION / REFERENCE_SCREEN_HEIGHT;
    const float factor = std::trunc(raw * SCALING_STEPS_PER_UNIT) / SCALING_STEPS_PER_UNIT;
    return sScreenScaling{factor, static_cast<int>(std::trunc(SCALING_STEPS_PER_UNIT * factor))};
}

void cApplication::SetScreenScalingFactor()
{
    gScreenScaling = ComputeScreenScaling(PRIMARY_SCREEN);
    // The theme's cell size and editor scale, the touch-screen and FX font managers and the
    // QML widgets' reload take these values here once they exist.
}

cApplication::sScreenScaling cApplication::GetCurrentScreenScaling()
{
    return gScreenScaling;
}

int cApplication::GetPrimaryScreenAvailableHeight()
{
    // The full height, not the available one: the scaling must not depend on task bars.
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().height() : static_cast<int>(REFERENCE_SCREEN_HEIGHT);
}

float cApplication::GetScreenScalingFactor(int screenHeight)
{
    return static_cast<float>(HeightOrPrimary(screenHeight)) * TOUCH_SCREEN_HEIGHT_FRACTION / REFERENCE_SCREEN_HEIGHT;
}

float cApplication::GetRequiredTouchScreenHeight(int screenHeight)
{
    return static_cast<float>(HeightOrPrimary(screenHeight)) * TOUCH_SCREEN_HEIGHT_FRACTION;
}

float cApplication::MapScreenScalingToTouchScreenSizeFraction(float scaling, int screenHeight)
{
    const float largest = static_cast<float>(HeightOrPrimary(screenHeight)) / NATIVE_TOUCH_SCREEN_HEIGHT;
    // A screen too small for any choice has no range to map into.
    if (largest <= SMALLEST_SCALING)
        return 0.0f;
    return std::min(1.0f, std::max(0.0f, (scaling - SMALLEST_SCALING) / (largest - SMALLEST_SCALING)));
}

float cApplication::MapTouchScreenSizeFractionToScreenScaling(float fraction, int screenHeight)
{
    const float largest = static_cast<float>(HeightOrPrimary(screenHeight)) / NATIVE_TOUCH_SCREEN_HEIGHT;
    const float scaling = (largest - SMALLEST_SCALING) * fraction + SMALLEST_SCALING;
    return std::min(std::max(scaling, SMALLEST_SCALING), std::max(largest, SMALLEST_SCALING));
}
