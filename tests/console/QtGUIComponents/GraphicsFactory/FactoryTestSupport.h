#pragma once
// The graphics globals of the program for factory tests (installed once for the whole test
// binary at the scale factor 1), a fixed configuration source, and pixel helpers.
#include "cProjectConfigurationSource.h"

#include <QColor>
#include <QImage>
#include <QString>

// Replaces the records that the project utilities read for as long as it lives.
class cFixedConfigurationSource : public cProjectConfigurationSource
{
public:
    cFixedConfigurationSource();
    ~cFixedConfigurationSource() override;

    sMixerConfigurationSettings GetMixerConfiguration() const override { return mMixer; }
    sInputConfigurationSettings GetInputConfiguration() const override { return mInput; }

    sMixerConfigurationSettings mMixer;
    sInputConfigurationSettings mInput;
};

// The colour of a pixel with its alpha.
QColor PixelColour(const QImage& image, int x, int y);

// True when every channel, alpha included, lies within tolerance of the expected colour.
bool ColourNear(const QColor& actual, const QColor& expected, int tolerance = 0);

// Writes the image as "<name>.png" in the test binary's folder, reads it back and returns
// the decoded image (null when either step failed).
QImage WritePngAndReadBack(const QImage& image, const QString& name);
