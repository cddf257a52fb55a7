// The scene client with a real message thread: every signal of the client, of its models,
// of the scene items and of the update page's lists arrives on the GUI thread, whatever
// thread the hub's informs, the caches' callbacks and the ticks run on.
#include "SceneClientTestSupport.h"
#include "cSceneUpdateManager.h"
#include "cSyscallThread.h"

#include <QMetaMethod>
#include <QThread>

#include <atomic>
#include <mutex>
#include <thread>

class cThreadRecorder : public QObject
{
    Q_OBJECT
public slots:
    void Hit()
    {
        std::lock_guard<std::mutex> lock(mMutex);
        mThreads.push_back(QThread::currentThread());
    }

public:
    // Every signal of `source` but the object's own (destruction, name).
    void Follow(QObject* source)
    {
        const QMetaMethod hit = metaObject()->method(metaObject()->indexOfSlot("Hit()"));
        const QMetaObject* meta = source->metaObject();
        for (int i = QObject::staticMetaObject.methodCount(); i < meta->methodCount(); ++i)
        {
            const QMetaMethod method = meta->method(i);
            if (method.methodType() == QMetaMethod::Signal)
                connect(source, method, this, hit, Qt::DirectConnection);
        }
    }
    std::vector<QThread*> Threads()
    {
        std::lock_guard<std::mutex> lock(mMutex);
        return mThreads;
    }

private:
    std::mutex mMutex;
    std::vector<QThread*> mThreads;
};

namespace
{
void PostTo(UWORD destination, UWORD method, const std::vector<UBYTE>& payload)
{
    PostPayload(destination, INVALID_HANDLE, method, payload);
}
} // namespace

TEST_F(SceneClientTest, EveryModelItemAndNotifyChangeLandsOnTheGuiThread)
{
    MakeUnits();
    RackScene(3, 256);
    MakeClient();
    cSceneUpdateManager manager(mClient.get(), nullptr);
    cThreadRecorder recorder;
    recorder.Follow(mClient.get());
    recorder.Follow(mClient->GetAllScenes());
    recorder.Follow(mClient->GetCueListModel());
    recorder.Follow(mClient->GetSceneSelection());
    recorder.Follow(mClient->GetCueListNames());
    recorder.Follow(mClient->GetAllScenes()->at(3));
    recorder.Follow(mClient->GetAllScenes()->at(7));
    recorder.Follow(manager.GetScenes());
    recorder.Follow(manager.GetScenesToUpdate());
    recorder.Follow(cUIManagerHolder::Instance()->GetNotificationProxy());

    cSyscallThread syscall;
    syscall.StartSyscall();
    const UWORD client = mClient->GetHandle();
    PostTo(client, 4097, {0x00, 0x02, 0x00, 0x02, 0x00, 0x03, 0x00, 0x03});
    PostTo(client, 4099, CueList({7, 3}));
    PostTo(client, 4098, {1});
    PostTo(client, 4107, {'C', 'u', 'e', 0});
    PostTo(client, 4096, {0x00, 0x03, 'S', 0});
    PostTo(client, 4136, {nSceneUpdate::AUTO});
    PostTo(client, 4135, Word(3));
    RackScene(7, 0, true, "Seven");
    PostTo(mClient->GetRoravAzuData()->GetHandle(), cSceneManagerIntermediateData::P_SCENE_HEADER_CHANGED, Word(7));
    const bool recalling = WaitUntil([&] { return mClient->GetRecallActive(); });
    // Ticks from a thread other than the GUI thread, as the message thread's would come.
    std::thread ticks([this] {
        for (int tick = 0; tick < 60; ++tick)
        {
            cSyscallPollLocker lock;
            mClient->ActionTick();
        }
    });
    ticks.join();

    cSceneInfo* seven = mClient->GetAllScenes()->at(7);
    const bool settled = WaitUntil([&] {
        return mClient->GetCurrentSceneIndex() == 2 && mClient->GetCueListModel()->itemCount() == 2
               && mClient->GetCueListSelected() && mClient->GetCueListNames()->count() == 1 && seven->locked()
               && seven->name() == QString("Seven") && !mClient->GetRecallActive() && mClient->autoSceneUpdateActiveStatus()
               && Popups("Scene 4 recalled") == 1;
    });
    syscall.QuitSyscallAndWait();
    QCoreApplication::sendPostedEvents();
    ASSERT_TRUE(recalling);
    EXPECT_EQ(mClient->GetCurrentSceneIndex(), 2);
    EXPECT_EQ(mClient->GetCueListModel()->itemCount(), 2);
    EXPECT_TRUE(seven->locked());
    EXPECT_FALSE(mClient->GetRecallActive());
    EXPECT_TRUE(mClient->autoSceneUpdateActiveStatus());
    EXPECT_EQ(Popups("Scene 4 recalled"), 1);
    ASSERT_TRUE(settled);

    const std::vector<QThread*> threads = recorder.Threads();
    EXPECT_GT(threads.size(), 20u);
    for (QThread* thread : threads)
        EXPECT_EQ(thread, QThread::currentThread());
}

#include "test_SceneClientThreads.moc"
