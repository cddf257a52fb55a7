#pragma once
// Configures the rack's three FPGAs one after the other (mix, WJ expander port, DSP FX)
// and reports which step failed. The engine root builds it only while the rack's device is
// open and keeps it for its own constructor. It reports work to the transfer cycle only in
// step 4 (after the last loader succeeded), so no cycle can spin on it before that.
//
// Thread rules: built and destroyed by the engine root while it builds the rack.
#include "cUSBDriverBase.h"

#include <cstddef>

class cTarnellFPGAProgramming : public cUSBDriverBase
{
public:
    static constexpr UBYTE PRIORITY = 21;
    static constexpr int FIXED_FX_BOARD_TYPE = 2;
    enum eError
    {
        FPE_NONE = 0,
        FPE_MIX_FPGA = 6,
        FPE_WJ_FPGA = 7,
        FPE_DSP_FX_FPGA = 8,
    };
    static constexpr UBYTE PIN_8 = 8;
    static constexpr UBYTE PIN_47 = 47;
    static constexpr UBYTE PIN_13 = 13;

    struct sImage
    {
        const char* mName;
        size_t mLength;
    };
    static const sImage MIX_FPGA_IMAGE;
    static const sImage WJ_FPGA_IMAGE;
    // By FX board type 0, 3 and 2.
    static const sImage DSP_FX_FPGA_IMAGE;
    static const sImage DSP_FX_SPLITTER_FPGA_IMAGE;
    static const sImage DSP_FX_SPLITTER_16FX_FPGA_IMAGE;

    explicit cTarnellFPGAProgramming(cUSBManager* manager);
    ~cTarnellFPGAProgramming() override;

    bool USBSetup() override;
    void USBReturn() override {}

    int GetFXBoardType() const { return mFXBoardType; }
    int GetErrorCode() const { return mErrorCode; }
    int GetStep() const { return mStep; }

private:
    bool Load(const sImage& image, UBYTE write, UBYTE read, UBYTE readLength, UBYTE program, UBYTE init, UBYTE done);

    int mStep;
    int mFXBoardType;
    int mErrorCode;
};
