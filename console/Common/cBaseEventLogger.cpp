#include "cBaseEventLogger.h"

#include "cDateTimeInterface.h"

#include <QCoreApplication>
#include <QDebug>
#include <QThread>

#include <atomic>

namespace
{
std::atomic<cBaseEventLogger*> gEventLogger{nullptr};

cBaseEventLogger* LoggerOrComplain()
{
    cBaseEventLogger* logger = gEventLogger.load();
    if (!logger)
        qDebug("Event Logger has not been created yet!");
    return logger;
}
} // namespace

cEventLogger* cEventLogger::Instance()
{
    return LoggerOrComplain();
}

cBaseEventLogger* cBaseEventLogger::BaseEventLoggerInstance()
{
    return LoggerOrComplain();
}

void cBaseEventLogger::SetInstance(cBaseEventLogger* logger)
{
    gEventLogger.store(logger);
}

cBaseEventLogger::cBaseEventLogger()
    : mDirty(false)
    , mTimerId(0)
    , mEventCounter(0)
    , mReady(false)
    , mDateTimeSource(nullptr)
{
    RegisterTraceEventMetaTypes();
    mEventList.reserve(MAX_EVENTS);
    // Connected here rather than on the logger thread so that a report made between
    // construction and the thread's start is queued, not lost; the queued calls move with
    // the object to its thread and run after InitOnThread.
    connect(this, &cBaseEventLogger::AddEventSignal, this, &cBaseEventLogger::AddEventSlot, Qt::QueuedConnection);
    connect(this, &cBaseEventLogger::PermanentlyRemoveAllLogsSignal, this,
            &cBaseEventLogger::PermanentlyRemoveAllLogsSlot, Qt::QueuedConnection);
    connect(this, &cBaseEventLogger::CopyEventLogsSignal, this, &cBaseEventLogger::CopyEventLogsSlot,
            Qt::QueuedConnection);
    connect(this, &cBaseEventLogger::ArchiveEventLogsSignal, this, &cBaseEventLogger::ArchiveEventLogsSlot,
            Qt::QueuedConnection);
    connect(this, &cBaseEventLogger::RequestPriorEventListSignal, this, &cBaseEventLogger::RequestPriorEventListSlot,
            Qt::QueuedConnection);
    SetTraceEventSink(this);
}

cBaseEventLogger::~cBaseEventLogger()
{
    DetachFromTrace();
    cBaseEventLogger* self = this;
    gEventLogger.compare_exchange_strong(self, nullptr);
}

void cBaseEventLogger::DetachFromTrace()
{
    // Another sink (a test's capture, say) may have been installed since; leave it alone.
    if (GetTraceEventSink() == this)
        SetTraceEventSink(nullptr);
}

void cBaseEventLogger::DeliverQueuedRequests()
{
    if (QThread::currentThread() == thread())
        QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
}

void cBaseEventLogger::InitOnThread()
{
    mTimerId = startTimer(FLUSH_INTERVAL_MS, Qt::CoarseTimer);
}

void cBaseEventLogger::MarkReady()
{
    QMutexLocker lock(&mStartupMutex);
    mReady = true;
    mStartupCondition.wakeAll();
}

bool cBaseEventLogger::WaitForInitComplete(unsigned long timeoutMs)
{
    QMutexLocker lock(&mStartupMutex);
    if (!mReady)
        mStartupCondition.wait(&mStartupMutex, timeoutMs);
    return mReady;
}

void cBaseEventLogger::EventLoggerReportEvent(const char* text)
{
    AddEvent(text, EventLogger::EVENT_LEVEL_EVENT, -1);
}

void cBaseEventLogger::EventLoggerReportNotification(const char* text)
{
    AddEvent(text, EventLogger::EVENT_LEVEL_NOTIFICATION, -1);
}

void cBaseEventLogger::EventLoggerReportErrorEvent(const char* text)
{
    AddEvent(text, EventLogger::EVENT_LEVEL_ERROR, -1);
}

void cBaseEventLogger::EventLoggerReportExplicitErrorEvent(const char* text)
{
    AddEvent(text, EventLogger::EVENT_LEVEL_EXPLICIT_ERROR, -1);
}

void cBaseEventLogger::EventLoggerReportHistory(const char* text)
{
    AddEvent(text, EventLogger::EVENT_LEVEL_HISTORY, -1);
}

void cBaseEventLogger::PermanentlyRemoveAllLogs()
{
    emit PermanentlyRemoveAllLogsSignal();
}

void cBaseEventLogger::CopyEventLogs()
{
    emit CopyEventLogsSignal();
}

void cBaseEventLogger::ArchiveEventLogs(const char* archivePath)
{
    emit ArchiveEventLogsSignal(QString::fromUtf8(archivePath));
}

void cBaseEventLogger::AddEvent(const char* text, EventLogger::eEventLogLevel level, int value)
{
    sTraceEvent event;
    {
        QReadLocker lock(&mDateTimeLock);
        event.mDateTime = mDateTimeSource ? mDateTimeSource->GetDateTime() : QDateTime::currentDateTime();
    }
    event.SetText(text);
    event.mLevel = level;
    event.mValue = value;
    emit AddEventSignal(event);
}

void cBaseEventLogger::RequestPriorEventList(UWORD connectionId, UWORD handle, UWORD method)
{
    emit RequestPriorEventListSignal(connectionId, handle, method);
}

void cBaseEventLogger::SetDateTimeInterface(cDateTimeInterface* source)
{
    QWriteLocker lock(&mDateTimeLock);
    mDateTimeSource = source;
}

void cBaseEventLogger::AddEventSlot(sTraceEvent event)
{
    event.mEventNumber = mEventCounter++;
    InsertEventToList(event);
    mDirty = true;
    emit EventOccurred(event);
}

void cBaseEventLogger::InsertEventToList(const sTraceEvent& event)
{
    if (CheckIfMaxReached())
        mEventList.removeFirst();
    mEventList.append(event);
}

void cBaseEventLogger::RequestPriorEventListSlot(UWORD connectionId, UWORD handle, UWORD method)
{
    emit SendPriorEventList(mEventList, connectionId, handle, method);
}

void cBaseEventLogger::PermanentlyRemoveAllLogsSlot()
{
    mEventList.clear();
    mDirty = false;
    emit EventLogsCleared();
}

void cBaseEventLogger::CopyEventLogsSlot()
{
}

void cBaseEventLogger::ArchiveEventLogsSlot(QString)
{
    emit EventLogsArchived(false);
}
