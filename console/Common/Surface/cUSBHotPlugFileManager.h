#pragma once
// Watches the folder that stands in for the USB drive (the folder the user chose, or the
// default USB location) and tells the user interface (signal) and the engine objects
// (parameter 0 of "USB Hotplug File Manager") whenever its presence changes.
//
// Thread rules: constructed, polled, re-pointed and destroyed on the GUI thread (the timer
// belongs to the object). Messages to subscribers are sent from the GUI thread under the
// poll lock; UpdateNewObject runs on the message thread. The current directory and the
// present flag are guarded by mMutex, because engine objects read them on the message
// thread while the GUI thread may set a new location.
#include "cNetObject.h"

#include <QMutex>
#include <QObject>
#include <QString>

class cUSBHotPlugFileManager : public QObject, public cNetObject
{
    Q_OBJECT
public:
    static const int POLL_PERIOD_MS = 1000;

    explicit cUSBHotPlugFileManager(QObject* parent = nullptr);
    ~cUSBHotPlugFileManager() override;

    // An empty argument removes the location (and announces that no drive is present).
    void SetUSBFileLocations(QString filePath, QString directory);
    void DisconnectUSB();
    void NotifyUSBChangedMessage();

    QString GetUSBDirectory() const;
    bool GetUSBPresent() const;
    bool IsPolling() const { return mTimerId != 0; }

    // One poll, as the timer runs it.
    void Poll();

    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

signals:
    void USBHotplugChanged(bool USBPresent);

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    mutable QMutex mMutex;
    QString mUSBDirectory;
    QString mWatchedPath;
    bool mPresent;
    int mTimerId;
};
