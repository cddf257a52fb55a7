#pragma once
// Show file manager tests: a fresh data folder, the manager with small test areas in place
// of the real archivers, a client subscribed to every parameter, and helpers that send
// requests and run ticks, the compression and the message queue until a result arrives.
#include "../../../Common/ArchiveTestSupport.h"
#include "StatusTestObjects.h"
#include "TestWait.h"
#include "cArchiverRestorerBase.h"
#include "cFileLocations.h"
#include "cShow.h"
#include "cShowFileManager.h"
#include "cShowSceneHubInterface.h"
#include "cStatusArchiverRestorer.h"
#include "cTestDataFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>

#include <memory>
#include <string>
#include <vector>

// One settings area: writes "<folder>/<folder>.dat" when it archives, reads it back when it
// restores. SILENT never completes; FAIL completes and reports the failure.
class cTestArea : public cArchiverRestorerBase
{
public:
    enum eMode
    {
        IMMEDIATE,
        FAIL,
        SILENT,
    };

    cTestArea(const char* folder, UWORD steps = 1)
        : mFolder(folder)
        , mSteps(steps)
    {
    }

    bool GetArchiveComplete() const override { return mArchiveMode != SILENT || !mArchiving; }
    bool GetRestoreComplete() const override { return mRestoreMode != SILENT || !mRestoring; }
    UWORD GetProgressSteps() const override { return mSteps; }
    UWORD GetArchiveProgress() const override { return GetArchiveComplete() ? mSteps : 0; }
    UWORD GetRestoreProgress() const override { return GetRestoreComplete() ? mSteps : 0; }
    bool GetArchiveFailed() const override { return mArchiveMode == FAIL; }
    bool GetRestoreFailed() const override { return mRestoreMode == FAIL && mRestored > 0; }
    void Archive(QDir folder) override
    {
        ++mArchived;
        mArchiving = true;
        if (mArchiveMode == SILENT)
            return;
        QDir().mkpath(folder.filePath(mFolder));
        QFile file(folder.filePath(mFolder + "/" + mFolder + ".dat"));
        if (file.open(QIODevice::WriteOnly))
            file.write(mFolder.toUtf8() + "\n");
    }
    void Restore(QDir folder, UBYTE version) override
    {
        ++mRestored;
        mRestoring = true;
        mVersion = version;
        QFile file(folder.filePath(mFolder + "/" + mFolder + ".dat"));
        mRestoredContents = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QString mFolder;
    UWORD mSteps;
    eMode mArchiveMode = IMMEDIATE;
    eMode mRestoreMode = IMMEDIATE;
    bool mArchiving = false;
    bool mRestoring = false;
    int mArchived = 0;
    int mRestored = 0;
    UBYTE mVersion = 0;
    QByteArray mRestoredContents;
};

class cTestSceneHub : public cShowSceneHubInterface
{
public:
    void ShowRecalled() override { ++mShowRecalled; }
    void RecallCurrentSettings() override { ++mCurrentSettings; }
    int mShowRecalled = 0;
    int mCurrentSettings = 0;
};

// The "Input Mixer" status as a show area, against a stand-in that answers the status
// protocol: its status bytes stand for the fader 9472.
inline std::unique_ptr<cStatusArchiverRestorer> MakeStatusArea(const char* target)
{
    static const cStatusArchiverRestorer::sArea area = {"Test Input Mixer Archiver", "cTestInputMixerArchiver",
                                                        "InputMixer", "InputMixer.dat"};
    return std::make_unique<cStatusArchiverRestorer>(area, target);
}

class ShowFileManagerTest : public NetTest
{
protected:
    static constexpr UWORD SCENE_WEIGHT = 501;

    void SetUp() override
    {
        NetTest::SetUp();
        ASSERT_TRUE(mData.IsValid());
        mClient = std::make_unique<cClientObject>("Test Show Client", 40);
    }
    void TearDown() override
    {
        mManager.reset();
        mInputMixer.reset();
        mClient.reset();
        NetTest::TearDown();
    }

    // The manager with a mix configuration, an input configuration, the "Input Mixer"
    // area (against `target`), two scene-sized areas and a final area.
    void MakeManager(bool withArchivers = true, const char* target = "Input Mixer")
    {
        cShowFileManager::sSetup setup;
        setup.mSceneHub = &mSceneHub;
        if (withArchivers)
            setup.mCreateArchivers = [this, target](sShowArchivers& archivers)
            {
                auto add = [](std::unique_ptr<cTestArea> area, cTestArea*& pointer, sShowArchiverRow& row, const char* name)
                {
                    pointer = area.get();
                    row = {std::move(area), name};
                };
                add(std::make_unique<cTestArea>("MixConfig"), mMix, archivers.mMixConfiguration, "MixConfig");
                archivers.mExtractMixerConfiguration = [this](const QDir&, sMixerConfigurationSettings& settings)
                {
                    ++mExtracted;
                    settings = sMixerConfigurationSettings();
                    return true;
                };
                add(std::make_unique<cTestArea>("InputConfig"), mInput, archivers.mInputConfiguration, "InputConfig");
                auto fader = MakeStatusArea(target);
                mFader = fader.get();
                archivers.mMain.push_back({std::move(fader), "InputMixer"});
                archivers.mMain.emplace_back();
                add(std::make_unique<cTestArea>("SurfaceScenes", SCENE_WEIGHT), mSurfaceScenes, archivers.mMain.back(),
                    "SurfaceScenes");
                archivers.mMain.emplace_back();
                add(std::make_unique<cTestArea>("RackScenes", SCENE_WEIGHT), mRackScenes, archivers.mMain.back(),
                    "RackScenes");
                archivers.mFinal.emplace_back();
                add(std::make_unique<cTestArea>("MeteringRepeater"), mFinal, archivers.mFinal.back(),
                    "MeteringRepeater");
            };
        mManager = std::make_unique<cShowFileManager>(setup, nullptr);
        Pump();
        for (UWORD parameter = cShowFileManager::P_LOCATION_CLEARED; parameter <= cShowFileManager::P_UPLOAD_PASSED_ON;
             ++parameter)
            SubscribeTo(*mManager, *mClient, parameter);
    }
    void MakeInputMixer(UWORD fader)
    {
        mInputMixer = std::make_unique<cStatusObject>(
            "Input Mixer", std::vector<UBYTE>{1, static_cast<UBYTE>(fader >> 8), static_cast<UBYTE>(fader & 0xFF)});
        Pump();
    }

    void Request(UWORD method, const sShowKey& key, bool flag = false)
    {
        cVQNetMessage message;
        key.PutShowKeyInMessage(message, method, flag);
        Send(message);
    }
    void Send(cVQNetMessage& message)
    {
        message.mConnectionId = LOCAL_CONNECTION_ID;
        message.mDestination = mManager->GetHandle();
        message.mSource = mClient->GetHandle();
        Post(message);
        Pump();
    }
    // The one-byte answers the client got with `method`.
    std::vector<int> Answers(UWORD method) const
    {
        std::vector<int> bytes;
        for (const cVQNetMessage& message : mClient->Received(method))
            bytes.push_back(message.GetLength() > 0 ? message.GetDataBufferUBYTE(0) : -1);
        return bytes;
    }
    std::vector<sShowKey> Keys(UWORD method) const
    {
        std::vector<sShowKey> keys;
        for (const cVQNetMessage& message : mClient->Received(method))
            keys.push_back(sShowKey::GetShowKeyFromMessage(message));
        return keys;
    }
    // The methods the client got, in order, among `methods`.
    std::vector<UWORD> Sequence(std::initializer_list<UWORD> methods) const
    {
        std::vector<UWORD> sequence;
        for (const cVQNetMessage& message : mClient->mReceived)
            for (UWORD method : methods)
                if (message.mMethod == method)
                    sequence.push_back(method);
        return sequence;
    }
    void Tick()
    {
        mManager->ActionTick();
        Pump();
        QCoreApplication::processEvents();
        Pump();
        ++mTicks;
    }
    // Ticks until `method` has been informed `count` times; false after `limit` ticks.
    bool TickUntil(UWORD method, size_t count = 1, int limit = 200)
    {
        for (int tick = 0; tick < limit; ++tick)
        {
            if (mClient->Received(method).size() >= count)
                return true;
            Tick();
        }
        return mClient->Received(method).size() >= count;
    }
    // Stores; the result of 4099, or -1 when none came.
    int Store(const QString& name, eShowLocation location)
    {
        const size_t before = mClient->Received(cShowFileManager::P_ARCHIVE_COMPLETE).size();
        Request(cShowFileManager::Q_ARCHIVE, sShowKey(name, location, 0, ""));
        if (Answers(cShowFileManager::R_ARCHIVE).back() != 0)
            return -1;
        if (!TickUntil(cShowFileManager::P_ARCHIVE_COMPLETE, before + 1))
            return -1;
        return Answers(cShowFileManager::P_ARCHIVE_COMPLETE).back();
    }
    // The activation manager's answer to the request (1 accepted, 0 refused).
    void AnswerActivation(UBYTE accepted)
    {
        cVQNetMessage answer(1);
        answer.mMethod = cShowFileManager::P_ACTIVATION_REQUEST;
        answer.SetDataBufferUBYTE(accepted, 0);
        Send(answer);
    }
    void Grant()
    {
        AnswerActivation(1);
        cVQNetMessage granted(0);
        granted.mMethod = cShowFileManager::P_ACTIVATION_GRANTED;
        Send(granted);
    }
    // The grant, then both configuration announcements.
    void GrantAndAnnounce()
    {
        Grant();
        mManager->NewInputConfiguration();
        mManager->NewMixerConfiguration(true);
        Pump();
    }
    QString UserShow(const QString& name) const { return cFileLocations::UserShowDirectory() + name + ".tar.gz"; }
    QString InternalShow(const QString& name) const
    {
        return cFileLocations::InternalShowDirectory() + name + ".tar.gz";
    }
    static QStringList TarList(const QString& archive)
    {
        QProcess tar;
        tar.start("tar", {"-tzf", archive});
        if (!tar.waitForFinished(60000) || tar.exitCode() != 0)
            return {};
        return QString::fromUtf8(tar.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    }
    static QByteArray TarFile(const QString& archive, const QString& entry)
    {
        QProcess tar;
        tar.start("tar", {"-xzOf", archive, entry});
        if (!tar.waitForFinished(60000) || tar.exitCode() != 0)
            return {};
        return tar.readAllStandardOutput();
    }
    // Every file and folder under the data folder but the staging area.
    QStringList DataTree() const
    {
        QStringList tree;
        const QString temp = QDir(cFileLocations::TempShowDirectory()).absolutePath();
        QDirIterator it(mData.Path(), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
        {
            const QString path = it.next();
            if (!path.startsWith(temp))
                tree << path;
        }
        tree.sort();
        return tree;
    }

    cTestDataFolder mData;
    cTestSceneHub mSceneHub;
    std::unique_ptr<cClientObject> mClient;
    std::unique_ptr<cStatusObject> mInputMixer;
    std::unique_ptr<cShowFileManager> mManager;
    cTestArea* mMix = nullptr;
    cTestArea* mInput = nullptr;
    cArchiverRestorerBase* mFader = nullptr;
    cTestArea* mSurfaceScenes = nullptr;
    cTestArea* mRackScenes = nullptr;
    cTestArea* mFinal = nullptr;
    int mExtracted = 0;
    int mTicks = 0;
};
