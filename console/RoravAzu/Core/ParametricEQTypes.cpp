#include "ParametricEQTypes.h"

#include "cBiquadFunctions.h"

namespace
{
const double WIDTHS[nPEQ::NUMBER_OF_WIDTHS] = {0.92,  0.991, 1.073, 1.169, 1.281, 1.415, 1.492,
                                               1.578, 1.673, 1.781, 1.903, 2.041, 2.145, 2.388,
                                               2.608, 2.872, 3.194, 3.596, 4.319, 4.801, 5.765,
                                               7.209, 8.653, 11.096, 12.022};
} // namespace

double nPEQ::WidthFromWord(UWORD width)
{
    const unsigned index = width >> 8;
    return WIDTHS[index < NUMBER_OF_WIDTHS ? index : NUMBER_OF_WIDTHS - 1];
}

bool nPEQ::ComputeBandSection(ULONG type, UBYTE qType, double gainDB, double frequency, double width,
                              const sSectionSetup& setup, double out[5])
{
    const double& s = setup.mScale;
    const double& t = setup.mPeriod;
    switch (type)
    {
    case BELL:
        if (qType == 0)
            cBiquadFunctions::Bell(gainDB, frequency, width, s, t, out[0], out[1], out[2], out[3], out[4]);
        else
            cBiquadFunctions::ConstantQBell(gainDB, frequency, width, s, t, out[0], out[1], out[2], out[3], out[4]);
        return true;
    case LFSHELF:
        cBiquadFunctions::LFShelf(gainDB, frequency, s, t, out[0], out[1], out[2], out[3], out[4]);
        return true;
    case HFSHELF:
        cBiquadFunctions::HFShelf(gainDB, frequency, s, t, out[0], out[1], out[2], out[3], out[4]);
        return true;
    case LPASS:
    {
        const double limited = frequency < LPF_LOWER_FREQUENCY_LIMIT ? LPF_LOWER_FREQUENCY_LIMIT : frequency;
        cBiquadFunctions::LPF(PASS_Q, limited, s, t, setup.mRate, out[0], out[1], out[2], out[3], out[4]);
        return true;
    }
    case HPASS:
        cBiquadFunctions::HPF(PASS_Q, frequency, s, t, setup.mRate, out[0], out[1], out[2], out[3], out[4]);
        return true;
    case LOW_CONTOUR:
        cBiquadFunctions::LFShelf(CONTOUR_GAIN_DB, frequency, s, t, out[0], out[1], out[2], out[3], out[4]);
        return true;
    case HIGH_CONTOUR:
        cBiquadFunctions::HFShelf(CONTOUR_GAIN_DB, frequency, s, t, out[0], out[1], out[2], out[3], out[4]);
        return true;
    default:
        return false;
    }
}

void nPEQ::ComputeFlatSection(double frequency, double width, const sSectionSetup& setup, double out[5])
{
    cBiquadFunctions::Bell(0.0, frequency, width, setup.mScale, setup.mPeriod, out[0], out[1], out[2], out[3],
                           out[4]);
}
