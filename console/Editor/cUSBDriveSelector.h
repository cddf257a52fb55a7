#pragma once
// The QML-facing choice of the folder that stands in for the console's USB drive: kept in
// the settings ("Setup/USBDrive"), handed to the application's USB hot-plug watch, and
// reported with its presence.
//
// Thread rules: main thread; requires a running application object.
#include <QObject>
#include <QString>
#include <QUrl>

class cUSBDriveSelector : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QUrl currentDrive READ currentDrive NOTIFY currentDriveChanged)
    Q_PROPERTY(QString currentDrivePath READ currentDrivePath NOTIFY currentDriveChanged)
public:
    explicit cUSBDriveSelector(QObject* parent = nullptr);

    Q_INVOKABLE void setUSBLocation(QUrl URI);
    QUrl currentDrive() const;
    QString currentDrivePath() const;

signals:
    void currentDriveChanged();
};
