#include "cEventLogAggregator.h"

#include "DebugTrace.h"
#include "cArchiveManager.h"
#include "cSurfaceDiscovery.h"

#include <QDir>
#include <QFile>

namespace
{
const char* const SERVER_NAME = "Event Log Server";
} // namespace

cEventLogAggregator::cEventLogAggregator(const char* name, eAppType appType, QObject* parent)
    : QObject(parent)
    , mClients{}
    , mCopying(false)
    , mRackDone(true)
    , mSurfaceDone(true)
    , mTouchScreenDone(true)
    , mSurfaceArchiveReceived(true)
    , mLocalDone(true)
    , mSuccess(true)
    , mRackNotLinked(false)
    , mSurfaceNotLinked(false)
{
    const bool editor = appType == APP_TYPE_TAVRENOR;
    if (!editor)
        AddClient(name, EVENT_SOURCE_SURFACE, "Console");
    AddClient(name, EVENT_SOURCE_THIS_APPLICATION, editor ? "Tavrenor" : "TouchScreen");
    if (editor)
    {
        AddClient(name, EVENT_SOURCE_EDITOR_RORAVAZU, "Tarnell");
        AddClient(name, EVENT_SOURCE_EDITOR_SURFACE, "Console");
        AddClient(name, EVENT_SOURCE_EDITOR_TOUCHSCREEN, "TouchScreen");
    }
    mTimer.setSingleShot(true);
    connect(&mTimer, &QTimer::timeout, this, &cEventLogAggregator::RemoteSettingsEventLogCopyTimeout);
}

cEventLogAggregator::~cEventLogAggregator()
{
    for (cTaggedEventLogClient* client : mClients)
        delete client;
}

void cEventLogAggregator::AddClient(const char* baseName, eEventLogSources source, const char* displayName)
{
    auto* client = new cTaggedEventLogClient(baseName, source, displayName, nullptr);
    mClients[source] = client;
    connect(client, &cTaggedEventLogClient::EventOccurredTagged, this, &cEventLogAggregator::EventOccurredFromAggregator);
    connect(client, &cTaggedEventLogClient::PriorEventsOccurredTagged, this,
            &cEventLogAggregator::PriorEventsOccurredFromAggregator);
    connect(client, &cTaggedEventLogClient::EventLogsCleared, this, &cEventLogAggregator::EventLogsCleared);
    connect(client, &cTaggedEventLogClient::EventLogsCopied, this, &cEventLogAggregator::EventLogsCopiedSlot);
    connect(client, &cTaggedEventLogClient::EventLogsReceived, this, &cEventLogAggregator::EventLogsReceivedSlot);
}

void cEventLogAggregator::Link(bool withHistory, bool withCopyControls)
{
    // No rack client is ever created, so the rack is never linked here.
    mRackNotLinked = true;
    if (mClients[EVENT_SOURCE_RORAVAZU])
        DEBUG_DIAG("Attempting to link EventLogAggregator, but can't communicate with RoravAzu");

    mSurfaceNotLinked = true;
    if (cTaggedEventLogClient* surface = mClients[EVENT_SOURCE_SURFACE])
    {
        cSurfaceDiscovery* discovery = cSurfaceDiscovery::Instance();
        cSurfaceDiscoveryObject* object = discovery ? discovery->GetSurfaceDiscoveryObject() : nullptr;
        if (object && object->IsIdentificationFound())
        {
            const QByteArray server = QByteArray(object->GetHostPrefix()) + SERVER_NAME;
            surface->LinkToServer(server.constData(), withHistory, withCopyControls);
            mSurfaceNotLinked = false;
        }
        else
            DEBUG_ERR("Attempting to link EventLogAggregator, but can't communicate with Surface");
    }
    mClients[EVENT_SOURCE_THIS_APPLICATION]->LinkToServer(SERVER_NAME, withHistory, withCopyControls);
}

void cEventLogAggregator::RemoveAllEvents()
{
    const eEventLogSources order[] = {EVENT_SOURCE_RORAVAZU,        EVENT_SOURCE_SURFACE,
                                      EVENT_SOURCE_THIS_APPLICATION, EVENT_SOURCE_EDITOR_RORAVAZU,
                                      EVENT_SOURCE_EDITOR_SURFACE,   EVENT_SOURCE_EDITOR_TOUCHSCREEN};
    for (eEventLogSources source : order)
        if (mClients[source])
            mClients[source]->RemoveAllEvents();
}

void cEventLogAggregator::SafeCopyLogFiles()
{
    if (mCopying)
        return;
    QDir exportParent(cFileLocations::EventExportParentDirectory());
    if (exportParent.exists() && !exportParent.removeRecursively())
    {
        DEBUG_ERR("Unable to remove existing event log export directory");
        return;
    }
    mCopying = true;
    if (!mRackNotLinked && mClients[EVENT_SOURCE_RORAVAZU])
    {
        mRackDone = false;
        mClients[EVENT_SOURCE_RORAVAZU]->SafeCopyEvents();
    }
    if (!mSurfaceNotLinked && mClients[EVENT_SOURCE_SURFACE])
    {
        mSurfaceDone = false;
        mClients[EVENT_SOURCE_SURFACE]->SafeCopyEvents();
    }
    mLocalDone = false;
    mClients[EVENT_SOURCE_THIS_APPLICATION]->SafeCopyEvents();
}

void cEventLogAggregator::RequestEditorSurfaceArchive()
{
    mSurfaceArchiveReceived = false;
    if (mClients[EVENT_SOURCE_EDITOR_SURFACE])
        mClients[EVENT_SOURCE_EDITOR_SURFACE]->GetEventLogs(cFileLocations::EventLogsTarTempFilePath());
}

void cEventLogAggregator::EventLogsCopiedSlot(eEventLogSources Source)
{
    if (!mCopying)
        return;
    switch (Source)
    {
    case EVENT_SOURCE_RORAVAZU:
        // The rack's archive would come over HTTP; this program never links a rack client.
        DEBUG_ERR("Not expecting event logs");
        mRackDone = true;
        break;
    case EVENT_SOURCE_SURFACE:
        mSurfaceDone = true;
        break;
    case EVENT_SOURCE_THIS_APPLICATION:
        mLocalDone = true;
        break;
    case EVENT_SOURCE_EDITOR_SURFACE:
        mSurfaceDone = true;
        if (mTouchScreenDone)
            RequestEditorSurfaceArchive();
        break;
    case EVENT_SOURCE_EDITOR_TOUCHSCREEN:
        mTimer.stop();
        mTouchScreenDone = true;
        if (mSurfaceDone)
            RequestEditorSurfaceArchive();
        break;
    default:
        break;
    }
    EmitIfAllEventLogsCopied();
}

void cEventLogAggregator::RemoteSettingsEventLogCopyTimeout()
{
    DEBUG_ERR("Timeout while waiting for remote settings event logs to be copied");
    mTouchScreenDone = true;
    if (mSurfaceDone)
        RequestEditorSurfaceArchive();
    EmitIfAllEventLogsCopied();
}

void cEventLogAggregator::EventLogsReceivedSlot(eEventLogSources Source, bool Success)
{
    if (Source != EVENT_SOURCE_EDITOR_SURFACE || mSurfaceArchiveReceived)
        DEBUG_ERR("Not expecting event logs");
    else if (Success)
        cArchiveManager::Extract(cFileLocations::EventLogsTarTempFilePath(), cFileLocations::EventExportBaseDirectory());
    else
        DEBUG_ERR("Failed to obtain remote surface event logs");
    mSurfaceArchiveReceived = true;
    CleanUpGetEventLogsTempFile();
    EmitIfAllEventLogsCopied();
}

bool cEventLogAggregator::AreAllEventLogsCopied() const
{
    return mTouchScreenDone && mRackDone && mSurfaceDone && mLocalDone && mSurfaceArchiveReceived;
}

void cEventLogAggregator::EmitIfAllEventLogsCopied()
{
    if (!mCopying || !AreAllEventLogsCopied())
        return;
    mCopying = false;
    emit AllEventLogsCopied(mSuccess);
}

void cEventLogAggregator::CleanUpGetEventLogsTempFile()
{
    const QString path = cFileLocations::EventLogsTarTempFilePath();
    if (QFile::exists(path) && !QFile::remove(path))
        DEBUG_ERR("Unable to remove event logs temp file");
}

void cEventLogAggregator::DestroyDrivers()
{
    for (cTaggedEventLogClient* client : mClients)
        if (client)
            client->DestroyDrivers();
}
