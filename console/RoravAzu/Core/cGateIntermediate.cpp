#include "cGateIntermediate.h"

namespace
{
// The gate's own link order: the type first, the threshold's neighbours after it.
const UWORD LINK_ORDER[cGateIntermediate::NUMBER_OF_PARAMETERS] = {4096, 4097, 4100, 4098, 4101, 4099, 4102};
} // namespace

cGateIntermediate::cGateIntermediate(const char* name, const char* first, const char* second)
    : cIntermediate(name, NUMBER_OF_PARAMETERS, first, second)
{
    SetInitialValue(4096, {0});
    for (UWORD parameter = 4097; parameter <= 4101; ++parameter)
        SetInitialValue(parameter, {0, 0});
    SetInitialValue(4102, {0});
    for (UWORD parameter : LINK_ORDER)
        LinkFromFirst(parameter, parameter, true, LINK_SYNC);
    for (UWORD parameter : LINK_ORDER)
        LinkToSecond(parameter, parameter);
}
