#include "TraceCapture.h"
#include "cCaptureUSBDevice.h"
#include "cFDSP.h"
#include "cFDSPCommandQueue.h"
#include "cFPGASPISlaveDriver.h"
#include "cGenericUSBSPIDriver.h"
#include "cUSBManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using FPGAControlBus::sAddressDataPair;
using FPGAControlBus::sDataWord;

namespace
{
const FDSP::sFDSPConfiguration FX_CONFIGURATION = {512, 512, 8, 8, 32, 32, 0x2000, 32, 0, 1024};

// An FX DSP wired as the FX engine wires it: engine, SPI slave, USB-SPI carrier.
class cTestFDSP : public cFDSP
{
public:
    cTestFDSP(cUSBManager* manager, FDSP::eTransactionMode mode, ULONG limit = 1000)
        : cFDSP(2, 8, FX_CONFIGURATION, mode, 100, limit, false), mSlave(0, false),
          mUSB(manager, &mSlave, 2048, 17, 16, 1, 0, nullptr, false), mManager(manager)
    {
        mSlave.SetCore(this);
        mSlave.SetUSBDriver(&mUSB);
    }
    bool BurstWrite(UWORD address, UWORD count, UBYTE bytes, const sDataWord* words) override
    {
        return mSlave.BurstWrite(address, count, bytes, words);
    }
    bool PatternWrite(UWORD count, UBYTE bytes, const sAddressDataPair* pairs) override
    {
        mPatternSizes.push_back(count);
        return mSlave.PatternWrite(count, bytes, pairs);
    }
    bool BurstRead(UWORD address, UWORD count, UBYTE bytes, sDataWord* words) override
    {
        return mSlave.BurstRead(address, count, bytes, words);
    }
    void LoadDefaultConstants() override {}
    bool LinkHasDevice() const override { return mManager && mManager->HasDevice(); }

    cFPGASPISlaveDriver mSlave;
    cGenericUSBSPIDriver mUSB;
    cUSBManager* mManager;
    std::vector<UWORD> mPatternSizes;
};

class FDSPTransactionTest : public ::testing::Test
{
protected:
    cCaptureUSBDevice mDevice;
    cUSBManager mManager{"/dev/test", "v", &mDevice};
};
} // namespace

TEST_F(FDSPTransactionTest, APolledFlagWriteGoesStraightToTheBus)
{
    cTraceCapture traces;
    cTestFDSP dsp(&mManager, FDSP::TM_POLLED);
    dsp.WriteFlag(2, 32, true);
    EXPECT_EQ(traces.Count("FlagNumber 32 out of range for this processor"), 1);
    EXPECT_TRUE(mDevice.mPackets.empty());
    dsp.WriteFlag(2, 31, true);
    dsp.WriteFlag(2, 0, true);
    ASSERT_EQ(mDevice.mPackets.size(), 2u);
    // Pattern command (chip 0, 4 bytes), flag clear, then address 0xE082 and the word.
    const std::vector<UBYTE> payload = {0x0F, 0x00, 0xE0, 0x82, 0x80, 0x00, 0x00, 0x01};
    EXPECT_EQ(std::vector<UBYTE>(mDevice.mPackets[1].begin() + 10, mDevice.mPackets[1].end()), payload);
    dsp.WriteFlag(16, 0, true);
    EXPECT_EQ(traces.Count("Flag word 16 out of range"), 1) << "the shadow holds 2 x 8 words";
}

TEST_F(FDSPTransactionTest, ACoefficientGoesToItsBankWithSixBytes)
{
    cTestFDSP dsp(&mManager, FDSP::TM_POLLED);
    dsp.WriteCoef(1, 5, 103, false, false);
    ASSERT_EQ(mDevice.mPackets.size(), 1u);
    const std::vector<UBYTE> payload = {0x17, 0x00, 0x02, 0x05, 0x00, 0x00, 0x00, 0x00, 0x00, 100};
    EXPECT_EQ(std::vector<UBYTE>(mDevice.mPackets[0].begin() + 10, mDevice.mPackets[0].end()), payload);
}

TEST_F(FDSPTransactionTest, ABurstOfTwoProgramWordsIsOneTwentySixByteFrame)
{
    cTestFDSP dsp(&mManager, FDSP::TM_POLLED);
    const sDataWord words[2] = {{0x0102030405ULL}, {0x060708090A0BULL}};
    EXPECT_TRUE(dsp.BurstWrite(0x8000, 2, 6, words));
    ASSERT_EQ(mDevice.mPackets.size(), 1u);
    const std::vector<UBYTE>& frame = mDevice.mPackets[0];
    ASSERT_EQ(frame.size(), 26u);
    EXPECT_EQ(frame[8], (2048 >> 8) | 1);
    EXPECT_EQ(frame[7], 17);
    EXPECT_EQ(std::vector<UBYTE>(frame.begin() + 10, frame.begin() + 14), std::vector<UBYTE>({0x15, 0x00, 0x80, 0x00}));
}

TEST_F(FDSPTransactionTest, LongWritesContinueAndLongReadsAreRefused)
{
    cTraceCapture traces;
    cGenericUSBSPIDriver usb(&mManager, nullptr, 2048, 17, 16, 1, 0, nullptr, false);
    std::vector<UBYTE> bytes(600);
    for (size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<UBYTE>(i);
    EXPECT_TRUE(usb.Write(bytes.data(), bytes.size()));
    ASSERT_EQ(mDevice.mPackets.size(), 2u);
    const std::vector<UBYTE>& first = mDevice.mPackets[0];
    ASSERT_EQ(first.size(), 522u);
    EXPECT_EQ(std::vector<UBYTE>(first.begin(), first.begin() + 7), std::vector<UBYTE>({0x02, 0x0A, 0x02, 0, 0, 0x02, 0x58}));
    const std::vector<UBYTE>& second = mDevice.mPackets[1];
    ASSERT_EQ(second.size(), 92u);
    EXPECT_EQ(std::vector<UBYTE>(second.begin(), second.begin() + 4), std::vector<UBYTE>({0x00, 0x5C, 0x03, 0x00}));
    EXPECT_EQ(second[4], static_cast<UBYTE>(512));

    std::vector<UBYTE> reply(513);
    EXPECT_FALSE(usb.Transaction(bytes.data(), 513, true, reply.data()));
    EXPECT_EQ(traces.Count("Read transactions must have a `Length` no greater than 512."), 1);
    std::vector<UBYTE> huge(65536);
    EXPECT_FALSE(usb.Write(huge.data(), huge.size()));
    EXPECT_EQ(traces.Count("Transaction length exceeds maximum of 65535"), 1);
    EXPECT_EQ(mDevice.mPackets.size(), 2u);
}

TEST_F(FDSPTransactionTest, OfflineTheQueueStaysEmpty)
{
    cUSBManager noDevice("/dev/test", "v");
    cTestFDSP dsp(&noDevice, FDSP::TM_QUEUED);
    dsp.WriteConstant(1, 0x1234);
    dsp.WriteCoef(0, 1, 2, false, false);
    EXPECT_TRUE(dsp.IsCommandQueueEmpty());
    EXPECT_FALSE(dsp.DoNextTransaction());
    EXPECT_FALSE(dsp.TransactionsPending(true));
}

TEST_F(FDSPTransactionTest, QueuedSinglesDrainInBatchesOfOneWidth)
{
    cTestFDSP dsp(&mManager, FDSP::TM_QUEUED);
    EXPECT_EQ(dsp.GetBatchSize(), 10);
    for (int i = 0; i < 12; ++i)
        dsp.WriteConstant(i, 0x100);
    dsp.WriteCoef(0, 1, 2, false, false);
    dsp.WriteConstant(20, 0x100);
    EXPECT_TRUE(dsp.TransactionsPending(true));
    while (dsp.DoNextTransaction())
    {
    }
    EXPECT_EQ(dsp.mPatternSizes, std::vector<UWORD>({10, 2, 1, 1})) << "the 6-byte coefficient goes alone";
    EXPECT_TRUE(dsp.IsCommandQueueEmpty());
}

TEST_F(FDSPTransactionTest, AProgramBlockIsOneBurstAndAFullQueueRefusesABlockWhole)
{
    cTraceCapture traces;
    cTestFDSP dsp(&mManager, FDSP::TM_QUEUED, 8);
    std::vector<sDataWord> words(6);
    FPGAControlBus::sAddressDataBlockPair block{0x8000, words.data(), 6};
    dsp.LoadProgramCode(block);
    EXPECT_EQ(dsp.GetQueue()->Size(), 6u);
    dsp.LoadProgramCode(block);
    EXPECT_EQ(dsp.GetQueue()->Size(), 6u) << "refused whole";
    EXPECT_EQ(traces.Count("Command queue full with 8 entries."), 1);
    EXPECT_TRUE(dsp.DoNextTransaction());
    ASSERT_EQ(mDevice.mPackets.size(), 1u);
    EXPECT_EQ(mDevice.mPackets[0].size(), 10u + 4 + 6 * 6);
    EXPECT_TRUE(dsp.IsCommandQueueEmpty());
    EXPECT_EQ(dsp.LongestCommandQueueSeen(), 6u);
}

TEST_F(FDSPTransactionTest, PendingTransactionsGiveUpAfterFifteenPolls)
{
    cTestFDSP dsp(&mManager, FDSP::TM_QUEUED);
    dsp.WriteConstant(1, 1);
    EXPECT_TRUE(dsp.TransactionsPending(true));
    for (int i = 1; i <= 15; ++i)
        EXPECT_TRUE(dsp.TransactionsPending(false)) << i;
    EXPECT_FALSE(dsp.TransactionsPending(false));
    cTraceCapture traces;
    cTestFDSP polled(&mManager, FDSP::TM_POLLED);
    EXPECT_FALSE(polled.TransactionsPending(true));
    EXPECT_FALSE(polled.DoNextTransaction());
    EXPECT_EQ(traces.Count("Cannot DoNextTransaction() when in POLLED mode."), 1);
}

TEST_F(FDSPTransactionTest, AnEmptyQueuesGetIsTraced)
{
    cTraceCapture traces;
    cTestFDSP dsp(&mManager, FDSP::TM_QUEUED);
    dsp.GetQueue()->Get();
    EXPECT_EQ(traces.Count("Attempted to get item from empty queue."), 1);
}

TEST_F(FDSPTransactionTest, BurstReadsFillWordsFromTheReply)
{
    cTestFDSP dsp(&mManager, FDSP::TM_POLLED);
    std::vector<UBYTE> reply(2 * 7 + 7, 0);
    reply[9] = 0x12;
    reply[12] = 0x34;
    reply[16] = 0xAB;
    mDevice.mScript.push_back(reply);
    sDataWord words[2];
    EXPECT_TRUE(dsp.BurstRead(0x100, 2, 4, words));
    EXPECT_EQ(words[0].mValue, 0x12000034u);
    EXPECT_EQ(words[1].mValue, 0xAB000000u);
    cTraceCapture traces;
    EXPECT_FALSE(dsp.mSlave.BurstWrite(0, 1, 0, words));
    EXPECT_EQ(traces.Count("BytesPerWord must be at least 1."), 1);
}
