#include "cWidgetPlaceHolder.h"

#include "ScaleGlobals.h"
#include "cUIManagerHolder.h"

#include <private/qhighdpiscaling_p.h>

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QTimerEvent>

cWidgetPlaceHolder::cWidgetPlaceHolder(QQuickItem* parent)
    : QQuickPaintedItem(parent)
    , mManager(cUIManagerHolder::Instance() ? cUIManagerHolder::Instance()->GetLegacyWidgetManager() : nullptr)
    , mPosition(nTouchScreen::Other)
    , mWidgetID(cLegacyWidgetManager::Unknown)
    , mSuppress(false)
    , mRefreshTimerId(0)
{
}

cWidgetPlaceHolder::~cWidgetPlaceHolder()
{
    if (isVisible() && mManager)
        mManager->hideWidget(mPosition, mWidgetID);
}

void cWidgetPlaceHolder::setPosition(nTouchScreen::ePosition position)
{
    if (position == mPosition)
        return;
    mPosition = position;
    emit positionChanged(position);
    Update();
}

void cWidgetPlaceHolder::setWidgetID(cLegacyWidgetManager::eLegacyWidgetID id)
{
    if (id == mWidgetID)
        return;
    mWidgetID = id;
    emit widgetIDChanged(id);
    Update();
}

void cWidgetPlaceHolder::setSuppress(bool suppress)
{
    if (suppress == mSuppress)
        return;
    mSuppress = suppress;
    emit suppressChanged(suppress);
    Update();
}

void cWidgetPlaceHolder::SetPixmap(const QPixmap& pixmap)
{
    mPixmap = pixmap;
    emit pixmapChanged();
    update();
}

void cWidgetPlaceHolder::Update()
{
    if (mManager)
        mManager->updateWidget(this);
}

void cWidgetPlaceHolder::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != mRefreshTimerId)
    {
        QQuickPaintedItem::timerEvent(event);
        return;
    }
    QWidget* widget = mManager ? mManager->GetWidget(mPosition, mWidgetID) : nullptr;
    if (widget)
        SetPixmap(widget->grab());
}

void cWidgetPlaceHolder::itemChange(ItemChange change, const ItemChangeData& value)
{
    QQuickPaintedItem::itemChange(change, value);
    switch (change)
    {
    case ItemChildAddedChange:
    case ItemChildRemovedChange:
    case ItemSceneChange:
        Update();
        break;
    case ItemVisibleHasChanged:
        Update();
        if (value.boolValue && mRefreshTimerId == 0)
        {
            mRefreshTimerId = startTimer(REFRESH_INTERVAL_MS, Qt::CoarseTimer);
        }
        else if (!value.boolValue && mRefreshTimerId != 0)
        {
            killTimer(mRefreshTimerId);
            mRefreshTimerId = 0;
        }
        break;
    default:
        break;
    }
}

void cWidgetPlaceHolder::geometryChanged(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickPaintedItem::geometryChanged(newGeometry, oldGeometry);
    Update();
}

void cWidgetPlaceHolder::paint(QPainter* painter)
{
    const QRectF bounds = boundingRect();
    if (mPixmap.isNull())
    {
        painter->fillRect(bounds, QColor(255, 0, 255));
        return;
    }
    QScreen* screen = QGuiApplication::primaryScreen();
    const double ratio = screen ? screen->devicePixelRatio() / QHighDpiScaling::factor(screen) : 1.0;
    const int sourceWidth = static_cast<int>(width() * gScaleFactor * ratio);
    const int sourceHeight = static_cast<int>(height() * gScaleFactor * ratio);
    painter->drawPixmap(bounds, mPixmap, QRectF(0, 0, sourceWidth, sourceHeight));
}
