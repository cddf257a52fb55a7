// "KZ Box Identification": the configurations in the memory image, the identity requests
// and the network settings, against a temporary image and data folder.
#include "RackTestSupport.h"
#include "cKZIdentification.h"
#include "cNonVolatileStorageManager.h"

#include <QFile>

#include <cstddef>
#include <memory>

namespace
{
// Configurations below are in the message order: counts, then main mode, main stereo, PAFL.
const std::vector<UBYTE> DEFAULT_CONFIGURATION = {10, 0, 0, 0, 10, 0, 0, 0, 1, 1, 1, 255};

class KZIdentificationTest : public RackTest
{
protected:
    void SetUp() override
    {
        RackTest::SetUp();
        Open();
        mSurface = std::make_unique<cRecordingObject>("Surface", 8);
        mScreen = std::make_unique<cRecordingObject>("Screen", 8);
    }
    void TearDown() override
    {
        mIdentification.reset();
        mSurface.reset();
        mScreen.reset();
        mStore.reset();
        RackTest::TearDown();
    }
    void Open()
    {
        mIdentification.reset();
        mStore.reset();
        mStore = std::make_unique<cNonVolatileStorageManager>(cFileLocations::AudioCoreSRAMFilePath(),
                                                              cNonVolatileStorageManager::AUDIO_CORE_SRAM_SIZE, false, true);
        mIdentification = std::make_unique<cKZIdentification>(nullptr, *mStore);
    }
    UWORD Id() const { return mIdentification->GetHandle(); }
    void Subscribe(cRecordingObject& who, UWORD parameter, bool sync = false)
    {
        Post(Subscription(Id(), who.GetHandle(), parameter, parameter, sync));
        Pump();
    }
    void Send(cRecordingObject& from, UWORD method, const std::vector<UBYTE>& payload)
    {
        Ask(from, Id(), method, payload);
    }
    static std::vector<UBYTE> Configuration(std::vector<UBYTE> bytes, UBYTE flag)
    {
        bytes.push_back(flag);
        return bytes;
    }

    std::unique_ptr<cNonVolatileStorageManager> mStore;
    std::unique_ptr<cKZIdentification> mIdentification;
    std::unique_ptr<cRecordingObject> mSurface;
    std::unique_ptr<cRecordingObject> mScreen;
};

TEST_F(KZIdentificationTest, NewSubscriberOnAFreshImageGetsTheDefaultConfigurations)
{
    Subscribe(*mSurface, cKZIdentification::P_MIXER_CONFIGURATION, true);
    Subscribe(*mSurface, cKZIdentification::P_INPUT_STEREO_CONFIGURATION, true);
    Subscribe(*mSurface, cKZIdentification::P_AUDIO_CORE_PRESENT, true);
    const auto mixer = mSurface->Received(cKZIdentification::P_MIXER_CONFIGURATION);
    ASSERT_EQ(mixer.size(), 1u);
    EXPECT_EQ(Bytes(mixer[0]), DEFAULT_CONFIGURATION);
    const auto input = mSurface->Received(cKZIdentification::P_INPUT_STEREO_CONFIGURATION);
    ASSERT_EQ(input.size(), 1u);
    std::vector<UBYTE> allMono(48, 0);
    allMono.push_back(255);
    EXPECT_EQ(Bytes(input[0]), allMono);
    const auto core = mSurface->Received(cKZIdentification::P_AUDIO_CORE_PRESENT);
    ASSERT_EQ(core.size(), 1u);
    EXPECT_EQ(Bytes(core[0]), std::vector<UBYTE>{0});
    EXPECT_EQ(mIdentification->GetMixerConfiguration().GetNumberOfMixes(), 24);
}

struct sImageDamage
{
    const char* mName;
    size_t mOffset;
    UBYTE mValue;
};

// The sentinels only say the block was written whole; what lies between them may still be
// damaged (or written by a build with other limits) and must not reach the engine.
TEST_F(KZIdentificationTest, DamagedConfigurationInsideGoodSentinelsGivesTheDefaults)
{
    const sImageDamage damages[] = {
        {"stereo flag that is no bool", offsetof(sMixerConfigurationSettings, mMainStereo), 2},
        {"more mixes than the engine holds", offsetof(sMixerConfigurationSettings, mMonoGroups), 200},
        {"unknown main mix mode", offsetof(sMixerConfigurationSettings, mMainMixMode), 247},
    };
    for (const sImageDamage& damage : damages)
    {
        SCOPED_TRACE(damage.mName);
        Send(*mSurface, cKZIdentification::R_SET_MIXER_CONFIGURATION,
             Configuration({2, 1, 2, 1, 4, 1, 2, 1, 1, 1, 1}, 0));
        ASSERT_EQ(mIdentification->GetMixerConfiguration().GetNumberOfMixes(), 22);
        const size_t record = static_cast<size_t>(
            reinterpret_cast<const UBYTE*>(&mIdentification->GetMixerConfiguration()) - mStore->GetStartAddress());
        mIdentification.reset();
        mStore.reset();
        {
            QFile image(cFileLocations::AudioCoreSRAMFilePath());
            ASSERT_TRUE(image.open(QIODevice::ReadWrite));
            ASSERT_TRUE(image.seek(static_cast<qint64>(record + damage.mOffset)));
            const char value = static_cast<char>(damage.mValue);
            ASSERT_EQ(image.write(&value, 1), 1);
        }
        mTrace.Clear();
        Open();
        EXPECT_EQ(mTrace.Count("Damaged mixer configuration in the memory image; the defaults are used"), 1);
        EXPECT_TRUE(mIdentification->GetMixerConfiguration().IsValid());
        EXPECT_EQ(mIdentification->GetMixerConfiguration().GetNumberOfMixes(), 24);
        mSurface->mReceived.clear();
        Subscribe(*mSurface, cKZIdentification::P_MIXER_CONFIGURATION, true);
        const auto heard = mSurface->Received(cKZIdentification::P_MIXER_CONFIGURATION);
        ASSERT_EQ(heard.size(), 1u);
        EXPECT_EQ(Bytes(heard[0]), DEFAULT_CONFIGURATION);
    }
}

struct sRefusalCase
{
    const char* mName;
    std::vector<UBYTE> mConfiguration;
};

TEST_F(KZIdentificationTest, InvalidConfigurationIsRefusedAndEveryoneHearsWhatIsKept)
{
    const sRefusalCase cases[] = {
        {"13 FX sends", {0, 0, 9, 4, 0, 0, 0, 0, 1, 1, 1}},
        {"43 mixes", {20, 0, 0, 0, 18, 0, 1, 0, 1, 1, 1}},
        {"3 stereo PAFL", {2, 0, 0, 0, 0, 0, 0, 0, 1, 1, 3}},
        {"unknown main mode", {2, 0, 0, 0, 0, 0, 0, 0, 7, 1, 1}},
        {"odd left leg", {1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    };
    Subscribe(*mSurface, cKZIdentification::P_MIXER_CONFIGURATION);
    Subscribe(*mScreen, cKZIdentification::P_MIXER_CONFIGURATION);
    for (const sRefusalCase& c : cases)
    {
        for (UWORD method : {cKZIdentification::R_SET_MIXER_CONFIGURATION, cKZIdentification::P_MIXER_CONFIGURATION})
        {
            SCOPED_TRACE(std::string(c.mName) + (method == 264 ? " command" : " parameter"));
            mTrace.Clear();
            mScreen->mReceived.clear();
            Send(*mSurface, method, Configuration(c.mConfiguration, 0));
            EXPECT_EQ(mTrace.Count("Not a valid mixer configuration"), 1);
            EXPECT_EQ(mTrace.Count("New Mixer Configuration"), 0);
            EXPECT_EQ(mIdentification->GetMixerConfiguration().GetNumberOfMixes(), 24);
            for (cRecordingObject* who : {mSurface.get(), mScreen.get()})
            {
                const auto heard = who->Received(cKZIdentification::P_MIXER_CONFIGURATION);
                ASSERT_EQ(heard.size(), 1u) << who->GetName();
                EXPECT_EQ(Bytes(heard[0]), DEFAULT_CONFIGURATION) << who->GetName();
            }
        }
    }
}

TEST_F(KZIdentificationTest, CommandReachesEverySubscriberAsTheParameterAndPersists)
{
    Subscribe(*mSurface, cKZIdentification::P_MIXER_CONFIGURATION);
    Subscribe(*mScreen, cKZIdentification::P_MIXER_CONFIGURATION);
    const std::vector<UBYTE> worked = {2, 1, 2, 1, 4, 1, 2, 1, 1, 1, 1};
    Send(*mSurface, cKZIdentification::R_SET_MIXER_CONFIGURATION, Configuration(worked, 0));
    for (cRecordingObject* who : {mSurface.get(), mScreen.get()})
    {
        const auto heard = who->Received(cKZIdentification::P_MIXER_CONFIGURATION);
        ASSERT_EQ(heard.size(), 1u) << who->GetName();
        EXPECT_EQ(Bytes(heard[0]), Configuration(worked, 0));
    }
    EXPECT_EQ(mTrace.Count("Old Mixer Configuration: MG = 10, SG = 0, MFx = 0, SFx = 0, MA = 10, SA = 0, MC = 1, "
                           "MSt = true, P = 1, MM = 0, SM = 0"),
              1);
    EXPECT_EQ(mTrace.Count("New Mixer Configuration: MG = 2, SG = 1, MFx = 2, SFx = 1, MA = 4, SA = 1, MC = 1, "
                           "MSt = true, P = 1, MM = 2, SM = 1"),
              1);
    Open();
    EXPECT_EQ(mIdentification->GetMixerConfiguration().GetNumberOfMixes(), 22);
    EXPECT_EQ(mIdentification->GetMixerConfiguration().GetChannelStripKeyFromMixNumber(12),
              sChannelStripKey(STEREO_AUX_CHANNEL, 0));
}

TEST_F(KZIdentificationTest, EqualConfigurationIsEchoedToOthersWithoutLogOrStore)
{
    Subscribe(*mSurface, cKZIdentification::P_MIXER_CONFIGURATION);
    Subscribe(*mScreen, cKZIdentification::P_MIXER_CONFIGURATION);
    std::vector<UBYTE> same(DEFAULT_CONFIGURATION.begin(), DEFAULT_CONFIGURATION.end() - 1);
    Send(*mSurface, cKZIdentification::P_MIXER_CONFIGURATION, Configuration(same, 7));
    EXPECT_TRUE(mSurface->Received(cKZIdentification::P_MIXER_CONFIGURATION).empty());
    ASSERT_EQ(mScreen->Received(cKZIdentification::P_MIXER_CONFIGURATION).size(), 1u);
    EXPECT_EQ(Bytes(mScreen->Received(cKZIdentification::P_MIXER_CONFIGURATION)[0]), Configuration(same, 7));
    EXPECT_EQ(mTrace.Count("Mixer Configuration:"), 0);
}

TEST_F(KZIdentificationTest, ShortConfigurationMessagesAreRefusedWhole)
{
    Subscribe(*mScreen, cKZIdentification::P_MIXER_CONFIGURATION);
    Subscribe(*mScreen, cKZIdentification::P_INPUT_STEREO_CONFIGURATION);
    mScreen->mReceived.clear();
    Send(*mSurface, cKZIdentification::R_SET_MIXER_CONFIGURATION, {2, 1, 2, 1, 4, 1, 2, 1, 1, 1, 1});
    Send(*mSurface, cKZIdentification::R_SET_INPUT_STEREO_CONFIGURATION, std::vector<UBYTE>(48, 1));
    EXPECT_EQ(mTrace.Count("Mixer configuration message too short: Length 11, expected 12"), 1);
    EXPECT_EQ(mTrace.Count("Input stereo configuration message too short: Length 48, expected 49"), 1);
    EXPECT_TRUE(mScreen->mReceived.empty());
    EXPECT_EQ(mIdentification->GetMixerConfiguration().GetNumberOfMixes(), 24);
    EXPECT_EQ(mIdentification->GetInputStereoConfiguration().mInputPairIsStereo[0], 0);
}

TEST_F(KZIdentificationTest, InputStereoConfigurationIsStoredAndBroadcast)
{
    Subscribe(*mSurface, cKZIdentification::P_INPUT_STEREO_CONFIGURATION);
    std::vector<UBYTE> pairs(48, 0);
    pairs[0] = 1;
    pairs[47] = 1;
    Send(*mSurface, cKZIdentification::R_SET_INPUT_STEREO_CONFIGURATION, Configuration(pairs, 0));
    const auto heard = mSurface->Received(cKZIdentification::P_INPUT_STEREO_CONFIGURATION);
    ASSERT_EQ(heard.size(), 1u) << "the command form reaches the sender too";
    EXPECT_EQ(Bytes(heard[0]), Configuration(pairs, 0));
    Open();
    EXPECT_EQ(mIdentification->GetInputStereoConfiguration().mInputPairIsStereo[47], 1);
}

TEST_F(KZIdentificationTest, IdentityRequests)
{
    const std::string boxType = "Zorvel V1.12 - Rev. 69019";
    auto replies = Ask(*mSurface, Id(), 256);
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(Bytes(replies[0]), std::vector<UBYTE>(boxType.c_str(), boxType.c_str() + boxType.size() + 1));

    mIdentification->SetUnitType(static_cast<eUnitType>(3));
    replies = Ask(*mSurface, Id(), 256);
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_STREQ(replies[0].GetDataBufferString(0), "ZorvelUnknown V1.12 - Rev. 69019");
    EXPECT_EQ(mTrace.Count("Unknown UnitType: 3"), 1);

    replies = Ask(*mSurface, Id(), 258);
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(Bytes(replies[0]), std::vector<UBYTE>(cKZBoxIdentificationBase::VERSION_TEXT,
                                                    cKZBoxIdentificationBase::VERSION_TEXT + 18));
    replies = Ask(*mSurface, Id(), 259);
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(replies[0].GetLength(), 16);
    EXPECT_EQ(std::string(replies[0].GetDataBufferString(0)), "Zorvel Editor");
    EXPECT_EQ(Bytes(Ask(*mSurface, Id(), 257).at(0)), std::vector<UBYTE>{0});
    EXPECT_EQ(Bytes(Ask(*mSurface, Id(), 274).at(0)), std::vector<UBYTE>(4, 0));

    mIdentification->SetDSPVersion("No Device");
    replies = Ask(*mSurface, Id(), 263);
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(replies[0].GetLength(), 13);
    EXPECT_STREQ(replies[0].GetDataBufferString(0), "No Device");

    EXPECT_EQ(Bytes(Ask(*mSurface, Id(), 275).at(0)), std::vector<UBYTE>{255});
    EXPECT_EQ(mTrace.Count("GetInputAudioBoardID, mAudioCoreDM is NULL"), 1);
}

TEST_F(KZIdentificationTest, UnitNameRules)
{
    struct sCase
    {
        std::string mSent;
        std::string mStored;
    };
    const sCase cases[] = {
        {"Stage Rack    AB  ", "Stage Rack    AB"}, // 18 characters: cut to 16
        {"FrontOfHouseXX  ", "FrontOfHouseXX"},    // 16 characters ending in spaces
        {"Rack   ", "Rack   "},                    // shorter names keep their spaces
        {std::string("Mon\0xx", 6), "Mon"},
    };
    for (const sCase& c : cases)
    {
        Send(*mSurface, 260, std::vector<UBYTE>(c.mSent.begin(), c.mSent.end()));
        EXPECT_EQ(std::string(mIdentification->GetUnitName()), c.mStored) << c.mSent;
    }
    QFile file(cFileLocations::UnitNameFilePath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("Mon"));
}

TEST_F(KZIdentificationTest, MIDIChannelIsEchoedToOthersOnly)
{
    Subscribe(*mSurface, cKZBoxIdentificationBase::P_MIDI_CHANNEL);
    Subscribe(*mScreen, cKZBoxIdentificationBase::P_MIDI_CHANNEL);
    Send(*mSurface, cKZBoxIdentificationBase::P_MIDI_CHANNEL, {5});
    EXPECT_EQ(mIdentification->GetMIDIChannel(), 5);
    EXPECT_TRUE(mSurface->Received(cKZBoxIdentificationBase::P_MIDI_CHANNEL).empty());
    EXPECT_EQ(mScreen->Received(cKZBoxIdentificationBase::P_MIDI_CHANNEL).size(), 1u);
    Send(*mSurface, cKZBoxIdentificationBase::P_MIDI_CHANNEL, {});
    EXPECT_EQ(mTrace.Count("MIDI channel message too short"), 1);
}

TEST_F(KZIdentificationTest, AudioCoreAnnouncement)
{
    Subscribe(*mScreen, cKZIdentification::P_AUDIO_CORE_PRESENT);
    int standIn = 0; // the identity object only keeps the pointer
    mIdentification->SetACDM(reinterpret_cast<cAudioCoreDM*>(&standIn));
    Pump();
    const auto heard = mScreen->Received(cKZIdentification::P_AUDIO_CORE_PRESENT);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(Bytes(heard[0]), std::vector<UBYTE>{1});
    EXPECT_TRUE(mIdentification->HasAudioCore());
}

std::vector<UBYTE> NetworkRecord(UBYTE dhcp, const char* ip, const char* mask, const char* gateway)
{
    std::vector<UBYTE> record(49, ' ');
    record[0] = dhcp;
    memcpy(record.data() + 1, ip, strlen(ip));
    memcpy(record.data() + 17, mask, strlen(mask));
    memcpy(record.data() + 33, gateway, strlen(gateway));
    return record;
}

TEST_F(KZIdentificationTest, NetworkSettings)
{
    auto replies = Ask(*mSurface, Id(), 261);
    ASSERT_EQ(replies.size(), 1u);
    ASSERT_EQ(replies[0].GetLength(), 49);
    EXPECT_EQ(replies[0].GetDataBufferUBYTE(0), 0);
    EXPECT_STREQ(replies[0].GetDataBufferString(1), "192.168.1.80");
    EXPECT_STREQ(replies[0].GetDataBufferString(17), "255.255.255.0");
    EXPECT_STREQ(replies[0].GetDataBufferString(33), "192.168.1.254");

    Send(*mSurface, 262, NetworkRecord(0, "10.0.0.7", "255.0.0.0", "10.0.0.1"));
    EXPECT_FALSE(mIdentification->IsDHCP());
    EXPECT_STREQ(mIdentification->GetIPAddress(), "10.0.0.7");
    EXPECT_STREQ(mIdentification->GetSubnetMask(), "255.0.0.0");
    EXPECT_STREQ(mIdentification->GetGateway(), "10.0.0.1");

    Send(*mSurface, 262, NetworkRecord(1, "1.1.1.1", "1.1.1.1", "1.1.1.1"));
    EXPECT_TRUE(mIdentification->IsDHCP());
    EXPECT_STREQ(mIdentification->GetIPAddress(), "10.0.0.7");

    Send(*mSurface, 262, std::vector<UBYTE>(20, 0));
    EXPECT_EQ(mTrace.Count("Network settings message too short: Length 20, expected 49"), 1);
    EXPECT_TRUE(mIdentification->IsDHCP());
}

TEST(KZIdentificationMasks, NetworkBitsAndMasks)
{
    EXPECT_EQ(cKZIdentification::NetworkBitsFromSubnetMask("255.255.255.0"), 24);
    EXPECT_EQ(cKZIdentification::NetworkBitsFromSubnetMask("0.0.0.0"), 0);
    EXPECT_EQ(cKZIdentification::NetworkBitsFromSubnetMask("255.255.255.255"), 32);
    EXPECT_EQ(cKZIdentification::NetworkBitsFromSubnetMask("255.0.255.0"), -1);
    EXPECT_EQ(cKZIdentification::NetworkBitsFromSubnetMask("mask"), -1);
    EXPECT_EQ(cKZIdentification::SubnetMaskFromNetworkBitString("33"), nullptr);
    EXPECT_EQ(cKZIdentification::SubnetMaskFromNetworkBitString("x"), nullptr);
    EXPECT_STREQ(cKZIdentification::SubnetMaskFromNetworkBitString("0"), "0.0.0.0");
    EXPECT_STREQ(cKZIdentification::SubnetMaskFromNetworkBitString("20"), "255.255.240.0");
}
} // namespace
