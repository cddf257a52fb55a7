#pragma once
// The one object through which the user interface starts and stops the editor's work:
// connect to a console, run offline, disconnect. Each request stops a running application
// object first and then, except for a disconnect, starts a new one around the object
// network's services (registry, system builder, busy status, lost-communications watch).
// It also keeps the surface host name and its one-line file, seeds the data folder at the
// first start and holds the user-interface scale factor.
//
// Thread rules: lives on the main thread from program start to exit; every member runs
// there. A lost connection reported from the message thread reaches it queued.
#include "DiscoveryTypes.h"
#include "cApplication.h"
#include "cConnectionFormBackend.h"

#include <QObject>
#include <QString>

class QWidget;
class cShowRecallActivationManager;
class cSystemBusyStatusManager;

class cApplicationLauncher : public QObject
{
    Q_OBJECT
    Q_PROPERTY(cApplication* application READ GetApplication NOTIFY applicationChanged)
    Q_PROPERTY(cConnectionFormBackend* connectionFormBackend READ GetConnectionFormBackend CONSTANT)
    Q_PROPERTY(double scaleFactor READ GetScaleFactor WRITE setScaleFactor NOTIFY scaleFactorChanged)
    Q_PROPERTY(double maxScaleFactor READ GetMaxScaleFactor CONSTANT)

public:
    static constexpr int HOST_NAME_LENGTH = 16;

    cApplicationLauncher(QWidget* mainWidget, double scale, QObject* parent = nullptr);
    ~cApplicationLauncher() override;

    void RequestApplicationRestart(bool startRequested, bool offline, eEnableLocalObjects localObjects);
    void Start();
    void Stop();
    void ApplicationStarted();

    void WriteSurfaceHostNameToFile();
    void ReadSurfaceNameFromFile();
    void LoadSurfaceHostName();
    void SetTargetSurfaceHostName(const char* hostName);
    const char* GetSurfaceHostName() const { return mSurfaceHostName; }

    cApplication* GetApplication() const;
    cConnectionFormBackend* GetConnectionFormBackend() const { return mConnectionFormBackend; }
    double GetScaleFactor() const;
    double GetMaxScaleFactor() const { return mMaxScaleFactor; }
    bool IsStarted() const { return mStarted; }
    bool IsOffline() const { return mOffline; }
    cShowRecallActivationManager* GetShowRecallActivationManager() const { return mShowRecallActivationManager; }

    static void CheckDataDirAndCreate();

    Q_INVOKABLE void openHelpManual();
    Q_INVOKABLE void openAboutDialog();

signals:
    void applicationChanged();
    void scaleFactorChanged();
    void actionManageShowsToggled(bool checked);
    void showLocalShowManager(bool Show);
    void setConnected(bool Connected);
    void actionLibraryManagerToggled(bool checked);
    void showLocalLibraryManager(bool Show);
    void actionDisconnectTriggered();
    void actionSelectUSBDriveTriggered();
    void actionQuitTriggered();
    void lostComms();

public slots:
    void connectToRemoteUnitSlot(QString UnitName, bool MirrorMode);
    void runOfflineSlot();
    void disconnectFromRemoteUnitSlot();
    void setScaleFactor(double ScaleFactor);
    void refreshAfterResize();

private slots:
    void ApplicationConnectedChanged(bool connected);

private:
    // The steps every request shares; `hostName` is already cut to 16 bytes.
    void HandleRequest(const QByteArray& hostName, bool startRequested, bool offline,
                       eEnableLocalObjects localObjects);

    char mSurfaceHostName[HOST_NAME_LENGTH + 1];
    cConnectionFormBackend* mConnectionFormBackend;
    bool mStartRequested;
    bool mOffline;
    eEnableLocalObjects mLocalObjects;
    cSystemBusyStatusManager* mSystemBusyStatusManager;
    cShowRecallActivationManager* mShowRecallActivationManager;
    bool mStarted;
    double mMaxScaleFactor;
    QWidget* mMainWidget;
    qint64 mStartTime;
};
