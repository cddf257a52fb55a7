#pragma once
// One file travelling as a train of messages: a header message (name, size, first bytes)
// then body messages of at most MAX_MESSAGE_LENGTH bytes; a message of length 0 cancels.
// The same class packs on the sending side and unpacks on the receiving side.
//
// Received files are written under a hidden temporary name in the target folder and
// renamed into place only when the last byte has been written and flushed, so a reader
// never sees a half file; any failed write, flush or rename deletes the temporary file.
// A received name must be one plain file name (no folder, no "." or "..", no control
// characters), so nothing can be written outside the target folder. Once the header has
// been accepted the transfer is bound to that sender: messages from anyone else are
// refused without touching the file.
//
// Thread rules: a transfer is used by one thread at a time (its owner's lock decides).
#include "VQTypes.h"

#include <QDir>
#include <QFile>
#include <QString>

#include <memory>

class cVQNetMessage;

class cVQNetFileTransfer
{
public:
    static constexpr UWORD MAX_MESSAGE_LENGTH = 40000;
    // Header length, total messages and file size come before the name.
    static constexpr UWORD HEADER_FIXED_LENGTH = 8;

    // Sending: null (with "Could not open file") when the file cannot be read.
    static cVQNetFileTransfer* Construct(const QString& path);
    // Receiving: the file is named by the header message.
    static cVQNetFileTransfer* Construct();

    explicit cVQNetFileTransfer(QFile* file);
    cVQNetFileTransfer();
    ~cVQNetFileTransfer();
    cVQNetFileTransfer(const cVQNetFileTransfer&) = delete;
    cVQNetFileTransfer& operator=(const cVQNetFileTransfer&) = delete;

    bool PackMessage(cVQNetMessage& message);
    bool PackHeaderMessage(cVQNetMessage& message);
    bool PackBodyMessage(cVQNetMessage& message);

    bool UnpackMessage(cVQNetMessage& message, const QDir& folder, const QString& prefix, QString* receivedName);
    bool UnpackHeaderMessage(cVQNetMessage& message, const QDir& folder, const QString& prefix, QString* receivedName);
    bool UnpackBodyMessage(cVQNetMessage& message);

    // Receiving side: drops a half-received file (temporary file deleted) and finishes.
    void Abandon();

    float Progress() const;
    bool IsFinished() const { return mFinished; }
    bool IsHeaderDone() const { return mHeaderDone; }
    bool IsBoundTo(UWORD connectionId) const { return mHeaderDone && mSenderConnectionId == connectionId; }
    UWORD GetTotalMessages() const { return mTotalMessages; }

    // One plain file name that cannot leave its folder.
    static bool IsAcceptableFileName(const QString& name);
    // ceil((file size + header length) / MAX_MESSAGE_LENGTH).
    static ULONG TotalMessagesFor(ULONG fileSize, ULONG headerLength);

private:
    bool WriteReceived(const UBYTE* data, ULONG count);
    bool CompleteReceived();
    bool FromBoundSender(const cVQNetMessage& message) const;

    bool mHeaderDone;
    std::unique_ptr<QFile> mFile;
    UWORD mMessagesDone;
    UWORD mTotalMessages;
    ULONG mBytesRemaining;
    bool mFinished;
    QString mFinalPath;
    UWORD mSenderConnectionId;
    UWORD mSenderHandle;
};
