// The remote controllers' host names against a stand-in controller manager holder that
// answers each question with a name made of the manager's type and index.
#include "ShowAreaTestSupport.h"
#include "cIPCtlrArchiverRestorer.h"

#include <cstdio>
#include <memory>

namespace
{
const char* HOLDER = "Surface IP Ctlr Manager Holder";

class cHolder : public cRecordingObject
{
public:
    cHolder() : cRecordingObject(HOLDER, 0) {}
    void EntrypointMessage(cVQNetMessage& message) override
    {
        mReceived.push_back(message);
        if (message.mMethod != cIPCtlrArchiverRestorer::Q_TARGET_HOST_NAME || message.GetLength() < 2)
            return;
        if (!mAnswer)
            return;
        char name[32];
        std::snprintf(name, sizeof(name), "host-%d-%d", message.GetDataBufferUBYTE(0), message.GetDataBufferUBYTE(1));
        cVQNetMessage reply(static_cast<UWORD>(strlen(name) + 1));
        reply.SetDataBufferString(name, 0);
        reply.mConnectionId = message.mConnectionId;
        reply.mDestination = message.mSource;
        reply.mSource = GetHandle();
        reply.mMethod = M_REPLY_OK;
        SyscallSendMessage(reply);
    }
    bool mAnswer = true;
};
} // namespace

class IPControllerAreaTest : public ShowAreaTest
{
protected:
    void SetUp() override
    {
        ShowAreaTest::SetUp();
        mHolder = std::make_unique<cHolder>();
        mArchiver = std::make_unique<cIPCtlrArchiverRestorer>("Surface IP Controller Archiver Restorer", "", HOLDER,
                                                              "Surface");
        Pump();
        ASSERT_TRUE(mArchiver->IsFound());
    }
    void TearDown() override
    {
        mArchiver.reset();
        mHolder.reset();
        ShowAreaTest::TearDown();
    }
    QString File() const { return AreaPath("IPController", "Surface_IPControllers.dat"); }
    void Reply(const char* text)
    {
        cVQNetMessage reply = Message(mArchiver->GetHandle(), mHolder->GetHandle(), M_REPLY_OK,
                                      static_cast<UWORD>(strlen(text) + 1));
        reply.SetDataBufferString(text, 0);
        Post(reply);
        Pump();
    }

    std::unique_ptr<cHolder> mHolder;
    std::unique_ptr<cIPCtlrArchiverRestorer> mArchiver;
};

TEST_F(IPControllerAreaTest, FiftySixQuestionsGiveFiftySevenLinesInTheirOrder)
{
    EXPECT_EQ(mArchiver->GetFileName(), QString("Surface_IPControllers.dat"));
    mArchiver->Archive(Show());
    EXPECT_FALSE(mArchiver->GetArchiveComplete());
    Pump();
    EXPECT_TRUE(mArchiver->GetArchiveComplete());
    EXPECT_FALSE(mArchiver->GetArchiveFailed());
    const std::vector<cVQNetMessage> asked = mHolder->Received(cIPCtlrArchiverRestorer::Q_TARGET_HOST_NAME);
    ASSERT_EQ(asked.size(), 56u);
    EXPECT_EQ(Bytes(asked[0]), (std::vector<UBYTE>{0, 0}));
    EXPECT_EQ(Bytes(asked[16]), (std::vector<UBYTE>{1, 0}));
    EXPECT_EQ(Bytes(asked[47]), (std::vector<UBYTE>{2, 15}));
    EXPECT_EQ(Bytes(asked[55]), (std::vector<UBYTE>{3, 7}));

    QStringList lines = Lines(File());
    ASSERT_EQ(lines.size(), 58); // 57 lines and the empty text after the last line feed
    EXPECT_EQ(lines[0], "1");
    EXPECT_EQ(lines[1], "host-0-0");
    EXPECT_EQ(lines[32], "host-1-15");
    EXPECT_EQ(lines[33], "host-2-0");
    EXPECT_EQ(lines[56], "host-3-7");

    // A 57th answer is not written.
    Reply("late");
    EXPECT_EQ(Lines(File()), lines);
}

TEST_F(IPControllerAreaTest, AFailedAnswerLeavesItsLineEmptyAndFailsTheArea)
{
    mHolder->mAnswer = false;
    mArchiver->Archive(Show());
    Pump();
    EXPECT_FALSE(mArchiver->GetArchiveComplete());
    Post(Message(mArchiver->GetHandle(), mHolder->GetHandle(), M_REPLY_FAIL));
    for (int i = 1; i < 56; ++i)
        Reply("x");
    EXPECT_TRUE(mArchiver->GetArchiveComplete());
    EXPECT_TRUE(mArchiver->GetArchiveFailed());
    const QStringList lines = Lines(File());
    ASSERT_EQ(lines.size(), 58);
    EXPECT_EQ(lines[1], "");
    EXPECT_EQ(lines[2], "x");
}

TEST_F(IPControllerAreaTest, RestoringSendsEveryLineWithItsTypeAndIndex)
{
    QByteArray contents = "1\nrack-a\n";
    for (int i = 1; i < 50; ++i)
        contents += "h" + QByteArray::number(i) + "\n";
    Write(File(), contents); // fewer than 57 lines: the rest go out empty
    mArchiver->Restore(Show(), 1);
    Pump();
    const std::vector<cVQNetMessage> sent = mHolder->Received(cIPCtlrArchiverRestorer::R_SET_TARGET_HOST_NAME);
    ASSERT_EQ(sent.size(), 56u);
    EXPECT_EQ(Bytes(sent[0]), (std::vector<UBYTE>{0, 0, 'r', 'a', 'c', 'k', '-', 'a', 0}));
    EXPECT_EQ(Bytes(sent[16]).size(), 6u); // type 1 index 0: "h16"
    EXPECT_EQ(sent[16].GetDataBufferUBYTE(0), 1);
    EXPECT_EQ(Bytes(sent[55]), (std::vector<UBYTE>{3, 7, 0}));

    Write(File(), "2\nrack-a\n");
    mArchiver->Restore(Show(), 1);
    Pump();
    EXPECT_EQ(mTrace.Count("Invalid IP Controller Version"), 1);
    EXPECT_EQ(mHolder->Received(cIPCtlrArchiverRestorer::R_SET_TARGET_HOST_NAME).size(), 56u);
}

TEST_F(ShowAreaTest, WithoutTheHolderTheControllerAreaIsCompleteAndEmpty)
{
    cIPCtlrArchiverRestorer archiver("Surface IP Controller Archiver Restorer", "", HOLDER, "Surface");
    Pump();
    archiver.Archive(Show());
    EXPECT_TRUE(archiver.GetArchiveComplete());
    EXPECT_FALSE(archiver.GetArchiveFailed());
    EXPECT_EQ(mTrace.Count("Archive called before IPManagerHolder found"), 1);
    EXPECT_FALSE(QFile::exists(AreaPath("IPController", "Surface_IPControllers.dat")));
}
