#include "cConnectionBaseQt.h"

#include "DebugTrace.h"
#include "VQNetMethods.h"
#include "cNetObject.h"
#include "cRegistryRouter.h"

#include <cstring>

cConnectionBaseQt::cConnectionBaseQt()
    : mClosing(false)
{
    // Queued even from the owning thread, so a frame is always written from the event
    // loop and never from inside the sender's call.
    connect(this, &cConnectionBaseQt::Send, this, &cConnectionBaseQt::Transmit, Qt::QueuedConnection);
}

cConnectionBaseQt::~cConnectionBaseQt()
{
    std::lock_guard<std::mutex> lock(mTransmitQueueMutex);
    for (tFrame& frame : mTransmitQueue)
        delete[] frame.first;
    mTransmitQueue.clear();
}

cConnectionBaseQt::tFrame cConnectionBaseQt::PackageMessageFrame(const cVQNetMessage& message)
{
    const UWORD length = message.GetLength();
    if (length > MAX_LINK_PAYLOAD_LENGTH)
    {
        DEBUG_ERR("Message too long to frame, Length: %d, Method: %d", length, message.mMethod);
        return tFrame(nullptr, 0);
    }
    const unsigned int frameLength = static_cast<unsigned int>(length) + FRAME_MESSAGE_OVERHEAD;
    UBYTE* buffer = new UBYTE[frameLength];
    cConnectionBase::WriteMessageFrame(message, buffer);
    return tFrame(buffer, frameLength);
}

cConnectionBaseQt::tFrame cConnectionBaseQt::PackageUtilityFrame(const UBYTE* data, UWORD length)
{
    if (length > 0xFFFF - FRAME_UTILITY_OVERHEAD)
    {
        DEBUG_ERR("Utility message too long to frame, Length: %d", length);
        return tFrame(nullptr, 0);
    }
    const unsigned int frameLength = static_cast<unsigned int>(length) + FRAME_UTILITY_OVERHEAD;
    UBYTE* buffer = new UBYTE[frameLength];
    buffer[0] = FRAME_UTILITY_START;
    buffer[1] = static_cast<UBYTE>(length >> 8);
    buffer[2] = static_cast<UBYTE>(length);
    if (length)
        memcpy(buffer + 3, data, length);
    buffer[3 + length] = FRAME_UTILITY_END;
    return tFrame(buffer, frameLength);
}

bool cConnectionBaseQt::Enqueue(const tFrame& frame)
{
    if (!frame.first)
        return false;
    bool first = false;
    {
        std::lock_guard<std::mutex> lock(mTransmitQueueMutex);
        mTransmitQueue.push_back(frame);
        first = mTransmitQueue.size() == 1;
    }
    // A queue that already held frames has a Transmit pending that takes this one too.
    if (first)
        emit Send();
    return true;
}

bool cConnectionBaseQt::AddMessageToTransmitQueue(const cVQNetMessage& message)
{
    return Enqueue(PackageMessageFrame(message));
}

bool cConnectionBaseQt::AddMessageToTransmitQueue(const UBYTE* data, UWORD length)
{
    return Enqueue(PackageUtilityFrame(data, length));
}

bool cConnectionBaseQt::GetNextTransmitQueueItem(tFrame& frame)
{
    if (mTransmitQueue.empty())
        return false;
    frame = mTransmitQueue.front();
    mTransmitQueue.pop_front();
    return true;
}

void cConnectionBaseQt::DiscardTransmitQueue()
{
    for (tFrame& frame : mTransmitQueue)
        delete[] frame.first;
    mTransmitQueue.clear();
}

size_t cConnectionBaseQt::GetTransmitQueueSize()
{
    std::lock_guard<std::mutex> lock(mTransmitQueueMutex);
    return mTransmitQueue.size();
}

QByteArray cConnectionBaseQt::GetByeMessage()
{
    static const char bye[] = {static_cast<char>(FRAME_UTILITY_START), 0x00, 0x03, 'B', 'Y', 'E',
                               static_cast<char>(FRAME_UTILITY_END)};
    return QByteArray(bye, sizeof(bye));
}

void cConnectionBaseQt::DeliverReceivedMessage(cVQNetMessage& message)
{
    const UWORD connectionId = GetConnectionId();
    message.mConnectionId = connectionId;
    if (message.mMethod == M_OBJECT_ADD_TO_INFORM_LIST || message.mMethod == M_OBJECT_REMOVE_FROM_INFORM_LIST)
    {
        const UWORD needed = message.mMethod == M_OBJECT_ADD_TO_INFORM_LIST ? cNetObject::SUBSCRIPTION_LENGTH
                                                                             : cNetObject::UNSUBSCRIPTION_LENGTH;
        if (message.GetLength() < needed)
        {
            DEBUG_ERR("Short subscription message dropped, Method: %d, Length: %d, ConnId: %d", message.mMethod,
                      message.GetLength(), connectionId);
            return;
        }
        // The subscribed object must inform the subscriber back over this connection,
        // whatever the peer wrote here.
        message.SetDataBufferUWORD(connectionId, 0);
    }
    if (gRegistryRouter)
        gRegistryRouter->PostLocalMessage(message);
}
