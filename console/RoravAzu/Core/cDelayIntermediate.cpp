#include "cDelayIntermediate.h"

cDelayIntermediate::cDelayIntermediate(const char* name, const char* first, const char* second)
    : cIntermediate(name, NUMBER_OF_PARAMETERS, first, second)
{
    SetInitialValue(4096, {0, 0});
    SetInitialValue(4097, {0});
    LinkFromFirst(4096, 4096, true, LINK_SYNC);
    LinkFromFirst(4097, 4097, true, LINK_SYNC);
    LinkToSecond(4096, 4096, LINK_SYNC);
    LinkToSecond(4097, 4097, LINK_SYNC);
}
