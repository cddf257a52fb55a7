#include "cTaggedEventLogClient.h"

cTaggedEventLogClient::cTaggedEventLogClient(const char* baseName, eEventLogSources source, const char* displayName,
                                             QObject* parent)
    : QObject(parent)
    , mSource(source)
    , mName(QString::fromUtf8(displayName))
{
    qRegisterMetaType<eEventLogSources>("eEventLogSources");
    const QByteArray clientName = QString::asprintf("%s %s %s", baseName, displayName, "Event Log Client").toUtf8();
    mClient = std::make_unique<cEventLogClient>(clientName.constData());
    connect(mClient.get(), &cEventLogClient::EventOccurred, this, &cTaggedEventLogClient::TagEventOccurred);
    connect(mClient.get(), &cEventLogClient::PriorEventsOccurred, this, &cTaggedEventLogClient::TagPriorEventsOccurred);
    connect(mClient.get(), &cEventLogClient::EventLogsCleared, this, &cTaggedEventLogClient::TagEventLogsCleared);
    connect(mClient.get(), &cEventLogClient::EventLogsCopied, this, &cTaggedEventLogClient::TagEventLogsCopied);
    connect(mClient.get(), &cEventLogClient::EventLogsReceived, this, &cTaggedEventLogClient::TagEventLogsReceived);
}

cTaggedEventLogClient::~cTaggedEventLogClient() = default;

void cTaggedEventLogClient::LinkToServer(const char* serverName, bool withHistory, bool withCopyControls)
{
    mClient->LinkToServer(serverName, withHistory, withCopyControls);
}

void cTaggedEventLogClient::GetEventLogs(const QString& path) { mClient->GetEventLogs(path); }
void cTaggedEventLogClient::DestroyDrivers() { mClient->DestroyDriver(); }
void cTaggedEventLogClient::RemoveAllEvents() { mClient->RemoveAllEvents(); }
void cTaggedEventLogClient::SafeCopyEvents() { mClient->SafeCopyEvents(); }
void cTaggedEventLogClient::TagEventOccurred(sTraceEvent Event) { emit EventOccurredTagged(Event, mSource, mName); }

void cTaggedEventLogClient::TagPriorEventsOccurred(QList<sTraceEvent> Events, bool EndOfRecentHistory)
{
    emit PriorEventsOccurredTagged(Events, EndOfRecentHistory, mSource, mName);
}

void cTaggedEventLogClient::TagEventLogsCleared() { emit EventLogsCleared(mSource); }
void cTaggedEventLogClient::TagEventLogsCopied() { emit EventLogsCopied(mSource); }
void cTaggedEventLogClient::TagEventLogsReceived(bool Success) { emit EventLogsReceived(mSource, Success); }
