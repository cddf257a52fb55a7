// The main of the QML tests: a QApplication on the X server the test command starts, the
// program's graphics globals, the UI singleton and every registration, as main sets them
// up before the engine exists.
#include "EditorMetaTypes.h"
#include "GraphicsGlobals.h"
#include "QmlTestSupport.h"
#include "TestEnvironmentGuard.h"
#include "cLegacyWidgetManager.h"
#include "cQMLEngineManager.h"
#include "cUIManagerHolder.h"

#include <QApplication>

#include <gtest/gtest.h>

bool gQmlTestHasDisplay = false;

int main(int argc, char** argv)
{
    if (!TestEnvironmentAllowsRun(argc, argv))
        return 1;
    gQmlTestHasDisplay = !qEnvironmentVariableIsEmpty("DISPLAY");
    if (!gQmlTestHasDisplay)
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    InitGraphicsGlobals(1.0f);
    cUIManagerHolder::CreateInstance();
    RegisterMetaTypes();
    const int result = RUN_ALL_TESTS();
    cLegacyWidgetManager::SetMainWidget(nullptr);
    UnInitGraphicsGlobals();
    cQMLEngineManager::DeleteInstance();
    return result;
}
