// The program's graphics set-up: what InitGraphicsGlobals makes, in which order, what
// UnInitGraphicsGlobals takes down again, and the image provider on the program's engine.
#include "GraphicsGlobals.h"
#include "cDrawingUtility.h"
#include "cFontManager.h"
#include "cFontStyles.h"
#include "cProjectDrawingUtility.h"
#include "cProjectFontManager.h"
#include "cProjectFontStyles.h"
#include "cProjectGraphicsFactory.h"
#include "cProjectThemeColours.h"
#include "cQMLEngineManager.h"
#include "cQMLFactoryImageProvider.h"
#include "cChannelTypes.h"
#include "cQmlValueInterpreterSingleton.h"
#include "cUISettings.h"

#include <QCoreApplication>
#include <QPointer>
#include <QQmlEngine>

#include <gtest/gtest.h>

namespace
{
// Takes the widget test main's globals aside for one test and puts them back after.
class GraphicsGlobalsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        mTheme = gThemeColours;
        mSettings = gUISettings;
        gThemeColours = nullptr;
        gUISettings = nullptr;
        cFontManager::Cleanup();
    }

    void TearDown() override
    {
        UnInitGraphicsGlobals();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        gThemeColours = mTheme;
        gUISettings = mSettings;
        cFontManager::Init(1.0f);
    }

    cThemeColours* mTheme = nullptr;
    cUISettings* mSettings = nullptr;
};
} // namespace

TEST_F(GraphicsGlobalsTest, InitMakesTheProgramsGlobals)
{
    InitGraphicsGlobals(1.0f);
    EXPECT_NE(qobject_cast<cProjectThemeColours*>(gThemeColours), nullptr);
    ASSERT_TRUE(cProjectFontManager::IsInitialised());
    // The theme existed before the fonts: the theme-following style points into it.
    EXPECT_EQ(cProjectFontManager::Instance()->GetTextStyle(cProjectFontManager::VIRTUAL_SOUND_CHECK_STYLE).colour,
              &gThemeColours->virtualSoundCheckColour);
    EXPECT_NE(dynamic_cast<cProjectDrawingUtility*>(gDrawingUtility), nullptr);
    EXPECT_NE(qobject_cast<cProjectFontStyles*>(gFontStyles), nullptr);
    ASSERT_NE(gFontStyles, nullptr);
    EXPECT_EQ(gFontStyles->title()->font().pixelSize(), 20);
    EXPECT_NE(gUISettings, nullptr);
    ASSERT_NE(gQmlValueInterpreterSingleton, nullptr);
    EXPECT_EQ(gQmlValueInterpreterSingleton->parent(), nullptr);
    EXPECT_EQ(cQmlValueInterpreterSingleton::Instance(), gQmlValueInterpreterSingleton);
    // The offscreen screen's values are stored for the loader threads.
    EXPECT_GT(cProjectGraphicsFactory::GetDevicePixelRatio(), 0.0);
    EXPECT_GT(cProjectGraphicsFactory::GetHighDpiFactor(), 0.0);
}

TEST_F(GraphicsGlobalsTest, UnInitTakesThemDown)
{
    InitGraphicsGlobals(1.0f);
    QPointer<cQmlValueInterpreterSingleton> interpreter = gQmlValueInterpreterSingleton;
    UnInitGraphicsGlobals();
    EXPECT_EQ(gQmlValueInterpreterSingleton, nullptr);
    // Deleted later, after the event loop has let go of it.
    EXPECT_FALSE(interpreter.isNull());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(interpreter.isNull());
    EXPECT_EQ(gThemeColours, nullptr);
    EXPECT_EQ(gChannelTypes, nullptr);
    EXPECT_EQ(gDrawingUtility, nullptr);
    EXPECT_EQ(gFontStyles, nullptr);
    EXPECT_EQ(gUISettings, nullptr);
    EXPECT_FALSE(cProjectFontManager::IsInitialised());
    EXPECT_FALSE(cFontManager::IsInitialised());
}

TEST_F(GraphicsGlobalsTest, ProviderIsRegisteredOnTheEngine)
{
    InitGraphicsGlobals(1.0f);
    QQmlEngine* engine = cQMLEngineManager::Instance()->GetEngine();
    EXPECT_NE(dynamic_cast<cQMLFactoryImageProvider*>(engine->imageProvider(QStringLiteral("graphicsfactory"))),
              nullptr);
    cQMLEngineManager::DeleteInstance();
}
