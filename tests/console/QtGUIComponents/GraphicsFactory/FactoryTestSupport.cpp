#include "FactoryTestSupport.h"

#include "ScaleGlobals.h"
#include "cDrawingUtility.h"
#include "cFontStyles.h"
#include "cProjectDrawingUtility.h"
#include "cProjectFontManager.h"
#include "cProjectFontStyles.h"
#include "cProjectGraphicsFactory.h"
#include "cProjectThemeColours.h"
#include "cProjectUIUtility.h"

#include <QCoreApplication>
#include <QDir>

#include <gtest/gtest.h>

#include <cstdlib>

namespace
{
// The program's graphics globals in place of the widget test main's plain theme.
class cFactoryEnvironment : public ::testing::Environment
{
public:
    void SetUp() override
    {
        gScaleFactor = 1.0;
        cProjectGraphicsFactory::InitResources();
        cProjectGraphicsFactory::SetScreenValues(1.0, 1.0);
        mPreviousTheme = gThemeColours;
        gThemeColours = new cProjectThemeColours();
        cProjectFontManager::Init(1.0f);
        mPreviousDrawingUtility = gDrawingUtility;
        gDrawingUtility = new cProjectDrawingUtility();
        gFontStyles = new cProjectFontStyles(1.0);
        cProjectUIUtility::Init();
    }

    void TearDown() override
    {
        cProjectUIUtility::CleanUp();
        delete gFontStyles;
        gFontStyles = nullptr;
        delete gDrawingUtility;
        gDrawingUtility = mPreviousDrawingUtility;
        // The base font manager stays for the test main, which cleans it up itself.
        delete gThemeColours;
        gThemeColours = mPreviousTheme;
    }

private:
    cThemeColours* mPreviousTheme = nullptr;
    cDrawingUtility* mPreviousDrawingUtility = nullptr;
};

const bool gEnvironmentAdded = [] {
    ::testing::AddGlobalTestEnvironment(new cFactoryEnvironment());
    return true;
}();
} // namespace

cFixedConfigurationSource::cFixedConfigurationSource()
{
    cProjectUIUtility::SetConfigurationSource(this);
}

cFixedConfigurationSource::~cFixedConfigurationSource()
{
    cProjectUIUtility::SetConfigurationSource(nullptr);
}

QColor PixelColour(const QImage& image, int x, int y)
{
    return QColor::fromRgba(image.pixel(x, y));
}

bool ColourNear(const QColor& actual, const QColor& expected, int tolerance)
{
    return std::abs(actual.red() - expected.red()) <= tolerance &&
           std::abs(actual.green() - expected.green()) <= tolerance &&
           std::abs(actual.blue() - expected.blue()) <= tolerance &&
           std::abs(actual.alpha() - expected.alpha()) <= tolerance;
}

QImage WritePngAndReadBack(const QImage& image, const QString& name)
{
    const QDir folder(QCoreApplication::applicationDirPath());
    const QString path = folder.filePath(QStringLiteral("factory-%1.png").arg(name));
    if (image.isNull() || !image.save(path, "PNG"))
        return QImage();
    return QImage(path, "PNG");
}
