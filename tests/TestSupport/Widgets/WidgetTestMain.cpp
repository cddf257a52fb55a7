// The main of widget test binaries: GoogleTest runs inside a QApplication on the offscreen
// platform, with the font manager, theme colours and UI settings that widgets read.
#include "TestEnvironmentGuard.h"
#include "cFontManager.h"
#include "cThemeColours.h"
#include "cUISettings.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    if (!TestEnvironmentAllowsRun(argc, argv))
        return 1;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    cFontManager::Init(1.0f);
    gThemeColours = new cThemeColours();
    gUISettings = new cUISettings();
    const int result = RUN_ALL_TESTS();
    delete gUISettings;
    gUISettings = nullptr;
    delete gThemeColours;
    gThemeColours = nullptr;
    cFontManager::Cleanup();
    return result;
}
