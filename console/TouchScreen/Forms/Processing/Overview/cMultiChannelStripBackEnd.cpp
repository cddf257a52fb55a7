#include "cMultiChannelStripBackEnd.h"

#include "DebugTrace.h"

cMultiChannelStripBackEnd::cMultiChannelStripBackEnd(QObject* parent)
    : QObject(parent)
    , mConnectionCount(0)
    , mViewCount(0)
{
}

cMultiChannelStripBackEnd::~cMultiChannelStripBackEnd() = default;

void cMultiChannelStripBackEnd::InputConfigurationChanged()
{
}

void cMultiChannelStripBackEnd::Connect()
{
    if (mConnectionCount == 0)
        CreateRemoveAllAssignments(false, false);
    ++mConnectionCount;
}

void cMultiChannelStripBackEnd::Disconnect()
{
    // A release without a handle would drive the count negative and announce `unused()`
    // a second time; it is refused.
    if (mConnectionCount <= 0)
    {
        DEBUG_ERR("Strip backend released more often than connected");
        return;
    }
    --mConnectionCount;
    if (mConnectionCount == 0)
        emit unused();
}

void cMultiChannelStripBackEnd::Show()
{
    ++mViewCount;
}

void cMultiChannelStripBackEnd::Hide()
{
    --mViewCount;
}

void cMultiChannelStripBackEnd::PrintNetObjectName(char* buffer, const sChannelStripKey& key, const char* suffix)
{
    std::snprintf(buffer, NAME_BUFFER_SIZE, "MultiChannel %d,%d %s", static_cast<int>(key.mChannelStripType),
                  static_cast<int>(key.mChannelStripTypeNumber), suffix ? suffix : "");
}
