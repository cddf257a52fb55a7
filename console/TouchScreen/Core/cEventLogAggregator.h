#pragma once
// One stream of events for a screen, merged from one tagged client per source, and the two
// housekeeping actions that span several units: deleting every log, and copying every
// source's logs into the local export folder (the surface's archive fetched over the
// object network). Which clients exist depends on the application type; the editor links
// only its own server.
//
// Thread rules: the aggregator, its tagged clients and the timer live on the main thread;
// every slot runs there. The clients' signals arrive queued from the message thread.
#include "EventLogSources.h"
#include "cFileLocations.h"
#include "cTaggedEventLogClient.h"

#include <QObject>
#include <QTimer>

#include <array>

class cEventLogAggregator : public QObject
{
    Q_OBJECT
public:
    static constexpr int NUMBER_OF_SOURCES = 6;

    explicit cEventLogAggregator(const char* name, eAppType appType = APP_TYPE_TAVRENOR, QObject* parent = nullptr);
    ~cEventLogAggregator() override;

    void Link(bool withHistory, bool withCopyControls);
    void DestroyDrivers();
    bool AreAllEventLogsCopied() const;
    void EmitIfAllEventLogsCopied();
    void CleanUpGetEventLogsTempFile();

    cTaggedEventLogClient* GetClient(eEventLogSources source) const { return mClients[source]; }
    bool IsCopying() const { return mCopying; }

signals:
    void EventOccurredFromAggregator(sTraceEvent Event, eEventLogSources Source, QString Name);
    void PriorEventsOccurredFromAggregator(QList<sTraceEvent> Events, bool EndOfRecentHistory, eEventLogSources Source,
                                           QString Name);
    void EventLogsCleared(eEventLogSources Source);
    void AllEventLogsCopied(bool ReceivedRemoteLogs);

public slots:
    void RemoveAllEvents();
    void SafeCopyLogFiles();
    void EventLogsCopiedSlot(eEventLogSources Source);
    void EventLogsReceivedSlot(eEventLogSources Source, bool Success);
    void RemoteSettingsEventLogCopyTimeout();

private:
    void AddClient(const char* baseName, eEventLogSources source, const char* displayName);
    void RequestEditorSurfaceArchive();

    std::array<cTaggedEventLogClient*, NUMBER_OF_SOURCES> mClients;
    bool mCopying;
    bool mRackDone;
    bool mSurfaceDone;
    bool mTouchScreenDone;
    bool mSurfaceArchiveReceived;
    bool mLocalDone;
    bool mSuccess;
    bool mRackNotLinked;
    bool mSurfaceNotLinked;
    QTimer mTimer;
};
