#pragma once
// Sends a queue of files to one receiving object, one message in flight at a time: each
// message goes only after the receiver acknowledged the one before with reply 2; reply 3
// stops the sender for good. Files go in list order.
//
// A file that cannot be opened or read is reported (errorEncountered) and dropped from the
// list, and the next file goes ahead, so one bad path never stalls the queue. A read that
// fails half way sends the receiver a cancel, so it deletes its partial file.
//
// Thread rules: SendFiles, FilePathsRemaining, uploadingFiles and CancelSend run on any
// thread (normally the main thread); the tick and the entry point run on the message
// thread. mMutex (recursive, so a directly connected slot may call back in) guards the path
// list, the pending flag, the stopped flag and the current transfer. Signals are emitted
// on whichever thread does the work; receivers that need the main thread connect queued.
#include "Syscall.h"
#include "cVQNetFileTransfer.h"
#include "cVQNetMessage.h"

#include <QObject>
#include <QStringList>

#include <atomic>
#include <memory>
#include <mutex>

class cVQNetFileSenderBase : public QObject
{
    Q_OBJECT
    Q_PROPERTY(float fileProgress READ fileProgress NOTIFY fileProgressChanged)
    Q_PROPERTY(UBYTE filesRemaining READ filesRemaining NOTIFY filesRemainingChanged)
public:
    cVQNetFileSenderBase(UWORD method, UWORD destinationConnectionId, UWORD destinationHandle);
    ~cVQNetFileSenderBase() override;

    void SendFiles(const QStringList& paths);
    QStringList FilePathsRemaining();
    // Empties the list, stops, and tells the receiver to drop what it has of the file.
    void CancelSend();

    float fileProgress();
    UBYTE filesRemaining();
    bool uploadingFiles();

signals:
    void fileProgressChanged();
    void filesRemainingChanged();
    void errorEncountered();
    void Finished();

protected:
    // The net object's handle, the source of every message sent.
    virtual UWORD SenderHandle() const = 0;

    void SetDestination(UWORD connectionId, UWORD handle);
    bool IsDestinationKnown() const { return mDestinationKnown; }
    // Tick: starts sending when files were queued.
    void TickSend();
    // Reply 2 or 3 from the destination; false when the message is not such a reply.
    bool HandleReply(const cVQNetMessage& message);
    bool SendNextMessage(cVQNetMessage& message);
    void SendMessage(cVQNetMessage& message);
    // Under the mutex: sends the first message when files wait and nothing is under way.
    void StartIfWaiting();

private:
    void DropCurrentFileAfterReadFailure(cVQNetMessage& message);

    std::recursive_mutex mMutex;
    std::atomic<bool> mDestinationKnown;
    bool mStopped;
    UWORD mMethod;
    UWORD mDestinationConnectionId;
    UWORD mDestinationHandle;
    QStringList mPaths;
    bool mPending;
    std::unique_ptr<cVQNetFileTransfer> mTransfer;
    cVQNetMessage mMessage;
};
