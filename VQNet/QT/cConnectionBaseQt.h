#pragma once
// The transmit machinery both links share: a locked queue of complete frames that any
// thread may append to, written out by Transmit on the thread that owns the link.
//
// Thread rules: owned by its connection worker's thread, which creates, reads, writes and
// destroys it. Other threads only append frames (AddMessageToTransmitQueue), and reach
// the link only through the worker's link mutex.
// Locks: the transmit-queue mutex guards mTransmitQueue and nothing else.
// Lock order: poll lock -> connection table lock -> worker link mutex -> transmit-queue mutex.
#include "cConnectionBase.h"

#include <QByteArray>
#include <QObject>
#include <QPair>

#include <deque>
#include <mutex>

class cConnectionBaseQt : public QObject, public cConnectionBase
{
    Q_OBJECT
public:
    typedef QPair<UBYTE*, unsigned int> tFrame;

    cConnectionBaseQt();
    ~cConnectionBaseQt() override;

    bool AddMessageToTransmitQueue(const cVQNetMessage& message);
    bool AddMessageToTransmitQueue(const UBYTE* data, UWORD length);

    // A frame in a new buffer the caller owns (delete[]); a null buffer when the payload
    // is too long to frame.
    static tFrame PackageMessageFrame(const cVQNetMessage& message);
    static tFrame PackageUtilityFrame(const UBYTE* data, UWORD length);

    // Call with the queue locked; the caller frees the buffer taken.
    bool GetNextTransmitQueueItem(tFrame& frame);
    void LockTransmitQueue() { mTransmitQueueMutex.lock(); }
    void UnlockTransmitQueue() { mTransmitQueueMutex.unlock(); }
    // Frees every queued frame; the caller holds the queue lock.
    void DiscardTransmitQueue();
    size_t GetTransmitQueueSize();

    static QByteArray GetByeMessage();

signals:
    void Send();

public slots:
    virtual void Transmit() = 0;

protected:
    // Length-checks what a link received, stamps this link's connection id on it (and
    // on the subscriber word of methods 6 and 7) and posts it to the registry. A message
    // too short for the words the link rewrites is dropped with one error.
    void DeliverReceivedMessage(cVQNetMessage& message);

    bool mClosing;

private:
    bool Enqueue(const tFrame& frame);

    std::mutex mTransmitQueueMutex;
    std::deque<tFrame> mTransmitQueue;
};
