// The rack's metering: the meter lookup, the driver's read cycle on a capture device, the
// blocks of "Metering Sources", the RTA filters and "Global Metering Sources".
#include "FrontEndRecorder.h"
#include "RackTestSupport.h"
#include "cMeterLevelTodBConvertLookup.h"
#include "cMeteringDriver.h"
#include "cMeteringSources.h"
#include "cMeteringSourcesGlobal.h"
#include "cNonVolatileStorageManager.h"
#include "cRTAControl.h"
#include "cFileLocations.h"

#include <memory>

namespace
{
std::vector<UBYTE> Head(const std::vector<UBYTE>& bytes, size_t count)
{
    return std::vector<UBYTE>(bytes.begin(), bytes.begin() + static_cast<long>(std::min(count, bytes.size())));
}

// A device whose reads come back short once `mShortFrom` reads have been answered.
class cShortReadDevice : public cCaptureUSBDevice
{
public:
    size_t Read(UBYTE* bytes, size_t length) override
    {
        const size_t answered = cCaptureUSBDevice::Read(bytes, length);
        return mReads > mShortFrom ? answered / 2 : answered;
    }
    int mShortFrom = 1000;
};

class MeteringDriverTest : public RackTest
{
protected:
    void SetUp() override
    {
        RackTest::SetUp();
        gMeterTodBLookup = &mLookup;
    }
    void TearDown() override
    {
        {
            cSyscallPollLocker lock;
            mDriver.reset();
            mSubscriber.reset();
        }
        mManager.reset();
        gMeterTodBLookup = nullptr;
        RackTest::TearDown();
    }
    void Build(cCaptureUSBDevice* device)
    {
        mManager = std::make_unique<cUSBManager>("/dev/test", "Version 1.0", device);
        mDriver = std::make_unique<cMeteringDriver>("Metering Sources", mManager.get());
        mSubscriber = std::make_unique<cRecordingObject>("Metering Listener", 20);
        for (UWORD method = cMeteringSources::P_INPUT_1; method <= cMeteringSources::P_FX_UNITS; ++method)
            Post(Subscription(mDriver->GetSources()->GetHandle(), mSubscriber->GetHandle(), method, method));
        Pump();
    }
    static std::vector<UBYTE> Reply(size_t length, size_t header, size_t entry, ULONG word)
    {
        std::vector<UBYTE> reply(length, 0);
        const size_t at = header + 6 * entry;
        reply[at + 3] = static_cast<UBYTE>(word >> 16);
        reply[at + 4] = static_cast<UBYTE>(word >> 8);
        reply[at + 5] = static_cast<UBYTE>(word);
        return reply;
    }

    cMeterLevelTodBConvertLookup mLookup;
    std::unique_ptr<cUSBManager> mManager;
    std::unique_ptr<cMeteringDriver> mDriver;
    std::unique_ptr<cRecordingObject> mSubscriber;
};
} // namespace

TEST(MeterLookup, PinnedEntriesAndConversions)
{
    const cMeterLevelTodBConvertLookup lookup;
    const std::pair<int, SWORD> entries[] = {{0, -32767},  {1, -21551},  {62, -12397}, {511, -7683},
                                             {2779, -3969}, {3748, -3255}, {8192, -1531}, {16382, 14},
                                             {16383, 14}};
    for (const auto& entry : entries)
        EXPECT_EQ(lookup.GetEntry(entry.first), entry.second) << entry.first;
    for (int i = 1; i < cMeterLevelTodBConvertLookup::NUMBER_OF_ENTRIES; ++i)
        ASSERT_LE(lookup.GetEntry(i - 1), lookup.GetEntry(i)) << i;
    EXPECT_EQ(lookup.LevelWordTodB(0x1FFFFF), 14);
    EXPECT_EQ(lookup.LevelWordTodB(0x200000), 0);
    EXPECT_EQ(lookup.GainWordTodB(0x7FFFFF), 14);
    EXPECT_EQ(lookup.GainWordTodB(0x800000), 0);
    EXPECT_EQ(lookup.LevelWordTodB(0), -32767);
    EXPECT_EQ(lookup.GetdBFromMeter(0x8000), 0);
    EXPECT_EQ(lookup.GetdBFromMeter(0x4000), -1531);
}

TEST_F(MeteringDriverTest, OneKickRunsTheSixStagesInOrderAndThenRests)
{
    cCaptureUSBDevice device;
    Build(&device);
    mManager->KickerTick();
    const auto& packets = device.mPackets;
    ASSERT_EQ(packets.size(), 19u + 10u + 19u + 25u + 8u + 8u);
    EXPECT_EQ(packets[0], (std::vector<UBYTE>{0x00, 0x12, 0x02, 0x00, 0x00, 0x00, 0x08, 0x3E, 0x01, 0x00, 0x6D,
                                              0x00, 0xE3, 0x00, 0x00, 0x00, 0x00, 0x00}));
    for (size_t i = 1; i <= 18; ++i)
        ASSERT_EQ(packets[i].size(), 304u) << i;
    EXPECT_EQ(Head(packets[1], 14), (std::vector<UBYTE>{0x01, 0x30, 0x02, 0x00, 0x00, 0x01, 0x26, 0x3E, 0x00, 0x00,
                                                         0x68, 0x00, 0xE1, 0x00}));
    EXPECT_EQ(Head(packets[2], 14)[13], 0x30);
    // Bank selects of stages 1, 3, 2 and 4, in the cycle's order.
    const std::pair<size_t, UBYTE> selects[] = {{19, 0x8D}, {29, 0xAD}, {48, 0xCD}, {73, 0x0D}};
    for (const auto& select : selects)
    {
        ASSERT_EQ(packets[select.first].size(), 18u) << select.first;
        EXPECT_EQ(packets[select.first][10], select.second) << select.first;
    }
    EXPECT_EQ(packets[73][11], 0xFF);
    EXPECT_EQ(Head(packets[74], 14), (std::vector<UBYTE>{0x00, 0x70, 0x02, 0x00, 0x00, 0x00, 0x66, 0x3E, 0x00, 0x00,
                                                          0x08, 0xFF, 0xE0, 0x00}));
    // The FX stage: bank select and read per bank.
    ASSERT_EQ(packets[81].size(), 22u);
    ASSERT_EQ(packets[82].size(), 401u);
    EXPECT_EQ(packets[87][10], 3);
    EXPECT_EQ(mDriver->GetStage(), 0);
    EXPECT_FALSE(mDriver->USBSetup());
}

TEST_F(MeteringDriverTest, ReplyWordsReachTheBlocks)
{
    cCaptureUSBDevice device;
    Build(&device);
    for (int read = 0; read < 8; ++read)
        device.mScript.push_back({});
    device.mScript.push_back(Reply(290, 2, 0, 0x100000));
    mManager->KickerTick();
    EXPECT_EQ(mDriver->Input(4, 0), 0x100000u);
    mDriver->GetSources()->GetMeters();
    Pump();
    const auto blocks = mSubscriber->Received(cMeteringSources::P_INPUT_1);
    ASSERT_EQ(blocks.size(), 1u);
    EXPECT_EQ(blocks[0].GetDataBufferUBYTE(8), 0xFA);
    EXPECT_EQ(blocks[0].GetDataBufferUBYTE(9), 0x05);
    EXPECT_EQ(blocks[0].GetDataBufferSWORD(18), -32767);
}

TEST_F(MeteringDriverTest, AShortWriteIsTracedAndTheCycleGoesOn)
{
    cCaptureUSBDevice device;
    device.mFailWrites = true;
    Build(&device);
    mManager->KickerTick();
    EXPECT_GT(mTrace.Count("Error Tx File"), 0);
    EXPECT_EQ(mDriver->GetStage(), 0);
}

TEST_F(MeteringDriverTest, AShortReplyLeavesItsWordsUnchanged)
{
    cShortReadDevice device;
    Build(&device);
    device.mScript.push_back(Reply(290, 2, 0, 0x1234));
    mManager->KickerTick();
    ASSERT_EQ(mDriver->Input(0, 0), 0x1234u);
    device.mShortFrom = 0;
    device.mScript.push_back(Reply(290, 2, 0, 0x5678));
    mManager->KickerTick();
    EXPECT_EQ(mDriver->Input(0, 0), 0x1234u);
}

TEST_F(MeteringDriverTest, WithoutADeviceEveryBlockReadsSilence)
{
    Build(nullptr);
    mManager->KickerTick();
    Post(Message(mDriver->GetSources()->GetHandle(), INVALID_HANDLE, cMeteringSources::P_ENABLE, 1));
    Pump();
    // An enable message without its byte changes nothing.
    EXPECT_FALSE(mDriver->GetSources()->IsEnabled());
    cVQNetMessage enable = Message(mDriver->GetSources()->GetHandle(), INVALID_HANDLE, cMeteringSources::P_ENABLE, 1);
    enable.SetDataBufferUBYTE(1, 0);
    Post(enable);
    Post(Message(REGISTRY_HANDLE, INVALID_HANDLE, M_REG_TICK));
    Pump();
    Pump();
    const std::pair<UWORD, UWORD> blocks[] = {{4097, 960}, {4098, 768}, {4099, 1008}, {4101, 640},
                                              {4102, 512}, {4103, 384}, {4104, 224}, {4105, 512}};
    for (const auto& block : blocks)
    {
        const auto received = mSubscriber->Received(block.first);
        ASSERT_EQ(received.size(), 1u) << block.first;
        ASSERT_EQ(received[0].GetLength(), block.second) << block.first;
        for (int offset = 0; offset < block.second; offset += 2)
            ASSERT_EQ(received[0].GetDataBufferUWORD(offset), 0x8001) << block.first << " at " << offset;
    }
    EXPECT_TRUE(mSubscriber->Received(4100).empty());
}

TEST(RTAFilters, SixtyFourBiquadsAtTheMonitorProcessorsBandAddresses)
{
    const std::array<ULONG, 5> first = cRTAControl::BiquadWords(1, 0);
    EXPECT_EQ(first, (std::array<ULONG, 5>{0xFFF6C34F, 0, 0x00093DAF, 0xC0127ADF, 0x7FED5939}));
    EXPECT_EQ(cRTAControl::RowOf(1, 0), 4);
    EXPECT_EQ(cRTAControl::RowOf(3, 15), 31);
    EXPECT_EQ(cRTAControl::RowOf(2, 4), 8);
    // The spare band repeats the last one.
    EXPECT_EQ(cRTAControl::BiquadWords(3, 15), cRTAControl::BiquadWords(3, 14));

    cFrontEndRecorder recorder;
    cRTAControl::InitaliseRTA(&recorder.Monitor());
    recorder.Writes().clear();
    cRTAControl::InitaliseRTA(&recorder.Monitor());
    const auto& writes = recorder.Writes();
    ASSERT_EQ(writes.size(), 64u);
    EXPECT_EQ(writes[16].mCommandAddress, 256);
    ASSERT_EQ(writes[16].mWords.size(), 5u);
    // The biquad writer marks the first word as a section start and clears the others'
    // low bits.
    EXPECT_EQ(writes[16].mWords[0], (first[0] & 0xFFFFFFF0) | 1);
    EXPECT_EQ(writes[16].mWords[4], first[4] & 0xFFFFFFF0);
    EXPECT_EQ(writes[63].mCommandAddress, 843);
    const std::array<ULONG, 5> last = cRTAControl::BiquadWords(3, 15);
    EXPECT_EQ(writes[63].mWords[2], last[2] & 0xFFFFFFF0);
}

namespace
{
class GlobalMeteringSourcesTest : public RackTest
{
protected:
    std::unique_ptr<cMeteringSourcesGlobal> Create()
    {
        mStore.reset();
        mStore = std::make_unique<cNonVolatileStorageManager>(cFileLocations::AudioCoreSRAMFilePath(),
                                                              cNonVolatileStorageManager::AUDIO_CORE_SRAM_SIZE,
                                                              false, true);
        return std::make_unique<cMeteringSourcesGlobal>(*mStore);
    }
    void TearDown() override
    {
        mStore.reset();
        RackTest::TearDown();
    }
    std::unique_ptr<cNonVolatileStorageManager> mStore;
};
} // namespace

TEST_F(GlobalMeteringSourcesTest, StatusDefaultsValuesAndRestart)
{
    auto global = Create();
    cRecordingObject client("Client", 4);
    Post(Subscription(global->GetHandle(), client.GetHandle(), 4096, 4096, true));
    Pump();
    const auto sync = client.Received(4096);
    ASSERT_EQ(sync.size(), 1u);
    EXPECT_EQ(Bytes(sync[0]), std::vector<UBYTE>{5});
    auto replies = Ask(client, global->GetHandle(), M_ALL_GET_CURRENT_STORE);
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(Bytes(replies[0]), (std::vector<UBYTE>{1, 5, 15, 2}));
    client.mReceived.clear();
    Ask(client, global->GetHandle(), M_ALL_SET_CURRENT_STORE, {1, 5, 15, 2});
    EXPECT_TRUE(client.Received(4096).empty());
    Ask(client, global->GetHandle(), M_ALL_SET_CURRENT_STORE, {2, 3, 15, 2});
    EXPECT_EQ(mTrace.Count("Metering sources global version mismatch"), 1);
    EXPECT_EQ(global->GetValue(0), 5);
    Ask(client, global->GetHandle(), M_ALL_SET_CURRENT_STORE, {1, 5});
    EXPECT_EQ(global->GetValue(0), 5);
    Ask(client, global->GetHandle(), M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, {1, 4, 15, 2});
    const auto changed = client.Received(4096);
    ASSERT_EQ(changed.size(), 1u);
    EXPECT_EQ(Bytes(changed[0]), std::vector<UBYTE>{4});
    cVQNetMessage set = Message(global->GetHandle(), INVALID_HANDLE, 4096, 1);
    set.SetDataBufferUBYTE(3, 0);
    Post(set);
    Pump();
    {
        cSyscallPollLocker lock;
        global.reset();
    }
    global = Create();
    EXPECT_EQ(global->GetValue(0), 3);
    EXPECT_EQ(global->GetValue(1), 15);
    cSyscallPollLocker lock;
    global.reset();
}
