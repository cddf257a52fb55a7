#include "cUISettings.h"

#include "DebugTrace.h"

cUISettings* gUISettings = nullptr;

cUISettings::cUISettings(QObject* parent)
    : QObject(parent)
    , mEnableDisplayAsConnected(true)
    , mListboxBackGroundColour(0, 0, 0)
{
}

cUISettings* cUISettings::Instance()
{
    if (!gUISettings)
        DEBUG_ERR("gUISettings is NULL");
    return gUISettings;
}

QObject* cUISettings::UISettingsSingletonProvider(QQmlEngine*, QJSEngine*)
{
    return Instance();
}
