#include "GraphicsGlobals.h"

#include "cChannelTypes.h"
#include "cDrawingUtility.h"
#include "cFontStyles.h"
#include "cProjectDrawingUtility.h"
#include "cProjectFontManager.h"
#include "cProjectFontStyles.h"
#include "cProjectGraphicsFactory.h"
#include "cProjectThemeColours.h"
#include "cQmlValueInterpreterSingleton.h"
#include "cSwitchImageFactory.h"
#include "cSwitchImageFactoryInterface.h"
#include "cUISettings.h"

#include <private/qhighdpiscaling_p.h>

#include <QGuiApplication>
#include <QScreen>

void InitGraphicsGlobals(float scale)
{
    cProjectGraphicsFactory::InitResources();
    // Stored here, on the GUI thread: the factory's elements run on loader threads too,
    // where the screen must not be asked.
    QScreen* screen = QGuiApplication::primaryScreen();
    if (screen)
        cProjectGraphicsFactory::SetScreenValues(screen->devicePixelRatio(), QHighDpiScaling::factor(screen));
    else
        cProjectGraphicsFactory::SetScreenValues(1.0, 1.0);

    // One text style follows a theme colour, so the theme comes before the fonts.
    gThemeColours = new cProjectThemeColours();
    cProjectFontManager::Init(scale);
    if (!gUISettings)
        gUISettings = new cUISettings();
    gDrawingUtility = new cProjectDrawingUtility();
    gFontStyles = new cProjectFontStyles(1.0);
    if (!gChannelTypes)
        gChannelTypes = new cChannelTypes();
    if (!gQmlValueInterpreterSingleton)
        gQmlValueInterpreterSingleton = new cQmlValueInterpreterSingleton();
}

void UnInitGraphicsGlobals()
{
    if (gQmlValueInterpreterSingleton)
    {
        gQmlValueInterpreterSingleton->deleteLater();
        gQmlValueInterpreterSingleton = nullptr;
    }
    delete gChannelTypes;
    gChannelTypes = nullptr;
    if (gUISettings)
    {
        gUISettings->deleteLater();
        gUISettings = nullptr;
    }
    delete gDrawingUtility;
    gDrawingUtility = nullptr;
    cSwitchImageFactory::DeleteInstance();
    delete gProjectSwitchImageFactory;
    gProjectSwitchImageFactory = nullptr;
    delete gFontStyles;
    gFontStyles = nullptr;
    cProjectFontManager::Cleanup();
    if (gThemeColours)
    {
        gThemeColours->deleteLater();
        gThemeColours = nullptr;
    }
}
