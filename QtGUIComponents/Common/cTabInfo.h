#pragma once
// One tab of a tab row: name, fixed id, enabled, visible and free data.
//
// Thread rules: GUI thread.
#include <QObject>
#include <QString>
#include <QVariant>

class cTabInfo : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ GetName WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(int tabId READ GetTabId CONSTANT)
    Q_PROPERTY(bool enabled READ IsEnabled WRITE setEnabled NOTIFY enabledChanged)
    Q_PROPERTY(bool visible READ IsVisible WRITE setVisible NOTIFY visibleChanged)
    Q_PROPERTY(QVariant tabData READ GetTabData CONSTANT)

public:
    // QML declares tabs with no arguments.
    explicit cTabInfo(QObject* parent = nullptr);
    cTabInfo(const QString& name, int tabId, bool enabled, bool visible, const QVariant& tabData);

    QString GetName() const { return mName; }
    int GetTabId() const { return mTabId; }
    bool IsEnabled() const { return mEnabled; }
    bool IsVisible() const { return mVisible; }
    QVariant GetTabData() const { return mTabData; }

public slots:
    // Notifies on every write, also when the name is unchanged.
    void setName(const QString& name);
    void setEnabled(bool enabled);
    void setVisible(bool visible);

signals:
    void nameChanged();
    void enabledChanged(bool enabled);
    void visibleChanged(bool visible);

private:
    QString mName;
    int mTabId;
    bool mEnabled;
    bool mVisible;
    QVariant mTabData;
};
