// The rack's record of the last recalled show: a report is written to its one-line file
// and passed on to everybody but its sender, a new subscriber of 4097 gets the name in a
// 16-byte field, and names stay UTF-8 through file and messages.
#include "NetTestSupport.h"
#include "StatusTestObjects.h"
#include "cFileLocations.h"
#include "cLastShowRecalledManager.h"
#include "cTestDataFolder.h"

#include <QDir>
#include <QFile>

#include <memory>
#include <vector>

namespace
{
class LastShowRecalledTest : public NetTest
{
protected:
    void SetUp() override
    {
        NetTest::SetUp();
        mFolder = std::make_unique<cTestDataFolder>();
        mSender = std::make_unique<cClientObject>("Show File Manager", 8);
        mOther = std::make_unique<cClientObject>("Show Client", 8);
    }
    void TearDown() override
    {
        mManager.reset();
        mOther.reset();
        mSender.reset();
        mFolder.reset();
        NetTest::TearDown();
    }
    void MakeManager()
    {
        mManager.reset();
        mManager = std::make_unique<cLastShowRecalledManager>();
    }
    void Send(UWORD method, const QByteArray& payload)
    {
        cVQNetMessage message = Message(mManager->GetHandle(), mSender->GetHandle(), method,
                                        static_cast<UWORD>(payload.size()));
        memcpy(message.GetDataBuffer(), payload.constData(), static_cast<size_t>(payload.size()));
        Post(message);
        Pump();
    }
    // The value a new synchronised subscriber of 4097 gets.
    QByteArray NewSubscriberValue()
    {
        mOther->mReceived.clear();
        Post(Subscription(mManager->GetHandle(), mOther->GetHandle(), 5000, cLastShowRecalledManager::P_LAST_SHOW_NAME,
                          true));
        Pump();
        const auto answers = mOther->Received(5000);
        if (answers.size() != 1)
            return QByteArray("none");
        return QByteArray(reinterpret_cast<const char*>(answers[0].GetDataBuffer()), answers[0].GetLength());
    }
    static QByteArray FileBytes()
    {
        QFile file(cFileLocations::RoravAzuLastRecalledShowFilePath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("none");
    }
    static QByteArray Field(const QByteArray& text) { return text + QByteArray(17 - text.size(), '\0'); }

    std::unique_ptr<cTestDataFolder> mFolder;
    std::unique_ptr<cClientObject> mSender;
    std::unique_ptr<cClientObject> mOther;
    std::unique_ptr<cLastShowRecalledManager> mManager;
};

TEST_F(LastShowRecalledTest, AReportIsWrittenAndPassedOnToEveryoneButItsSender)
{
    MakeManager();
    EXPECT_EQ(NewSubscriberValue(), QByteArray(17, '\0'));
    for (cClientObject* client : {mSender.get(), mOther.get()})
        Post(Subscription(mManager->GetHandle(), client->GetHandle(), 4100, cLastShowRecalledManager::P_SHOW_RECALLED));
    Pump();
    mOther->mReceived.clear();
    Send(cLastShowRecalledManager::P_SHOW_RECALLED, QByteArray("\0Gig\0", 5));
    EXPECT_EQ(FileBytes(), QByteArray("Gig\n"));
    EXPECT_EQ(mOther->Received(4100).size(), 1u);
    EXPECT_TRUE(mSender->Received(4100).empty());
    // No temporary file is left beside it.
    EXPECT_EQ(QDir(cFileLocations::DataDirectory()).entryList(QDir::Files).filter("RoravAzuLastShowRecalled").size(), 1);

    MakeManager();
    EXPECT_EQ(mManager->GetLastShowRecalled(), "Gig");
    EXPECT_EQ(NewSubscriberValue(), Field("Gig"));
    // 4097 sets the name without passing it on.
    mOther->mReceived.clear();
    Send(cLastShowRecalledManager::P_LAST_SHOW_NAME, QByteArray("Tour\0", 5));
    EXPECT_EQ(FileBytes(), QByteArray("Tour\n"));
    EXPECT_TRUE(mOther->Received(4100).empty());
}

TEST_F(LastShowRecalledTest, NamesStayUtf8AndTheFieldEndsOnACharacter)
{
    struct sCase
    {
        QByteArray mName;
        QByteArray mField;
    };
    const sCase cases[] = {
        {QByteArray("Caf\xC3\xA9"), QByteArray("Caf\xC3\xA9")},
        {QByteArray("ABCDEFGHIJKLMNOPQRST"), QByteArray("ABCDEFGHIJKLMNOP")},
        {QByteArray("ABCDEFGHIJKLMNO\xC3\xA9"), QByteArray("ABCDEFGHIJKLMNO")},
    };
    for (const sCase& c : cases)
    {
        MakeManager();
        Send(cLastShowRecalledManager::P_SHOW_RECALLED, QByteArray(1, '\0') + c.mName + QByteArray(1, '\0'));
        EXPECT_EQ(FileBytes(), c.mName + "\n");
        // Read back by a new manager, and so round after round, the bytes stay the same.
        MakeManager();
        EXPECT_EQ(mManager->GetLastShowRecalled().toUtf8(), c.mName);
        EXPECT_EQ(NewSubscriberValue(), Field(c.mField)) << c.mName.constData();
        Send(cLastShowRecalledManager::P_SHOW_RECALLED,
             QByteArray(1, '\0') + mManager->GetLastShowRecalled().toUtf8() + QByteArray(1, '\0'));
        EXPECT_EQ(FileBytes(), c.mName + "\n");
    }
}

TEST_F(LastShowRecalledTest, OnlyTheFirstLineCountsAndBadMessagesChangeNothing)
{
    QDir().mkpath(cFileLocations::DataDirectory());
    {
        QFile file(cFileLocations::RoravAzuLastRecalledShowFilePath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("First\nSecond\n");
    }
    MakeManager();
    EXPECT_EQ(mManager->GetLastShowRecalled(), "First");
    Send(cLastShowRecalledManager::P_SHOW_RECALLED, QByteArray("\0Open", 5)); // no end
    Send(cLastShowRecalledManager::P_SHOW_RECALLED, QByteArray("\0", 1));      // no name
    EXPECT_EQ(mManager->GetLastShowRecalled(), "First");
    EXPECT_EQ(FileBytes(), QByteArray("First\nSecond\n"));
    {
        QFile file(cFileLocations::RoravAzuLastRecalledShowFilePath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("\nSecond\n");
    }
    MakeManager();
    EXPECT_EQ(mManager->GetLastShowRecalled(), "");
}
} // namespace
