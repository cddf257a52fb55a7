#pragma once
// The registry of the QWidget forms that QML shows through placeholders, by screen
// position and widget id. A registered widget becomes a child of the main QML view and is
// placed over its placeholder while the placeholder is visible and not suppressed.
//
// Thread rules: GUI thread only. The registry holds guarded pointers: a widget deleted
// without unregistering reads as absent instead of dangling.
#include "TouchScreenPosition.h"

#include <QMap>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QWidget>

class cWidgetPlaceHolder;

class cLegacyWidgetManager : public QObject
{
    Q_OBJECT
public:
    enum eLegacyWidgetID
    {
        Unknown = 0,
        FXForm = 1,
        InsertAForm = 2,
        InsertBForm = 3,
        FXUnitForm = 4,
        SourceSelectForm = 5,
        AMMInputAssign = 6,
        AMMForm = 7,
    };
    Q_ENUM(eLegacyWidgetID)

    explicit cLegacyWidgetManager(QObject* parent = nullptr);

    // The view that registered widgets become children of (the main window's).
    static void SetMainWidget(QWidget* widget);
    static QWidget* GetMainWidget();

    void RegisterWidget(nTouchScreen::ePosition position, eLegacyWidgetID id, QWidget* widget);
    void UnregisterWidget(nTouchScreen::ePosition position, eLegacyWidgetID id);
    QWidget* GetWidget(nTouchScreen::ePosition position, eLegacyWidgetID id) const;

    void SetShuttingDown() { mShuttingDown = true; }
    bool IsShuttingDown() const { return mShuttingDown; }

    // The placeholder's rectangle in scene coordinates as whole pixels: edges rounded half
    // up, right and bottom inclusive.
    static QRect SceneRectToWidgetGeometry(const QRectF& rect);

    Q_INVOKABLE void updateWidget(cWidgetPlaceHolder* placeholder);
    Q_INVOKABLE void hideWidget(nTouchScreen::ePosition position, cLegacyWidgetManager::eLegacyWidgetID id);

private:
    using tKey = QPair<int, int>;
    QMap<tKey, QPointer<QWidget>> mWidgets;
    bool mShuttingDown;
    static QPointer<QWidget> sMainWidget;
};
