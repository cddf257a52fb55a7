#pragma once
// Fixtures of the rack scene manager tests: the rack identity object on its own memory
// image, and two fixtures:
// the manager alone (its unit made of status objects) and the manager inside the offline
// rack engine.
#include "RackTestSupport.h"
#include "FilterSectionTestSupport.h"
#include "StatusTestObjects.h"
#include "cAudioCoreDM.h"
#include "VQConvert.h"
#include "cFileLocations.h"
#include "cInputMixer.h"
#include "cInputMixerDriver.h"
#include "cKWVRoravAzuSceneManager.h"
#include "cKWVSceneStorageManager.h"
#include "cKZBox.h"
#include "cKZIdentification.h"
#include "cNonVolatileStorageManager.h"
#include "cProcessingObjectCatalog.h"
#include "cSystemBuilder.h"

#include <QFile>

#include <memory>
#include <string>
#include <vector>

// The rack identity object on a memory image of its own, as the rack's for its lifetime:
// the scene manager reads the current configurations from it.
class cTestIdentification
{
public:
    cTestIdentification()
        : mStore(cFileLocations::AudioCoreSRAMFilePath(), cNonVolatileStorageManager::AUDIO_CORE_SRAM_SIZE, false,
                 true)
        , mIdentification(nullptr, mStore)
    {
        gKZIdentification = &mIdentification;
    }
    ~cTestIdentification() { gKZIdentification = nullptr; }
    bool SetMixerConfiguration(const sMixerConfigurationSettings& configuration)
    {
        return mIdentification.SetMixerConfiguration(configuration);
    }

private:
    cNonVolatileStorageManager mStore;
    cKZIdentification mIdentification;
};

// Shared helpers of both fixtures: a client, commands to the manager, the scene files.
class RackSceneTestBase : public RackTest
{
protected:
    void SetUp() override
    {
        RackTest::SetUp();
        SetSystemBuilder(new cSystemBuilder("VQNet System Builder", 0, 40, CTB_REMOVE_UNIT_LINKS, nullptr));
        mClient = std::make_unique<cClientObject>("Rack Scene Client", 4);
    }
    void TearDown() override
    {
        mClient.reset();
        cProcessingObjectCatalog::Clear();
        RackTest::TearDown();
    }

    virtual cKWVRoravAzuSceneManager& Manager() = 0;

    void Send(UWORD method, const std::vector<UBYTE>& payload)
    {
        cVQNetMessage message = Message(Manager().GetHandle(), mClient->GetHandle(), method,
                                        static_cast<UWORD>(payload.size()));
        for (size_t i = 0; i < payload.size(); ++i)
            message.SetDataBufferUBYTE(payload[i], static_cast<int>(i));
        Post(message);
        Pump();
    }
    void SendMessage(cVQNetMessage message, UWORD method)
    {
        message.mConnectionId = LOCAL_CONNECTION_ID;
        message.mDestination = Manager().GetHandle();
        message.mSource = mClient->GetHandle();
        message.mMethod = method;
        Post(message);
        Pump();
    }
    // 272: the scene number, then the eight sections.
    void SetRecallFilter(UWORD scene, const cRoravAzuSceneSafesOrRecallFilter& filter)
    {
        Send(cSceneManager::SET_RECALL_FILTERS, Scene(scene));
        for (const cVQNetMessage& part : FilterParts(filter))
            SendMessage(part, cSceneManager::SET_RECALL_FILTERS);
    }
    void Subscribe(UWORD parameter)
    {
        Post(Subscription(Manager().GetHandle(), mClient->GetHandle(), parameter, parameter));
        Pump();
    }
    void Tick()
    {
        Post(Message(REGISTRY_HANDLE, INVALID_HANDLE, M_REG_TICK));
        Pump();
    }
    void TickUntilBuilderIdle(int limit = 2000)
    {
        for (int i = 0; i < limit && gSystemBuilder->IsBusy(); ++i)
            Tick();
    }
    static std::vector<UBYTE> Scene(UWORD scene)
    {
        return {static_cast<UBYTE>(scene >> 8), static_cast<UBYTE>(scene & 0xFF)};
    }
    std::vector<cVQNetMessage> ClientReceived(UWORD method) const { return mClient->Received(method); }
    int ClientCount(UWORD method) const { return static_cast<int>(mClient->Received(method).size()); }
    static QString ScenePath(UWORD scene)
    {
        return cFileLocations::RoravAzuScenesDirectory() + QString("Scene %1.dat").arg(scene + 1);
    }
    static QByteArray FileBytes(UWORD scene)
    {
        QFile file(ScenePath(scene));
        if (!file.open(QIODevice::ReadOnly))
            return QByteArray();
        return file.readAll();
    }
    static void WriteFile(UWORD scene, const QByteArray& bytes)
    {
        QFile file(ScenePath(scene));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }
    // The names of a scene's entries in order.
    static std::vector<std::string> EntryNames(const cSceneData& data)
    {
        std::vector<std::string> names;
        cSceneData::sEntry entry;
        for (ULONG offset = 0; data.GetEntry(offset, entry); offset = entry.mNextOffset)
            names.push_back(entry.mName);
        return names;
    }

    std::unique_ptr<cClientObject> mClient;
};

// The manager alone, with no rack engine: its unit is whatever status objects a test makes.
class RackSceneManagerTest : public RackSceneTestBase
{
protected:
    void SetUp() override
    {
        RackSceneTestBase::SetUp();
        mStorage = std::make_unique<cKWVSceneStorageManager>(cKWVSceneStorageManager::RORAVAZU_SCENES);
        mManager = std::make_unique<cKWVRoravAzuSceneManager>(cKWVRoravAzuSceneManager::OBJECT_NAME, nullptr,
                                                               mStorage.get());
    }
    void TearDown() override
    {
        mObjects.clear();
        mManager.reset();
        mStorage.reset();
        RackSceneTestBase::TearDown();
    }
    cKWVRoravAzuSceneManager& Manager() override { return *mManager; }

    cStatusObject& Make(const std::string& name, std::vector<UBYTE> status = {1, 2, 3})
    {
        mObjects.push_back(std::make_unique<cStatusObject>(name.c_str(), std::move(status)));
        return *mObjects.back();
    }

    std::unique_ptr<cKWVSceneStorageManager> mStorage;
    std::unique_ptr<cKWVRoravAzuSceneManager> mManager;
    std::vector<std::unique_ptr<cStatusObject>> mObjects;
};

// The manager as the offline rack engine builds it.
class RackSceneEngineTest : public RackSceneTestBase
{
protected:
    void SetUp() override
    {
        RackSceneTestBase::SetUp();
        cSyscallPollLocker lock;
        mBox = std::make_unique<cKZBox>(nullptr);
    }
    void TearDown() override
    {
        if (mBox)
        {
            mBox->DestroyTCPMIDIServerThread();
            cSyscallPollLocker lock;
            mBox.reset();
        }
        RackSceneTestBase::TearDown();
    }
    cKWVRoravAzuSceneManager& Manager() override { return *mBox->GetSceneManager(); }

    cInputMixer& Inputs() { return *mBox->GetAudioCore()->GetInputMixerDriver()->GetInputMixer(); }
    // A fader move as a strip sends it (9472 + input).
    void SetInputLevel(UBYTE input, UWORD value)
    {
        cVQNetMessage message = Message(Inputs().GetHandle(), mClient->GetHandle(),
                                        static_cast<UWORD>(cInputMixer::P_MAIN_GAIN + input), 2);
        message.SetDataBufferUWORD(value, 0);
        Post(message);
        Pump();
    }
    // The level the input is going to, in the parameter encoding.
    UWORD InputLevel(UBYTE input) { return GainToUWORD(Inputs().GetRecord(input)->mMainGain.mTarget); }
    void SendMixerConfiguration(const sMixerConfigurationSettings& configuration, UBYTE rescanFlag)
    {
        cVQNetMessage command = Message(gKZIdentification->GetHandle(), INVALID_HANDLE,
                                        cKZIdentification::R_SET_MIXER_CONFIGURATION,
                                        sMixerConfigurationSettings::MESSAGE_LENGTH + 1);
        command.SetDataBufferUBYTE(rescanFlag, configuration.PackVQNetMessage(command, 0));
        Post(command);
        Pump();
    }
    void SendInputStereoConfiguration(const sIPStereoConfigurationData& data, UBYTE rescanFlag)
    {
        cVQNetMessage command = Message(gKZIdentification->GetHandle(), INVALID_HANDLE,
                                        cKZIdentification::R_SET_INPUT_STEREO_CONFIGURATION,
                                        sInputConfigurationSettings::MESSAGE_LENGTH + 1);
        const sInputConfigurationSettings settings(data);
        command.SetDataBufferUBYTE(rescanFlag, settings.PackVQNetMessage(command, 0));
        Post(command);
        Pump();
    }

    std::unique_ptr<cKZBox> mBox;
};
