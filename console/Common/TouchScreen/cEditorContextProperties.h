#pragma once
// The values the editor publishes to its QML page as context properties ("_inhibit" and
// the like). The application code sets them here; the main window mirrors every change into
// its QML context, so the engine side never needs the view.
//
// Thread rules: main thread only.
#include <QHash>
#include <QObject>
#include <QString>
#include <QVariant>

class cEditorContextProperties : public QObject
{
    Q_OBJECT
public:
    static const char* const INHIBIT; // "_inhibit": true while the editor interface must not be built

    static cEditorContextProperties* Instance();

    void SetProperty(const QString& name, const QVariant& value);
    QVariant GetProperty(const QString& name) const;
    const QHash<QString, QVariant>& GetProperties() const { return mProperties; }

signals:
    void propertyChanged(const QString& name, const QVariant& value);

private:
    cEditorContextProperties();
    QHash<QString, QVariant> mProperties;
};
