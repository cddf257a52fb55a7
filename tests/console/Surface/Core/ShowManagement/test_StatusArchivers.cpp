// The areas that are one object's status block: the clock source, the AES sample rate and
// the bank switcher manager, each against a stand-in of its target.
#include "ShowAreaTestSupport.h"
#include "cAESSampleRateArchiverRestorer.h"
#include "cAudioClockSourceArchiverRestorer.h"
#include "cBankSwitcherManagerArchiverRestorer.h"

#include <memory>

namespace
{
const char* CLOCK_FILE = "AudioClockSource/AudioClockSource.dat";
}

class StatusArchiverTest : public ShowAreaTest
{
protected:
    void SetUp() override
    {
        ShowAreaTest::SetUp();
        mClock = std::make_unique<cStatusObject>("Audio Clock Source", std::vector<UBYTE>{1, 2});
        mArchiver = std::make_unique<cAudioClockSourceArchiverRestorer>("");
        Pump();
        ASSERT_TRUE(mArchiver->IsFound());
    }
    void TearDown() override
    {
        mArchiver.reset();
        mClock.reset();
        ShowAreaTest::TearDown();
    }
    QString ClockFile() const { return mShow.path() + "/" + CLOCK_FILE; }
    void Archive()
    {
        mArchiver->Archive(Show());
        EXPECT_FALSE(mArchiver->GetArchiveComplete());
        Pump();
        EXPECT_TRUE(mArchiver->GetArchiveComplete());
    }

    std::unique_ptr<cStatusObject> mClock;
    std::unique_ptr<cAudioClockSourceArchiverRestorer> mArchiver;
};

TEST_F(StatusArchiverTest, TheStatusIsWrittenAsDecimalBytesAndSentBackAsSetStatus)
{
    Archive();
    EXPECT_FALSE(mArchiver->GetArchiveFailed());
    EXPECT_EQ(Contents(ClockFile()), QByteArray("1\n1,2,\n"));
    mArchiver->Restore(Show(), 3);
    Pump();
    ASSERT_EQ(mClock->Count(M_ALL_SET_CURRENT_STORE), 1);
    EXPECT_EQ(mClock->mApplied.back(), (std::vector<UBYTE>{1, 2}));

    // An earlier file of the area is replaced whole.
    mClock->mStatus = {1};
    Archive();
    EXPECT_EQ(Contents(ClockFile()), QByteArray("1\n1,\n"));
}

TEST_F(StatusArchiverTest, TheSecondLineIsReadUpToItsLastComma)
{
    struct sCase
    {
        const char* mLine;
        std::vector<UBYTE> mSent;
    };
    const sCase cases[] = {
        {"1,48,", {1, 48}}, {"1,48", {1}}, {"300,", {0x2C}}, {"", {}}, {"1,48,x", {1, 48}},
    };
    for (const sCase& test : cases)
    {
        SCOPED_TRACE(test.mLine);
        Write(ClockFile(), QByteArray("1\n") + test.mLine + "\n");
        mClock->mApplied.clear();
        mArchiver->Restore(Show(), 1);
        Pump();
        ASSERT_EQ(mClock->mApplied.size(), 1u);
        EXPECT_EQ(mClock->mApplied.back(), test.mSent);
    }
}

TEST_F(StatusArchiverTest, AValueThatIsNotDecimalDigitsRefusesTheWholeFile)
{
    const char* lines[] = {"x,7,", "1,,2,", "1,-2,", "1,+2,", "1, 2,", "1,2 ,", "1,0x2,", "1,99999999999,"};
    for (const char* line : lines)
    {
        SCOPED_TRACE(line);
        Write(ClockFile(), QByteArray("1\n") + line + "\n");
        mArchiver->Restore(Show(), 1);
        Pump();
        EXPECT_TRUE(mClock->mApplied.empty());
        EXPECT_TRUE(mArchiver->GetRestoreFailed());
    }
    EXPECT_EQ(mTrace.Count("is not a decimal number"), 8);
    Write(ClockFile(), "1\n1,2,\n");
    mArchiver->Restore(Show(), 1);
    Pump();
    EXPECT_FALSE(mArchiver->GetRestoreFailed());
    EXPECT_EQ(mClock->mApplied.size(), 1u);
}

TEST_F(StatusArchiverTest, FilesOfAnotherVersionOrNoneChangeNothing)
{
    const QByteArray versions[] = {"2\n1,2,\n", "x\n1,2,\n", "257\n1,2,\n"};
    for (const QByteArray& contents : versions)
    {
        Write(ClockFile(), contents);
        mArchiver->Restore(Show(), 1);
        Pump();
    }
    EXPECT_EQ(mTrace.Count("Invalid Version"), 2);
    EXPECT_EQ(mClock->mApplied.size(), 1u); // "257" is version 1 by its low byte
    Write(ClockFile(), "2\n1,2,\n");
    mArchiver->Restore(Show(), 1);
    EXPECT_TRUE(mArchiver->GetRestoreFailed());
    // A show without the area is not a failure.
    QFile::remove(ClockFile());
    mArchiver->Restore(Show(), 1);
    Pump();
    EXPECT_EQ(mClock->mApplied.size(), 1u);
    EXPECT_FALSE(mArchiver->GetRestoreFailed());
}

TEST_F(StatusArchiverTest, ARefusedStatusOrAnUnwritableFolderFailsTheArea)
{
    mClock->mRefuse = true;
    Archive();
    EXPECT_EQ(mTrace.Count("Archive Failure"), 1);
    EXPECT_TRUE(mArchiver->GetArchiveFailed());
    EXPECT_FALSE(QFile::exists(ClockFile()));

    mClock->mRefuse = false;
    BlockSubFolder("AudioClockSource");
    Archive();
    EXPECT_EQ(mTrace.Count("Could not create path"), 1);
    EXPECT_TRUE(mArchiver->GetArchiveFailed());

    QFile::remove(mShow.path() + "/AudioClockSource");
    Archive();
    EXPECT_FALSE(mArchiver->GetArchiveFailed());
}

TEST_F(StatusArchiverTest, AFailReplyWhileIdleIsLogged)
{
    cVQNetMessage fail = Message(mArchiver->GetHandle(), mClock->GetHandle(), M_REPLY_FAIL);
    Post(fail);
    Pump();
    EXPECT_EQ(mTrace.Count("M_REPLY_FAIL, in State 0"), 1);
}

TEST_F(ShowAreaTest, AnAreaWithoutItsTargetIsCompleteWithoutAFileAndNotFailed)
{
    cAudioClockSourceArchiverRestorer clock("");
    Pump();
    clock.Archive(Show());
    EXPECT_TRUE(clock.GetArchiveComplete());
    EXPECT_FALSE(clock.GetArchiveFailed());
    EXPECT_EQ(mTrace.Count("cAudioClockSourceArchiverRestorer::Seek Failed / Incomplete."), 1);
    EXPECT_FALSE(QFile::exists(AreaPath("AudioClockSource", "AudioClockSource.dat")));
    // A restore without the target sends nothing and does not fail.
    Write(AreaPath("AudioClockSource", "AudioClockSource.dat"), "1\n1,2,\n");
    clock.Restore(Show(), 1);
    Pump();
}

TEST_F(ShowAreaTest, AShowWithoutTheSampleRateIsNoted)
{
    cStatusObject setup("AES Sample Rate Setup", {1, 48});
    cAESSampleRateArchiverRestorer rate("");
    Pump();
    rate.Restore(Show(), 1);
    Pump();
    EXPECT_EQ(mTrace.Count("Skipping AES Sample Rate Restore"), 1);
    EXPECT_TRUE(setup.mApplied.empty());

    rate.Archive(Show());
    Pump();
    EXPECT_EQ(Contents(AreaPath("AESSampleRate", "AESSampleRate.dat")), QByteArray("1\n1,48,\n"));
}

TEST_F(ShowAreaTest, TheBankSwitcherUnfreezesAfterEveryRestoreWhoseFileOpened)
{
    cStatusObject banks("Bank Switcher Manager", {1, 0, 3});
    cBankSwitcherManagerArchiverRestorer archiver;
    Pump();
    const QString file = AreaPath("BankSwitcher", "BankSwitcher.dat");
    struct sCase
    {
        const char* mName;
        QByteArray mContents; // empty: no file
        int mSetStatus;
        int mUnfreeze;
    };
    const sCase cases[] = {
        {"taken", "1\n1,0,3,\n", 1, 1},
        {"refused version", "2\n1,0,3,\n", 0, 1},
        {"missing", "", 0, 0},
    };
    for (const sCase& test : cases)
    {
        SCOPED_TRACE(test.mName);
        banks.mReceived.clear();
        QFile::remove(file);
        if (!test.mContents.isEmpty())
            Write(file, test.mContents);
        archiver.Restore(Show(), 1);
        Pump();
        EXPECT_EQ(banks.Count(M_ALL_SET_CURRENT_STORE), test.mSetStatus);
        EXPECT_EQ(banks.Count(cBankSwitcherManagerArchiverRestorer::RESET_FREEZE_IN_LAYERS), test.mUnfreeze);
        if (test.mUnfreeze == 1)
        {
            // The unfreeze comes after the status.
            EXPECT_EQ(banks.mReceived.back().mMethod, cBankSwitcherManagerArchiverRestorer::RESET_FREEZE_IN_LAYERS);
            EXPECT_EQ(banks.mReceived.back().GetLength(), 0);
        }
    }
}
