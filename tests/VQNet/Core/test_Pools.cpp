#include "NetTestSupport.h"

#include "cVQNetMessagePool.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

TEST(MessagePool, SizeChoosesThePoolAndHeapMessagesAreFreed)
{
    cVQNetMessagePool pool;
    EXPECT_EQ(pool.GetStaticPool().GetNumberCreated(), STATIC_POOL_INITIAL_COUNT);

    cVQNetMessage* small = pool.GetVQNetMessage(1280);
    EXPECT_EQ(small->GetCapacity(), 1280);
    EXPECT_EQ(pool.GetStaticPool().GetNumberFree(), STATIC_POOL_INITIAL_COUNT - 1);
    cVQNetMessage* large = pool.GetVQNetMessage(1281);
    EXPECT_EQ(large->GetCapacity(), 1281);
    EXPECT_EQ(pool.GetDynamicPool().GetBytesInUse(), 1281u);
    EXPECT_EQ(pool.GetStaticPool().GetNumberFree(), STATIC_POOL_INITIAL_COUNT - 1);

    pool.ReturnVQNetMessage(large);
    EXPECT_EQ(pool.GetDynamicPool().GetBytesInUse(), 0u);
    small->SetLength(100);
    pool.ReturnVQNetMessage(small);
    EXPECT_EQ(pool.GetStaticPool().GetNumberFree(), STATIC_POOL_INITIAL_COUNT);
    // Last returned, first handed out.
    EXPECT_EQ(pool.GetVQNetMessage(10), small);
    pool.ReturnVQNetMessage(small);
}

TEST(MessagePool, StaticPoolGrowsByItsStepAndHonoursItsMaximum)
{
    cTraceCapture capture;
    cStaticVQNetMessPool unlimited(16, 4, 0, 10);
    std::vector<cVQNetMessage*> taken;
    for (int i = 0; i < 5; ++i)
        taken.push_back(unlimited.GetVQNetMessage());
    EXPECT_EQ(unlimited.GetNumberCreated(), 8u); // grew by the initial count
    for (cVQNetMessage* message : taken)
        unlimited.ReturnVQNetMessage(message);

    cStaticVQNetMessPool limited(16, 2, 4, 2); // step (4 - 2) / 2 = 1
    taken.clear();
    for (int i = 0; i < 4; ++i)
        taken.push_back(limited.GetVQNetMessage());
    EXPECT_EQ(limited.GetNumberCreated(), 4u);
    EXPECT_EQ(limited.GetVQNetMessage(), nullptr);
    EXPECT_EQ(capture.Count("Mess Pools Full"), 1);
    for (cVQNetMessage* message : taken)
        limited.ReturnVQNetMessage(message);
}

TEST(MessagePool, DynamicPoolRefusesAtItsCap)
{
    cTraceCapture capture;
    cDynamicVQNetMessPool pool(2000);
    cVQNetMessage* first = pool.GetVQNetMessage(1500);
    cVQNetMessage* second = pool.GetVQNetMessage(1500); // checked before adding
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(pool.GetVQNetMessage(1500), nullptr);
    EXPECT_EQ(capture.Count("Heap Memory Cap Reached"), 1);
    pool.ReturnVQNetMessage(first);
    pool.ReturnVQNetMessage(second);
    EXPECT_EQ(pool.GetBytesInUse(), 0u);
}

class MesspoolsDump : public NetTest
{
protected:
    void SetUp() override
    {
        NetTest::SetUp();
        ASSERT_TRUE(mFolder.isValid());
        mPrevious = QDir::currentPath();
        QDir::setCurrent(mFolder.path());
    }
    void TearDown() override
    {
        QDir::setCurrent(mPrevious);
        NetTest::TearDown();
    }
    QStringList DumpLines()
    {
        QFile file(mFolder.filePath("Messpools.txt"));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
    }
    QTemporaryDir mFolder;
    QString mPrevious;
};

TEST_F(MesspoolsDump, EmptyQueueWritesOnlyTheFrameLines)
{
    gRegistryRouter->PrintMesspools();
    const QStringList lines = DumpLines();
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[0].startsWith("-------------------Messpools Printout: "));
    EXPECT_TRUE(lines[1].startsWith("----------------------------------End: "));
}

TEST_F(MesspoolsDump, QueuedMessagesAreDescribed)
{
    cRecordingObject mixer("Input Mixer");
    Post(Message(REGISTRY_HANDLE, INVALID_HANDLE, M_REG_TICK));
    cVQNetMessage remote = Message(mixer.GetHandle(), 12, PARAMETER_BASE + 3, 2, 2);
    gRegistryRouter->AddMessageToMessageBuffer(remote);
    Post(Message(500, mixer.GetHandle(), 300));
    gRegistryRouter->PrintMesspools();
    const QStringList lines = DumpLines();
    ASSERT_EQ(lines.size(), 5);
    EXPECT_EQ(lines[1], "Message - Connection ID: 0   RawMethod: 1  Adjusted: 1  Is: M_REG_TICK   Length: 0   "
                        "Source: \"INVALID_HANDLE\"   Destination: \"Registry\"");
    EXPECT_EQ(lines[2], "Message - Connection ID: 2   RawMethod: 4099  Adjusted: 3  PARAMETER_BASE method   "
                        "Length: 2   Source: \"Remote Object - Handle 12\"   Destination: \"Input Mixer\"");
    EXPECT_EQ(lines[3], "Message - Connection ID: 0   RawMethod: 300  Adjusted: 44  NON_PARAMETER_BASE method   "
                        "Length: 0   Source: \"Input Mixer\"   Destination: \"NULL Object - Handle 500\"");
}
