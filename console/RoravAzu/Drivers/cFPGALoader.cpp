#include "cFPGALoader.h"

#include "DebugTrace.h"
#include "USBSPIFrame.h"
#include "cUSBManager.h"

#include <algorithm>

namespace
{
enum eState
{
    LS_PROGRAM_LOW = 0,
    LS_PROGRAM_RELEASE = 2,
    LS_WAIT_INIT = 3,
    LS_SEND_IMAGE = 4,
    LS_READ_DONE = 5,
    LS_FINISHED = 6,
};
} // namespace

cFPGALoader::cFPGALoader(cUSBManager* manager, const sSetup& setup)
    : cUSBDriverBase(manager), mSetup(setup), mState(LS_PROGRAM_LOW), mFirstChunk(true), mOffset(0),
      mRemaining(setup.mLength), mProgrammed(false), mInitPolls(0)
{
    AddDriver(PRIORITY, 0);
    if (mSetup.mSPIMode)
        USBStart();
    else
        RunPinSequence();
}

cFPGALoader::~cFPGALoader()
{
    RemoveDriver();
}

void cFPGALoader::RunPinSequence()
{
    if (!mManager)
        return;
    mManager->USBSetPortPin(mSetup.mProgram, false);
    mManager->USBSetPortPin(mSetup.mProgram, true);
    bool init = false;
    for (int poll = 0; poll < MAX_INIT_POLLS && !init; ++poll)
        init = mManager->USBGetPortPin(mSetup.mInit);
    if (!init)
    {
        DEBUG_ERR("FPGA - INIT never set: programming failed");
        return;
    }
    mState = LS_SEND_IMAGE;
    USBStart();
    if (!mManager->USBGetPortPin(mSetup.mDone))
    {
        DEBUG_ERR("FPGA - programming failed");
        return;
    }
    mProgrammed = true;
}

size_t cFPGALoader::SendFPGAData()
{
    size_t length = 0;
    if (mFirstChunk)
    {
        length = std::min(mRemaining, mSetup.mHeader ? CHUNK_LENGTH - 1 : CHUNK_LENGTH);
        mFirstChunk = false;
        mOffset = 0;
    }
    else
        length = std::min(mRemaining, CHUNK_LENGTH);
    if (length && mDevice && mSetup.mImagePresent && mSetup.mImage)
    {
        std::vector<UBYTE> frame;
        nUSBSPIFrame::AppendHeader(frame, length, mSetup.mWriteSetting, mSetup.mDeviceWord, true);
        frame.insert(frame.end(), mSetup.mImage + mOffset, mSetup.mImage + mOffset + length);
        if (mManager && !mManager->Send(frame.data(), frame.size()))
            DEBUG_ERR("Error Tx File");
    }
    mOffset += length;
    mRemaining -= length;
    return length;
}

std::vector<UBYTE> cFPGALoader::BuildAccessFrame(bool write, UBYTE value) const
{
    const UBYTE length = write ? mSetup.mWriteLength : mSetup.mReadLength;
    std::vector<UBYTE> access(std::max<UBYTE>(length, 1), 0);
    access.front() = mSetup.mRegister;
    if (write)
        access.back() = value;
    std::vector<UBYTE> frame;
    nUSBSPIFrame::AppendHeader(frame, access.size(), write ? mSetup.mWriteSetting : mSetup.mReadSetting,
                               mSetup.mDeviceWord, write);
    frame.insert(frame.end(), access.begin(), access.end());
    return frame;
}

bool cFPGALoader::ReadStatus(UBYTE& last)
{
    std::vector<UBYTE> reply(std::max<UBYTE>(mSetup.mReadLength, 1), 0);
    if (!mManager || !mManager->Receive(reply.data(), reply.size()))
        return false;
    last = reply.back();
    return true;
}

bool cFPGALoader::USBSetup()
{
    if (!mSetup.mSPIMode)
    {
        // Pin mode: the cycle streams the image chunk by chunk.
        return mState == LS_SEND_IMAGE && SendFPGAData() > 0;
    }
    const auto send = [this](const std::vector<UBYTE>& frame) {
        if (mManager && !mManager->Send(frame.data(), frame.size()))
            DEBUG_ERR("Error Tx File");
    };
    switch (mState)
    {
    case LS_PROGRAM_LOW:
        send(BuildAccessFrame(true, static_cast<UBYTE>(mSetup.mOutputValue & ~mSetup.mProgram)));
        return true;
    case LS_PROGRAM_RELEASE:
        send(BuildAccessFrame(true, mSetup.mOutputValue));
        return true;
    case LS_WAIT_INIT:
    case LS_READ_DONE:
        send(BuildAccessFrame(false, 0));
        return true;
    case LS_SEND_IMAGE:
        SendFPGAData();
        return true;
    case LS_FINISHED:
        return false;
    default:
        DEBUG_ERR("Unknown state");
        return false;
    }
}

void cFPGALoader::USBReturn()
{
    if (!mSetup.mSPIMode)
        return;
    UBYTE last = 0;
    switch (mState)
    {
    case LS_PROGRAM_LOW:
        mState = LS_PROGRAM_RELEASE;
        return;
    case LS_PROGRAM_RELEASE:
        mState = LS_WAIT_INIT;
        return;
    case LS_WAIT_INIT:
        if (ReadStatus(last) && (last & mSetup.mInit))
            mState = LS_SEND_IMAGE;
        else if (++mInitPolls >= MAX_INIT_POLLS)
        {
            DEBUG_ERR("FPGA - INIT never set after %d polls: programming failed", mInitPolls);
            mState = LS_FINISHED;
        }
        return;
    case LS_SEND_IMAGE:
        if (mRemaining == 0)
            mState = LS_READ_DONE;
        return;
    case LS_READ_DONE:
        mProgrammed = ReadStatus(last) && (last & mSetup.mDone);
        if (!mProgrammed)
            DEBUG_ERR("FPGA - programming failed");
        mState = LS_FINISHED;
        return;
    default:
        return;
    }
}
