#include "cTabInfo.h"

cTabInfo::cTabInfo(QObject* parent)
    : QObject(parent)
    , mTabId(0)
    , mEnabled(true)
    , mVisible(true)
{
}

cTabInfo::cTabInfo(const QString& name, int tabId, bool enabled, bool visible, const QVariant& tabData)
    : QObject(nullptr)
    , mName(name)
    , mTabId(tabId)
    , mEnabled(enabled)
    , mVisible(visible)
    , mTabData(tabData)
{
}

void cTabInfo::setName(const QString& name)
{
    mName = name;
    emit nameChanged();
}

void cTabInfo::setEnabled(bool enabled)
{
    if (enabled == mEnabled)
        return;
    mEnabled = enabled;
    emit enabledChanged(enabled);
}

void cTabInfo::setVisible(bool visible)
{
    if (visible == mVisible)
        return;
    mVisible = visible;
    emit visibleChanged(visible);
}
