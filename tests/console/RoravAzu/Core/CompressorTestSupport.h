#pragma once
// A channel compressor (input 1's addresses) on a memory image of its own, writing into a
// recording coefficient writer, with helpers to read back the words at its addresses.
#include "ProcessingTestSupport.h"

#include "CompressorAddressList.h"
#include "VQConvert.h"
#include "cCompressor.h"
#include "cCompressorDriver.h"

#include <cmath>

class CompressorTest : public ProcessingTest
{
protected:
    using eEntry = nCompressorAddress::eEntry;

    void SetUp() override
    {
        ProcessingTest::SetUp();
        Build();
    }
    void TearDown() override
    {
        mDriver.reset();
        ProcessingTest::TearDown();
    }

    void Build(bool withWriter = true)
    {
        mDriver.reset();
        cCompressorDriver::sSetup setup;
        setup.mFrontEnd = withWriter ? &mWriter.Input() : nullptr;
        setup.mAddresses = GetInputCompressorAddressList(0);
        setup.mSideChainBase = GetInputCompressorSideChainAddress(0);
        setup.mFlagWordIndex = 0;
        mDriver = std::make_unique<cCompressorDriver>("Compressor, Input Channel 01", *mStore, setup);
        mCompressor = mDriver->GetCompressor();
    }
    void SubscribeAll(cRecordingObject& who)
    {
        for (UWORD p = 4096; p < 4096 + cCompressor::NUMBER_OF_PARAMETERS; ++p)
            Subscribe(*mCompressor, who, p);
        ClearReceived();
    }

    static UWORD Address(eEntry entry) { return GetInputCompressorAddressList(0)[entry]; }
    // Every word written to an entry's address, in order.
    std::vector<ULONG> WordsAt(eEntry entry) const
    {
        std::vector<ULONG> words;
        for (const auto& command : mWriter.Commands())
            if (command.mAddress == Address(entry) && command.mWords.size() == 1)
                words.push_back(command.mWord);
        return words;
    }
    // The last word written to an entry; fails the test when none was.
    ULONG Last(eEntry entry) const
    {
        const auto words = WordsAt(entry);
        EXPECT_FALSE(words.empty()) << "nothing written to entry " << static_cast<int>(entry);
        return words.empty() ? 0xDEADBEEF : words.back();
    }
    // The order in which entries were first written.
    std::vector<UWORD> AddressOrder() const
    {
        std::vector<UWORD> order;
        for (const auto& command : mWriter.Commands())
            order.push_back(command.mAddress);
        return order;
    }

    static ULONG Framed(ULONG word) { return word & 0xFFFFFFF0; }
    static ULONG Signed(double value) { return static_cast<ULONG>(static_cast<int32_t>(std::trunc(value))); }
    static ULONG LogLevel(double dB) { return Framed(Signed(std::log(std::pow(10.0, dB / 20.0)) * 16777216.0)); }
    static ULONG Q28(double value) { return Framed(Signed(value * 268435456.0)); }
    static ULONG Gain(SWORD level) { return Framed(cCompressorDriver::GainWord(level)); }
    static ULONG OnePole(double seconds, double factor = 1.0)
    {
        const double t = static_cast<double>(1.0f / 96000.0f);
        return Framed(Signed((1.0 - std::exp(-t / seconds)) * factor * 268435456.0));
    }

    void SendByte(UWORD method, UBYTE value) { Send(*mCompressor, *mA, method, {value}); }
    void SendWord(UWORD method, UWORD value) { Send(*mCompressor, *mA, method, Word(value)); }
    void SendGain(UWORD method, SWORD level) { SendWord(method, GainToUWORD(level)); }
    std::vector<UBYTE> Status()
    {
        const auto replies = Ask(*mA, mCompressor->GetHandle(), M_ALL_GET_CURRENT_STORE);
        return replies.empty() ? std::vector<UBYTE>() : Bytes(replies[0]);
    }
    void ApplyStatus(const std::vector<UBYTE>& block) { Send(*mCompressor, *mA, M_ALL_SET_CURRENT_STORE, block); }

    std::unique_ptr<cCompressorDriver> mDriver;
    cCompressor* mCompressor = nullptr;
};
