#include "cFPGASPISlaveDriver.h"

#include "DebugTrace.h"
#include "USBSPIFrame.h"
#include "cFPGACoreBase.h"
#include "cGenericUSBSPIDriver.h"

#include <vector>

namespace
{
const UBYTE BURST_WRITE = 1;
const UBYTE PATTERN_WRITE = 3;
const UBYTE BURST_READ = 0;
} // namespace

bool cFPGASPISlaveDriver::TransactionsPending(bool restart)
{
    return mCore && mCore->TransactionsPending(restart);
}

bool cFPGASPISlaveDriver::DoTransaction()
{
    return mCore && mCore->DoNextTransaction();
}

bool cFPGASPISlaveDriver::BurstWrite(UWORD address, UWORD count, UBYTE bytesPerWord,
                                     const FPGAControlBus::sDataWord* words)
{
    if (bytesPerWord < 1)
    {
        DEBUG_ERR("BytesPerWord must be at least 1.");
        return false;
    }
    std::vector<UBYTE> payload;
    payload.push_back(Command(bytesPerWord, BURST_WRITE));
    payload.push_back(mFlag ? 0xFF : 0x00);
    nUSBSPIFrame::AppendWord(payload, address);
    for (UWORD i = 0; i < count; ++i)
        nUSBSPIFrame::AppendValue(payload, words[i].mValue, bytesPerWord);
    return mUSB && mUSB->Write(payload.data(), payload.size());
}

bool cFPGASPISlaveDriver::PatternWrite(UWORD count, UBYTE bytesPerWord, const FPGAControlBus::sAddressDataPair* pairs)
{
    if (bytesPerWord < 1)
    {
        DEBUG_ERR("BytesPerWord must be at least 1.");
        return false;
    }
    std::vector<UBYTE> payload;
    payload.push_back(Command(bytesPerWord, PATTERN_WRITE));
    payload.push_back(mFlag ? 0x01 : 0x00);
    for (UWORD i = 0; i < count; ++i)
    {
        nUSBSPIFrame::AppendWord(payload, pairs[i].mAddress);
        nUSBSPIFrame::AppendValue(payload, pairs[i].mData.mValue, bytesPerWord);
    }
    return mUSB && mUSB->Write(payload.data(), payload.size());
}

bool cFPGASPISlaveDriver::BurstRead(UWORD address, UWORD count, UBYTE bytesPerWord, FPGAControlBus::sDataWord* words)
{
    if (bytesPerWord < 1)
    {
        DEBUG_ERR("BytesPerWord must be at least 1.");
        return false;
    }
    const size_t length = size_t(count) * (bytesPerWord + 3) + 7;
    std::vector<UBYTE> buffer(length, 0);
    buffer[0] = Command(bytesPerWord, BURST_READ);
    buffer[1] = mFlag ? 0xFF : 0x00;
    buffer[2] = static_cast<UBYTE>(address >> 8);
    buffer[3] = static_cast<UBYTE>(address);
    if (!mUSB || !mUSB->Transaction(buffer.data(), buffer.size(), true, buffer.data()))
        return false;
    for (UWORD i = 0; i < count; ++i)
    {
        const size_t at = 9 + size_t(i) * (bytesPerWord + 3);
        uint64_t value = 0;
        for (UBYTE b = 0; b < bytesPerWord && at + b < buffer.size(); ++b)
            value = (value << 8) | buffer[at + b];
        words[i].mValue = value;
    }
    return true;
}
