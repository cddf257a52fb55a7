// The library file manager: its files at start, list requests, the clients' changes and
// what is informed of them, the USB drive, a show's libraries, transfers and refused input.
#include "LibraryTestSupport.h"

#include <QTextStream>

#include <csignal>
#include <sys/resource.h>

using namespace nLibrary;

namespace
{
QByteArray UserFileWith(const std::vector<cLibraryData>& items, const QByteArray& version = "2")
{
    QString text;
    QTextStream out(&text);
    out << version << '\n';
    for (const cLibraryData& item : items)
        out << "[Library]\n" << item << '\n';
    out.flush();
    return text.toUtf8();
}

// Makes every write of a regular file beyond `bytes` fail while it lives (also for root).
class cFileSizeLimit
{
public:
    explicit cFileSizeLimit(rlim_t bytes)
    {
        mPreviousHandler = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &mPrevious);
        rlimit limit = mPrevious;
        limit.rlim_cur = bytes;
        EXPECT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
    }
    ~cFileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &mPrevious);
        std::signal(SIGXFSZ, mPreviousHandler);
    }

private:
    rlimit mPrevious;
    void (*mPreviousHandler)(int);
};
} // namespace

TEST_F(LibraryTest, AFirstStartWritesEmptyFactoryAndUserFiles)
{
    Build();
    EXPECT_EQ(Contents(cFileLocations::UserLibraryFilePath()), QByteArray("2\n"));
    EXPECT_EQ(Contents(cFileLocations::FactoryLibraryFilePath()), QByteArray("2\n"));
    EXPECT_TRUE(cFileLocations::FactoryLibraryFilePath().startsWith(mResources.path()));
    EXPECT_TRUE(mManager->GetLibrariesList(USB_LIBRARIES)->isEmpty());
    EXPECT_EQ(mManager->GetLibrariesList(INVALID_LIBRARY_LOCATION), nullptr);
}

TEST_F(LibraryTest, FilesLoadByTheirVersionLine)
{
    const cLibraryData kick = Item("Kick", LOCAL_LIBRARIES, TYPE_GATE);
    struct sCase
    {
        const char* mName;
        QByteArray mContents;
        std::vector<QString> mNames;
        int mUnsupported;
    };
    const sCase cases[] = {
        {"bare", UserFileWith({kick, Item("Vox", LOCAL_LIBRARIES, TYPE_COMP)}), {"Kick", "Vox"}, 0},
        {"marked", UserFileWith({kick}, "{START_VQ_VERSION}2{END_VQ_VERSION}"), {"Kick"}, 0},
        {"older form", "1\n[Library]\nSnare\nCOMP\n1,2,\n\n[Library]\nHat\nGATE\n1,\n2,\n\n", {"Snare", "Hat"}, 0},
        {"duplicate", UserFileWith({kick, Item("Kick", LOCAL_LIBRARIES, TYPE_GATE, 9)}), {"Kick"}, 0},
        {"version 3", UserFileWith({kick}, "3"), {}, 1},
    };
    for (const sCase& test : cases)
    {
        SCOPED_TRACE(test.mName);
        mTrace.Clear();
        Write(cFileLocations::UserLibraryFilePath(), test.mContents);
        mClients.clear();
        mManager.reset();
        Build();
        EXPECT_EQ(Names(LOCAL_LIBRARIES), test.mNames);
        EXPECT_EQ(mTrace.Count("Library Version 3 unsuported"), test.mUnsupported);
        EXPECT_EQ(mManager->IsLocationClosed(LOCAL_LIBRARIES), test.mUnsupported == 1);
    }
    // The first of two equal keys stays.
    Write(cFileLocations::UserLibraryFilePath(), UserFileWith({kick, Item("Kick", LOCAL_LIBRARIES, TYPE_GATE, 9)}));
    mClients.clear();
    mManager.reset();
    mTrace.Clear();
    Build();
    EXPECT_TRUE(*mManager->GetLibraryData(kick.GetKey()) == kick);
    EXPECT_EQ(mTrace.Count("Library not unique. Name: \"Kick\"  Loc: 1  Type: \"TYPE_GATE\""), 1);
}

TEST_F(LibraryTest, AnUnreadFileIsNeverOverwritten)
{
    const QByteArray contents = UserFileWith({Item("Kick", LOCAL_LIBRARIES, TYPE_GATE)}, "3");
    Write(cFileLocations::UserLibraryFilePath(), contents);
    Build();
    Send(A(), ItemMessage(Item("Vox", LOCAL_LIBRARIES, TYPE_COMP)), 4098);
    EXPECT_EQ(Contents(cFileLocations::UserLibraryFilePath()), contents);
    EXPECT_TRUE(Names(LOCAL_LIBRARIES).empty());
    // The sender is given its list again; the other client hears nothing.
    EXPECT_EQ(Methods(A()), std::vector<UWORD>{4096});
    EXPECT_TRUE(Methods(B()).empty());
}

TEST_F(LibraryTest, ListRequestsAnswerTheSenderAlone)
{
    Write(cFileLocations::UserLibraryFilePath(),
          UserFileWith({Item("Kick", LOCAL_LIBRARIES, TYPE_GATE), Item("Vox", LOCAL_LIBRARIES, TYPE_COMP)}));
    Write(cFileLocations::FactoryLibraryFilePath(), UserFileWith({Item("Warm", FACTORY_LIBRARIES, TYPE_MIX)}));
    Write(USBFile(), UserFileWith({Item("Loud", USB_LIBRARIES, TYPE_COMP)}));
    Build();
    PlugUSB();
    ClearClients();
    struct sCase
    {
        UWORD mRequest;
        std::vector<UWORD> mAnswer;
    };
    const sCase cases[] = {
        {256, {259}},
        {257, {4096, 4098, 4098}},
        {258, {4103}},
    };
    for (const sCase& test : cases)
    {
        SCOPED_TRACE(test.mRequest);
        ClearClients();
        Send(A(), cVQNetMessage(0), test.mRequest);
        EXPECT_EQ(Methods(A()), test.mAnswer);
        EXPECT_TRUE(Methods(B()).empty());
    }
    Send(A(), cVQNetMessage(0), 256);
    EXPECT_EQ(sLibraryKey::GetNameField(A().mReceived.back(), 0), "Warm");
    EXPECT_EQ(A().mReceived.back().GetDataBufferUBYTE(19), FACTORY_LIBRARIES);
}

TEST_F(LibraryTest, AddsAreWrittenAndInformedToTheOtherClients)
{
    Build();
    Send(A(), ItemMessage(Item("Kick", LOCAL_LIBRARIES, TYPE_GATE)), 4098);
    EXPECT_EQ(Names(LOCAL_LIBRARIES), std::vector<QString>{"Kick"});
    EXPECT_TRUE(Methods(A()).empty());
    EXPECT_EQ(Methods(B()), std::vector<UWORD>{4098});
    EXPECT_TRUE(Contents(cFileLocations::UserLibraryFilePath()).startsWith("2\n[Library]\n[Library Data Version]\n"));

    // An overwrite replaces the lists.
    ClearClients();
    Send(A(), ItemMessage(Item("Kick", LOCAL_LIBRARIES, TYPE_GATE, 7)), 4098);
    EXPECT_TRUE(*mManager->GetLibraryData(sLibraryKey("Kick", LOCAL_LIBRARIES, TYPE_GATE)) ==
                Item("Kick", LOCAL_LIBRARIES, TYPE_GATE, 7));
    EXPECT_EQ(Methods(B()), std::vector<UWORD>{4098});

    // A list count that does not fit the kind is refused: nobody hears of it, the sender
    // gets its list again.
    ClearClients();
    cVQNetMessage wrong = ItemMessage(Item("Kick", LOCAL_LIBRARIES, TYPE_GATE, 8));
    wrong.SetDataBufferUBYTE(1, 21);
    Send(A(), wrong, 4098);
    EXPECT_TRUE(*mManager->GetLibraryData(sLibraryKey("Kick", LOCAL_LIBRARIES, TYPE_GATE)) ==
                Item("Kick", LOCAL_LIBRARIES, TYPE_GATE, 7));
    EXPECT_EQ(Methods(A()), (std::vector<UWORD>{4096, 4098}));
    EXPECT_TRUE(Methods(B()).empty());
}

TEST_F(LibraryTest, RenamingToATakenNameIsRefusedAndInformedToNobody)
{
    Write(cFileLocations::UserLibraryFilePath(),
          UserFileWith({Item("Kick", LOCAL_LIBRARIES, TYPE_GATE), Item("Vox", LOCAL_LIBRARIES, TYPE_COMP)}));
    Build();
    const QByteArray before = Contents(cFileLocations::UserLibraryFilePath());
    const sLibraryKey kick("Kick", LOCAL_LIBRARIES, TYPE_GATE);
    Send(A(), RenameMessage(kick, "Kick", LOCAL_LIBRARIES), 4099);
    EXPECT_EQ(mTrace.Count("Library not unique. Name: \"Kick\"  Loc: 1  Type: \"TYPE_GATE\""), 1);
    EXPECT_TRUE(Methods(B()).empty());
    EXPECT_EQ(Methods(A()), (std::vector<UWORD>{4096, 4098, 4098}));
    EXPECT_EQ(Contents(cFileLocations::UserLibraryFilePath()), before);

    ClearClients();
    Send(A(), RenameMessage(sLibraryKey("Nope", LOCAL_LIBRARIES, TYPE_GATE), "New", LOCAL_LIBRARIES), 4099);
    EXPECT_EQ(mTrace.Count("Library not found. Name: \"Nope\"  Loc: 1  Type: \"TYPE_GATE\""), 1);
    EXPECT_TRUE(Methods(B()).empty());

    // A gate may take a compressor's name.
    ClearClients();
    Send(A(), RenameMessage(kick, "Vox", LOCAL_LIBRARIES), 4099);
    EXPECT_EQ(Names(LOCAL_LIBRARIES), (std::vector<QString>{"Vox", "Vox"}));
    EXPECT_EQ(Methods(B()), std::vector<UWORD>{4099});
    EXPECT_TRUE(Methods(A()).empty());
}

TEST_F(LibraryTest, MovingToTheUSBDriveRewritesBothFiles)
{
    Write(cFileLocations::UserLibraryFilePath(),
          UserFileWith({Item("Kick", LOCAL_LIBRARIES, TYPE_GATE), Item("Vox", LOCAL_LIBRARIES, TYPE_COMP)}));
    Write(USBFile(), UserFileWith({Item("Loud", USB_LIBRARIES, TYPE_COMP)}));
    Build();
    PlugUSB();
    EXPECT_EQ(Names(USB_LIBRARIES), std::vector<QString>{"Loud"});
    ClearClients();
    Send(A(), RenameMessage(sLibraryKey("Kick", LOCAL_LIBRARIES, TYPE_GATE), "Kick", USB_LIBRARIES), 4104);
    EXPECT_EQ(Names(LOCAL_LIBRARIES), std::vector<QString>{"Vox"});
    EXPECT_EQ(Names(USB_LIBRARIES), (std::vector<QString>{"Loud", "Kick"}));
    EXPECT_FALSE(Contents(cFileLocations::UserLibraryFilePath()).contains("Kick"));
    EXPECT_TRUE(Contents(USBFile()).contains("\nKick\n"));
    EXPECT_EQ(Methods(B()), std::vector<UWORD>{4104});

    // Removing the drive empties the USB list: 4101 and nothing after it.
    ClearClients();
    mUSB->DisconnectUSB();
    Pump();
    EXPECT_TRUE(Names(USB_LIBRARIES).empty());
    EXPECT_EQ(Methods(B()), std::vector<UWORD>{4101});
}

TEST_F(LibraryTest, AFailedRewriteKeepsTheOldFileAndUndoesTheChange)
{
    Write(cFileLocations::UserLibraryFilePath(), UserFileWith({Item("Kick", LOCAL_LIBRARIES, TYPE_GATE)}));
    Build();
    const QByteArray before = Contents(cFileLocations::UserLibraryFilePath());
    {
        cFileSizeLimit limit(static_cast<rlim_t>(before.size()) + 8);
        Send(A(), ItemMessage(Item("Vox", LOCAL_LIBRARIES, TYPE_COMP)), 4098);
        Send(A(), RenameMessage(sLibraryKey("Kick", LOCAL_LIBRARIES, TYPE_GATE), "A much longer name", LOCAL_LIBRARIES),
             4099);
    }
    EXPECT_EQ(Contents(cFileLocations::UserLibraryFilePath()), before);
    EXPECT_EQ(Names(LOCAL_LIBRARIES), std::vector<QString>{"Kick"});
    EXPECT_TRUE(Methods(B()).empty());
    EXPECT_EQ(Methods(A()), (std::vector<UWORD>{4096, 4098, 4096, 4098}));
    // Nothing of the failed writes is left beside the file.
    EXPECT_EQ(QDir(QFileInfo(cFileLocations::UserLibraryFilePath()).absolutePath()).entryList(QDir::Files),
              QStringList{"Library.dat"});
}

TEST_F(LibraryTest, DeletesAreInformedEvenOfMissingItems)
{
    Write(cFileLocations::UserLibraryFilePath(), UserFileWith({Item("Kick", LOCAL_LIBRARIES, TYPE_GATE)}));
    Build();
    const QByteArray before = Contents(cFileLocations::UserLibraryFilePath());
    Send(A(), KeyMessage(sLibraryKey("Nope", LOCAL_LIBRARIES, TYPE_GATE)), 4097);
    EXPECT_EQ(Contents(cFileLocations::UserLibraryFilePath()), before);
    EXPECT_EQ(Methods(B()), std::vector<UWORD>{4097});
    ClearClients();
    Send(A(), KeyMessage(sLibraryKey("Kick", LOCAL_LIBRARIES, TYPE_GATE)), 4097);
    EXPECT_TRUE(Names(LOCAL_LIBRARIES).empty());
    EXPECT_EQ(Contents(cFileLocations::UserLibraryFilePath()), QByteArray("2\n"));
    EXPECT_EQ(Methods(B()), std::vector<UWORD>{4097});
}

TEST_F(LibraryTest, MalformedRequestsAreRefusedUnread)
{
    Build();
    struct sCase
    {
        const char* mName;
        cVQNetMessage mMessage;
        UWORD mMethod;
        const char* mLog;
    };
    cVQNetMessage badLocation = KeyMessage(sLibraryKey("Kick", LOCAL_LIBRARIES, TYPE_GATE));
    badLocation.SetDataBufferUBYTE(3, 19);
    cVQNetMessage shortItem = ItemMessage(Item("Kick", LOCAL_LIBRARIES, TYPE_GATE));
    shortItem.SetLength(shortItem.GetLength() - 1);
    cVQNetMessage unterminated(30);
    for (int i = 0; i < 30; ++i)
        unterminated.SetDataBufferUBYTE('a', i);
    unterminated.SetDataBufferUBYTE(1, 19);
    cVQNetMessage longPrefix(22 + 120);
    longPrefix.SetDataBufferUBYTE(1, 19);
    for (int i = 21; i < 21 + 120; ++i)
        longPrefix.SetDataBufferUBYTE('p', i);
    longPrefix.SetDataBufferUBYTE(0, 21 + 120);
    const sCase cases[] = {
        {"short key", cVQNetMessage(20), 4097, "too short"},
        {"location 3", badLocation, 4097, "Unhandled Location: 3"},
        {"short rename", cVQNetMessage(40), 4099, "too short"},
        {"short item", shortItem, 4098, "run past"},
        {"short header", cVQNetMessage(21), 4103, "too short"},
        {"unterminated prefix", unterminated, 4107, "not terminated"},
        {"long prefix", longPrefix, 4109, "too long"},
    };
    for (const sCase& test : cases)
    {
        SCOPED_TRACE(test.mName);
        mTrace.Clear();
        ClearClients();
        Send(A(), test.mMessage, test.mMethod);
        EXPECT_EQ(mTrace.Count(test.mLog), 1);
        EXPECT_TRUE(Methods(B()).empty());
    }
    EXPECT_TRUE(Names(LOCAL_LIBRARIES).empty());
}

TEST_F(LibraryTest, AShowsLibrariesReplaceTheUserLibrariesWhenReadable)
{
    Write(cFileLocations::UserLibraryFilePath(), UserFileWith({Item("Kick", LOCAL_LIBRARIES, TYPE_GATE)}));
    Build();
    QTemporaryDir show;
    const QString path = show.filePath("Library.dat");
    Write(path, UserFileWith({Item("Vox", LOCAL_LIBRARIES, TYPE_COMP)}, "3"));
    QFile unreadable(path);
    ASSERT_TRUE(unreadable.open(QIODevice::ReadOnly | QIODevice::Text));
    mManager->LoadUserLibrariesFromShowFile(unreadable);
    unreadable.close();
    Pump();
    EXPECT_EQ(Names(LOCAL_LIBRARIES), std::vector<QString>{"Kick"});
    EXPECT_TRUE(Methods(B()).empty());

    Write(path, UserFileWith({Item("Vox", LOCAL_LIBRARIES, TYPE_COMP), Item("Pad", LOCAL_LIBRARIES, TYPE_MIX)}));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
    mManager->LoadUserLibrariesFromShowFile(file);
    Pump();
    EXPECT_EQ(Names(LOCAL_LIBRARIES), (std::vector<QString>{"Vox", "Pad"}));
    EXPECT_EQ(Contents(cFileLocations::UserLibraryFilePath()), Contents(path));
    EXPECT_EQ(Methods(B()), (std::vector<UWORD>{4096, 4098, 4098}));
}

TEST_F(LibraryTest, TransfersSendTheItemOrNothing)
{
    Write(cFileLocations::UserLibraryFilePath(), UserFileWith({Item("Kick", LOCAL_LIBRARIES, TYPE_GATE)}));
    Build();
    auto transfer = [](const sLibraryKey& key) {
        // This unit: an empty prefix after the key.
        cVQNetMessage message(22);
        sLibraryKey::PutNameField(message, 0, key.mName);
        message.SetDataBufferUBYTE(static_cast<UBYTE>(key.mLocation), 19);
        message.SetDataBufferUBYTE(static_cast<UBYTE>(key.mType), 20);
        message.SetDataBufferUBYTE(0, 21);
        return message;
    };
    // Uploading to the manager found under the prefix: it takes the item as a 4108 and
    // announces it as 4098.
    Send(A(), transfer(sLibraryKey("Kick", LOCAL_LIBRARIES, TYPE_GATE)), 4107);
    for (int i = 0; i < 5; ++i)
        Pump();
    EXPECT_EQ(Methods(B()), std::vector<UWORD>{4098});
    ClearClients();
    // A refused item from another unit's manager sends that manager no list: it would
    // take a 4096 as its own clients' clearing of its user list.
    cVQNetMessage wrong = ItemMessage(Item("Kick", LOCAL_LIBRARIES, TYPE_GATE, 5));
    wrong.SetDataBufferUBYTE(1, 21);
    Send(A(), wrong, 4108);
    EXPECT_TRUE(Methods(A()).empty());
    EXPECT_TRUE(Methods(B()).empty());
    // Asking for an item that is not there ends without a 4108.
    Send(A(), transfer(sLibraryKey("Nope", LOCAL_LIBRARIES, TYPE_GATE)), 4109);
    for (int i = 0; i < 5; ++i)
        Pump();
    EXPECT_TRUE(Methods(A()).empty());
    EXPECT_TRUE(Methods(B()).empty());
}

TEST_F(LibraryTest, NewSubscribersGetTheUserListOrTheReadySignal)
{
    Write(cFileLocations::UserLibraryFilePath(), UserFileWith({Item("Kick", LOCAL_LIBRARIES, TYPE_GATE)}));
    Build();
    cClientObject late("Late", 0);
    Post(Subscription(mManager->GetHandle(), late.GetHandle(), 4100, 4100, true));
    Post(Subscription(mManager->GetHandle(), late.GetHandle(), 5000, 4106, true));
    Pump();
    EXPECT_EQ(Methods(late), (std::vector<UWORD>{4096, 4098, 5000}));
    EXPECT_EQ(late.mReceived.back().GetLength(), 0);
}
