#include "cTarnellFPGAProgramming.h"

#include "DebugTrace.h"
#include "cFPGALoader.h"
#include "cSuppliedData.h"
#include "cUSBManager.h"

const cTarnellFPGAProgramming::sImage cTarnellFPGAProgramming::MIX_FPGA_IMAGE = {"TarnellFPGAImage.bin", 0};
const cTarnellFPGAProgramming::sImage cTarnellFPGAProgramming::WJ_FPGA_IMAGE = {"WJFPGAImage.bin", 464476};
const cTarnellFPGAProgramming::sImage cTarnellFPGAProgramming::DSP_FX_FPGA_IMAGE = {"DSPFxFPGAImage.bin", 801462};
const cTarnellFPGAProgramming::sImage cTarnellFPGAProgramming::DSP_FX_SPLITTER_FPGA_IMAGE = {
    "FDSPFxSplitterFPGAImage.bin", 397508};
const cTarnellFPGAProgramming::sImage cTarnellFPGAProgramming::DSP_FX_SPLITTER_16FX_FPGA_IMAGE = {
    "FDSPFxSplitterFPGAImage16Fx.bin", 437244};

namespace
{
const UWORD DEVICE_WORD = 0x1400;
const UBYTE OUTPUT_VALUE = 0xFF;
const int FINAL_STEP = 4;
const int DONE_STEP = 5;
} // namespace

cTarnellFPGAProgramming::cTarnellFPGAProgramming(cUSBManager* manager)
    : cUSBDriverBase(manager), mStep(0), mFXBoardType(FIXED_FX_BOARD_TYPE), mErrorCode(FPE_NONE)
{
    AddDriver(PRIORITY, 0);
    USBStart();
    if (mManager)
    {
        mManager->USBSetPortPin(PIN_8, true);
        mManager->USBSetPortPin(PIN_47, false);
        mManager->USBSetPortPin(PIN_13, false);
    }
    if (!Load(MIX_FPGA_IMAGE, 0x17, 0x0B, 2, 0x01, 0x01, 0x02))
    {
        DEBUG_ERR("Mix FPGA Programming failed");
        mErrorCode = FPE_MIX_FPGA;
    }
    if (!Load(WJ_FPGA_IMAGE, 0x17, 0x0B, 2, 0x02, 0x04, 0x08))
    {
        DEBUG_ERR("WJ FPGA Programming failed");
        mErrorCode = FPE_WJ_FPGA;
        return;
    }
    if (mManager)
        mManager->USBSetPortPin(PIN_13, true);
    sImage image = {"", 0};
    switch (mFXBoardType)
    {
    case 0:
        image = DSP_FX_FPGA_IMAGE;
        break;
    case 3:
        image = DSP_FX_SPLITTER_FPGA_IMAGE;
        break;
    case 2:
        image = DSP_FX_SPLITTER_16FX_FPGA_IMAGE;
        break;
    default:
        DEBUG_ERR("DevBoard not supported");
        break;
    }
    if (!Load(image, 0x10, 0x10, 1, 0x01, 0x40, 0x80))
    {
        DEBUG_ERR("DSP Fx FPGA Programming failed");
        mErrorCode = FPE_DSP_FX_FPGA;
        return;
    }
    mStep = FINAL_STEP;
    USBStart();
    RemoveDriver();
}

cTarnellFPGAProgramming::~cTarnellFPGAProgramming()
{
    // Unregistered already after a full success; otherwise still in the table.
    if (mStep < FINAL_STEP)
        RemoveDriver();
}

bool cTarnellFPGAProgramming::Load(const sImage& image, UBYTE write, UBYTE read, UBYTE readLength, UBYTE program,
                                   UBYTE init, UBYTE done)
{
    const sSuppliedData data = cSuppliedData::Load(image.mName, image.mLength);
    cFPGALoader::sSetup setup;
    setup.mImage = data.mBytes.data();
    setup.mLength = image.mLength;
    setup.mImagePresent = data.mPresent;
    setup.mSPIMode = true;
    setup.mWriteSetting = write;
    setup.mReadSetting = read;
    setup.mWriteLength = 1;
    setup.mReadLength = readLength;
    setup.mProgram = program;
    setup.mInit = init;
    setup.mDone = done;
    setup.mRegister = 0;
    setup.mDeviceWord = DEVICE_WORD;
    setup.mOutputValue = OUTPUT_VALUE;
    cFPGALoader loader(mManager, setup);
    return loader.IsProgrammed();
}

bool cTarnellFPGAProgramming::USBSetup()
{
    if (mStep == FINAL_STEP)
    {
        mStep = DONE_STEP;
        return true;
    }
    return false;
}
