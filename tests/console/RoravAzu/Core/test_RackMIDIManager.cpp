// The rack MIDI manager inside the offline rack engine: MIDI blocks from another manager,
// the input mixer's MIDI entry points on the tick, system exclusive, the MIDI it sends for
// mixer changes, and the root's MIDI links and server thread.
#include "../../Common/MIDITestSupport.h"
#include "AudioCoreTestSupport.h"
#include "MIDISystemExclusive.h"
#include "TestWait.h"
#include "cAnalogueInput.h"
#include "cAudioCoreDM.h"
#include "VQConvert.h"
#include "cFXMixer.h"
#include "cFXMixerDriver.h"
#include "cGlobalTapTempoInterface.h"
#include "cInputDriverBase.h"
#include "cInputMixer.h"
#include "cInputMixerDriver.h"
#include "cMIDIMMCMediatorNetObj.h"
#include "cDCALevelsAndMutes.h"
#include "cFXSendMixer.h"
#include "cFXSendMixerDriver.h"
#include "cMixMixer.h"
#include "cMixMixerDriver.h"
#include "cNetworkSettings.h"
#include "cNonVolatileStorageManager.h"
#include "cRoravAzuMIDIManager.h"
#include "cTCPMidiServerThread.h"

#include <QTcpSocket>

#include <algorithm>

namespace
{
tBytes Header()
{
    tBytes bytes(nMIDISystemExclusive::HEADER_LENGTH);
    nMIDISystemExclusive::WriteHeader(bytes.data());
    return bytes;
}
tBytes Sysex(const tBytes& body)
{
    tBytes bytes;
    bytes.reserve(nMIDISystemExclusive::HEADER_LENGTH + body.size() + 1);
    const tBytes header = Header();
    bytes.insert(bytes.end(), header.begin(), header.end());
    bytes.insert(bytes.end(), body.begin(), body.end());
    bytes.push_back(0xF7);
    return bytes;
}

// One analogue input per driver, recording what reaches the driver.
class cRecordingInputDriver : public cInputDriverBase
{
public:
    cRecordingInputDriver(cNonVolatileStorageManager& store, const char* name)
        : mInput(std::make_unique<cAnalogueInput>(store, this, 0, name))
    {
        // The input applies its stored state to the driver as it is built.
        mCalls.clear();
    }
    void SetGain(UWORD input, SWORD gain) override { Record("gain", input, gain); }
    void SetPad(UWORD input, bool on) override { Record("pad", input, on); }
    void SetPhPwr(UWORD input, bool on) override { Record("phantom", input, on); }
    void Record(const char* what, UWORD input, int value)
    {
        mCalls.push_back(std::string(what) + " " + std::to_string(input) + " " + std::to_string(value));
    }
    void SetSRCBypass(UWORD, bool) override {}
    cAnalogueInput* GetAnalogueInput(UWORD input) const override { return input == 0 ? mInput.get() : nullptr; }
    cDigitalInput* GetDigitalInput(UWORD) const override { return nullptr; }

    // Before the input: it records while the input is built.
    std::vector<std::string> mCalls;
    std::unique_ptr<cAnalogueInput> mInput;
};

class cRecordingTapTempo : public cGlobalTapTempoInterface
{
public:
    void SetGlobalBPMFromMIDI(UWORD bpm) override { mTempos.push_back(bpm); }
    std::vector<UWORD> mTempos;
};

class RackMIDIManagerTest : public AudioCoreTest
{
protected:
    void SetUp() override
    {
        AudioCoreTest::SetUp();
        // Only what the engine builds: nothing may wait for an object that never comes.
        cProcessingObjectCatalog::Clear();
        cNetworkSettings::SetMIDIPort(0);
        mBox = Start();
        mManager = mBox->GetMIDIManager();
        ASSERT_NE(mManager, nullptr);
        mInputMixer = mBox->GetAudioCore()->GetInputMixerDriver()->GetInputMixer();
        mPeer = std::make_unique<cRecordingObject>("Surface MIDI Peer", 16);
        Post(Subscription(mManager->GetHandle(), mPeer->GetHandle(), cMIDIManager::P_MIDI_DATA,
                          cMIDIManager::P_MIDI_DATA));
        Post(Subscription(mManager->GetHandle(), mPeer->GetHandle(), cRoravAzuMIDIManager::P_TEMPO,
                          cRoravAzuMIDIManager::P_TEMPO));
        Post(Subscription(mManager->GetHandle(), mPeer->GetHandle(), cRoravAzuMIDIManager::P_SCENE,
                          cRoravAzuMIDIManager::P_SCENE));
        Pump();
        for (int i = 0; i < 20 && gSystemBuilder->HasPendingLinks(); ++i)
            Tick();
    }
    void TearDown() override
    {
        mPeer.reset();
        mWatcher.reset();
        if (mBox)
            Stop(mBox);
        cNetworkSettings::Reset();
        AudioCoreTest::TearDown();
    }

    // The peer sends a block to "MIDI Manager" as a linked MIDI manager does.
    void Block(const tBytes& bytes)
    {
        cVQNetMessage message = Message(mManager->GetHandle(), mPeer->GetHandle(), cMIDIManager::P_MIDI_DATA,
                                        static_cast<UWORD>(bytes.size()));
        std::memcpy(message.GetDataBuffer(), bytes.data(), bytes.size());
        Post(message);
        Pump();
    }
    // What "MIDI Manager" sent on 4097 to the peer since the last call.
    tBytes Sent()
    {
        tBytes bytes;
        for (const cVQNetMessage& m : mPeer->Received(cMIDIManager::P_MIDI_DATA))
            bytes.insert(bytes.end(), m.GetDataBuffer(), m.GetDataBuffer() + m.GetLength());
        mPeer->mReceived.clear();
        return bytes;
    }
    // Watches input mixer parameters; each arrives at the watcher as its own method.
    void Watch(std::initializer_list<UWORD> parameters)
    {
        mWatcher.reset();
        mWatcher = std::make_unique<cRecordingObject>("Input Mixer Watcher", 64);
        UWORD slot = PARAMETER_BASE;
        for (UWORD parameter : parameters)
        {
            mWatched[parameter] = slot;
            Post(Subscription(mInputMixer->GetHandle(), mWatcher->GetHandle(), slot++, parameter));
        }
        Pump();
        mWatcher->mReceived.clear();
    }
    std::vector<cVQNetMessage> Seen(UWORD parameter) { return mWatcher->Received(mWatched[parameter]); }
    void SetInput(UWORD parameter, std::vector<UBYTE> payload)
    {
        cVQNetMessage message = Message(mInputMixer->GetHandle(), INVALID_HANDLE, parameter,
                                        static_cast<UWORD>(payload.size()));
        for (size_t i = 0; i < payload.size(); ++i)
            message.SetDataBufferUBYTE(payload[i], static_cast<int>(i));
        Post(message);
        Pump();
    }

    std::unique_ptr<cKZBox> mBox;
    cRoravAzuMIDIManager* mManager = nullptr;
    cInputMixer* mInputMixer = nullptr;
    std::unique_ptr<cRecordingObject> mPeer;
    std::unique_ptr<cRecordingObject> mWatcher;
    std::map<UWORD, UWORD> mWatched;
};

TEST_F(RackMIDIManagerTest, ANoteOnMutesAnInputAtTheNextTick)
{
    Watch({cInputMixer::P_MUTE + 5});
    Block({0x9B, 0x05, 0x64});
    EXPECT_TRUE(Seen(cInputMixer::P_MUTE + 5).empty()) << "applied on the tick, not before";
    Tick();
    const std::vector<cVQNetMessage> seen = Seen(cInputMixer::P_MUTE + 5);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].GetDataBufferUBYTE(0), 1);
    EXPECT_TRUE(Sent().empty()) << "a change made by MIDI sends no MIDI";
}

TEST_F(RackMIDIManagerTest, NRPNLevelsAndAssignmentsReachTheInputMixer)
{
    struct sCase
    {
        const char* name;
        tBytes block;
        UWORD parameter;
        UWORD length;
        UWORD value;
    };
    const std::vector<sCase> cases = {
        {"level 1", {0xBB, 0x63, 0x03, 0x62, 0x17, 0x06, 0x01}, cInputMixer::P_MAIN_GAIN + 3, 2, 0x4A81},
        {"level 127", {0xBB, 0x63, 0x06, 0x62, 0x17, 0x06, 0x7F}, cInputMixer::P_MAIN_GAIN + 6, 2, 0x89FF},
        {"DCA 2 assigned", {0xBB, 0x63, 0x03, 0x62, 0x40, 0x06, 0x42}, cInputMixer::P_DCA_ASSIGN + 3 * 24 + 2, 1, 1},
    };
    for (const sCase& test : cases)
    {
        SCOPED_TRACE(test.name);
        Watch({test.parameter});
        Block(test.block);
        Tick();
        const std::vector<cVQNetMessage> seen = Seen(test.parameter);
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_EQ(test.length == 2 ? seen[0].GetDataBufferUWORD(0) : seen[0].GetDataBufferUBYTE(0), test.value);
    }
}

TEST_F(RackMIDIManagerTest, DCAsThatDoNotExistAndUnknownStripsChangeNothingAndArePassedOn)
{
    tBytes block = {0xBB, 0x63, 0x03, 0x62, 0x40, 0x06, 0x40 + 30};
    Block(block);
    EXPECT_EQ(mTrace.Count("ERROR"), 0);
    Tick();
    // Note 100 on the inputs' channel is no strip: not consumed, so transmitted (no
    // transport here) and still passed on to the other linked managers.
    Block({0x9B, 100, 0x7F});
    Tick();
    EXPECT_TRUE(Sent().empty());
}

TEST_F(RackMIDIManagerTest, BankSelectAndProgramChangeRecallAScene)
{
    Block({0xBB, 0x00, 0x02, 0xCB, 0x0A});
    std::vector<cVQNetMessage> scenes = mPeer->Received(cRoravAzuMIDIManager::P_SCENE);
    ASSERT_EQ(scenes.size(), 1u);
    EXPECT_EQ(RackTest::Bytes(scenes[0]), (std::vector<UBYTE>{0x01, 0x0A, 0x00}));
    mPeer->mReceived.clear();
    Block({0xBB, 0x00, 0x03, 0xCB, 0x74});
    EXPECT_TRUE(mPeer->Received(cRoravAzuMIDIManager::P_SCENE).empty()) << "scene 500 is ignored";
}

TEST_F(RackMIDIManagerTest, TheSceneInUseGoesOutAsBankSelectAndProgramChange)
{
    cVQNetMessage scene = Message(mManager->GetHandle(), INVALID_HANDLE, cRoravAzuMIDIManager::P_SCENE, 2);
    scene.SetDataBufferUWORD(266, 0);
    Post(scene);
    Pump();
    EXPECT_EQ(Sent(), (tBytes{0xBB, 0x00, 0x02, 0xCB, 0x0A}));
    Post(Message(mManager->GetHandle(), INVALID_HANDLE, cRoravAzuMIDIManager::P_SCENE, 1));
    Pump();
    EXPECT_TRUE(Sent().empty());
    EXPECT_EQ(mTrace.Count("scene message too short"), 1);
}

TEST_F(RackMIDIManagerTest, PitchBendSetsPreampGainsThroughTheInputDrivers)
{
    cRecordingInputDriver local(*mBox->GetStore(), "Test Rack Analogue Input");
    cRecordingInputDriver expander(*mBox->GetStore(), "Test Expander Analogue Input");
    mManager->SetInputDrivers(&local, &expander);
    Block({0xEB, 0x40, 0x7F, 0xEB, 0x00, 0x00, 0xEB, 20, 0x10});
    EXPECT_EQ(expander.mCalls, (std::vector<std::string>{"gain 0 15360"}));
    EXPECT_EQ(local.mCalls, (std::vector<std::string>{"gain 0 1280"}));
    mManager->SetInputDrivers(nullptr, nullptr);
}

TEST_F(RackMIDIManagerTest, TimingClockGivesTheTempoFromTheFirstBeatOn)
{
    cRecordingTapTempo tapTempo;
    mManager->SetGlobalTapTempo(&tapTempo);
    qint64 now = 1000;
    double exact = 1000.0;
    mManager->SetClock([&] { return now; });
    for (int clock = 0; clock < 23; ++clock)
    {
        Block({0xF8});
        exact += 20.833;
        now = static_cast<qint64>(exact + 0.5);
    }
    EXPECT_TRUE(mPeer->Received(cRoravAzuMIDIManager::P_TEMPO).empty()) << "23 clocks give no tempo";
    Block({0xF8});
    std::vector<cVQNetMessage> tempos = mPeer->Received(cRoravAzuMIDIManager::P_TEMPO);
    ASSERT_EQ(tempos.size(), 1u);
    EXPECT_EQ(tempos[0].GetDataBufferUWORD(0), 120);
    EXPECT_EQ(tapTempo.mTempos, (std::vector<UWORD>{120}));

    // A clock that stands still informs nothing, once a whole beat has stood still.
    for (int clock = 0; clock < 30; ++clock)
        Block({0xF8});
    mPeer->mReceived.clear();
    tapTempo.mTempos.clear();
    for (int clock = 0; clock < 5; ++clock)
        Block({0xF8});
    EXPECT_TRUE(mPeer->Received(cRoravAzuMIDIManager::P_TEMPO).empty());
    EXPECT_TRUE(tapTempo.mTempos.empty());
    mManager->SetGlobalTapTempo(nullptr);
}

TEST_F(RackMIDIManagerTest, SystemExclusiveNamesAndSendLevels)
{
    Block(Sysex({0x0B, 0x01, 0x05}));
    EXPECT_EQ(Sent(), Sysex({0x0B, 0x02, 0x05, 0x36, 0, 0, 0, 0, 0, 0, 0}));

    Watch({static_cast<UWORD>(cInputMixer::P_AUX_GAIN + 3 * 56 + 11)});
    Block(Sysex({0x0B, 0x0D, 0x03, 0x0D, 0x01}));
    Tick();
    EXPECT_TRUE(Seen(cInputMixer::P_AUX_GAIN + 3 * 56 + 11).empty()) << "a command short of its level";
    Block(Sysex({0x0B, 0x0D, 0x03, 0x0D, 0x01, 0x64}));
    Tick();
    const std::vector<cVQNetMessage> seen = Seen(cInputMixer::P_AUX_GAIN + 3 * 56 + 11);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].GetDataBufferUWORD(0), 0x7C64);
}

TEST_F(RackMIDIManagerTest, SystemExclusiveSetNameColourAndPreampSwitches)
{
    cAudioCoreDM& core = *mBox->GetAudioCore();
    Block(Sysex({0x0B, 0x03, 0x05, 'A'}));
    EXPECT_STREQ(core.GetChannelName(INPUT_CHANNEL, 5), "A");
    Block(Sysex({0x0B, 0x03, 0x05, 'B', '$'}));
    EXPECT_STREQ(core.GetChannelName(INPUT_CHANNEL, 5), "A") << "a character outside the set";
    Block(Sysex({0x0B, 0x06, 0x05, 0x03}));
    EXPECT_EQ(core.GetChannelColour(INPUT_CHANNEL, 5), 3);
    Block(Sysex({0x0B, 0x06, 0x05}));
    EXPECT_EQ(core.GetChannelColour(INPUT_CHANNEL, 5), 3) << "short of its colour";
    Sent();
    Block(Sysex({0x0B, 0x04, 0x05}));
    EXPECT_EQ(Sent(), Sysex({0x0B, 0x05, 0x05, 0x03}));

    cRecordingInputDriver local(*mBox->GetStore(), "Test Rack Analogue Input");
    cRecordingInputDriver expander(*mBox->GetStore(), "Test Expander Analogue Input");
    mManager->SetInputDrivers(&local, &expander);
    auto has = [](const std::vector<std::string>& calls, const std::string& call) {
        return std::find(calls.begin(), calls.end(), call) != calls.end();
    };
    Block(Sysex({0x0B, 0x09, 20, 0x7F}));
    Block(Sysex({0x0C, 0x09, 0x40, 0x7F}));
    for (int i = 0; i < 50; ++i)
        Tick();
    EXPECT_FALSE(has(expander.mCalls, "pad 0 1")) << "socket 20, or not the base channel";
    Block(Sysex({0x0B, 0x09, 0x40, 0x7F}));
    Block(Sysex({0x0B, 0x0C, 0x00, 0x7F}));
    // The input switches through its own mute sequence over a few ticks.
    for (int i = 0; i < 50 && !(has(expander.mCalls, "pad 0 1") && has(local.mCalls, "phantom 0 1")); ++i)
        Tick();
    EXPECT_TRUE(has(expander.mCalls, "pad 0 1"));
    EXPECT_TRUE(has(local.mCalls, "phantom 0 1"));
    Sent();
    Block(Sysex({0x0B, 0x0A, 0x00}));
    EXPECT_EQ(Sent(), Sysex({0x0B, 0x0B, 0x00, 0x7F}));
    mManager->SetInputDrivers(nullptr, nullptr);
}

TEST_F(RackMIDIManagerTest, InputChangesMadeByMessageGoOutAsMIDI)
{
    struct sCase
    {
        const char* name;
        UWORD parameter;
        std::vector<UBYTE> payload;
        tBytes sent;
    };
    const std::vector<sCase> cases = {
        {"mute", cInputMixer::P_MUTE + 7, {1}, {0x9B, 0x07, 0x7F, 0x07, 0x00}},
        {"unmute", cInputMixer::P_MUTE + 7, {0}, {0x9B, 0x07, 0x3F, 0x07, 0x00}},
        {"0 dB", cInputMixer::P_MAIN_GAIN + 7, {0x80, 0x00}, {0xBB, 0x63, 0x07, 0x62, 0x17, 0x06, 0x6B}},
        {"off", cInputMixer::P_MAIN_GAIN + 7, {0x00, 0x00}, {0xBB, 0x63, 0x07, 0x62, 0x17, 0x06, 0x00}},
        {"below the lowest step", cInputMixer::P_MAIN_GAIN + 7, {0x4A, 0x40},
         {0xBB, 0x63, 0x07, 0x62, 0x17, 0x06, 0x01}},
        {"DCA 5 assigned", cInputMixer::P_DCA_ASSIGN + 2 * 24 + 5, {1}, {0xBB, 0x63, 0x02, 0x62, 0x40, 0x06, 0x45}},
    };
    for (const sCase& test : cases)
    {
        SCOPED_TRACE(test.name);
        Sent();
        SetInput(test.parameter, test.payload);
        EXPECT_EQ(Sent(), test.sent);
    }
}

TEST_F(RackMIDIManagerTest, MixChangesGoOutAsMIDIAndMIDIReachesTheMixMixer)
{
    sMixerConfigurationSettings configuration;
    configuration.mMonoGroups = 2;
    configuration.mMainMixMode = nMixerConfig::LR;
    configuration.mMainStereo = true;
    configuration.UpdateCache();
    SendMixerConfiguration(configuration);
    cMixMixer* mixer = mBox->GetAudioCore()->GetMixMixerDriver()->GetMixMixer();
    const UBYTE noteOn = static_cast<UBYTE>(0x90 | mManager->GetMIDIChannelForChannelType(MONO_GROUP_CHANNEL));

    Sent();
    cVQNetMessage message = Message(mixer->GetHandle(), INVALID_HANDLE, cMixMixer::P_MUTE + 1, 1);
    message.SetDataBufferUBYTE(1, 0);
    Post(message);
    Pump();
    EXPECT_EQ(Sent(), (tBytes{noteOn, 0x01, 0x7F, 0x01, 0x00}));

    Block({noteOn, 0x00, 0x64});
    EXPECT_FALSE(mixer->GetMixMute(0)) << "applied on the tick, not before";
    Tick();
    EXPECT_TRUE(mixer->GetMixMute(0));
    EXPECT_TRUE(Sent().empty()) << "a change made by MIDI sends no MIDI";
}

TEST_F(RackMIDIManagerTest, DCAChangesGoOutAsMIDIAndMIDIReachesTheDCAObject)
{
    cDCALevelsAndMutes* dca = mBox->GetAudioCore()->GetDCALevelsAndMutes();
    ASSERT_NE(dca, nullptr);
    const UBYTE noteOn = static_cast<UBYTE>(0x90 | mManager->GetMIDIChannelForChannelType(DCA_CHANNEL));
    const UBYTE second = cRoravAzuMIDIManager::GetNoteNumberForChannel(sChannelStripKey(DCA_CHANNEL, 2));
    const UBYTE fourth = cRoravAzuMIDIManager::GetNoteNumberForChannel(sChannelStripKey(DCA_CHANNEL, 3));

    Sent();
    cVQNetMessage message = Message(dca->GetHandle(), INVALID_HANDLE, cDCALevelsAndMutes::P_MUTE + 2, 1);
    message.SetDataBufferUBYTE(1, 0);
    Post(message);
    Pump();
    EXPECT_EQ(Sent(), (tBytes{noteOn, second, 0x7F, second, 0x00}));

    Block({noteOn, fourth, 0x64});
    EXPECT_EQ(dca->GetRecord(3).mMute, 0) << "applied on the tick, not before";
    Tick();
    EXPECT_EQ(dca->GetRecord(3).mMute, 1);
    EXPECT_TRUE(Sent().empty()) << "a change made by MIDI sends no MIDI";
}

TEST_F(RackMIDIManagerTest, FXReturnChangesGoOutAsMIDIAndMIDIReachesTheFXReturnMixer)
{
    cFXMixer* mixer = mBox->GetAudioCore()->GetFXMixerDriver()->GetFXMixer();
    ASSERT_NE(mixer, nullptr);
    const UBYTE noteOn = static_cast<UBYTE>(0x90 | mManager->GetMIDIChannelForChannelType(FX_RETURN_CHANNEL));
    const UBYTE control = static_cast<UBYTE>(0xB0 | mManager->GetMIDIChannelForChannelType(FX_RETURN_CHANNEL));
    const UBYTE third = cRoravAzuMIDIManager::GetNoteNumberForChannel(sChannelStripKey(FX_RETURN_CHANNEL, 2));
    const UBYTE fifth = cRoravAzuMIDIManager::GetNoteNumberForChannel(sChannelStripKey(FX_RETURN_CHANNEL, 4));

    // Return 2 is channels 4 and 5; a message on the right channel reports the same return.
    Sent();
    cVQNetMessage message = Message(mixer->GetHandle(), INVALID_HANDLE, cFXMixer::P_MUTE + 5, 1);
    message.SetDataBufferUBYTE(1, 0);
    Post(message);
    Pump();
    EXPECT_EQ(Sent(), (tBytes{noteOn, third, 0x7F, third, 0x00}));

    Block({noteOn, fifth, 0x64});
    Block({control, 0x63, fifth, 0x62, 0x17, 0x06, 0x7F});
    EXPECT_FALSE(mixer->GetRecord(8)->mMute) << "applied on the tick, not before";
    Tick();
    for (UBYTE channel : {8, 9})
    {
        EXPECT_TRUE(mixer->GetRecord(channel)->mMute) << int(channel);
        EXPECT_EQ(mixer->GetRecord(channel)->mMainGain.mCurrent, UWORDToGain(0x89FF)) << int(channel);
    }
    EXPECT_TRUE(Sent().empty()) << "a change made by MIDI sends no MIDI";
}

TEST_F(RackMIDIManagerTest, AChangeByMessageDropsAWaitingMIDIValue)
{
    Watch({cInputMixer::P_MAIN_GAIN + 4});
    Block({0xBB, 0x63, 0x04, 0x62, 0x17, 0x06, 0x01});
    SetInput(cInputMixer::P_MAIN_GAIN + 4, {0x80, 0x00});
    mWatcher->mReceived.clear();
    Tick();
    EXPECT_TRUE(Seen(cInputMixer::P_MAIN_GAIN + 4).empty());
}

TEST_F(RackMIDIManagerTest, TheBaseChannelIsCheckedStoredAndPassedOnAsUsed)
{
    cRecordingObject follower("Channel Follower", 4);
    Post(Subscription(mManager->GetHandle(), follower.GetHandle(), PARAMETER_BASE, cMIDIManager::P_BASE_CHANNEL, true));
    Pump();
    ASSERT_EQ(follower.Received(PARAMETER_BASE).size(), 1u);
    EXPECT_EQ(follower.Received(PARAMETER_BASE)[0].GetDataBufferUBYTE(0), 11);
    follower.mReceived.clear();

    cVQNetMessage channel = Message(mManager->GetHandle(), INVALID_HANDLE, cMIDIManager::P_BASE_CHANNEL, 1);
    channel.SetDataBufferUBYTE(12, 0);
    Post(channel);
    Pump();
    EXPECT_EQ(mTrace.Count("SetMIDIChannelNumber : MIDI Channel out of range: 12"), 1);
    EXPECT_EQ(mManager->GetBaseChannel(), 0);
    ASSERT_EQ(follower.Received(PARAMETER_BASE).size(), 1u);
    EXPECT_EQ(follower.Received(PARAMETER_BASE)[0].GetDataBufferUBYTE(0), 0);

    Post(Message(mManager->GetHandle(), INVALID_HANDLE, cMIDIManager::P_BASE_CHANNEL, 0));
    Pump();
    EXPECT_EQ(mTrace.Count("MIDI channel message without data"), 1);
}

TEST_F(RackMIDIManagerTest, TCPClientsGetMixerChangesAndMachineControlOnTheRacksChannel)
{
    QTcpSocket client;
    client.connectToHost(QHostAddress::LocalHost, mBox->GetTCPMIDIServerThread()->GetPort());
    ASSERT_TRUE(client.waitForConnected(10000));
    ASSERT_TRUE(WaitUntil([&] {
        Tick();
        QCoreApplication::processEvents();
        return mManager->GetNumberOfInformListItems(cMIDIManager::P_MIDI_DATA) == 2;
    }));
    auto read = [&](size_t count) {
        tBytes bytes;
        WaitUntil([&] {
            Tick();
            client.waitForReadyRead(5);
            const QByteArray data = client.readAll();
            bytes.insert(bytes.end(), data.begin(), data.end());
            return bytes.size() >= count;
        });
        return bytes;
    };
    SetInput(cInputMixer::P_MUTE + 7, {1});
    EXPECT_EQ(read(5), (tBytes{0x9B, 0x07, 0x7F, 0x07, 0x00}));
    SetInput(cInputMixer::P_MAIN_GAIN + 7, {0x80, 0x00});
    EXPECT_EQ(read(7), (tBytes{0xBB, 0x63, 0x07, 0x62, 0x17, 0x06, 0x6B}));

    cVQNetMessage play =
        Message(mBox->GetMMCMediator()->GetHandle(), INVALID_HANDLE, cMIDIMMCMediatorNetObj::P_PLAY, 1);
    play.SetDataBufferUBYTE(1, 0);
    Post(play);
    Pump();
    EXPECT_EQ(read(6), (tBytes{0xF0, 0x7F, 0x0B, 0x06, 0x02, 0xF7}));
}

TEST_F(RackMIDIManagerTest, OfflineStartLeavesNoLinkWaitingAndTheRegistryReturnsOnStop)
{
    EXPECT_FALSE(gSystemBuilder->HasPendingLinks());
    EXPECT_EQ(mBox->GetMMCMediator()->GetMIDIChannelNumber(), 11);
    mPeer.reset();
    const int during = RegisteredObjects();
    Stop(mBox);
    EXPECT_LT(RegisteredObjects(), during);
    EXPECT_EQ(gRegistryRouter->FindObjectByName(cRoravAzuMIDIManager::NAME), nullptr);
    EXPECT_EQ(gRegistryRouter->FindObjectByName(cMIDIMMCMediatorNetObj::NAME), nullptr);
}

// The stored channel survives a restart; a stored 12 is not a channel and starts at 11.
TEST(RackMIDIManagerStore, TheStoredBaseChannelIsRestoredAndAnInvalidOneGivesEleven)
{
    InitialiseSyscall(CTB_REMOVE_UNIT_LINKS, false);
    QTemporaryDir directory;
    const QString path = directory.filePath("Audio Core SRAM");
    struct sCase
    {
        UBYTE stored;
        UBYTE expected;
    };
    for (const sCase test : {sCase{5, 5}, sCase{12, 11}})
    {
        UBYTE* block = nullptr;
        {
            cNonVolatileStorageManager store(path, 4096, true, false);
            cRoravAzuMIDIManager manager("MIDI Manager", nullptr, nullptr, store);
            EXPECT_EQ(manager.GetBaseChannel(), 11);
            block = store.AllocateBBSRAM(0);
            (void)block;
            cVQNetMessage channel(1);
            channel.mMethod = cMIDIManager::P_BASE_CHANNEL;
            channel.mConnectionId = LOCAL_CONNECTION_ID;
            channel.SetDataBufferUBYTE(5, 0);
            manager.EntrypointMessage(channel);
        }
        if (test.stored == 12)
        {
            // Write 12 into the stored byte behind the manager's back.
            cNonVolatileStorageManager store(path, 4096, false, false);
            UBYTE* start = store.AllocateBBSRAM(2);
            UBYTE* stored = store.AllocateBBSRAM(1);
            (void)start;
            *stored = 12;
        }
        cNonVolatileStorageManager store(path, 4096, false, false);
        cRoravAzuMIDIManager manager("MIDI Manager", nullptr, nullptr, store);
        EXPECT_EQ(manager.GetBaseChannel(), test.expected) << int(test.stored);
    }
    UninitialiseSyscall();
}
} // namespace

TEST_F(RackMIDIManagerTest, FXSendChangesGoOutAsMIDIAndMIDIReachesTheFXSendMixer)
{
    sMixerConfigurationSettings configuration;
    configuration.mMonoGroups = 2;
    configuration.mMonoFXSends = 2;
    configuration.mMainMixMode = nMixerConfig::LR;
    configuration.mMainStereo = true;
    configuration.UpdateCache();
    SendMixerConfiguration(configuration);
    cFXSendMixer* mixer = mBox->GetAudioCore()->GetFXSendMixerDriver()->GetFXSendMixer();
    const UBYTE noteOn = static_cast<UBYTE>(0x90 | mManager->GetMIDIChannelForChannelType(MONO_FX_SEND_CHANNEL));
    const UBYTE first = cRoravAzuMIDIManager::GetNoteNumberForChannel(sChannelStripKey(MONO_FX_SEND_CHANNEL, 0));
    const UBYTE second = cRoravAzuMIDIManager::GetNoteNumberForChannel(sChannelStripKey(MONO_FX_SEND_CHANNEL, 1));

    Sent();
    cVQNetMessage message = Message(mixer->GetHandle(), INVALID_HANDLE, cFXSendMixer::P_MUTE + 1, 1);
    message.SetDataBufferUBYTE(1, 0);
    Post(message);
    Pump();
    EXPECT_EQ(Sent(), (tBytes{noteOn, second, 0x7F, second, 0x00}));

    Block({noteOn, first, 0x64});
    EXPECT_FALSE(mixer->GetRecord(0).mMute) << "applied on the tick, not before";
    Tick();
    EXPECT_TRUE(mixer->GetRecord(0).mMute);
    EXPECT_TRUE(Sent().empty()) << "a change made by MIDI sends no MIDI";
}
