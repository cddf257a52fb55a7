#pragma once
// A QQuickWidget on the shared QML engine that loads its QML into a context of its own, so
// a widget form can host QML and give it its own context properties. The QML sees
// "_sourceUrl" and "_visible", the latter following the widget's show and hide.
//
// Thread rules: GUI thread only.
#include <QQuickWidget>
#include <QUrl>

class QQmlContext;
class QQmlEngine;

// A resource path as a URL ("qrc:/Forms/IO/RowHeaderCell.qml"), read as Latin-1 text.
QUrl ResolveUrl(const char* path);
QUrl ResolveUrl(const QUrl& url);

class cQQuickWidgetWithOwnContext : public QQuickWidget
{
    Q_OBJECT

public:
    // With a context of its own, a child of the widget.
    explicit cQQuickWidgetWithOwnContext(QWidget* parent = nullptr);
    // With the given context (not owned).
    cQQuickWidgetWithOwnContext(QQmlContext* context, QWidget* parent);

    static QQmlEngine* GetQmlEngine();
    QQmlContext* GetOwnContext() const { return mOwnContext; }
    const QUrl& GetSourceUrl() const { return mSourceUrl; }

public slots:
    void setSource(QUrl Url);
    void ReloadQml();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QUrl mSourceUrl;
    QQmlContext* mOwnContext;
};
