#include "cLegacyWidgetManager.h"

#include "cWidgetPlaceHolder.h"

#include <QQuickItem>

#include <cmath>

QPointer<QWidget> cLegacyWidgetManager::sMainWidget;

namespace
{
int RoundHalfUp(double value)
{
    return static_cast<int>(std::floor(value + 0.5));
}
} // namespace

cLegacyWidgetManager::cLegacyWidgetManager(QObject* parent)
    : QObject(parent)
    , mShuttingDown(false)
{
    setObjectName(QStringLiteral("LegacyWidgetManager"));
}

void cLegacyWidgetManager::SetMainWidget(QWidget* widget)
{
    sMainWidget = widget;
}

QWidget* cLegacyWidgetManager::GetMainWidget()
{
    return sMainWidget.data();
}

void cLegacyWidgetManager::RegisterWidget(nTouchScreen::ePosition position, eLegacyWidgetID id, QWidget* widget)
{
    mWidgets.insert(tKey(position, id), QPointer<QWidget>(widget));
    if (!widget)
        return;
    if (sMainWidget)
    {
        widget->setParent(sMainWidget);
        widget->lower();
    }
    // Reparenting hides it; it stays hidden until a placeholder shows it.
    widget->hide();
}

void cLegacyWidgetManager::UnregisterWidget(nTouchScreen::ePosition position, eLegacyWidgetID id)
{
    mWidgets.remove(tKey(position, id));
}

QWidget* cLegacyWidgetManager::GetWidget(nTouchScreen::ePosition position, eLegacyWidgetID id) const
{
    return mWidgets.value(tKey(position, id)).data();
}

QRect cLegacyWidgetManager::SceneRectToWidgetGeometry(const QRectF& rect)
{
    const int left = RoundHalfUp(rect.x());
    const int top = RoundHalfUp(rect.y());
    const int right = RoundHalfUp(rect.x() + rect.width()) - 1;
    const int bottom = RoundHalfUp(rect.y() + rect.height()) - 1;
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

void cLegacyWidgetManager::updateWidget(cWidgetPlaceHolder* placeholder)
{
    if (!placeholder || placeholder->GetWidgetID() == Unknown || placeholder->GetPosition() == nTouchScreen::Other ||
        mShuttingDown)
        return;
    QWidget* widget = GetWidget(placeholder->GetPosition(), placeholder->GetWidgetID());
    if (!widget)
        return;
    const QRectF sceneRect =
        placeholder->mapRectToScene(QRectF(0.0, 0.0, placeholder->width(), placeholder->height()));
    widget->setGeometry(SceneRectToWidgetGeometry(sceneRect));
    placeholder->SetPixmap(widget->grab());
    const bool show = placeholder->isVisible() && !placeholder->GetSuppress();
    // The form holders' show and hide notices are called here once the forms exist.
    widget->setVisible(show);
}

void cLegacyWidgetManager::hideWidget(nTouchScreen::ePosition position, eLegacyWidgetID id)
{
    QWidget* widget = GetWidget(position, id);
    if (!widget)
        return;
    widget->hide();
}
