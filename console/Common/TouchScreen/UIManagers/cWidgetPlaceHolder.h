#pragma once
// The QML item "WidgetPlaceHolderBase": marks where a registered QWidget form belongs in
// the scene. It keeps an image of the widget (refreshed every 500 ms while visible) and
// paints it, so QML can draw above it while the widget itself is hidden (suppress).
//
// Thread rules: GUI thread only.
#include "TouchScreenPosition.h"
#include "cLegacyWidgetManager.h"

#include <QPixmap>
#include <QPointer>
#include <QQuickPaintedItem>

class cWidgetPlaceHolder : public QQuickPaintedItem
{
    Q_OBJECT
    Q_PROPERTY(nTouchScreen::ePosition position READ GetPosition WRITE setPosition NOTIFY positionChanged)
    Q_PROPERTY(cLegacyWidgetManager::eLegacyWidgetID widgetID READ GetWidgetID WRITE setWidgetID NOTIFY widgetIDChanged)
    Q_PROPERTY(bool suppress READ GetSuppress WRITE setSuppress NOTIFY suppressChanged)
    Q_PROPERTY(QPixmap pixmap READ GetPixmap NOTIFY pixmapChanged)

public:
    static const int REFRESH_INTERVAL_MS = 500;

    // The widget ids again, so that documents reach them under the item's own type name
    // ("WidgetPlaceHolderBase.InsertAForm"): QML looks enumerations up on the type.
    enum eWidgetIDCopy
    {
        Unknown = cLegacyWidgetManager::Unknown,
        FXForm = cLegacyWidgetManager::FXForm,
        InsertAForm = cLegacyWidgetManager::InsertAForm,
        InsertBForm = cLegacyWidgetManager::InsertBForm,
        FXUnitForm = cLegacyWidgetManager::FXUnitForm,
        SourceSelectForm = cLegacyWidgetManager::SourceSelectForm,
        AMMInputAssign = cLegacyWidgetManager::AMMInputAssign,
        AMMForm = cLegacyWidgetManager::AMMForm,
    };
    Q_ENUM(eWidgetIDCopy)

    explicit cWidgetPlaceHolder(QQuickItem* parent = nullptr);
    ~cWidgetPlaceHolder() override;

    nTouchScreen::ePosition GetPosition() const { return mPosition; }
    cLegacyWidgetManager::eLegacyWidgetID GetWidgetID() const { return mWidgetID; }
    bool GetSuppress() const { return mSuppress; }
    QPixmap GetPixmap() const { return mPixmap; }
    void SetPixmap(const QPixmap& pixmap);
    int GetRefreshTimerId() const { return mRefreshTimerId; }

    void paint(QPainter* painter) override;

public slots:
    void setPosition(nTouchScreen::ePosition position);
    void setWidgetID(cLegacyWidgetManager::eLegacyWidgetID id);
    void setSuppress(bool suppress);

signals:
    void widgetIDChanged(cLegacyWidgetManager::eLegacyWidgetID widgetID);
    void suppressChanged(bool suppress);
    void pixmapChanged();
    void positionChanged(nTouchScreen::ePosition position);

protected:
    void timerEvent(QTimerEvent* event) override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;
    void geometryChanged(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    void Update();

    QPointer<cLegacyWidgetManager> mManager;
    nTouchScreen::ePosition mPosition;
    cLegacyWidgetManager::eLegacyWidgetID mWidgetID;
    bool mSuppress;
    QPixmap mPixmap;
    int mRefreshTimerId;
};
