#pragma once
// Configures one FPGA from its image: pulses PROGRAM, waits for INIT, streams the image and
// checks DONE, either through port pins of the device or through SPI register accesses.
// The constructor runs the whole sequence; the caller then reads IsProgrammed. The INIT
// wait is bounded: an FPGA that never raises INIT fails the load instead of holding the
// transfer cycle for ever. An image that is not supplied (zeros) is counted through but
// never written to the device.
//
// Thread rules: built and destroyed on the thread that programs the rack, which holds the
// manager's cycle while the sequence runs.
#include "cUSBDriverBase.h"

#include <cstddef>
#include <vector>

class cFPGALoader : public cUSBDriverBase
{
public:
    static constexpr UBYTE PRIORITY = 16;
    static constexpr size_t CHUNK_LENGTH = 512;
    static constexpr int MAX_INIT_POLLS = 1000;

    struct sSetup
    {
        UBYTE mUnused1 = 0;
        const UBYTE* mImage = nullptr;
        size_t mLength = 0;
        bool mImagePresent = true; // false: a stand-in of zeros, never written
        bool mHeader = false;      // the first chunk is 511 bytes
        UBYTE mUnused2 = 0;
        bool mSPIMode = true;
        UBYTE mWriteSetting = 0;
        UBYTE mReadSetting = 0;
        UBYTE mWriteLength = 1;
        UBYTE mReadLength = 1;
        UBYTE mProgram = 0; // pin numbers in pin mode, status-register masks in SPI mode
        UBYTE mInit = 0;
        UBYTE mDone = 0;
        UBYTE mRegister = 0;
        UWORD mUnused3 = 0;
        UWORD mDeviceWord = 0;
        UBYTE mOutputValue = 0xFF;
    };

    cFPGALoader(cUSBManager* manager, const sSetup& setup);
    ~cFPGALoader() override;

    bool USBSetup() override;
    void USBReturn() override;

    // Takes the next chunk of the image and answers its length (0 when none remains).
    size_t SendFPGAData();

    bool IsProgrammed() const { return mProgrammed; }
    int GetState() const { return mState; }
    size_t GetRemaining() const { return mRemaining; }
    // The SPI register-access frame of a write of `value` or of a status read.
    std::vector<UBYTE> BuildAccessFrame(bool write, UBYTE value) const;

private:
    void RunPinSequence();
    bool ReadStatus(UBYTE& last);

    sSetup mSetup;
    int mState;
    bool mFirstChunk;
    size_t mOffset;
    size_t mRemaining;
    bool mProgrammed;
    int mInitPolls;
};
