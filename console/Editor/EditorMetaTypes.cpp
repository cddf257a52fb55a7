#include "EditorMetaTypes.h"

#include "SurfaceTypes.h"
#include "TouchScreenMetaTypes.h"
#include "cApplication.h"
#include "cApplicationLauncher.h"
#include "cConnectionFormBackend.h"
#include "cEditorUnitInfo.h"
#include "sUnit.h"

#include <QQmlEngine>

namespace
{
const char* const MODULE = "Zorvel.Editor";
} // namespace

void RegisterMetaTypes()
{
    qRegisterMetaType<eSurfaceApplicationState>("eSurfaceApplicationState");
    qRegisterMetaType<eSurfaceConnectionFailedSubTypes>("eSurfaceConnectionFailedSubTypes");
    qRegisterMetaType<sUnit>("sUnit");
    qRegisterMetaType<cConnectionFormBackend*>("cConnectionFormBackend*");
    qmlRegisterUncreatableType<cConnectionFormBackend>(MODULE, 1, 0, "ConnectionFormBackend",
                                                       "ConnectionForm Backend");
    qRegisterMetaType<cEditorUnitInfo*>("cEditorUnitInfo*");
    qRegisterMetaType<QQmlObjectListModelBase*>("QQmlObjectListModel<cEditorUnitInfo>*");
    qmlRegisterUncreatableType<cEditorUnitInfo>(MODULE, 1, 0, "EditorUnitInfo", "Editor Unit Info");
    qRegisterMetaType<cApplication*>("cApplication*");
    RegisterTouchScreenMetaTypes();
}

void RegisterApplicationLauncherType()
{
    qmlRegisterUncreatableType<cApplicationLauncher>(MODULE, 1, 0, "ApplicationLauncher", "cApplicationLauncher");
}
