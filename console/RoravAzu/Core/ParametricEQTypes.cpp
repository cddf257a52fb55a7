#include "ParametricEQTypes.h"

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
