// Files as trains of messages: sizes on the wire, names that could escape the target
// folder, binding to one sender, cancel, and a whole file across a loopback link.
#include "LinkTestSupport.h"
#include "cVQNetFileReceiver.h"
#include "cVQNetFileSender.h"
#include "cVQNetFileSenderWithoutSeek.h"
#include "cVQNetFileTransfer.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

namespace
{
QByteArray Pattern(int size)
{
    QByteArray bytes(size, '\0');
    for (int index = 0; index < size; ++index)
        bytes[index] = static_cast<char>((index * 7 + index / 251) & 0xFF);
    return bytes;
}

QString WriteFile(const QDir& folder, const QString& name, const QByteArray& bytes)
{
    const QString path = folder.absoluteFilePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    EXPECT_EQ(file.write(bytes), bytes.size());
    return path;
}

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Every entry of a folder, hidden ones included.
QStringList Entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

cVQNetMessage Header(const QByteArray& nameField, UWORD total, ULONG size, const QByteArray& firstBytes = {})
{
    const UWORD headerLength = static_cast<UWORD>(cVQNetFileTransfer::HEADER_FIXED_LENGTH + nameField.size());
    cVQNetMessage message(static_cast<UWORD>(headerLength + firstBytes.size()));
    message.SetDataBufferUWORD(headerLength, 0);
    message.SetDataBufferUWORD(total, 2);
    message.SetDataBufferULONG(size, 4);
    memcpy(message.GetDataBuffer() + 8, nameField.constData(), nameField.size());
    memcpy(message.GetDataBuffer() + headerLength, firstBytes.constData(), firstBytes.size());
    message.mMethod = cVQNetFileReceiver::FILE_METHOD;
    return message;
}

QByteArray NameField(const QByteArray& name) { return name + QByteArray(1, '\0'); }

class FileTransferTest : public LinkTest
{
protected:
    void SetUp() override
    {
        LinkTest::SetUp();
        ASSERT_TRUE(mTemp.isValid());
        ASSERT_TRUE(QDir(mTemp.path()).mkpath("source"));
        ASSERT_TRUE(QDir(mTemp.path()).mkpath("target"));
    }
    QDir Source() const { return QDir(mTemp.filePath("source")); }
    QString Target() const { return mTemp.filePath("target"); }

    // Sends `message` from `from` to the receiver and returns the reply method.
    UWORD Deliver(cVQNetMessage message, cLinkRecordingObject& from, cVQNetFileReceiver& receiver)
    {
        const size_t before = from.mReceived.size();
        message.mConnectionId = LOCAL_CONNECTION_ID;
        message.mDestination = receiver.GetHandle();
        message.mSource = from.GetHandle();
        SyscallSendMessage(message);
        EXPECT_TRUE(WaitFor([&] { return from.mReceived.size() > before; }));
        return from.mReceived.size() > before ? from.mReceived.back().mMethod : static_cast<UWORD>(M_INVALID_MESSAGE);
    }

    QTemporaryDir mTemp;
};
} // namespace

TEST_F(FileTransferTest, MessageSizesFollowTheFileAndNameLengths)
{
    struct sCase
    {
        const char* mName;
        int mSize;
        std::vector<int> mLengths;
    };
    const sCase cases[] = {
        {"ten_chars_", 0, {19}},                         // H = 19, total 1
        {"exact", 40000 - 14, {40000}},                  // size + H is exactly one message
        {"onemo", 40000 - 14 + 1, {40000, 1}},           // one byte more makes two
        {"large", 100000, {40000, 40000, 20014}},        // H = 14
    };
    for (const sCase& test : cases)
    {
        const QString path = WriteFile(Source(), test.mName, Pattern(test.mSize));
        std::unique_ptr<cVQNetFileTransfer> transfer(cVQNetFileTransfer::Construct(path));
        ASSERT_TRUE(transfer);
        std::vector<int> lengths;
        cVQNetMessage message;
        while (transfer->PackMessage(message))
            lengths.push_back(message.GetLength());
        EXPECT_EQ(lengths, test.mLengths) << test.mName;
        EXPECT_TRUE(transfer->IsFinished());
        EXPECT_EQ(transfer->GetTotalMessages(), test.mLengths.size());
    }
}

TEST_F(FileTransferTest, NamesThatCouldLeaveTheFolderAreRefusedAndNothingIsWritten)
{
    const QByteArray names[] = {"../x", "/etc/x", "", ".", "..", "a/b", "a\\b", "..\\x", "a\x01" "b", "tab\tname",
                                "del\x7F"};
    cVQNetFileReceiver receiver("Name Receiver", Target());
    cLinkRecordingObject sender("Name Sender");
    for (const QByteArray& name : names)
    {
        const QByteArray field = NameField(name);
        const UWORD total = static_cast<UWORD>(cVQNetFileTransfer::TotalMessagesFor(3, 8 + field.size()));
        EXPECT_EQ(Deliver(Header(field, total, 3, "abc"), sender, receiver), M_REPLY_FAIL) << name.constData();
    }
    EXPECT_TRUE(Entries(Target()).isEmpty());
    EXPECT_FALSE(QFile::exists(mTemp.filePath("x")));
    EXPECT_EQ(Entries(mTemp.path()).size(), 2); // source and target only
}

TEST_F(FileTransferTest, MalformedHeadersAreRefused)
{
    cVQNetFileReceiver receiver("Header Receiver", Target());
    cLinkRecordingObject sender("Header Sender");
    cVQNetMessage shortMessage(8);
    shortMessage.mMethod = cVQNetFileReceiver::FILE_METHOD;
    EXPECT_EQ(Deliver(shortMessage, sender, receiver), M_REPLY_FAIL);

    cVQNetMessage tooLong = Header(NameField("abc"), 1, 0);
    tooLong.SetDataBufferUWORD(200, 0); // H beyond the message
    EXPECT_EQ(Deliver(tooLong, sender, receiver), M_REPLY_FAIL);

    EXPECT_EQ(Deliver(Header("abcd", 1, 0), sender, receiver), M_REPLY_FAIL);          // no NUL
    EXPECT_EQ(Deliver(Header(QByteArray("ab\0cd\0", 6), 1, 0), sender, receiver), M_REPLY_FAIL); // NUL inside
    EXPECT_EQ(Deliver(Header(NameField("abc"), 5, 0), sender, receiver), M_REPLY_FAIL); // wrong total
    EXPECT_TRUE(Entries(Target()).isEmpty());
    EXPECT_EQ(mTrace.Count("refused") + mTrace.Count("File transfer header"), 5);
}

TEST_F(FileTransferTest, CancelAfterTheHeaderRemovesThePartialFile)
{
    cVQNetFileReceiver receiver("Cancel Receiver", Target());
    cLinkRecordingObject sender("Cancel Sender");
    const QByteArray field = NameField("show.tar");
    const UWORD total = static_cast<UWORD>(cVQNetFileTransfer::TotalMessagesFor(100000, 8 + field.size()));
    EXPECT_EQ(Deliver(Header(field, total, 100000, Pattern(100)), sender, receiver), M_REPLY_OK);
    EXPECT_EQ(Entries(Target()).size(), 1);              // the temporary file
    EXPECT_FALSE(QFile::exists(Target() + "/show.tar")); // never under its own name early
    cVQNetMessage cancel(0);
    cancel.mMethod = cVQNetFileReceiver::FILE_METHOD;
    EXPECT_EQ(Deliver(cancel, sender, receiver), M_REPLY_OK);
    EXPECT_TRUE(Entries(Target()).isEmpty());
}

TEST_F(FileTransferTest, AnotherSendersMessagesAreRefusedWithoutHarmingTheTransfer)
{
    cVQNetFileReceiver receiver("Bound Receiver", Target());
    cLinkRecordingObject owner("Bound Owner");
    cLinkRecordingObject intruder("Bound Intruder");
    const QByteArray bytes = Pattern(45000);
    const QByteArray field = NameField("bound.dat");
    const int firstPart = 40000 - (8 + field.size());
    EXPECT_EQ(Deliver(Header(field, 2, bytes.size(), bytes.left(firstPart)), owner, receiver), M_REPLY_OK);

    cVQNetMessage foreign(10);
    foreign.mMethod = cVQNetFileReceiver::FILE_METHOD;
    EXPECT_EQ(Deliver(foreign, intruder, receiver), M_REPLY_FAIL);
    cVQNetMessage foreignCancel(0);
    foreignCancel.mMethod = cVQNetFileReceiver::FILE_METHOD;
    EXPECT_EQ(Deliver(foreignCancel, intruder, receiver), M_REPLY_FAIL);

    const QByteArray rest = bytes.mid(firstPart);
    cVQNetMessage body(static_cast<UWORD>(rest.size()));
    memcpy(body.GetDataBuffer(), rest.constData(), rest.size());
    body.mMethod = cVQNetFileReceiver::FILE_METHOD;
    EXPECT_EQ(Deliver(body, owner, receiver), M_REPLY_OK);
    EXPECT_EQ(ReadAll(Target() + "/bound.dat"), bytes);
    EXPECT_EQ(Entries(Target()), QStringList{"bound.dat"});
}

TEST_F(FileTransferTest, AHundredThousandByteFileCrossesALoopbackLinkIdentical)
{
    const QByteArray bytes = Pattern(100000);
    const QString path = WriteFile(Source(), "large", bytes);
    cVQNetFileReceiver receiver("Loopback File Receiver", Target());
    auto* sender = new cVQNetFileSender("Loopback File Sender", "127.0.0.1/Loopback File Receiver",
                                        cVQNetFileReceiver::FILE_METHOD);
    QSignalSpy finished(sender, &cVQNetFileSenderBase::Finished);
    QSignalSpy failed(sender, &cVQNetFileSenderBase::errorEncountered);
    sender->SendFiles({path});
    EXPECT_TRUE(WaitFor([&] {
        sender->ActionTick();
        return finished.count() == 1 && QFile::exists(Target() + "/large");
    }));
    EXPECT_EQ(ReadAll(Target() + "/large"), bytes);
    EXPECT_EQ(Entries(Target()), QStringList{"large"});
    EXPECT_EQ(failed.count(), 0);
    EXPECT_FALSE(sender->uploadingFiles());
    sender->UnregisterAndDeleteLater();
    Pump();
}

TEST_F(FileTransferTest, AnUnreadableFileIsDroppedAndTheNextOneStillGoes)
{
    const QString good = WriteFile(Source(), "good", Pattern(1234));
    cVQNetFileReceiver receiver("Drop Receiver", Target());
    cVQNetFileSenderWithoutSeek sender("Drop Sender", LOCAL_CONNECTION_ID, receiver.GetHandle(),
                                       cVQNetFileReceiver::FILE_METHOD);
    QSignalSpy finished(&sender, &cVQNetFileSenderBase::Finished);
    QSignalSpy failed(&sender, &cVQNetFileSenderBase::errorEncountered);
    sender.SendFiles({Source().absoluteFilePath("missing"), good});
    EXPECT_TRUE(WaitFor([&] {
        sender.ActionTick();
        return finished.count() == 1 && QFile::exists(Target() + "/good");
    }));
    EXPECT_EQ(failed.count(), 1);
    EXPECT_EQ(mTrace.Count("Could not open file"), 1);
    EXPECT_EQ(ReadAll(Target() + "/good"), Pattern(1234));
    EXPECT_TRUE(sender.FilePathsRemaining().isEmpty());
}

TEST_F(FileTransferTest, AReceiverThatCannotCreateTheFileStopsTheSender)
{
    const QString first = WriteFile(Source(), "first", Pattern(10));
    const QString second = WriteFile(Source(), "second", Pattern(10));
    cVQNetFileReceiver receiver("Missing Folder Receiver", mTemp.filePath("no/such/folder"));
    cVQNetFileSenderWithoutSeek sender("Stopped Sender", LOCAL_CONNECTION_ID, receiver.GetHandle(),
                                       cVQNetFileReceiver::FILE_METHOD);
    QSignalSpy failed(&sender, &cVQNetFileSenderBase::errorEncountered);
    sender.SendFiles({first, second});
    EXPECT_TRUE(WaitFor([&] {
        sender.ActionTick();
        return failed.count() == 1;
    }));
    EXPECT_EQ(mTrace.Count("Could not open file first"), 1);
    EXPECT_EQ(mTrace.Count("Failure during file transfer"), 1);
    EXPECT_EQ(sender.FilePathsRemaining(), QStringList{second});
    EXPECT_FALSE(sender.uploadingFiles());
}

TEST_F(FileTransferTest, CancelSendTellsTheReceiverToDropThePartialFile)
{
    const QString path = WriteFile(Source(), "cancelled", Pattern(100000));
    cVQNetFileReceiver receiver("Cancel Send Receiver", Target());
    cVQNetFileSenderWithoutSeek sender("Cancel Send Sender", LOCAL_CONNECTION_ID, receiver.GetHandle(),
                                       cVQNetFileReceiver::FILE_METHOD);
    sender.SendFiles({path});
    sender.ActionTick(); // the header is queued; the cancel follows it before any reply
    sender.CancelSend();
    EXPECT_TRUE(WaitFor([&] { return Entries(Target()).isEmpty(); }));
    Settle(50);
    EXPECT_TRUE(Entries(Target()).isEmpty());
    EXPECT_FALSE(sender.uploadingFiles());
}
