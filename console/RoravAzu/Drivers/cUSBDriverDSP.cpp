#include "cUSBDriverDSP.h"

#include "DebugTrace.h"
#include "USBSPIFrame.h"
#include "cUSBDevice.h"
#include "cUSBManager.h"

#include <QMutexLocker>

namespace
{
const UBYTE FRAME_HEAD[7] = {0x00, 0x1A, 0x02, 0x00, 0x00, 0x00, 0x10};
const UBYTE CONTROL = 0x40;
const size_t REPLY_LENGTH = 8;
} // namespace

cUSBDriverDSP::cUSBDriverDSP(cUSBManager* manager, UBYTE deviceNumber)
    : cUSBDriverBase(manager), mMutex(QMutex::Recursive), mDeviceNumber(deviceNumber), mWriteIndex(), mReadIndex(),
      mSending(), mReadExpected(), mLastRead(), mReplyExpected(false), mOnline(true)
{
    for (auto& ring : mRings)
        ring.assign(RING_SIZE, sCommand{0, 0});
    AddDriver(PRIORITY, 0);
}

cUSBDriverDSP::~cUSBDriverDSP()
{
    RemoveDriver();
}

void cUSBDriverDSP::SetDSPCommand(ULONG command, ULONG data, UBYTE dsp)
{
    if (!mOnline)
        return;
    if (dsp >= NUMBER_OF_DSPS)
    {
        DEBUG_ERR("DSP command refused: DSP %d", dsp);
        return;
    }
    QMutexLocker lock(&mMutex);
    if (Next(mWriteIndex[dsp]) == mReadIndex[dsp])
    {
        DEBUG_ERR("DSP %d command ring full: command refused", dsp);
        return;
    }
    mRings[dsp][mWriteIndex[dsp]] = {command, data};
    mWriteIndex[dsp] = Next(mWriteIndex[dsp]);
}

UWORD cUSBDriverDSP::Pending(UBYTE dsp) const
{
    QMutexLocker lock(&mMutex);
    if (dsp >= NUMBER_OF_DSPS)
        return 0;
    return static_cast<UWORD>((mWriteIndex[dsp] + RING_SIZE - mReadIndex[dsp]) % RING_SIZE);
}

bool cUSBDriverDSP::CheckDSPCommandBuffers()
{
    QMutexLocker lock(&mMutex);
    mReplyExpected = false;
    sCommand slots[NUMBER_OF_DSPS] = {};
    bool work = false;
    for (UBYTE dsp = 0; dsp < NUMBER_OF_DSPS; ++dsp)
    {
        mSending[dsp] = mWriteIndex[dsp] != mReadIndex[dsp];
        if (!mSending[dsp])
            continue;
        work = true;
        if (mOnline)
        {
            slots[dsp] = mRings[dsp][mReadIndex[dsp]];
            if (slots[dsp].mCommand & READ_BACK_BIT)
                mReadExpected[dsp] = true;
        }
        if (mReadExpected[dsp])
            mReplyExpected = true;
    }
    if (!work)
    {
        if (!mOnline)
            cUSBDriverBase::SetOffline(true);
        return false;
    }
    mFrame.assign(FRAME_HEAD, FRAME_HEAD + sizeof(FRAME_HEAD));
    mFrame.push_back(mDeviceNumber);
    mFrame.push_back(static_cast<UBYTE>(CONTROL | (mReplyExpected ? 0 : 1)));
    mFrame.push_back(0x00);
    for (const sCommand& slot : slots)
    {
        nUSBSPIFrame::AppendValue(mFrame, slot.mCommand, 4);
        nUSBSPIFrame::AppendValue(mFrame, slot.mData, 4);
    }
    if (mManager && mDevice && !mManager->Send(mFrame.data(), mFrame.size()))
        DEBUG_ERR("Error Tx File - %s", mDevice->ErrorText());
    return true;
}

void cUSBDriverDSP::ExtractDSPCommandBuffer()
{
    QMutexLocker lock(&mMutex);
    UBYTE reply[REPLY_LENGTH] = {};
    if (mReplyExpected && mManager && mDevice)
        mManager->Receive(reply, sizeof(reply));
    for (UBYTE dsp = 0; dsp < NUMBER_OF_DSPS; ++dsp)
    {
        if (!mSending[dsp] || mWriteIndex[dsp] == mReadIndex[dsp])
            continue;
        if (mReadExpected[dsp])
        {
            const UBYTE* word = reply + 4 * dsp;
            mLastRead[dsp] = (ULONG(word[0]) << 24) | (ULONG(word[1]) << 16) | (ULONG(word[2]) << 8) | word[3];
            mReadExpected[dsp] = false;
        }
        mReadIndex[dsp] = Next(mReadIndex[dsp]);
    }
}

ULONG cUSBDriverDSP::GetDSPData(UBYTE dsp) const
{
    QMutexLocker lock(&mMutex);
    return dsp < NUMBER_OF_DSPS ? mLastRead[dsp] : 0;
}

void cUSBDriverDSP::SetOffline(bool offline)
{
    if (offline)
    {
        mOnline = false;
        return;
    }
    mOnline = true;
    cUSBDriverBase::SetOffline(false);
}
