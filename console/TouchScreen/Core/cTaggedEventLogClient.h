#pragma once
// An event log client that stamps everything it passes on with its source and display
// name.
//
// Thread rules: lives on the main thread; the client's signals reach it queued.
#include "EventLogSources.h"
#include "cEventLogClient.h"

#include <QObject>
#include <QString>

#include <memory>

class cTaggedEventLogClient : public QObject
{
    Q_OBJECT
public:
    cTaggedEventLogClient(const char* baseName, eEventLogSources source, const char* displayName, QObject* parent);
    ~cTaggedEventLogClient() override;

    void LinkToServer(const char* serverName, bool withHistory, bool withCopyControls);
    void GetEventLogs(const QString& path);
    void DestroyDrivers();
    eEventLogSources GetSource() const { return mSource; }
    cEventLogClient* GetClient() const { return mClient.get(); }

signals:
    void EventOccurredTagged(sTraceEvent Event, eEventLogSources Source, QString Name);
    void PriorEventsOccurredTagged(QList<sTraceEvent> Events, bool EndOfRecentHistory, eEventLogSources Source,
                                   QString Name);
    void EventLogsCleared(eEventLogSources Source);
    void EventLogsCopied(eEventLogSources Source);
    void EventLogsReceived(eEventLogSources Source, bool Success);

public slots:
    void RemoveAllEvents();
    void SafeCopyEvents();
    void TagEventOccurred(sTraceEvent Event);
    void TagPriorEventsOccurred(QList<sTraceEvent> Events, bool EndOfRecentHistory);
    void TagEventLogsCleared();
    void TagEventLogsCopied();
    void TagEventLogsReceived(bool Success);

private:
    eEventLogSources mSource;
    QString mName;
    std::unique_ptr<cEventLogClient> mClient;
};
